// The barcode property dialogs driven through their widgets: the one- and two-dimensional
// barcode, the postal code barcode and its postal code search.
#include "DialogTexts.h"
#include "ModalAnswer.h"

#include "objects/Barcode2Frm.h"
#include "objects/BarcodeFrm.h"
#include "objects/ZipCodeForm.h"
#include "objects/ZipbarcodeFrm.h"

#include "barcode/Barcode2DControl.h"
#include "barcode/BarcodeSymbologies.h"
#include "catalogue/PostalCodes.h"
#include "editing/ObjectPlacement.h"
#include "objects/BarcodeFormChecks.h"
#include "objects/ZR_2DBarcode.h"
#include "objects/ZR_Barcode.h"
#include "objects/ZR_ZipBarcode.h"
#include "CaptionFile.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QCompleter>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>
#include "BuildPaths.h"

using namespace quill;
using namespace quilltest;
using namespace Qt::StringLiterals;

namespace {

// Looks the widget up by object name among all descendants, not just direct children; when none
// matches it logs a warning naming the widget and returns nullptr, so the test log shows which
// name was missing.
template<typename T> T *child(QWidget *parent, const char *name)
{
    T *found = parent->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

// Chooses a kind by its stored number: the list shows the kinds in groups, not by number.
void chooseKind(QWidget *dialog, int kind)
{
    auto *box = child<QComboBox>(dialog, "Cbo_BarcodeType");
    // findData matches on the item's stored kind number, not on its text or row. Heading rows
    // carry no data, so they can never be returned here.
    const int row = box->findData(kind);
    // When the kind is absent, QVERIFY2 records the failure with the kind number as its message
    // and returns from this helper before the index is touched.
    QVERIFY2(row >= 0, qPrintable(QString::number(kind)));
    box->setCurrentIndex(row);
}

// The rows of a kind box that are kinds (not group headings).
int kindRows(QComboBox *box)
{
    // Heading rows hold an invalid QVariant and every selectable kind holds its number, so this
    // counts only choosable kinds. For example, two headings over five kinds gives 5.
    int rows = 0;
    for (int i = 0; i < box->count(); ++i)
        rows += box->itemData(i).isValid() ? 1 : 0;
    return rows;
}

// Reads each declared property by its index into one list, so comparing two such lists checks
// every stored value of an object at once. The tests use this to prove a dialog left its source
// object unchanged.
QVariantList valuesOf(const PersistentObject &object)
{
    QVariantList values;
    for (int i = 0; i < object.classInfo().properties.size(); ++i)
        values.append(object.value(i));
    return values;
}

// Pixels of a widget's picture that are clearly dark (bars, modules).
int darkPixels(QWidget *widget)
{
    // grab() renders the widget as it is currently painted. A pixel counts as dark when its grey
    // level (0 to 255) is under 100: a black bar at 0 counts, a mid-grey 128 does not.
    const QImage image = widget->grab().toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 100;
    }
    return dark;
}

// Two rows are in 강남구 and one is in 부산, so a search for "강남" finds 2 rows, "역삼" finds 1 and "부산"
// finds 1. The tests below rely on these counts.
PostalCodeTable smallTable()
{
    DataTable table = PostalCodeTable::emptyTable();
    table.rows = {
        {u"135-070"_s, u"서울 강남구 역삼동"_s, u"02"_s},
        {u"135-110"_s, u"서울 강남구 삼성동"_s, u"02"_s},
        {u"612-010"_s, u"부산 해운대구 우동"_s, u"051"_s},
    };
    return PostalCodeTable(table);
}

// Gives the position of a symbology in matrixSymbologies(), or -1 when no name matches. The tests
// use this position as the 2D kind's stored number: chooseKind looks it up in the kind box, and
// codeType() is compared with it.
int matrixIndex(const QString &name)
{
    for (int i = 0; i < matrixSymbologies().size(); ++i) {
        if (matrixSymbologies()[i].name == name)
            return i;
    }
    return -1;
}

void clickRow(QTableWidget *grid, int row)
{
    // Clicks the centre of the row's second cell inside the viewport, where mouse events for the
    // grid arrive, so the row becomes current as it would for a user.
    const QRect cell = grid->visualRect(grid->model()->index(row, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

} // namespace

class TestObjectFormsBarcodes : public QObject {
    Q_OBJECT

private slots:
    void ean13InvalidDataRefusesOk_data();
    void ean13InvalidDataRefusesOk();
    void linearSettingsApply();
    void linearEditKeepsLoadedValues();
    void matrixSymbologyAndModeApply();
    void dialogsSpeakKorean_data();
    void dialogsSpeakKorean();
    void thinBarWarning_data();
    void thinBarWarning();
    void postalSearchFillsTheDialog();
    void postalSearchSelectNeedsACurrentRow();
    void postalStatusDoesNotBlockOk();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void kindFoundByTyping_data();
    void kindFoundByTyping();

private:
    CaptionFile mCaptions {quill::BuildPaths::resourceDir() + QStringLiteral("/label.dat")};
};

// Each row pairs an EAN-13 value that cannot be encoded with the start of the status text expected
// for it.
void TestObjectFormsBarcodes::ean13InvalidDataRefusesOk_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("message");
    QTest::newRow("wrong length") << u"12345"_s << u"바코드 값의 길이가 맞지 않습니다."_s;
    QTest::newRow("letters") << u"ABCDEFGHIJKL"_s << u"바코드로 만들 수 없는 값입니다."_s;
}

void TestObjectFormsBarcodes::ean13InvalidDataRefusesOk()
{
    QFETCH(QString, data);
    QFETCH(QString, message);
    TZR_Barcode original;
    original.setBounds(QRect(20, 20, 151, 60));
    // Captured before the dialog exists, so the last check can show the dialog edited a copy and
    // never the object it was given.
    const QVariantList before = valuesOf(original);
    TbarcodeFrm dialog(mCaptions, original);
    dialog.show();
    // Counts emissions of accepted(), which fire only when the dialog really closes with OK.
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    auto *ok = child<QPushButton>(&dialog, "Btn_Ok");
    auto *status = child<QLineEdit>(&dialog, "Edt_Error");
    auto *preview = child<QWidget>(&dialog, "prv_Barcode");
    // A freshly constructed barcode draws in the preview before any change, so the zero count
    // after the bad value is caused by that value.
    QVERIFY(darkPixels(preview) > 0); // the default Code 39 draws

    chooseKind(&dialog, TZR_Barcode::EAN13);
    child<QLineEdit>(&dialog, "Edt_BarcodeValue")->setText(data);
    // The status begins with the reason and also names what EAN-13 requires: 12 digits.
    QVERIFY2(status->text().startsWith(message), qPrintable(status->text()));
    QVERIFY(status->text().contains(u"EAN-13: 숫자 12자리"_s));
    QVERIFY(!ok->isEnabled());
    QCOMPARE(darkPixels(preview), 0); // the preview shows what would print: nothing
    // Calling accept() directly, as Enter would, is also refused while the data is invalid: no
    // accepted signal fires and the dialog stays open.
    dialog.accept();
    QCOMPARE(accepted.count(), 0);
    QVERIFY(dialog.isVisible());

    // Twelve digits satisfy EAN-13, so the status returns to 정상, OK is re-enabled and bars are
    // drawn again.
    child<QLineEdit>(&dialog, "Edt_BarcodeValue")->setText(u"590123412345"_s);
    QCOMPARE(status->text(), u"정상"_s);
    QVERIFY(ok->isEnabled());
    QVERIFY(darkPixels(preview) > 0);
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(accepted.count(), 1);
    const std::unique_ptr<TZR_Barcode> result = dialog.takeResult();
    QCOMPARE(result->codeType(), quint16(TZR_Barcode::EAN13));
    QCOMPARE(result->caption(), u"590123412345"_s);
    // The result keeps the source's position and size, because nothing in the dialog changed them.
    QCOMPARE(result->bounds(), original.bounds());
    QCOMPARE(valuesOf(original), before);
}

void TestObjectFormsBarcodes::linearSettingsApply()
{
    TZR_Barcode original;
    original.setBounds(QRect(0, 0, 200, 80));
    TbarcodeFrm dialog(mCaptions, original);
    // The help button only emits helpRequested, so the test can count it without any help window
    // opening.
    QSignalSpy help(&dialog, &TbarcodeFrm::helpRequested);
    chooseKind(&dialog, TZR_Barcode::Code128);
    child<QLineEdit>(&dialog, "Edt_BarcodeValue")->setText(u"Quill-128"_s);
    child<QCheckBox>(&dialog, "Chk_Parity")->setChecked(false);
    child<QRadioButton>(&dialog, "Rdo_Align2")->click();
    child<QCheckBox>(&dialog, "Chk_Text")->setChecked(false);
    child<QCheckBox>(&dialog, "Chk_Asterisk")->setChecked(false);
    child<QCheckBox>(&dialog, "Chk_StartEnd")->setChecked(true);
    // A margin typed while its box is unchecked is no margin.
    child<QDoubleSpinBox>(&dialog, "spe_Margin")->setValue(2.5);
    // The preview keeps its margin at 0 while the margin box is unchecked, even though 2.5 has
    // been typed. Checking the box then applies the typed value.
    QCOMPARE(dialog.preview().marginSize(), 0.0);
    child<QCheckBox>(&dialog, "Chk_Margin")->setChecked(true);
    QCOMPARE(dialog.preview().marginSize(), 2.5);
    child<QComboBox>(&dialog, "Cbo_Orientation")->setCurrentIndex(1);
    QTest::mouseClick(child<QPushButton>(&dialog, "Btn_Help"), Qt::LeftButton);
    QCOMPARE(help.count(), 1);
    // isAcceptable() reports whether OK would be taken, so the direct accept() below closes the
    // dialog.
    QVERIFY(dialog.isAcceptable());
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    const std::unique_ptr<TZR_Barcode> r = dialog.takeResult();
    QCOMPARE(r->codeType(), quint16(TZR_Barcode::Code128));
    QCOMPARE(r->caption(), u"Quill-128"_s);
    // Unchecking the parity box clears both autoParity and showCheckDigit in the result.
    QVERIFY(!r->autoParity() && !r->showCheckDigit());
    QCOMPARE(r->justifyText(), quint16(2));
    QVERIFY(!r->showText());
    QCOMPARE(r->showAsterisk(), quint16(0));
    QVERIFY(r->showLightMargins());
    QCOMPARE(r->marginSize(), 2.5);
    QCOMPARE(r->orientation(), quint16(1));
    // A new TZR_Barcode starts as Code 39 with 12345678. These values are still in the source
    // afterwards, so every change went only to the result.
    QCOMPARE(original.caption(), u"12345678"_s);
    QCOMPARE(original.codeType(), quint16(TZR_Barcode::Code39));
}

void TestObjectFormsBarcodes::linearEditKeepsLoadedValues()
{
    TZR_Barcode original;
    original.setBounds(QRect(5, 7, 151, 61));
    original.setCodeType(TZR_Barcode::UPCA);
    original.setCaption(u"01234567890"_s);
    original.setShowCheckDigit(false); // differs from AutoParity: kept while parity is untouched
    original.setJustifyText(1);
    original.setShowAsterisk(0);
    original.setShowLightMargins(true);
    original.setMarginSize(1.5);
    original.setOrientation(2);
    const QVariantList before = valuesOf(original);
    TbarcodeFrm dialog(mCaptions, original);
    // The box selects the row whose data is the stored kind number, and that row's text is the
    // name shown to the user.
    QCOMPARE(child<QComboBox>(&dialog, "Cbo_BarcodeType")->currentData().toInt(), int(TZR_Barcode::UPCA));
    QCOMPARE(child<QComboBox>(&dialog, "Cbo_BarcodeType")->currentText(), u"UPC-A"_s);
    QCOMPARE(child<QLineEdit>(&dialog, "Edt_BarcodeValue")->text(), u"01234567890"_s);
    // The parity box is checked even though showCheckDigit was set false, so the box does not
    // follow that property.
    QVERIFY(child<QCheckBox>(&dialog, "Chk_Parity")->isChecked());
    // justifyText 1 selects Rdo_Align1. The same number maps to the radio button of the same
    // index.
    QVERIFY(child<QRadioButton>(&dialog, "Rdo_Align1")->isChecked());
    QVERIFY(!child<QCheckBox>(&dialog, "Chk_Asterisk")->isChecked());
    QVERIFY(child<QCheckBox>(&dialog, "Chk_StartEnd")->isChecked());
    QVERIFY(child<QCheckBox>(&dialog, "Chk_Margin")->isChecked());
    QCOMPARE(child<QDoubleSpinBox>(&dialog, "spe_Margin")->value(), 1.5);
    // Orientation is stored as the combo index itself: 2 selects the third entry.
    QCOMPARE(child<QComboBox>(&dialog, "Cbo_Orientation")->currentIndex(), 2);
    // Another change leaves the rest of the object as loaded, sizes included.
    child<QCheckBox>(&dialog, "Chk_Text")->setChecked(false);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const std::unique_ptr<TZR_Barcode> r = dialog.takeResult();
    // Applies the one change the dialog made to the source, so the whole result must then equal
    // it, including the bounds.
    original.setShowText(false);
    QCOMPARE(valuesOf(*r), valuesOf(original));
    // Undoing that change and comparing with the snapshot proves the dialog never wrote to the
    // source.
    original.setShowText(true);
    QCOMPARE(valuesOf(original), before);
}

void TestObjectFormsBarcodes::matrixSymbologyAndModeApply()
{
    TZR_2DBarcode original;
    original.setBounds(QRect(0, 0, 120, 120));
    Tbarcode2Frm dialog(mCaptions, original);
    auto *type = child<QComboBox>(&dialog, "Cbo_BarcodeType");
    auto *mode = child<QComboBox>(&dialog, "Cbo_BarcodeMode");
    auto *ok = child<QPushButton>(&dialog, "Btn_Ok");
    // One selectable row per symbology in matrixSymbologies(); the headings are excluded by
    // kindRows.
    QCOMPARE(kindRows(type), int(matrixSymbologies().size()));
    mode->setCurrentIndex(2); // QR Q
    QCOMPARE(dialog.preview().mode(), quint16(2));

    // The position of Data Matrix in the symbology table is also its stored kind number in the
    // box.
    const int dataMatrix = matrixIndex(u"Data Matrix"_s);
    chooseKind(&dialog, dataMatrix);
    // Changing the symbology rebuilds the mode list from that symbology's own modes. The mode
    // names come from Barcode2DControl::modeName.
    QCOMPARE(mode->count(), int(matrixSymbologies()[dataMatrix].modes.size()));
    QCOMPARE(mode->itemText(4), Barcode2DControl::modeName(dataMatrix, 4));
    QCOMPARE(mode->currentIndex(), 0);
    QCOMPARE(dialog.preview().mode(), quint16(0)); // a new symbology starts at its first mode

    // Too much for the smallest size: the message names the symbology and OK is off.
    mode->setCurrentIndex(1);
    child<QLineEdit>(&dialog, "Edt_BarcodeValue")->setText(u"12345678901234567890"_s);
    const QString message = child<QLineEdit>(&dialog, "Edt_Error")->text();
    QVERIFY2(message.contains(u"Data Matrix"_s), qPrintable(message));
    QVERIFY(!ok->isEnabled());

    // Mode 4 of Data Matrix is the 16x16 size, which holds the 20 digits, so OK turns back on.
    mode->setCurrentIndex(4);
    QCOMPARE(mode->currentText(), u"16x16"_s);
    QVERIFY(ok->isEnabled());
    // Unchecking Chk_Autosize is what makes the result report useEnhanced false.
    child<QCheckBox>(&dialog, "Chk_Autosize")->setChecked(false);
    child<QCheckBox>(&dialog, "Chk_Transe")->setChecked(true);
    // The colour dialog runs modally and blocks the click below until it closes. The handler must
    // therefore be registered first, so it can pick red and accept while that dialog is open.
    whenModalAppears([](QWidget *modal) {
        if (auto *colours = qobject_cast<QColorDialog *>(modal)) {
            colours->setCurrentColor(QColor(255, 0, 0));
            colours->accept();
        }
    });
    QTest::mouseClick(child<QPushButton>(&dialog, "Btn_ForeColor"), Qt::LeftButton);
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    const std::unique_ptr<TZR_2DBarcode> r = dialog.takeResult();
    // The stored kind is the symbology's table position, and the mode is the chosen row index.
    QCOMPARE(r->codeType(), quint16(dataMatrix));
    QCOMPARE(r->mode(), quint16(4));
    QCOMPARE(r->caption(), u"12345678901234567890"_s);
    QVERIFY(!r->useEnhanced());
    QVERIFY(r->transparent());
    QCOMPARE(r->foreColor(), clRed);
    QCOMPARE(r->errorCode(), 0);
    // The source still has kind 0 and black, so the colour and symbology went only into the
    // result.
    QCOMPARE(original.codeType(), quint16(0));
    QCOMPARE(original.foreColor(), clBlack);
}

void TestObjectFormsBarcodes::dialogsSpeakKorean_data()
{
    QTest::addColumn<bool>("matrix");
    QTest::newRow("barcode") << false;
    QTest::newRow("2D barcode") << true;
}

// A new barcode's dialog, as the tool opens it, shows no English words and names what its
// lists choose.
void TestObjectFormsBarcodes::dialogsSpeakKorean()
{
    QFETCH(bool, matrix);
    // The object is made through ObjectPlacement as the drawing tool makes it, so the dialog sees
    // the defaults of a newly placed barcode rather than those of a bare constructor.
    const ObjectTypeCode code = matrix ? ObjectTypeCode::Barcode2D : ObjectTypeCode::Barcode;
    const std::unique_ptr<LabelObject> placed
        = ObjectPlacement::createObject(code, QRect(0, 0, 120, 120), PlacementContext());
    QVERIFY(placed);
    std::unique_ptr<QDialog> dialog;
    if (matrix)
        dialog = std::make_unique<Tbarcode2Frm>(mCaptions, static_cast<TZR_2DBarcode &>(*placed));
    else
        dialog = std::make_unique<TbarcodeFrm>(mCaptions, static_cast<TZR_Barcode &>(*placed));
    // Collects every text the dialog displays and keeps the words the check treats as
    // untranslated. The joined list is the failure message.
    const QStringList stray = strayWords(shownTexts(dialog.get()));
    QVERIFY2(stray.isEmpty(), qPrintable(stray.join(u" | "_s)));
    if (!matrix)
        return;
    // The sample data is Korean, and for QR Code "L (7%)" reads as the error correction level.
    const QString data = child<QLineEdit>(dialog.get(), "Edt_BarcodeValue")->text();
    // \p{Hangul} matches any Hangul character, so the default sample data must contain Korean
    // text.
    QVERIFY2(data.contains(QRegularExpression(u"\\p{Hangul}"_s)), qPrintable(data));
    auto *mode = child<QGroupBox>(dialog.get(), "Grp_BarcodeMode");
    // The group title follows the symbology: for QR Code the modes are error correction levels,
    // and after switching to Data Matrix they are sizes (크기).
    QCOMPARE(mode->title(), u"오류 복원 수준"_s);
    QCOMPARE(child<QComboBox>(dialog.get(), "Cbo_BarcodeMode")->currentText(), u"L (7%)"_s);
    chooseKind(dialog.get(), matrixIndex(u"Data Matrix"_s));
    QCOMPARE(mode->title(), u"크기"_s);
}

void TestObjectFormsBarcodes::thinBarWarning_data()
{
    QTest::addColumn<bool>("matrix");
    QTest::addColumn<double>("tinyMm");
    // The sizes in millimetres at which the thin-bar warning must appear: the width alone for Code
    // 39, and a 1.6 mm square for QR Code.
    QTest::newRow("Code 39") << false << 8.0;
    QTest::newRow("QR Code") << true << 1.6;
}

void TestObjectFormsBarcodes::thinBarWarning()
{
    QFETCH(bool, matrix);
    QFETCH(double, tinyMm);
    TZR_Barcode linear;
    linear.setBounds(QRect(0, 0, 151, 60));
    TZR_2DBarcode square;
    square.setBounds(QRect(0, 0, 120, 120));
    std::unique_ptr<QDialog> dialog;
    if (matrix)
        dialog = std::make_unique<Tbarcode2Frm>(mCaptions, square);
    else
        dialog = std::make_unique<TbarcodeFrm>(mCaptions, linear);
    // isVisible() is true only for shown widgets inside a shown window, so the warning checks need
    // the dialog on screen.
    dialog->show();
    auto *warning = child<QLabel>(dialog.get(), "Lbl_ThinBars");
    auto *width = child<QDoubleSpinBox>(dialog.get(), "spe_Width");
    auto *height = child<QDoubleSpinBox>(dialog.get(), "spe_Height");
    QVERIFY(!warning->isVisible());

    width->setValue(tinyMm);
    // A linear barcode's bars shrink with its width alone, while a matrix symbol needs both sides
    // reduced.
    if (matrix)
        height->setValue(tinyMm);
    QVERIFY(warning->isVisible());
    QVERIFY(warning->text().contains(u"300 dpi"_s));
    // A warning, not a refusal: thin bars still draw.
    QVERIFY(child<QPushButton>(dialog.get(), "Btn_Ok")->isEnabled());

    // Back at 40 by 16 mm (40 by 40 for the matrix), the warning hides again.
    width->setValue(40);
    height->setValue(matrix ? 40 : 16);
    QVERIFY(!warning->isVisible());
    dialog->accept();
    const QRect bounds = matrix ? static_cast<Tbarcode2Frm *>(dialog.get())->takeResult()->bounds()
                                : static_cast<TbarcodeFrm *>(dialog.get())->takeResult()->bounds();
    // The result keeps its origin and takes the sizes converted from millimetres by objectPixels.
    QCOMPARE(bounds, QRect(0, 0, objectPixels(40), objectPixels(matrix ? 40 : 16)));
}

void TestObjectFormsBarcodes::postalSearchFillsTheDialog()
{
    const PostalCodeTable table = smallTable();
    TZR_ZipBarcode original;
    original.setBounds(QRect(0, 0, 147, 40));
    // Gives the source the defaults of a new postal barcode, which the following lines read back:
    // 123-456, automatic size, bar width 1 and start point 1.
    startNewZipBarcode(original);
    TZipbarcodeFrm dialog(mCaptions, original, table);
    QCOMPARE(child<QLineEdit>(&dialog, "Edt_zipData")->text(), u"123-456"_s);
    QVERIFY(child<QCheckBox>(&dialog, "autosizeChkBox")->isChecked());
    QCOMPARE(child<QSpinBox>(&dialog, "spEdt_BarWidth")->value(), 1);
    QCOMPARE(child<QSpinBox>(&dialog, "spEdt_StartPoint")->value(), 1);

    // The search form runs modally inside the click at 626, so the handler can only record what it
    // sees. These flags carry those observations out for checking after the form closes.
    bool panelShown = false, disabledAtFirst = false, disabledAfterSearch = false;
    bool enabledOnRow = false;
    int rows = -1;
    whenModalAppears([&](QWidget *modal) {
        auto *form = qobject_cast<TZipCodeForm *>(modal);
        if (!form)
            return;
        auto *select = child<QPushButton>(form, "SelectBtn");
        auto *grid = child<QTableWidget>(form, "DBGrid");
        // The search panel is shown when the form is opened from this dialog.
        panelShown = child<QWidget>(form, "SearchPanel")->isVisible();
        disabledAtFirst = !select->isEnabled();
        child<QLineEdit>(form, "Edt_Search")->setText(u"역삼"_s);
        QTest::mouseClick(child<QPushButton>(form, "SearchBtn"), Qt::LeftButton);
        // "역삼" matches only the first table row, so the grid holds one row.
        rows = grid->rowCount();
        // Searching alone makes no row current, so 선택 stays disabled until the click on row 0.
        disabledAfterSearch = !select->isEnabled();
        clickRow(grid, 0);
        enabledOnRow = select->isEnabled();
        QTest::mouseClick(select, Qt::LeftButton);
    });
    QTest::mouseClick(child<QPushButton>(&dialog, "ZipSearchBtn"), Qt::LeftButton);
    QVERIFY(panelShown);
    QVERIFY(disabledAtFirst);
    QCOMPARE(rows, 1);
    QVERIFY(disabledAfterSearch);
    QVERIFY(enabledOnRow);
    // Choosing a row copies its postal code into the data box, and the status and preview update
    // to match.
    QCOMPARE(child<QLineEdit>(&dialog, "Edt_zipData")->text(), u"135-070"_s);
    // The status text begins with a space, also seen in the error text of the next test.
    QCOMPARE(child<QLineEdit>(&dialog, "Edt_Error")->text(), u" 정상"_s);
    QCOMPARE(dialog.preview().text(), u"135-070"_s);

    dialog.accept();
    const std::unique_ptr<TZR_ZipBarcode> r = dialog.takeResult();
    QCOMPARE(r->text(), u"135-070"_s);
    QVERIFY(r->autoSize());
    QCOMPARE(r->color(), clBlack);
    // The source keeps its default code, so the search changed only the result.
    QCOMPARE(original.text(), u"123-456"_s);
}

void TestObjectFormsBarcodes::postalSearchSelectNeedsACurrentRow()
{
    const PostalCodeTable table = smallTable();
    TZipCodeForm form(mCaptions, table);
    form.setSearchPanelVisible(true);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *select = child<QPushButton>(&form, "SelectBtn");
    auto *grid = child<QTableWidget>(&form, "DBGrid");
    QVERIFY(!select->isEnabled());
    // Accepting before any row is chosen leaves the form open with no code.
    form.accept(); // 선택 before any search takes nothing
    QVERIFY(form.isVisible());
    QVERIFY(form.chosenZipCode().isEmpty());

    QString told;
    // A search that finds nothing opens a message box. The answer is set up first, so the box is
    // closed with OK and its text is stored in told.
    answerMessageBox(QMessageBox::Ok, &told);
    QCOMPARE(form.search(u"없는동"_s), 0);
    QCOMPARE(told, u"우편번호를 찾을 수 없습니다."_s);
    QCOMPARE(grid->rowCount(), 0);

    // search() returns the number of matching rows: two 강남구 addresses here. Neither is current
    // yet.
    QCOMPARE(form.search(u"강남"_s), 2);
    QVERIFY(!select->isEnabled());
    grid->setFocus();
    // The first Down key makes a row current, and that enables 선택.
    QTest::keyClick(grid, Qt::Key_Down); // a key in the grid makes a row current
    QVERIFY(grid->currentRow() >= 0);
    QVERIFY(select->isEnabled());
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentRow(), 1);
    QVERIFY(grid->selectionModel()->isRowSelected(1, {}));
    // Return in the grid moves focus to 선택 rather than closing the form, so the following click is
    // what accepts it.
    QTest::keyClick(grid, Qt::Key_Return); // Enter goes on to 선택
    QCOMPARE(form.focusWidget(), select);
    QTest::mouseClick(select, Qt::LeftButton);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // The second row, reached by the second Down key, is 삼성동.
    QCOMPARE(form.chosenZipCode(), u"135-110"_s);
    QCOMPARE(form.chosenAddress(), u"서울 강남구 삼성동"_s);

    // Rows handed over by the record entry window: the first is current when shown.
    TZipCodeForm given(mCaptions, table);
    // Rows passed in before the form is shown: the first becomes current when it appears, which is
    // why 선택 turns on only after show().
    given.setAreas(table.searchAddress(u"부산"_s));
    QVERIFY(!child<QPushButton>(&given, "SelectBtn")->isEnabled());
    given.show();
    QVERIFY(child<QPushButton>(&given, "SelectBtn")->isEnabled());
    given.accept();
    QCOMPARE(given.chosenZipCode(), u"612-010"_s);
}

void TestObjectFormsBarcodes::postalStatusDoesNotBlockOk()
{
    const PostalCodeTable table = smallTable();
    TZR_ZipBarcode original;
    original.setBounds(QRect(0, 0, 147, 40));
    original.setText(u"12-3456"_s);
    original.setBarWidth(2.6);
    original.setBStartPoint(4);
    TZipbarcodeFrm dialog(mCaptions, original, table);
    dialog.show();
    QCOMPARE(child<QLineEdit>(&dialog, "Edt_zipData")->text(), u"12-3456"_s);
    // The bar width box shows 3 for the stored 2.6, and the accepted result holds 3.0.
    QCOMPARE(child<QSpinBox>(&dialog, "spEdt_BarWidth")->value(), 3);
    QCOMPARE(child<QSpinBox>(&dialog, "spEdt_StartPoint")->value(), 4);
    QVERIFY(!child<QCheckBox>(&dialog, "autosizeChkBox")->isChecked());
    // 12-3456 gives the input error status, yet OK remains enabled and the preview still draws
    // bars.
    QCOMPARE(child<QLineEdit>(&dialog, "Edt_Error")->text(), u" 우편번호 입력 오류."_s);
    QVERIFY(child<QPushButton>(&dialog, "Btn_Ok")->isEnabled());
    QVERIFY(darkPixels(child<QWidget>(&dialog, "prv_ZipBarcode")) > 0);

    // The automatic size on a narrow object leaves bars under half a pixel: a warning.
    child<QDoubleSpinBox>(&dialog, "spe_Width")->setValue(15);
    child<QCheckBox>(&dialog, "autosizeChkBox")->setChecked(true);
    // The warning depends on the automatic size: it shows when the box is checked at 15 mm and
    // hides when it is unchecked.
    QVERIFY(child<QLabel>(&dialog, "Lbl_ThinBars")->isVisible());
    child<QCheckBox>(&dialog, "autosizeChkBox")->setChecked(false);
    QVERIFY(!child<QLabel>(&dialog, "Lbl_ThinBars")->isVisible());

    // Typed but not yet left: OK still takes it.
    child<QLineEdit>(&dialog, "Edt_zipData")->setText(u"612-010"_s);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const std::unique_ptr<TZR_ZipBarcode> r = dialog.takeResult();
    QCOMPARE(r->text(), u"612-010"_s);
    QCOMPARE(r->barWidth(), 3.0);
    QCOMPARE(r->bStartPoint(), quint16(4));
    QVERIFY(!r->autoSize());
    QCOMPARE(r->color(), clBlack);
    // The width typed in millimetres is stored as objectPixels(15).
    QCOMPARE(r->bounds().width(), objectPixels(15));
}

void TestObjectFormsBarcodes::cancelChangesNothing_data()
{
    QTest::addColumn<int>("kind");
    // Each row picks a dialog: 0 is the barcode, 1 the 2D barcode and 2 the postal code barcode.
    QTest::newRow("barcode") << 0;
    QTest::newRow("2D barcode") << 1;
    QTest::newRow("postal code barcode") << 2;
}

void TestObjectFormsBarcodes::cancelChangesNothing()
{
    QFETCH(int, kind);
    const PostalCodeTable table = smallTable();
    std::unique_ptr<LabelObject> original;
    if (kind == 0)
        original = std::make_unique<TZR_Barcode>();
    else if (kind == 1)
        original = std::make_unique<TZR_2DBarcode>();
    else
        original = std::make_unique<TZR_ZipBarcode>();
    original->setBounds(QRect(3, 4, 150, 100));
    const QVariantList before = valuesOf(*original);

    std::unique_ptr<QDialog> dialog;
    if (kind == 0) {
        dialog = std::make_unique<TbarcodeFrm>(mCaptions, static_cast<TZR_Barcode &>(*original));
        child<QLineEdit>(dialog.get(), "Edt_BarcodeValue")->setText(u"CHANGED"_s);
        child<QCheckBox>(dialog.get(), "Chk_Parity")->setChecked(false);
    } else if (kind == 1) {
        dialog = std::make_unique<Tbarcode2Frm>(mCaptions, static_cast<TZR_2DBarcode &>(*original));
        // Kind 2 is a 2D symbology different from the source's kind 0, so this is a real change.
        chooseKind(dialog.get(), 2);
        child<QCheckBox>(dialog.get(), "Chk_Transe")->setChecked(true);
    } else {
        dialog = std::make_unique<TZipbarcodeFrm>(
            mCaptions, static_cast<TZR_ZipBarcode &>(*original), table);
        child<QLineEdit>(dialog.get(), "Edt_zipData")->setText(u"999-999"_s);
        child<QCheckBox>(dialog.get(), "autosizeChkBox")->setChecked(true);
    }
    // Every dialog also gets a new width, so Cancel must discard a size change as well.
    child<QDoubleSpinBox>(dialog.get(), "spe_Width")->setValue(25);
    QTest::mouseClick(child<QPushButton>(dialog.get(), "Btn_Cancel"), Qt::LeftButton);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    // After Cancel, every stored value equals the snapshot taken before the dialog was made.
    QCOMPARE(valuesOf(*original), before);
}

void TestObjectFormsBarcodes::kindFoundByTyping_data()
{
    QTest::addColumn<bool>("matrix");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("value"); // data the kind accepts, so that OK closes the dialog
    QTest::newRow("ean") << false << u"ean"_s << u"EAN-13"_s << int(TZR_Barcode::EAN13) << u"590123412345"_s;
    // Typing matches inside a name, not only at its start: "korea" finds the Korea Post kind,
    // stored as 51.
    QTest::newRow("inside a name") << false << u"korea"_s << u"우편번호 (Korea Post)"_s << 51 << u"123456"_s;
    // For 2D kinds the stored number is the symbology's table position: QR Code 0, Data Matrix 1.
    QTest::newRow("qr") << true << u"qr"_s << u"QR Code"_s << 0 << u"QuillLabel"_s;
    QTest::newRow("matrix") << true << u"matrix"_s << u"Data Matrix"_s << 1 << u"QuillLabel"_s;
}

void TestObjectFormsBarcodes::kindFoundByTyping()
{
    QFETCH(bool, matrix);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    QFETCH(QString, value);
    TZR_Barcode linear;
    linear.setBounds(QRect(0, 0, 200, 80));
    linear.setCodeType(TZR_Barcode::Code39);
    TZR_2DBarcode square;
    square.setBounds(QRect(0, 0, 120, 120));
    // Starting on PDF417 and on Code 39 means each typed search has to move the box to a different
    // kind.
    square.setCodeType(quint16(matrixIndex(u"PDF417"_s)));
    std::unique_ptr<QDialog> dialog;
    if (matrix)
        dialog = std::make_unique<Tbarcode2Frm>(mCaptions, square);
    else
        dialog = std::make_unique<TbarcodeFrm>(mCaptions, linear);
    dialog->show();
    dialog->activateWindow();
    // Key clicks and focus changes only take effect in the active window, so the test waits for
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    auto *box = child<QComboBox>(dialog.get(), "Cbo_BarcodeType");
    // The common kinds head the list, under a heading that cannot be chosen.
    QVERIFY(!box->itemData(0).isValid());
    QCOMPARE(box->itemText(1), matrix ? u"QR Code"_s : u"Code 128"_s);
    QCOMPARE(box->itemText(2), matrix ? u"Data Matrix"_s : u"EAN-13"_s);

    box->setFocus();
    // Selecting the current name lets the typed text replace it instead of being added to it.
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), typed);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    // When the completer popup is open, the first Return may only close it, so a second Return on
    // the popup confirms the completion.
    if (QWidget *popup = box->completer()->popup(); popup->isVisible())
        QTest::keyClick(popup, Qt::Key_Return);
    QCOMPARE(box->currentText(), shown);
    // Enter chose the kind, never the dialog's OK: the data box is next.
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->result(), 0);
    // Focus moves to the data box through the event loop, so QTRY_VERIFY keeps retrying until that
    // has happened.
    QTRY_VERIFY(child<QLineEdit>(dialog.get(), "Edt_BarcodeValue")->hasFocus());
    box->setFocus();

    // A text that finds nothing keeps the kind chosen.
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), u"zzz"_s);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    QCOMPARE(box->currentText(), shown);

    // Data valid for the chosen kind, so accept() closes the dialog and the stored kind can be
    // read from the result.
    child<QLineEdit>(dialog.get(), "Edt_BarcodeValue")->setText(value);
    dialog->accept();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    const quint16 kind = matrix ? static_cast<Tbarcode2Frm &>(*dialog).takeResult()->codeType()
                                : static_cast<TbarcodeFrm &>(*dialog).takeResult()->codeType();
    QCOMPARE(int(kind), stored);
}

QTEST_MAIN(TestObjectFormsBarcodes)
#include "tst_objectforms_barcodes.moc"
