#include "FeedGroup.h"

#include "printing/QueueSettings.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSettings>

namespace quill {

namespace {

constexpr int PictureSize = 64;

// The roll running down through the head (the bar at the top), with one label on it: upright a
// wide label with its text running across, turned the same label lying along the feed. The
// automatic choice shows the roll alone.
QPixmap feedPicture(FeedDirection direction)
{
    QPixmap picture(PictureSize, PictureSize);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF roll(16, 6, 32, 56);
    p.fillRect(QRectF(10, 2, 44, 4), Qt::darkGray); // the head
    p.setPen(QPen(Qt::gray, 1));
    p.setBrush(QColor(245, 240, 225));
    p.drawRect(roll);
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    p.drawLine(QPointF(32, 64), QPointF(32, 58)); // the feed's way out
    if (direction == FeedDirection::Auto) {
        p.setPen(Qt::darkGray);
        p.drawText(roll, Qt::AlignCenter, QStringLiteral("?"));
        return picture;
    }
    const bool turned = direction == FeedDirection::Turned;
    // The design is 3 : 2, its width across the 32 px roll or along it.
    const QRectF label = turned ? QRectF(19, 12, 26, 39) : QRectF(19, 20, 26, 17);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(label, 2, 2);
    // Text lines of the design show which way it reads.
    p.setPen(QPen(QColor(40, 90, 200), 2));
    if (turned) {
        for (const double x : {label.right() - 6, label.right() - 12})
            p.drawLine(QPointF(x, label.top() + 5), QPointF(x, label.bottom() - 5));
    } else {
        for (const double y : {label.top() + 5, label.top() + 11})
            p.drawLine(QPointF(label.left() + 4, y), QPointF(label.right() - 4, y));
    }
    return picture;
}

} // namespace

FeedGroup::FeedGroup(QWidget *parent)
    : QGroupBox(tr("라벨 방향"), parent)
{
    setObjectName(QStringLiteral("FeedGroup"));
    mCombo = new QComboBox(this);
    mCombo->setObjectName(QStringLiteral("Cmb_FeedDirection"));
    mCombo->addItem(tr("자동"), QVariant::fromValue(int(FeedDirection::Auto)));
    mCombo->addItem(tr("바로 (폭이 헤드 방향)"), QVariant::fromValue(int(FeedDirection::Upright)));
    mCombo->addItem(tr("90° 돌림 (폭이 급지 방향)"), QVariant::fromValue(int(FeedDirection::Turned)));
    mPicture = new QLabel(this);
    mPicture->setObjectName(QStringLiteral("Lbl_FeedPicture"));
    mPicture->setFixedSize(PictureSize, PictureSize);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(mCombo, 1);
    layout->addWidget(mPicture);
    connect(mCombo, &QComboBox::currentIndexChanged, this, &FeedGroup::showPicture);
    showPicture();
    hide();
}

void FeedGroup::loadFor(QSettings &settings, const QString &queue, bool labelPrinter)
{
    mLabelPrinter = labelPrinter && !queue.isEmpty();
    const FeedDirection saved
        = mLabelPrinter ? readQueueChoices(settings, queue).feed : FeedDirection::Auto;
    mCombo->setCurrentIndex(mCombo->findData(int(saved)));
    setVisible(mLabelPrinter);
}

void FeedGroup::saveFor(QSettings &settings, const QString &queue) const
{
    if (!mLabelPrinter || queue.isEmpty())
        return;
    writeQueueFeed(settings, queue, direction());
    settings.sync();
}

FeedDirection FeedGroup::direction() const
{
    return mLabelPrinter ? FeedDirection(mCombo->currentData().toInt()) : FeedDirection::Auto;
}

void FeedGroup::showPicture()
{
    mPicture->setPixmap(feedPicture(FeedDirection(mCombo->currentData().toInt())));
}

} // namespace quill
