/*
 * Runs the picture effect dialog: a list of effects with a strength slider, turn and mirror
 * buttons, and a result view fitted into a sunken panel. The source picture stays in mSource, and
 * every preview is worked out from it afresh. Smaller pictures are done at once under a wait
 * cursor. Pictures of at least kBackgroundPixels pixels go to the EffectRunner, whose progressed
 * and finished signals drive the progress bar and the result view. setBusy switches the controls
 * between running and idle, and reject stops a run before closing. edit shows the dialog modally
 * and returns the result view's picture after Apply, or nothing after Cancel.
 */
#include "ImgEffectForm.h"

#include "EffectRunner.h"
#include "common/ActionCaptions.h"
#include "imaging/PixelEffects.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace quill {

namespace {

// The hourglass over the whole application while a quick effect or a turn runs.
class WaitCursor {
public:
    // The override cursor is set for the object's lifetime and restored on every way out of its
    // scope. Copying is forbidden so each override is restored once.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

bool hasPixels(const QImage &picture)
{
    // True only for a loaded picture whose width and height are both above zero.
    return !picture.isNull() && !picture.size().isEmpty();
}

} // namespace

TImgEffectForm::TImgEffectForm(const CaptionFile &captions, const QImage &picture, QWidget *parent)
    : QDialog(parent), mSource(picture), mRunner(new EffectRunner(this))
{
    buildLayout(captions);
    // Both views start with the source, so the result shows the unchanged picture until a preview
    // runs.
    mSourceView->setPicture(mSource);
    mResult->setPicture(mSource);
    connect(mRunner, &EffectRunner::progressed, this, &TImgEffectForm::runProgressed);
    connect(mRunner, &EffectRunner::finished, this, &TImgEffectForm::runFinished);
}

TImgEffectForm::~TImgEffectForm() = default;

std::optional<QImage> TImgEffectForm::edit(const CaptionFile &captions, const QImage &picture,
                                           QWidget *parent)
{
    TImgEffectForm form(captions, picture, parent);
    // The result is fitted once before the dialog is shown. Later fits follow panel resizes
    // through eventFilter.
    FitPreview(*form.mResult);
    // Automatic preview starts switched on, so moving the slider previews at once.
    form.mAutoMatic->setChecked(true);
    if (form.exec() != Accepted)
        return std::nullopt;
    // The result view's picture: the source itself when no preview ran, or the turned source after
    // a turn.
    return form.resultPicture();
}

QImage TImgEffectForm::resultPicture() const
{
    return mResult->picture();
}

QImage TImgEffectForm::sourcePicture() const
{
    return mSource;
}

bool TImgEffectForm::isRunning() const
{
    return mRunner->isRunning();
}

void TImgEffectForm::reject()
{
    // A run still in progress is stopped before the dialog closes.
    mRunner->stop();
    QDialog::reject();
}

// The result view follows its panel's size.
bool TImgEffectForm::eventFilter(QObject *watched, QEvent *event)
{
    // Only the panel's resizes count; the filter is installed on it in buildLayout.
    if (watched == mPanel && event->type() == QEvent::Resize)
        FitPreview(*mResult);
    return QDialog::eventFilter(watched, event);
}

void TImgEffectForm::effectChosen()
{
    // currentRowChanged reports -1 when the list has no current row. That case, and an empty
    // source, change nothing.
    if (!hasPixels(mSource) || mEffects->currentRow() < 0)
        return;
    // Choosing an effect first shows the plain source again.
    showResult(mSource);
    mPreview->setEnabled(true);
    mTrackBar->setEnabled(true);
    // A slider already at 1 does not count as moved: no preview yet.
    mTrackBar->setValue(1);
}

void TImgEffectForm::sliderChanged()
{
    // Any slider move makes a preview possible again.
    mPreview->setEnabled(true);
    if (mAutoMatic->isChecked())
        previewClicked();
}

// Every preview starts again from the source.
void TImgEffectForm::previewClicked()
{
    // Disabled until the effect or the slider changes again, or a run is stopped.
    mPreview->setEnabled(false);
    const int entry = mEffects->currentRow();
    if (entry < 0 || !hasPixels(mSource)) {
        showResult(mSource);
        return;
    }
    const int p = mTrackBar->value();
    // The product is taken in 64 bits: 50000 × 50000 = 2,500,000,000 would overflow an int.
    if (qint64(mSource.width()) * mSource.height() >= kBackgroundPixels) {
        // The result arrives later through finished and is shown by runFinished.
        mRunner->start(mSource, entry, p);
        runStarted();
        return;
    }
    WaitCursor wait;
    QImage picture = mSource;
    // The effect works on a local copy, so mSource stays the source for the next preview.
    applyListEffect(picture, entry, p);
    showResult(picture);
}

// Turns and mirrors change the source; a previewed effect is dropped.
void TImgEffectForm::turnSource(QImage (*turn)(const QImage &))
{
    // Refused during a run. The turn buttons are also disabled then by setBusy.
    if (!hasPixels(mSource) || isRunning())
        return;
    WaitCursor wait;
    // Each turn returns a new picture, which becomes the source for all later previews.
    mSource = turn(mSource);
    mSourceView->setPicture(mSource);
    showResult(mSource);
}

void TImgEffectForm::showResult(const QImage &picture)
{
    mResult->setPicture(picture);
    // Fitted again, since a turn or an effect can change the picture's size.
    FitPreview(*mResult);
}

void TImgEffectForm::runStarted()
{
    // A range of 0 to 0 makes the progress bar show activity without a value.
    mProgress->setRange(0, 0); // busy until the first step reports
    setBusy(true);
}

void TImgEffectForm::runProgressed(int done, int total)
{
    // The range follows the run's own step count: 3 done of 10 shows 30 %.
    mProgress->setRange(0, total);
    mProgress->setValue(done);
}

void TImgEffectForm::runFinished(const QImage &result)
{
    // setBusy leaves the preview button disabled. It becomes usable again when the effect or
    // slider changes.
    setBusy(false);
    showResult(result);
}

// A stopped run leaves the result as it was; the preview button can start it again.
void TImgEffectForm::stopClicked()
{
    // Unlike the end of a run, stopping enables the preview button here, so the same settings can
    // be run again.
    mRunner->stop();
    setBusy(false);
    mPreview->setEnabled(true);
}

// While an effect runs in the background only stopping and cancelling are offered.
void TImgEffectForm::setBusy(bool busy)
{
    mProgress->setVisible(busy);
    mStop->setVisible(busy);
    mEffects->setEnabled(!busy);
    // The slider stays off while no effect is chosen, even when idle.
    mTrackBar->setEnabled(!busy && mEffects->currentRow() >= 0);
    mAutoMatic->setEnabled(!busy);
    mApply->setEnabled(!busy);
    for (QToolButton *button : std::as_const(mTurnButtons))
        button->setEnabled(!busy);
    if (busy)
        mPreview->setEnabled(false);
}

void TImgEffectForm::buildLayout(const CaptionFile &captions)
{
    const QString section = QStringLiteral("ImgEffectForm");
    const auto text = [&](const char *key, const QString &fallback) {
        return captionOrDefault(captions, section, QString::fromLatin1(key),
                                               fallback);
    };
    setObjectName(QStringLiteral("ImgEffectForm"));
    setWindowTitle(text("FormCaption", tr("이미지 효과")));
    // No border icons, a fixed border.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::MSWindowsFixedSizeDialogHint);

    auto *toolBar = new QToolBar(this);
    const auto turnButton = [&](const char *name, const QString &hint, const char *icon,
                                QImage (*turn)(const QImage &)) {
        auto *button = new QToolButton(toolBar);
        button->setObjectName(QString::fromLatin1(name));
        // Icons come from the application's resources as ":/icons/<name>.svg".
        button->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon))));
        // The button's object name is also its caption key, with the hint as fallback.
        button->setToolTip(text(name, hint));
        button->setAutoRaise(true);
        // Each button keeps its own turn function and hands it to turnSource.
        connect(button, &QToolButton::clicked, this, [this, turn] { turnSource(turn); });
        toolBar->addWidget(button);
        mTurnButtons.append(button);
    };
    turnButton("L_RotateBtn", tr("좌로90도"), "object-rotate-left", &turnedLeft);
    turnButton("R_RotateBtn", tr("우로90도"), "object-rotate-right", &turnedRight);
    turnButton("LR_FlipBtn", tr("좌우바꾸기"), "object-flip-horizontal",
               &mirroredLeftRight);
    turnButton("UD_FlipBtn", tr("상하바꾸기"), "object-flip-vertical",
               &mirroredUpDown);

    // "효과": the list, the strength, the preview button and the automatic preview.
    auto *group = new QGroupBox(text("GroupEffects", tr("효과")), this);
    mEffects = new QListWidget(group);
    mEffects->setObjectName(QStringLiteral("EffectsList"));
    // A row's index in this list is the entry number passed to the effects.
    mEffects->addItems(effectListEntries());
    mTrackBar = new QSlider(Qt::Horizontal, group);
    mTrackBar->setObjectName(QStringLiteral("TrackBar"));
    mTrackBar->setRange(1, 100);
    mTrackBar->setValue(1);
    mTrackBar->setEnabled(false);
    mPreview = new QPushButton(text("Button_APPLY", tr("미리보기")), group);
    mPreview->setObjectName(QStringLiteral("Button_APPLY"));
    mPreview->setEnabled(false);
    mAutoMatic = new QCheckBox(text("AutoMatic", tr("자동미리보기")), group);
    mAutoMatic->setObjectName(QStringLiteral("AutoMatic"));
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(mEffects);
    groupLayout->addWidget(mTrackBar);
    groupLayout->addWidget(mPreview);
    groupLayout->addWidget(mAutoMatic);

    // The background run's progress and its stop button, shown only while it runs.
    mProgress = new QProgressBar(this);
    mProgress->setObjectName(QStringLiteral("EffectProgress"));
    mProgress->setTextVisible(false);
    mProgress->hide();
    mStop = new QPushButton(text("StopBtn", tr("중지")), this);
    mStop->setObjectName(QStringLiteral("StopBtn"));
    mStop->hide();

    mApply = new QPushButton(text("ApplyBtn", tr("적용")), this);
    mApply->setObjectName(QStringLiteral("ApplyBtn"));
    mApply->setDefault(true);
    mCancel = new QPushButton(text("CancelBtn", tr("취소")), this);
    mCancel->setObjectName(QStringLiteral("CancelBtn"));

    auto *left = new QVBoxLayout;
    left->addWidget(group, 1);
    left->addWidget(mProgress);
    left->addWidget(mStop);
    left->addWidget(mApply);
    left->addWidget(mCancel);

    // The result view, fitted into its sunken panel; the source is held by a hidden view.
    mPanel = new QFrame(this);
    mPanel->setFrameShape(QFrame::Panel);
    mPanel->setFrameShadow(QFrame::Sunken);
    mPanel->setMinimumSize(360, 320);
    // Lets eventFilter refit the result view whenever the panel is resized.
    mPanel->installEventFilter(this);
    mResult = new TProEffectImage(mPanel);
    mResult->setObjectName(QStringLiteral("ProEffectImage"));
    // The hidden view holds the current source, including turns.
    mSourceView = new TZR_EffectImage(this);
    mSourceView->setObjectName(QStringLiteral("SrcImage"));
    mSourceView->hide();

    auto *body = new QHBoxLayout;
    body->addLayout(left);
    body->addWidget(mPanel, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(toolBar);
    layout->addLayout(body);
    // The dialog takes the layout's size and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // By mouse or keys alike; a second call for the same click would drop its auto preview.
    connect(mEffects, &QListWidget::currentRowChanged, this, &TImgEffectForm::effectChosen);
    // Fires for the user's moves and for the reset in effectChosen alike.
    connect(mTrackBar, &QSlider::valueChanged, this, &TImgEffectForm::sliderChanged);
    connect(mPreview, &QPushButton::clicked, this, &TImgEffectForm::previewClicked);
    connect(mStop, &QPushButton::clicked, this, &TImgEffectForm::stopClicked);
    connect(mApply, &QPushButton::clicked, this, &TImgEffectForm::accept);
    connect(mCancel, &QPushButton::clicked, this, &TImgEffectForm::reject);
}

} // namespace quill
