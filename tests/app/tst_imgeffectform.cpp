// The picture effects editor: previews from the source, apply and cancel, turns, the
// background run of large pictures, and its opening from the picture properties dialog.
#include "ModalAnswer.h"

#include "imaging/DecodedPicture.h"
#include "imaging/PixelEffects.h"
#include "objects/EffectRunner.h"
#include "objects/ImgEffectForm.h"
#include "objects/ObjectDialogs.h"
#include "objects/ZR_DBImage.h"
#include "CaptionFile.h"

#include <QCheckBox>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

using namespace quill;

namespace {

// Finds a named control in a dialog. If it is missing, qFatal aborts the whole run, so a renamed
// control stops the tests rather than failing later through a null pointer.
template <typename T>
T *child(const QWidget &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Every pixel differs, so that turns, mirrors and effects all show.
QImage numbered(int w, int h)
{
    // Red grows with x, green with y and blue with both, each wrapping at 256 as a uchar.
    QImage image(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y) {
        uchar *row = image.scanLine(y);
        for (int x = 0; x < w; ++x) {
            row[3 * x] = uchar(x * 11);
            row[3 * x + 1] = uchar(y * 5);
            row[3 * x + 2] = uchar(x + y);
        }
    }
    return image;
}

// The index of a named effect in the editor's list; a name not in the list gives -1.
int entryOf(const char *name)
{
    return int(effectListEntries().indexOf(QString::fromLatin1(name)));
}

// The picture is taken by value, so the caller's image is left as it was. The result is what the
// editor should show for that effect at strength p.
QImage withEffect(QImage picture, const char *name, int p)
{
    applyListEffect(picture, entryOf(name), p);
    return picture;
}

void choose(const TImgEffectForm &form, const char *name)
{
    // Selects by row, using the same index that entryOf takes from effectListEntries.
    child<QListWidget>(form, "EffectsList")->setCurrentRow(entryOf(name));
}

} // namespace

class TestImgEffectForm : public QObject {
    Q_OBJECT
private slots:
    void previewFollowsSliderAndApplyReturnsIt();
    void cancelReturnsNothing();
    void turnsChangeTheSource_data();
    void turnsChangeTheSource();
    void largePictureRunsOffTheWindowThread();
    void imageDialogOpensTheEditor();
    void cleanup();

private:
    CaptionFile mCaptions; // no caption file: the editor's own texts
};

// A stopped run may still be finishing its step; let it end before the next test.
void TestImgEffectForm::cleanup()
{
    QTRY_COMPARE_WITH_TIMEOUT(EffectRunner::liveThreads(), 0, 20000);
}

void TestImgEffectForm::previewFollowsSliderAndApplyReturnsIt()
{
    const QImage source = numbered(60, 40);
    bool checkedOnOpening = false;
    QImage atOne;
    QImage atForty;
    // The handler runs inside the modal loop of edit below, so every check on the open editor
    // happens before edit returns. The flags and images are kept so they can be compared
    // afterwards.
    quilltest::whenModalAppears([&](QWidget *modal) {
        auto *form = qobject_cast<TImgEffectForm *>(modal);
        QVERIFY(form);
        checkedOnOpening = child<QCheckBox>(*form, "AutoMatic")->isChecked();
        // The slider stays disabled until an effect is chosen.
        QVERIFY(!child<QSlider>(*form, "TrackBar")->isEnabled());
        choose(*form, "Darkness");
        // The slider stood at 1: choosing alone previews nothing.
        atOne = form->resultPicture();
        auto *slider = child<QSlider>(*form, "TrackBar");
        QVERIFY(slider->isEnabled());
        slider->setValue(30);
        // Effects never pile up: the last preview is from the source at 40.
        slider->setValue(40);
        // With automatic preview on, the manual preview button is disabled.
        QVERIFY(!child<QPushButton>(*form, "Button_APPLY")->isEnabled());
        atForty = form->resultPicture();
        // Another effect puts the slider back to 1, which counts as a move.
        choose(*form, "Lightness");
        QCOMPARE(slider->value(), 1);
        // ApplyBtn closes the editor with the current preview as its result.
        child<QPushButton>(*form, "ApplyBtn")->click();
    });
    // edit returns the applied picture, or nothing when the editor is cancelled.
    const std::optional<QImage> result = TImgEffectForm::edit(mCaptions, source);
    QVERIFY(checkedOnOpening);
    QCOMPARE(atOne, source);
    QCOMPARE(atForty, withEffect(source, "Darkness", 40));
    QVERIFY(atForty != source);
    QVERIFY(result);
    // The result is Lightness at 1, not Darkness at 40 with Lightness on top, so a new effect
    // restarts from the source.
    QCOMPARE(*result, withEffect(source, "Lightness", 1));
    QVERIFY(*result != source);
}

void TestImgEffectForm::cancelReturnsNothing()
{
    quilltest::whenModalAppears([](QWidget *modal) {
        auto *form = qobject_cast<TImgEffectForm *>(modal);
        QVERIFY(form);
        choose(*form, "Invert");
        child<QSlider>(*form, "TrackBar")->setValue(5);
        // Invert at 5 is previewed at once, so the preview already differs before Cancel is
        // clicked.
        QVERIFY(form->resultPicture() != form->sourcePicture());
        child<QPushButton>(*form, "CancelBtn")->click();
    });
    // Cancel discards the preview, and edit gives no picture.
    QVERIFY(!TImgEffectForm::edit(mCaptions, numbered(30, 20)));
}

void TestImgEffectForm::turnsChangeTheSource_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QImage>("expected");
    // The 7 x 4 source is not square, so the turns give 4 x 7 pictures while the mirrors keep 7 x
    // 4.
    const QImage source = numbered(7, 4);
    QTest::newRow("left") << QByteArray("L_RotateBtn") << turnedLeft(source);
    QTest::newRow("right") << QByteArray("R_RotateBtn") << turnedRight(source);
    QTest::newRow("left-right") << QByteArray("LR_FlipBtn") << mirroredLeftRight(source);
    QTest::newRow("up-down") << QByteArray("UD_FlipBtn") << mirroredUpDown(source);
}

void TestImgEffectForm::turnsChangeTheSource()
{
    QFETCH(QByteArray, button);
    QFETCH(QImage, expected);
    // The form is built directly rather than through edit, so the test can click and read it
    // without a modal loop.
    TImgEffectForm form(mCaptions, numbered(7, 4));
    choose(form, "Invert");
    child<QPushButton>(form, "Button_APPLY")->click();
    // The preview must differ from the source, so the turn has a preview to drop.
    QVERIFY(form.resultPicture() != form.sourcePicture());
    // The turn drops the preview; the next preview starts from the turned source.
    child<QToolButton>(form, button.constData())->click();
    QCOMPARE(form.sourcePicture(), expected);
    QCOMPARE(form.resultPicture(), expected);
    // The expected picture is Invert at 3 applied to the turned image, not to the original one.
    child<QSlider>(form, "TrackBar")->setValue(3);
    child<QPushButton>(form, "Button_APPLY")->click();
    QCOMPARE(form.resultPicture(), withEffect(expected, "Invert", 3));
}

void TestImgEffectForm::largePictureRunsOffTheWindowThread()
{
    const QImage source = numbered(3000, 2000);
    TImgEffectForm form(mCaptions, source);
    form.show();
    auto *progress = child<QProgressBar>(form, "EffectProgress");
    auto *stop = child<QPushButton>(form, "StopBtn");
    // The progress bar is hidden while nothing runs.
    QVERIFY(!progress->isVisible());

    // Many passes of the blur: long enough to be stopped part way.
    choose(form, "Gaussian Blur");
    child<QSlider>(form, "TrackBar")->setValue(100);
    // The timer ticks every 5 ms on the window thread. The count grows only while that thread's
    // event loop is free during the run.
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
    ticker.start(5);
    child<QPushButton>(form, "Button_APPLY")->click();
    QVERIFY(form.isRunning());
    QVERIFY(progress->isVisible() && stop->isVisible());
    // While a run is going, the editor cannot be closed with a result.
    QVERIFY(!child<QPushButton>(form, "ApplyBtn")->isEnabled());
    // The window keeps handling events while the effect runs and the progress moves.
    QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3 && progress->value() >= 1, 20000);
    QVERIFY(form.isRunning());
    // Stop takes effect at once: the run is no longer reported, the progress bar hides and
    // previewing is possible again, even though the worker thread may still be ending.
    stop->click();
    QVERIFY(!form.isRunning());
    QVERIFY(!progress->isVisible());
    QVERIFY(child<QPushButton>(form, "Button_APPLY")->isEnabled());
    // Waits for the stopped worker to end and then delivers queued events, so any late result
    // arrives before the check that the preview is still the source.
    QTRY_COMPARE_WITH_TIMEOUT(EffectRunner::liveThreads(), 0, 20000);
    QCoreApplication::processEvents();
    QCOMPARE(form.resultPicture(), source);

    // A quick effect on the same picture runs through to the end.
    choose(form, "Invert");
    child<QPushButton>(form, "Button_APPLY")->click();
    // Even a quick effect may run in the background on this size, so the test waits for the run to
    // end instead of checking at once.
    QTRY_VERIFY_WITH_TIMEOUT(!form.isRunning(), 20000);
    QCOMPARE(form.resultPicture(), withEffect(source, "Invert", 1));
    QVERIFY(child<QPushButton>(form, "ApplyBtn")->isEnabled());
}

void TestImgEffectForm::imageDialogOpensTheEditor()
{
    const QImage picture = numbered(40, 20);
    TZR_DBImage image;
    image.applyPlacementSettings();
    image.setBounds(QRect(0, 0, 80, 40));
    // The picture is stored as bitmap data; value() expects the conversion to have succeeded.
    image.setPictureData(bitmapPayload(picture).value());
    // These bytes are kept to show that the object passed to the dialog still holds them
    // afterwards.
    const QByteArray before = image.pictureData();

    bool reached = false;
    ObjectDialogServices services;
    services.captions = &mCaptions;
    // Stands in for running the properties dialog. It arms the handler for the effects editor,
    // clicks Button1 so the editor opens as a modal, and then reports the dialog as accepted.
    services.exec = [&](QDialog &dialog) {
        quilltest::whenModalAppears([&](QWidget *modal) {
            auto *form = qobject_cast<TImgEffectForm *>(modal);
            // Any modal other than the effects editor is left alone.
            if (!form)
                return;
            // The editor must open on the object's current picture.
            reached = form->sourcePicture() == picture;
            choose(*form, "Invert");
            child<QSlider>(*form, "TrackBar")->setValue(2);
            child<QPushButton>(*form, "ApplyBtn")->click();
        });
        child<QPushButton>(dialog, "Button1")->click();
        return true;
    };
    // The changed picture comes back on a new object, while the image passed in is checked below
    // to be unchanged.
    const std::unique_ptr<LabelObject> result = runObjectDialog(image, services);
    QVERIFY(reached);
    QVERIFY(result);
    // The stored data is decoded to 24 bits so it can be compared with the RGB888 test picture.
    const QImage stored =
        decodePicture(static_cast<TZR_DBImage &>(*result).pictureData()).value().toImage24();
    QCOMPARE(stored, withEffect(picture, "Invert", 2));
    QCOMPARE(image.pictureData(), before);
}

QTEST_MAIN(TestImgEffectForm)
#include "tst_imgeffectform.moc"
