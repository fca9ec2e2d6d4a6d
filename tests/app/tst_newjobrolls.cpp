// The new job dialog's roll label paper: the roll products are listed and searched like the
// sheets, and a chosen roll gives a page of one label.
#include "NewJobFixture.h"

#include "catalogue/SheetPreviewBox.h"
#include "document/LabelDocument.h"
#include "CaptionFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include "BuildPaths.h"

using namespace quill;
using namespace quilltest;
using namespace Qt::StringLiterals;

namespace {

const QString RollPaper = u"롤 라벨"_s;

// Rolls of two vendors beside sheets, one of which has cells of a roll's size: a search on the
// roll paper must not bring that sheet in.
PaperCatalogue catalogueWithRolls()
{
    return catalogueOf({
        product(u"QL-2121"_s, u"주소라벨"_s, u"일반용지"_s, 3, 7, u"63.5"_s, u"38.1"_s),
        product(u"QL-6229"_s, u"주소라벨"_s, u"일반용지"_s, 3, 9, u"62"_s, u"29"_s),
        rollProduct(u"Brother DK-11202"_s, u"Brother"_s, u"ROLL"_s, u"62"_s, u"100"_s),
        rollProduct(u"Brother DK-11209"_s, u"Brother"_s, u"ROLL"_s, u"62"_s, u"29"_s),
        rollProduct(u"Brother DK-22205"_s, u"Brother"_s, u"TAPE"_s, u"62"_s, u"100"_s),
        rollProduct(u"Dymo 11354"_s, u"Dymo"_s, u"ROLL"_s, u"57"_s, u"32"_s),
    });
}

bool nearMm(double inches, double millimetres)
{
    return std::abs(inches * 25.4 - millimetres) < 1e-6;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

class TestNewJobRolls : public QObject {
    Q_OBJECT
private slots:
    void init();
    void rollPaperListsRollProducts();
    void searchBySizeEitherWayRound_data();
    void searchBySizeEitherWayRound();
    void acceptedRollMakesALabelSizedPage();

private:
    std::unique_ptr<TNewJobFrm> dialogOnRolls();

    QTemporaryDir mDir;
    CaptionFile mCaptions;
    PaperCatalogue mCatalogue;
    QStringList mMessages;
};

void TestNewJobRolls::init()
{
    mCaptions = CaptionFile(QDir(quill::BuildPaths::resourceDir()).filePath(u"label.dat"_s));
    QVERIFY(mCaptions.exists());
    mCatalogue = catalogueWithRolls();
    mMessages.clear();
}

// The dialog with the roll paper chosen in the paper kind list, as the user chooses it.
std::unique_ptr<TNewJobFrm> TestNewJobRolls::dialogOnRolls()
{
    NewJobServices services;
    services.showMessage = [this](QWidget *, const QString &text) { mMessages << text; };
    services.execDialog = [](QDialog &) { return false; };
    services.openDocument = [](const QUrl &) { return false; };
    auto d = std::make_unique<TNewJobFrm>(mCatalogue, mCaptions, mDir.filePath(u"spec.db"_s),
                                          mDir.path(), services);
    auto *papers = child<QComboBox>(*d, "PaperTypeBox");
    if (papers->findText(RollPaper) >= 0)
        papers->setCurrentText(RollPaper);
    return d;
}

void TestNewJobRolls::rollPaperListsRollProducts()
{
    auto d = dialogOnRolls();
    QCOMPARE(child<QComboBox>(*d, "PaperTypeBox")->currentText(), RollPaper);
    auto *families = child<QListWidget>(*d, "LabelTypeBox");
    QStringList familyNames;
    for (int row = 0; row < families->count(); ++row)
        familyNames << families->item(row)->text();
    QCOMPARE(familyNames, (QStringList{u"Brother"_s, u"Dymo"_s}));
    QCOMPARE(families->currentItem()->text(), u"Brother"_s);
    // Die-cut rolls and continuous tape alike; no sheet, though one has a roll's cell size.
    QCOMPARE(sorted(listedCodes(*d)), (QStringList{u"Brother DK-11202"_s, u"Brother DK-11209"_s,
                                                   u"Brother DK-22205"_s}));
    QVERIFY(child<QPushButton>(*d, "okbtn")->isEnabled());
    // The vendors' long codes fit their column on one line.
    auto *list = child<QTableView>(*d, "ProductList");
    QVERIFY(list->columnWidth(ProductListModel::CodeColumn)
            > list->fontMetrics().horizontalAdvance(u"Brother DK-11209"_s));

    // The preview is one label filling its page, not a sheet of them.
    QVERIFY(d->selectCode(u"Brother DK-11209"_s));
    QCOMPARE(d->labelSize()->labelCode(), u"Brother DK-11209"_s);
    auto *preview = child<SheetPreviewBox>(*d, "LabelImage");
    QVERIFY(preview->hasSheet());
    const SheetPreview &sheet = preview->sheet();
    QCOMPARE(sheet.labelCount(), 1);
    QCOMPARE(child<QLabel>(*d, "LabelNum")->text(), u"1"_s);
    QVERIFY(std::abs(sheet.pageWidth - 62.0) < 1e-6 && std::abs(sheet.pageHeight - 29.0) < 1e-6);
    QVERIFY(std::abs(sheet.cellWidth - 62.0) < 1e-6 && std::abs(sheet.cellHeight - 29.0) < 1e-6);
    QCOMPARE(sheet.leftMargin, 0.0);
    QCOMPARE(sheet.topMargin, 0.0);
    // Drawn in the panel with the label's proportions: wider than tall.
    const QRect drawn = sheetPreviewRect(preview->size(), sheet.pageWidth, sheet.pageHeight);
    QVERIFY(drawn.width() > drawn.height());

    // The continuous tape at its default length: one label too.
    QVERIFY(d->selectCode(u"Brother DK-22205"_s));
    QCOMPARE(preview->sheet().labelCount(), 1);
    QVERIFY(std::abs(preview->sheet().pageHeight - 100.0) < 1e-6);

    families->setCurrentItem(families->findItems(u"Dymo"_s, Qt::MatchExactly).first());
    QCOMPARE(listedCodes(*d), QStringList{u"Dymo 11354"_s});
}

void TestNewJobRolls::searchBySizeEitherWayRound_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("allPapers");
    QTest::addColumn<QStringList>("found");
    const QStringList roll{u"Brother DK-11209"_s};
    const QStringList rollAndSheet{u"Brother DK-11209"_s, u"QL-6229"_s};
    QTest::newRow("62x29") << 62.0 << 29.0 << false << roll;
    QTest::newRow("29x62") << 29.0 << 62.0 << false << roll;
    QTest::newRow("62.3x28.8, within the tolerance") << 62.3 << 28.8 << false << roll;
    QTest::newRow("62x29 on every paper") << 62.0 << 29.0 << true << rollAndSheet;
    QTest::newRow("29x62 on every paper") << 29.0 << 62.0 << true << rollAndSheet;
    QTest::newRow("62x100: label and tape")
        << 62.0 << 100.0 << false << QStringList{u"Brother DK-11202"_s, u"Brother DK-22205"_s};
    QTest::newRow("32x57, the other vendor") << 32.0 << 57.0 << false
                                             << QStringList{u"Dymo 11354"_s};
}

void TestNewJobRolls::searchBySizeEitherWayRound()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(bool, allPapers);
    QFETCH(QStringList, found);
    auto d = dialogOnRolls();
    child<QCheckBox>(*d, "AllPapers")->setChecked(allPapers);
    child<QDoubleSpinBox>(*d, "SizeWidth")->setValue(width);
    child<QDoubleSpinBox>(*d, "SizeHeight")->setValue(height);
    QCOMPARE(sorted(listedCodes(*d)), found);
    QCOMPARE(d->labelSize().has_value(), true);
}

void TestNewJobRolls::acceptedRollMakesALabelSizedPage()
{
    auto d = dialogOnRolls();
    // Found by a part of its code, as the other products are.
    QTest::keyClicks(child<QLineEdit>(*d, "TextSearch"), u"dk-1120"_s);
    QCOMPARE(sorted(listedCodes(*d)), (QStringList{u"Brother DK-11202"_s, u"Brother DK-11209"_s}));
    QVERIFY(d->selectCode(u"Brother DK-11209"_s));
    child<QPushButton>(*d, "okbtn")->click();
    QCOMPARE(d->result(), int(QDialog::Accepted));

    // The document the editor starts with that sheet: one label on a page of the label's size.
    LabelDocument document;
    QVERIFY(document.newDocument(*d->labelSize()).ok());
    const TZR_LabelSize &page = document.labelSize();
    QCOMPARE(page.labelCode(), u"Brother DK-11209"_s);
    QCOMPARE(document.cellsPerPage(), 1);
    QVERIFY2(nearMm(page.pageWidth(), 62.0) && nearMm(page.pageHeight(), 29.0),
             qPrintable(u"page %1 x %2 mm"_s.arg(page.pageWidth() * 25.4)
                            .arg(page.pageHeight() * 25.4)));
    QVERIFY(nearMm(page.width(), 62.0) && nearMm(page.height(), 29.0));
}

QTEST_MAIN(TestNewJobRolls)
#include "tst_newjobrolls.moc"
