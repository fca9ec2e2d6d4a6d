// The gradient, word art and picture properties dialogs, driven through their controls.
#include "../core/PaintProbe.h"

#include "ModalAnswer.h"

#include "imaging/DecodedPicture.h"
#include "imaging/PictureData.h"
#include "objects/EffectImage.h"
#include "objects/GradientFrm.h"
#include "objects/ImageFrm.h"
#include "objects/ImageProperties.h"
#include "objects/WordArtForm.h"
#include "objects/ZR_DBImage.h"
#include "objects/ZR_Gradient.h"
#include "objects/ZR_WordArt.h"
#include "CaptionFile.h"

#include <QBuffer>
#include <QCheckBox>
#include <QColorDialog>
#include <QDoubleSpinBox>
#include <QImageWriter>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace quill;
using quill::testing::encodedImage;
using namespace Qt::StringLiterals;

namespace {

// Reads every property the object's class declares, by index in declaration order. Two objects
// therefore compare equal here exactly when each declared property holds the same value. The tests
// use this both to show a result kept its settings and to show the source was left as it was.
QVariantList valuesOf(const PersistentObject &object)
{
    QVariantList values;
    for (int i = 0; i < object.classInfo().properties.size(); ++i)
        values << object.value(i);
    return values;
}

// Looks a control up by its object name. A missing name ends the whole test run through qFatal
// rather than failing one test, because every later line would use the null pointer.
template <typename T>
T *child(const QWidget &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Clicks a colour swatch and picks `colour` in the colour dialog it opens.
void pickColour(QAbstractButton *swatch, const QColor &colour)
{
    // The handler is installed before the click, since the click is what opens the colour dialog.
    // The cast passes over any other modal window, which this handler then leaves unanswered.
    quilltest::whenModalAppears([colour](QWidget *modal) {
        if (auto *dialog = qobject_cast<QColorDialog *>(modal)) {
            dialog->setCurrentColor(colour);
            dialog->accept();
        }
    });
    swatch->click();
}

// RGB888 matches the 24-bit images that decoded() returns, so QCOMPARE can check a decoded payload
// against one of these pixel for pixel.
QImage filled(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

// Placement settings are applied first and bounds and picture afterwards, so the dialog opens on
// exactly the bounds and payload passed in.
std::unique_ptr<TZR_DBImage> imageObject(const QRect &bounds, const QByteArray &picture)
{
    auto image = std::make_unique<TZR_DBImage>();
    image->applyPlacementSettings();
    image->setBounds(bounds);
    image->setPictureData(picture);
    return image;
}

// Wraps the image as a stored bitmap payload; value() assumes the encoding succeeds for these
// small in-memory images.
QByteArray bitmap(const QImage &image)
{
    return bitmapPayload(image).value();
}

// A payload that fails to decode gives a null image, so a comparison against an expected picture
// fails instead of crashing.
QImage decoded(const QByteArray &payload)
{
    const Result<DecodedPicture> picture = decodePicture(payload);
    return picture ? picture.value().toImage24() : QImage();
}

// Gives the graphic class name recorded in the payload, such as TBitmap, or an empty string when
// the payload cannot be split.
QString graphicName(const QByteArray &payload)
{
    const Result<PictureData> split = splitPictureData(payload);
    return split ? split.value().className : QString();
}

QString text(const QWidget &dialog, const char *name)
{
    return child<QLineEdit>(dialog, name)->text();
}

} // namespace

// Each slot builds its own objects and dialogs. The fixture holds only the caption file and a
// temporary folder that the file-loading tests write their pictures into.
class TestObjectFormsGraphics : public QObject {
    Q_OBJECT

private slots:
    void gradientOpensOnTheObject_data();
    void gradientOpensOnTheObject();
    void gradientAppliesColoursAndStyle();
    void wordArtAppliesTextAndColours();
    void wordArtRefusesAnEmptyText();

    void imageOpensOnItsPicture_data();
    void imageOpensOnItsPicture();
    void ratioLockKeepsTheRatio();
    void originalSize();
    void brightnessContrastAndRestore();
    void effectsEditorLeavesTheBase();
    void loadsPictureFiles_data();
    void loadsPictureFiles();
    void damagedFileKeepsThePicture();
    void noPictureOpensForLoadingOnly();
    void metafileIsRefused();
    void cancelChangesNothing();
    void screenshots();

private:
    CaptionFile mCaptions; // no caption file: the dialogs' own texts
    // QTemporaryDir removes the folder and its files when the test object is destroyed.
    QTemporaryDir mDir;
};

// ---- Gradient and word art ---------------------------------------------------------------

void TestObjectFormsGraphics::gradientOpensOnTheObject_data()
{
    // Layout and direction travel as int because that is the column type; each row opens the
    // dialog on one pair.
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("style");
    QTest::newRow("two colours, vertical") << int(lsGradient) << int(gsTopToBottom);
    QTest::newRow("one colour, horizontal") << int(lsAutoGradient) << int(gsLeftToRight);
    QTest::newRow("nothing drawn") << int(lsNone) << int(gsLeftToRight);
}

void TestObjectFormsGraphics::gradientOpensOnTheObject()
{
    QFETCH(int, layout);
    QFETCH(int, style);
    TZR_Gradient gradient;
    gradient.setLayOutStyle(TLayOutStyle(layout));
    gradient.setGradientStyle(TGradientStyle(style));
    // The form opens on the given object, and takeResult later hands back a separate object. The
    // comparison at the end therefore sets that result against the source it was built from.
    TZR_GradientFrm form(mCaptions, gradient);
    QCOMPARE(form.windowTitle(), u"그라데이션"_s);
    // For the two drawn layouts exactly one layout button is checked. For lsNone both equalities
    // are false, so neither button may be checked.
    QCOMPARE(child<QRadioButton>(form, "rdoOneColor")->isChecked(), layout == lsAutoGradient);
    QCOMPARE(child<QRadioButton>(form, "rdoTwoColor")->isChecked(), layout == lsGradient);
    QCOMPARE(child<QRadioButton>(form, "rdoHoriz")->isChecked(), style == gsLeftToRight);
    QCOMPARE(child<QRadioButton>(form, "rdoVert")->isChecked(), style == gsTopToBottom);
    // One colour ramps toward white: the end colour plays no part.
    QCOMPARE(child<QWidget>(form, "EColorBtn")->isEnabled(), layout != lsAutoGradient);
    // OK untouched keeps the object's settings, lsNone included.
    form.accept();
    // takeResult moves ownership of the result out of the form. valuesOf then checks every
    // declared property, the layout included.
    const std::unique_ptr<TZR_Gradient> result = form.takeResult();
    QCOMPARE(valuesOf(*result), valuesOf(gradient));
}

void TestObjectFormsGraphics::gradientAppliesColoursAndStyle()
{
    TZR_Gradient gradient;
    gradient.setBounds(QRect(10, 20, 60, 40));
    gradient.setLayOutStyle(lsGradient);
    // Colours are TColor values laid out as 0x00BBGGRR, as the checks below show: picking
    // QColor(0x11, 0x22, 0x33) is read back as 0x00332211.
    gradient.setGradientStartColor(0x00FF0000);
    gradient.setGradientEndColor(0x00FFFFFF);
    const QVariantList before = valuesOf(gradient);

    TZR_GradientFrm form(mCaptions, gradient);
    form.show();
    // Every control updates the preview at once, before OK; the preview checks after each step
    // rely on that.
    child<QRadioButton>(form, "rdoHoriz")->click();
    QCOMPARE(form.preview().gradientStyle(), gsLeftToRight);
    pickColour(child<QAbstractButton>(form, "SColorBtn"), QColor(0x11, 0x22, 0x33));
    QCOMPARE(form.preview().gradientStartColor(), TColor(0x00332211));
    // Switching to one colour disables the end swatch and changes the preview's layout. Switching
    // back re-enables the swatch, so the green pick below can reach the end colour.
    child<QRadioButton>(form, "rdoOneColor")->click();
    QVERIFY(!child<QWidget>(form, "EColorBtn")->isEnabled());
    QCOMPARE(form.preview().layOutStyle(), lsAutoGradient);
    child<QRadioButton>(form, "rdoTwoColor")->click();
    pickColour(child<QAbstractButton>(form, "EColorBtn"), QColor(0, 0xFF, 0));
    // OK is clicked rather than accept() being called, so the dialog's own button path is covered.
    child<QAbstractButton>(form, "OKBtn")->click();
    QCOMPARE(form.result(), int(QDialog::Accepted));

    const std::unique_ptr<TZR_Gradient> result = form.takeResult();
    QCOMPARE(result->layOutStyle(), lsGradient);
    QCOMPARE(result->gradientStyle(), gsLeftToRight);
    QCOMPARE(result->gradientStartColor(), TColor(0x00332211));
    QCOMPARE(result->gradientEndColor(), TColor(0x0000FF00));
    // The bounds pass through unchanged, and the next check shows the source object kept every
    // value.
    QCOMPARE(result->bounds(), QRect(10, 20, 60, 40));
    QCOMPARE(valuesOf(gradient), before);
}

void TestObjectFormsGraphics::wordArtAppliesTextAndColours()
{
    TZR_WordArt art;
    // Snapshot of a default word art, checked again after OK to show the dialog changed only its
    // result.
    const QVariantList before = valuesOf(art);
    TWordArtForm form(mCaptions, art);
    form.show();
    QCOMPARE(form.windowTitle(), u"워드 아트"_s);
    auto *edit = child<QLineEdit>(form, "Edt_WordArt");
    QCOMPARE(edit->text(), u"워드아트 "_s);
    QVERIFY(child<QRadioButton>(form, "rdoVert")->isChecked());
    QVERIFY(child<QRadioButton>(form, "rdoTwoColor")->isChecked());

    // clear followed by keyClicks types the text the way a user would, so the preview is shown to
    // follow typed input and not only setText.
    edit->clear();
    QTest::keyClicks(edit, u"Sale"_s);
    QCOMPARE(form.preview().caption(), u"Sale"_s);
    // Pure red is read back as 0x000000FF in the 0x00BBGGRR layout. The start colour is never
    // picked and keeps the 0x00FF0000 checked below.
    pickColour(child<QAbstractButton>(form, "EColorBtn"), QColor(0xFF, 0, 0));
    child<QRadioButton>(form, "rdoOneColor")->click();
    child<QRadioButton>(form, "rdoHoriz")->click();
    child<QAbstractButton>(form, "OKBtn")->click();
    QCOMPARE(form.result(), int(QDialog::Accepted));

    const std::unique_ptr<TZR_WordArt> result = form.takeResult();
    QCOMPARE(result->caption(), u"Sale"_s);
    QCOMPARE(result->gradientStartColor(), TColor(0x00FF0000));
    QCOMPARE(result->gradientEndColor(), TColor(0x000000FF));
    QCOMPARE(result->layOutStyle(), lsAutoGradient);
    QCOMPARE(result->gradientStyle(), gsLeftToRight);
    // No control in this test touches the font, so the result keeps the default name.
    QCOMPARE(result->textValue(u"Font.Name"_s), u"돋움"_s);
    QCOMPARE(valuesOf(art), before);
}

void TestObjectFormsGraphics::wordArtRefusesAnEmptyText()
{
    TZR_WordArt art;
    TWordArtForm form(mCaptions, art);
    form.show();
    child<QLineEdit>(form, "Edt_WordArt")->clear();
    QString seen;
    // The answer is queued before OK, and the message box's text is written into seen.
    quilltest::answerMessageBox(QMessageBox::Ok, &seen);
    child<QAbstractButton>(form, "OKBtn")->click();
    QCOMPARE(seen, u" 내용을 입력하십시오."_s);
    // A refused OK leaves the dialog open with no accepted result. The same form then accepts once
    // one character has been typed.
    QVERIFY(form.isVisible());
    QVERIFY(form.result() != QDialog::Accepted);

    QTest::keyClicks(child<QLineEdit>(form, "Edt_WordArt"), u"A"_s);
    child<QAbstractButton>(form, "OKBtn")->click();
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(form.takeResult()->caption(), u"A"_s);
}

// ---- Picture properties ------------------------------------------------------------------

void TestObjectFormsGraphics::imageOpensOnItsPicture_data()
{
    QTest::addColumn<bool>("released");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("widthScale");
    // A square picture in a 200 x 100 box: with the lock on, the width follows the height.
    QTest::newRow("ratio locked") << false << u"26.46"_s << u"100 %"_s;
    // The millimetre texts equal pixels × 25.4 / 96 rounded to two decimals: 100 px → 26.458 →
    // 26.46, and the released row's 200 px box → 52.92 mm at 200 % of the picture's width.
    QTest::newRow("ratio released") << true << u"52.92"_s << u"200 %"_s;
}

void TestObjectFormsGraphics::imageOpensOnItsPicture()
{
    QFETCH(bool, released);
    QFETCH(QString, width);
    QFETCH(QString, widthScale);
    // A 100 × 100 picture in a 200 × 100 box, so the two rows differ only in the width.
    const auto image = imageObject(QRect(5, 6, 200, 100), bitmap(filled(100, 100, Qt::red)));
    // setFixed(true) stands for the released state: Chk_Fixed shows the same flag, and the locked
    // row passes false.
    image->setFixed(released);
    TImageFrm form(mCaptions, *image);
    QCOMPARE(form.windowTitle(), u"이미지 속성"_s);
    QVERIFY(!form.refusesPicture());
    QCOMPARE(child<QCheckBox>(form, "Chk_Fixed")->isChecked(), released);
    // The sur_ boxes show the picture's own size, the Img_ boxes the size to apply, and the ratio_
    // boxes the scale between the two. Only the width box and its scale change with the row.
    QCOMPARE(text(form, "sur_WidthSize"), u"26.46"_s);
    QCOMPARE(text(form, "sur_HeightSize"), u"26.46"_s);
    QCOMPARE(child<QDoubleSpinBox>(form, "Img_Height")->text(), u"26.46"_s);
    QCOMPARE(child<QDoubleSpinBox>(form, "Img_Width")->text(), width);
    QCOMPARE(text(form, "ratio_Height"), u"100 %"_s);
    QCOMPARE(text(form, "ratio_Width"), widthScale);

    // Confirmed as it stands: the picture becomes a bitmap of itself.
    form.accept();
    const std::unique_ptr<TZR_DBImage> result = form.takeResult();
    // Locked, the width was pulled to match the 100 px height, so the bounds shrink to 100 × 100.
    // Released, they stay 200 × 100.
    QCOMPARE(result->bounds(), QRect(5, 6, released ? 200 : 100, 100));
    QCOMPARE(result->fixed(), released);
    QCOMPARE(decoded(result->pictureData()), filled(100, 100, Qt::red));
}

void TestObjectFormsGraphics::ratioLockKeepsTheRatio()
{
    // A 40 x 20 picture: 10.58 x 5.29 millimetres.
    const QByteArray jpeg = pictureDataFromFile(encodedImage(filled(40, 20, Qt::blue), "jpeg"), u"jpg"_s).value();
    // The 80 × 40 box is twice the picture's size, but the scales below are taken against the
    // picture's millimetre size.
    const auto image = imageObject(QRect(0, 0, 80, 40), jpeg);
    TImageFrm form(mCaptions, *image);
    form.show();
    auto *width = child<QDoubleSpinBox>(form, "Img_Width");
    auto *height = child<QDoubleSpinBox>(form, "Img_Height");
    // Locked, a width of 50 pulls the height to 25, keeping the picture's 2:1 ratio. The scale is
    // 50 / 10.58 = 4.7259, shown as 472.59 %, so it divides by the two-decimal size rather than
    // the exact 10.583.
    width->setValue(50);
    QCOMPARE(height->value(), 25.0);
    QCOMPARE(text(form, "ratio_Width"), u"472.59 %"_s);
    QCOMPARE(text(form, "ratio_Height"), u"472.59 %"_s);
    // The lock works in both directions: a height of 10 gives a width of 20.
    height->setValue(10);
    QCOMPARE(width->value(), 20.0);

    // Released, each side goes its own way.
    child<QCheckBox>(form, "Chk_Fixed")->click();
    // The height keeps 10 after the lock is released. Its scale is 10 / 5.29 = 1.8904, shown as
    // 189.04 %.
    width->setValue(30);
    QCOMPARE(height->value(), 10.0);
    QCOMPARE(text(form, "ratio_Height"), u"189.04 %"_s);

    child<QAbstractButton>(form, "OKBtn")->click();
    const std::unique_ptr<TZR_DBImage> result = form.takeResult();
    // 30 × 10 mm converted back to pixels: 30 × 96 / 25.4 = 113.39 → 113 and 10 × 96 / 25.4 =
    // 37.80 → 38, so the conversion rounds to the nearest pixel.
    QCOMPARE(result->bounds(), QRect(0, 0, 113, 38));
    // fixed() is true after the Chk_Fixed click, matching the released state.
    QVERIFY(result->fixed());
    // A JPEG confirmed in the dialog is stored as a bitmap from then on.
    QCOMPARE(graphicName(result->pictureData()), u"TBitmap"_s);
    // The stored bitmap keeps the picture's 40 × 20 pixels; only the bounds changed.
    QCOMPARE(decoded(result->pictureData()).size(), QSize(40, 20));
}

void TestObjectFormsGraphics::originalSize()
{
    // The 300 × 150 box differs from the 40 × 20 picture, so checking the real-size box visibly
    // changes the sizes.
    const auto image = imageObject(QRect(0, 0, 300, 150), bitmap(filled(40, 20, Qt::blue)));
    TImageFrm form(mCaptions, *image);
    // Checking it sets the size boxes to the picture's own 10.58 × 5.29 mm at 100 % and disables
    // them. Unchecking enables them again.
    auto *realSize = child<QCheckBox>(form, "Chk_RealSIze");
    realSize->click();
    QCOMPARE(child<QDoubleSpinBox>(form, "Img_Width")->text(), u"10.58"_s);
    QCOMPARE(child<QDoubleSpinBox>(form, "Img_Height")->text(), u"5.29"_s);
    QCOMPARE(text(form, "ratio_Width"), u"100 %"_s);
    QVERIFY(!child<QWidget>(form, "Img_Width")->isEnabled());
    QVERIFY(!child<QWidget>(form, "Img_Height")->isEnabled());
    realSize->click();
    QVERIFY(child<QWidget>(form, "Img_Width")->isEnabled());
    // Checked again before accept, so the result takes the picture's own 40 × 20 pixels instead of
    // the 300 × 150 box.
    realSize->click();
    form.accept();
    QCOMPARE(form.takeResult()->bounds().size(), QSize(40, 20));
}

void TestObjectFormsGraphics::brightnessContrastAndRestore()
{
    const QImage base = filled(30, 30, QColor(60, 120, 200));
    const auto image = imageObject(QRect(0, 0, 30, 30), bitmap(base));
    TImageFrm form(mCaptions, *image);
    // Before any bar has moved, the preview widget shows exactly the base picture.
    const auto *preview = form.findChild<TZR_EffectImage *>();
    auto *lightness = child<QScrollBar>(form, "scb_Lightness");
    auto *contrast = child<QScrollBar>(form, "scb_Contrast");
    QCOMPARE(preview->picture(), base);

    lightness->setValue(40);
    QCOMPARE(text(form, "edt_Lightness"), u"40"_s);
    // Contrast at 1 still counts once a bar has moved.
    QCOMPARE(preview->picture(), adjustedPicture(base, 40, 1));
    // Button4 restores the lightness bar to 1 and the preview to the untouched base, so the
    // earlier 40 does not carry into the contrast step.
    child<QAbstractButton>(form, "Button4")->click();
    QCOMPARE(lightness->value(), 1);
    QCOMPARE(preview->picture(), base);

    contrast->setValue(25);
    QCOMPARE(text(form, "edt_Contrast"), u"25"_s);
    form.accept();
    // OK stores the adjusted pixels rather than the base: lightness 1 with contrast 25.
    QCOMPARE(decoded(form.takeResult()->pictureData()), adjustedPicture(base, 1, 25));
}

void TestObjectFormsGraphics::effectsEditorLeavesTheBase()
{
    const QImage base = filled(20, 10, QColor(10, 20, 30));
    const auto image = imageObject(QRect(0, 0, 20, 10), bitmap(base));
    TImageFrm form(mCaptions, *image);
    auto *edit = child<QAbstractButton>(form, "Button1");
    QVERIFY(!edit->isEnabled()); // no effects editor given
    // The editor receives the current picture and returns its replacement. Here it inverts each
    // pixel, so (10, 20, 30) becomes (255 − 10, 255 − 20, 255 − 30) = (245, 235, 225).
    form.setEffectsEditor([](const QImage &picture) {
        QImage inverted = picture;
        inverted.invertPixels();
        return std::optional<QImage>(inverted);
    });
    // Installing an editor enables Button1 straight away.
    QVERIFY(edit->isEnabled());
    edit->click();
    const auto *preview = form.findChild<TZR_EffectImage *>();
    QCOMPARE(preview->picture().pixelColor(0, 0), QColor(245, 235, 225));
    // The bars start again from the picture before the effects.
    child<QScrollBar>(form, "scb_Lightness")->setValue(2);
    QCOMPARE(preview->picture(), adjustedPicture(base, 2, 1));
}

void TestObjectFormsGraphics::loadsPictureFiles_data()
{
    // The capital .JPG row checks that the extension is matched regardless of case.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("bmp") << u"new.bmp"_s << QByteArray("bmp");
    QTest::newRow("png") << u"new.png"_s << QByteArray("png");
    QTest::newRow("jpeg, capital extension") << u"new.JPG"_s << QByteArray("jpeg");
}

void TestObjectFormsGraphics::loadsPictureFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    // A 60 × 30 pure blue picture is written in each format. Lossy JPEG is why the pixel checks at
    // the end allow a tolerance.
    const QImage picture = filled(60, 30, QColor(0, 0, 255));
    const QString path = mDir.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(encodedImage(picture, format.constData()));
    file.close();

    const auto image = imageObject(QRect(0, 0, 40, 40), bitmap(filled(40, 40, Qt::red)));
    int asked = 0;
    // The fourth argument supplies the path when the load button asks for one; asked shows that
    // Button5 calls it exactly once.
    TImageFrm form(mCaptions, *image, nullptr, [&] {
        ++asked;
        return path;
    });
    form.show();
    child<QAbstractButton>(form, "Button5")->click();
    QCOMPARE(asked, 1);
    // 60 × 30 px reads as 15.875 → 15.88 mm and 7.9375 → 7.94 mm.
    QCOMPARE(text(form, "sur_WidthSize"), u"15.88"_s);
    QCOMPARE(text(form, "sur_HeightSize"), u"7.94"_s);
    // The size boxes stay; the scales follow the new picture.
    QCOMPARE(child<QDoubleSpinBox>(form, "Img_Width")->text(), u"10.58"_s);
    // The width box still holds the old 40 px size, 10.58 mm, so its scale is 10.58 / 15.88 =
    // 0.6662, shown as 66.62 %.
    QCOMPARE(text(form, "ratio_Width"), u"66.62 %"_s);
    // A wide picture fills the preview panel's width.
    const auto *preview = form.findChild<TZR_EffectImage *>();
    QCOMPARE(preview->width(), preview->parentWidget()->contentsRect().width());
    QCOMPARE(preview->height(), preview->width() / 2);

    form.accept();
    const QImage stored = decoded(form.takeResult()->pictureData());
    QCOMPARE(stored.size(), QSize(60, 30));
    // JPEG may shift colours slightly, so the centre pixel is checked to within 8 of pure blue
    // instead of exactly.
    QVERIFY(qAbs(stored.pixelColor(30, 15).blue() - 255) < 8);
    QVERIFY(stored.pixelColor(30, 15).red() < 8);
}

void TestObjectFormsGraphics::damagedFileKeepsThePicture()
{
    // The file starts like a GIF header but holds no image, so reading the picture fails.
    const QString path = mDir.filePath(u"damaged.gif"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("GIF89a but nothing more");
    file.close();

    const QImage red = filled(40, 20, Qt::red);
    const auto image = imageObject(QRect(0, 0, 40, 20), bitmap(red));
    TImageFrm form(mCaptions, *image, nullptr, [&] { return path; });
    form.show();
    QString seen;
    quilltest::answerMessageBox(QMessageBox::Ok, &seen);
    child<QAbstractButton>(form, "Button5")->click();
    // The message starts with a fixed text followed by the path; QVERIFY2 prints the actual
    // message when it differs.
    QVERIFY2(seen.startsWith(u"그림을 읽을 수 없습니다: "_s + path), qPrintable(seen));
    // The size box, the preview and the stored payload all still show the earlier 40 × 20 red
    // picture.
    QCOMPARE(text(form, "sur_WidthSize"), u"10.58"_s);
    QCOMPARE(form.findChild<TZR_EffectImage *>()->picture(), red);
    form.accept();
    QCOMPARE(decoded(form.takeResult()->pictureData()), red);
}

void TestObjectFormsGraphics::noPictureOpensForLoadingOnly()
{
    const QImage picture = filled(50, 100, Qt::green);
    const QString path = mDir.filePath(u"tall.png"_s);
    QVERIFY(picture.save(path));
    // An empty payload: the object has no picture yet.
    const auto image = imageObject(QRect(3, 4, 105, 105), QByteArray());

    // True only when every adjusting control is disabled and the load button, Button5, alone is
    // enabled.
    const auto onlyLoading = [](const TImageFrm &form) {
        for (const char *name : {"Img_Width", "Img_Height", "Chk_Fixed", "Chk_RealSIze",
                                 "scb_Lightness", "scb_Contrast", "Button4", "Button1"}) {
            if (child<QWidget>(form, name)->isEnabled())
                return false;
        }
        return child<QWidget>(form, "Button5")->isEnabled();
    };
    {
        // The path function returns an empty string, so clicking load chooses nothing.
        TImageFrm form(mCaptions, *image, nullptr, [] { return QString(); });
        form.show();
        QVERIFY(onlyLoading(form));
        // With no picture there is no scale, so the scale box is empty and the preview is hidden.
        QCOMPARE(text(form, "ratio_Width"), QString());
        QVERIFY(form.findChild<TZR_EffectImage *>()->isHidden());
        // Nothing chosen: still nothing to adjust; OK leaves the object as it was.
        child<QAbstractButton>(form, "Button5")->click();
        QVERIFY(onlyLoading(form));
        form.accept();
        const std::unique_ptr<TZR_DBImage> result = form.takeResult();
        QCOMPARE(valuesOf(*result), valuesOf(*image));
    }
    // A second form on the same, still empty object, this time loading a 50 × 100 picture.
    TImageFrm form(mCaptions, *image, nullptr, [&] { return path; });
    form.show();
    child<QAbstractButton>(form, "Button5")->click();
    QVERIFY(child<QWidget>(form, "Img_Width")->isEnabled());
    QVERIFY(child<QWidget>(form, "scb_Lightness")->isEnabled());
    // The box height of 105 px is 27.78 mm, against the picture's 100 px of 26.46 mm: 27.78 /
    // 26.46 = 1.0499, shown as 104.99 %.
    QCOMPARE(text(form, "ratio_Height"), u"104.99 %"_s);
    // A height of 52.92 mm is 200 px. The lock keeps the picture's 1:2 ratio, giving a width of
    // 26.46 mm, which is 100 px, so the bounds become 100 × 200 at the old origin.
    child<QDoubleSpinBox>(form, "Img_Height")->setValue(52.92);
    QCOMPARE(child<QDoubleSpinBox>(form, "Img_Width")->text(), u"26.46"_s);
    form.accept();
    const std::unique_ptr<TZR_DBImage> result = form.takeResult();
    QCOMPARE(result->bounds(), QRect(3, 4, 100, 200));
    QCOMPARE(decoded(result->pictureData()), picture);
}

void TestObjectFormsGraphics::metafileIsRefused()
{
    // The payload is joined under the TMetafile class name with eight zero bytes of data.
    const auto image = imageObject(QRect(0, 0, 40, 40),
                                   joinPictureData(u"TMetafile"_s, QByteArray(8, '\0')).value());
    TImageFrm form(mCaptions, *image);
    // Whether the picture is refused is already known right after construction, before the dialog
    // runs.
    QVERIFY(form.refusesPicture());
    QString seen;
    quilltest::answerMessageBox(QMessageBox::Ok, &seen);
    // exec shows the message and ends the dialog as rejected once the message box is answered.
    QCOMPARE(form.exec(), int(QDialog::Rejected));
    QCOMPARE(seen, u"메타 파일은 색상 수정을 할 수 없습니다."_s);
}

void TestObjectFormsGraphics::cancelChangesNothing()
{
    const QString path = mDir.filePath(u"other.bmp"_s);
    QVERIFY(filled(10, 10, Qt::yellow).save(path));
    const auto image = imageObject(QRect(1, 2, 80, 40), bitmap(filled(40, 20, Qt::red)));
    const QVariantList before = valuesOf(*image);
    // Cancel must leave the object's revision unchanged as well as its values.
    const quint64 revision = image->revision();

    TImageFrm form(mCaptions, *image, nullptr, [&] { return path; });
    form.show();
    // A picture is loaded, the lock released, the width resized and the contrast changed, touching
    // each kind of setting before Cancel.
    child<QAbstractButton>(form, "Button5")->click();
    child<QCheckBox>(form, "Chk_Fixed")->click();
    child<QDoubleSpinBox>(form, "Img_Width")->setValue(99);
    child<QScrollBar>(form, "scb_Contrast")->setValue(70);
    child<QAbstractButton>(form, "CancelBtn")->click();
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(valuesOf(*image), before);
    QCOMPARE(image->revision(), revision);

    // The word art dialog gets the same check, with typed text and a layout change.
    TZR_WordArt art;
    const QVariantList artBefore = valuesOf(art);
    TWordArtForm artForm(mCaptions, art);
    artForm.show();
    QTest::keyClicks(child<QLineEdit>(artForm, "Edt_WordArt"), u"more"_s);
    child<QRadioButton>(artForm, "rdoOneColor")->click();
    child<QAbstractButton>(artForm, "CancelBtn")->click();
    QCOMPARE(valuesOf(art), artBefore);
}

// The three dialogs as pictures, into $QUILL_SCREENSHOT_DIR when set (for the guide).
void TestObjectFormsGraphics::screenshots()
{
    // Without the variable the test is skipped, so ordinary runs write no files.
    const QString folder = qEnvironmentVariable("QUILL_SCREENSHOT_DIR");
    if (folder.isEmpty())
        QSKIP("QUILL_SCREENSHOT_DIR not set");
    TZR_Gradient gradient;
    gradient.setLayOutStyle(lsGradient);
    gradient.setGradientStartColor(0x00FF0000);
    gradient.setGradientEndColor(0x00FFFFFF);
    TZR_GradientFrm gradientForm(mCaptions, gradient);
    gradientForm.show();
    QVERIFY(gradientForm.grab().save(folder + u"/gradient-dialog.png"_s));

    TZR_WordArt art;
    art.setBounds(QRect(0, 0, 200, 60));
    TWordArtForm artForm(mCaptions, art);
    artForm.show();
    QVERIFY(artForm.grab().save(folder + u"/wordart-dialog.png"_s));

    QImage picture(160, 100, QImage::Format_RGB888);
    picture.fill(QColor(70, 130, 180));
    // A yellow rectangle inside the blue fill, so the picture is not a single colour.
    QPainter(&picture).fillRect(20, 20, 60, 40, QColor(250, 200, 40));
    const auto image = imageObject(QRect(0, 0, 160, 100), bitmap(picture));
    TImageFrm imageForm(mCaptions, *image);
    imageForm.show();
    // The lightness bar is moved, so the screenshot shows an adjusted preview.
    child<QScrollBar>(imageForm, "scb_Lightness")->setValue(20);
    QVERIFY(imageForm.grab().save(folder + u"/image-dialog.png"_s));
}

// QTEST_MAIN supplies main() together with the application object that the widgets need.
QTEST_MAIN(TestObjectFormsGraphics)
#include "tst_objectforms_graphics.moc"
