/*
 * Provides the gradient dialog's colour and style groups and two small widgets: a swatch button
 * that picks a colour through QColorDialog, and a preview frame that paints a label object scaled
 * to fit. GradientGroups creates both group boxes as children of the dialog it is given. It fills
 * them from a gradient with load and writes them back with apply. Each radio button click and each
 * chosen colour is passed on as changed, so the dialog can apply and repaint. texts builds the
 * caption lookup that the dialog also uses, so both read captions from the same section.
 */
#include "GradientGroups.h"

#include "common/ActionCaptions.h"
#include "document/ObjectPaint.h"
#include "objects/ZR_Gradient.h"
#include "CaptionFile.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quill {

// ---- GradientSwatch ----------------------------------------------------------------------

GradientSwatch::GradientSwatch(const QString &dialogTitle, QWidget *parent)
    : QPushButton(parent), mDialogTitle(dialogTitle)
{
    setCursor(Qt::PointingHandCursor);
    // The size is fixed because paintEvent draws the whole swatch itself instead of a button face.
    setFixedSize(48, 22);
    connect(this, &QPushButton::clicked, this, &GradientSwatch::choose);
}

void GradientSwatch::setColour(TColor colour)
{
    mColour = colour;
    update();
}

void GradientSwatch::choose()
{
    const QColor picked = QColorDialog::getColor(
        toQColor(mColour), this, mDialogTitle, QColorDialog::DontUseNativeDialog);
    // A cancelled colour dialog returns an invalid colour. The stored colour is then kept and
    // nothing is emitted.
    if (!picked.isValid())
        return;
    setColour(fromQColor(picked));
    // Emitted only after a choice by the user. setColour alone, as used by load, emits nothing.
    emit colourChosen();
}

void GradientSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The box keeps a 1-pixel margin at the top left and a 2-pixel margin at the bottom right, so
    // the outline drawn on its edge stays inside the widget. A 48×22 button gives a 45×19 box.
    const QRect box = rect().adjusted(1, 1, -2, -2);
    QColor fill = toQColor(mColour);
    // A disabled swatch shows the palette's disabled button colour. The stored colour is kept and
    // reappears once the swatch is enabled again.
    if (!isEnabled())
        fill = palette().color(QPalette::Disabled, QPalette::Button);
    painter.fillRect(box, fill);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::WindowText));
    painter.drawRect(box);
}

// ---- GradientPreviewBox ------------------------------------------------------------------

GradientPreviewBox::GradientPreviewBox(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setMinimumSize(200, 120);
}

void GradientPreviewBox::setObject(const LabelObject *object)
{
    mObject = object;
    update();
}

void GradientPreviewBox::paintEvent(QPaintEvent *event)
{
    // The frame is painted first, so an empty preview still shows its sunken panel.
    QFrame::paintEvent(event);
    if (!mObject)
        return;
    const QSize size = mObject->bounds().size();
    const QRect area = contentsRect().adjusted(4, 4, -4, -4);
    // Besides skipping empty drawings, this keeps the divisions below from dividing by zero.
    if (size.isEmpty() || area.isEmpty())
        return;
    // The object's own 100 % drawing, scaled as a whole so the preview keeps its proportions.
    const double scale = std::min(double(area.width()) / size.width(),
                                  double(area.height()) / size.height());
    QPainter painter(this);
    painter.setClipRect(area);
    // The scaled drawing is centred in the area. For an object of 400×100 in an area of 192×112
    // the scale is min(0.48, 1.12) = 0.48, the drawing is 192×48, and the vertical offset is (112
    // − 48) / 2 = 32.
    painter.translate(area.x() + (area.width() - size.width() * scale) / 2,
                      area.y() + (area.height() - size.height() * scale) / 2);
    painter.scale(scale, scale);
    PaintContext context;
    // The context reports the same scale as resolution. A scale of 0.48 gives 46.08 dpi in both
    // directions.
    context.dpiX = context.dpiY = 96.0 * scale;
    mObject->paint(painter, context);
}

// ---- GradientGroups ----------------------------------------------------------------------

GradientGroups::Texts GradientGroups::texts(const CaptionFile &captions, const QString &section)
{
    // The lambda keeps captions by reference and section by value, so the CaptionFile must outlive
    // every Texts made from it.
    return [&captions, section](const char *key, const QString &fallback) {
        return captionOrDefault(captions, section, QString::fromLatin1(key),
                                               fallback);
    };
}

GradientGroups::GradientGroups(const CaptionFile &captions, const QString &section,
                               QWidget *dialog)
    : QObject(dialog)
{
    const Texts text = texts(captions, section);
    // Returns the widget it was given, so it can also be used inside an expression; here it only
    // sets the names.
    const auto named = [](QWidget *w, const char *name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };

    // The group boxes belong to the dialog widget, not to this QObject. The dialog places them in
    // its own layout through colourGroup and styleGroup.
    mColourGroup = new QGroupBox(text("GroupColor", tr("색")), dialog);
    mOneColour = new QRadioButton(text("rdoOneColor", tr("단색")), mColourGroup);
    mTwoColours = new QRadioButton(text("rdoTwoColor", tr("두가지색")), mColourGroup);
    const QString dialogTitle = text("ColorDialog", tr("색"));
    mStart = new GradientSwatch(dialogTitle, mColourGroup);
    mEnd = new GradientSwatch(dialogTitle, mColourGroup);
    named(mOneColour, "rdoOneColor");
    named(mTwoColours, "rdoTwoColor");
    named(mStart, "SColorBtn");
    named(mEnd, "EColorBtn");
    auto *colours = new QGridLayout(mColourGroup);
    colours->addWidget(mOneColour, 0, 0);
    colours->addWidget(mTwoColours, 0, 1);
    colours->addWidget(new QLabel(text("StartColor", tr("시작색")), mColourGroup), 1, 0);
    colours->addWidget(mStart, 1, 1);
    colours->addWidget(new QLabel(text("EndColor", tr("종료색")), mColourGroup), 2, 0);
    colours->addWidget(mEnd, 2, 1);

    mStyleGroup = new QGroupBox(text("GroupStyle", tr("스타일")), dialog);
    mHorizontal = new QRadioButton(text("rdoHoriz", tr("가로방향")), mStyleGroup);
    mVertical = new QRadioButton(text("rdoVert", tr("세로방향")), mStyleGroup);
    named(mHorizontal, "rdoHoriz");
    named(mVertical, "rdoVert");
    auto *styles = new QVBoxLayout(mStyleGroup);
    styles->addWidget(mHorizontal);
    styles->addWidget(mVertical);

    // Only clicked is connected, not toggled, so the setChecked calls in load emit no changed
    // signal.
    connect(mOneColour, &QRadioButton::clicked, this, &GradientGroups::colourCountClicked);
    connect(mTwoColours, &QRadioButton::clicked, this, &GradientGroups::colourCountClicked);
    for (QRadioButton *style : {mHorizontal, mVertical})
        connect(style, &QRadioButton::clicked, this, &GradientGroups::changed);
    for (GradientSwatch *swatch : {mStart, mEnd})
        connect(swatch, &GradientSwatch::colourChosen, this, &GradientGroups::changed);
}

void GradientGroups::load(const TZR_Gradient &object)
{
    const TLayOutStyle layout = object.layOutStyle();
    // A layout style that is neither value leaves both buttons unchecked. apply then writes
    // lsGradient, because mOneColour is not checked.
    mOneColour->setChecked(layout == lsAutoGradient);
    mTwoColours->setChecked(layout == lsGradient);
    mEnd->setEnabled(layout != lsAutoGradient);
    // Likewise, a style that is neither value leaves both unchecked, and apply then writes
    // gsTopToBottom.
    mHorizontal->setChecked(object.gradientStyle() == gsLeftToRight);
    mVertical->setChecked(object.gradientStyle() == gsTopToBottom);
    mStart->setColour(object.gradientStartColor());
    mEnd->setColour(object.gradientEndColor());
}

void GradientGroups::apply(TZR_Gradient &object) const
{
    object.setLayOutStyle(mOneColour->isChecked() ? lsAutoGradient : lsGradient);
    object.setGradientStyle(mHorizontal->isChecked() ? gsLeftToRight : gsTopToBottom);
    object.setGradientStartColor(mStart->colour());
    object.setGradientEndColor(mEnd->colour());
}

void GradientGroups::colourCountClicked()
{
    // One colour ramps toward white: the end colour plays no part.
    mEnd->setEnabled(!mOneColour->isChecked());
    // Emitted on every click, even when the clicked button was already checked.
    emit changed();
}

} // namespace quill
