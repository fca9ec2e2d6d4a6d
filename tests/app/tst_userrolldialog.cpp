// 사용자 정의 describing a roll: what the dialog's 롤 라벨 group adds to the catalogue and the
// user's catalogue file, and the rolls it refuses.
#include "NewJobFixture.h"

#include "catalogue/NewModifyFrm.h"
#include "catalogue/RollStock.h"
#include "CaptionFile.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include "BuildPaths.h"

using namespace quill;
using namespace quilltest;

// Drives the user-defined roll part of TNewModifyFrm through its widgets, one data row per roll,
// then checks both the catalogue in memory and the catalogue file written at the user path.
class TestUserRollDialog : public QObject {
    Q_OBJECT
private slots:
    void rollAddedToTheCatalogue_data();
    void rollAddedToTheCatalogue();
};

// Margins come in left, top, right, bottom order, the same order the check rebuilds a QMarginsF
// from; a non-empty refusal is the one message the dialog must show.
void TestUserRollDialog::rollAddedToTheCatalogue_data()
{
    QTest::addColumn<bool>("continuous");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("gap");
    QTest::addColumn<QList<double>>("margins"); // empty: not stated
    QTest::addColumn<QString>("refusal");      // empty: added
    // The gap of 3 is still typed for this continuous tape, so the saved R_Space of 0 shows the
    // gap is dropped for tapes.
    QTest::newRow("62 mm tape, the QL's margins") << true << 62.0 << 100.0 << 3.0
                                                  << QList<double>{1.5, 3, 1.5, 3} << QString();
    QTest::newRow("die-cut 57 x 32 roll, margins not stated")
        << false << 57.0 << 32.0 << 2.5 << QList<double>{} << QString();
    // A left and right margin of 10 each add up to the whole 20 mm width, so this roll must be
    // refused with the given message.
    QTest::newRow("margins leaving nothing to print on")
        << false << 20.0 << 30.0 << 2.0 << QList<double>{10, 0, 10, 0}
        << u"인쇄 여백이 라벨보다 큽니다."_s;
}

void TestUserRollDialog::rollAddedToTheCatalogue()
{
    QFETCH(bool, continuous);
    QFETCH(double, width);
    QFETCH(double, length);
    QFETCH(double, gap);
    QFETCH(QList<double>, margins);
    QFETCH(QString, refusal);
    // spec.db does not exist yet, so in the refusal case its absence proves nothing was written.
    QTemporaryDir dir;
    const QString userPath = dir.filePath(u"spec.db"_s);
    const CaptionFile captions(QDir(quill::BuildPaths::resourceDir()).filePath(u"label.dat"_s));
    // One product to start with, so a refused roll must leave the count at 1.
    PaperCatalogue catalogue = catalogueOf({product(u"A1"_s, u"주소"_s, u"A4"_s, 3, 7, u"63.5"_s,
                                                    u"38.1"_s)});
    QStringList messages;
    NewJobServices services;
    // Messages are collected here instead of being shown, so the test can compare them.
    services.showMessage = [&messages](QWidget *, const QString &text) { messages << text; };
    TNewModifyFrm form(catalogue, captions, userPath, services);
    retype(child<QLineEdit>(form, "EditLabelCode"), u"MYROLL"_s);
    auto *roll = child<QGroupBox>(form, "RollGroup");
    // The roll group starts unchecked; checking it must turn off the paper type group.
    QVERIFY(roll && !roll->isChecked());
    roll->setChecked(true);
    QVERIFY(!child<QGroupBox>(form, "PaperTypeGroup")->isEnabled());
    child<QCheckBox>(form, "Chk_Continuous")->setChecked(continuous);
    // Only a die-cut roll has a gap between labels, so the gap box follows the continuous box.
    QCOMPARE(child<QDoubleSpinBox>(form, "Spe_RollGap")->isEnabled(), !continuous);
    child<QDoubleSpinBox>(form, "Spe_RollWidth")->setValue(width);
    child<QDoubleSpinBox>(form, "Spe_RollLength")->setValue(length);
    child<QDoubleSpinBox>(form, "Spe_RollGap")->setValue(gap);
    // The margins box is ticked only when the row states margins; with none, the loop below sets
    // no spin box.
    child<QCheckBox>(form, "Chk_PrintableMargins")->setChecked(!margins.isEmpty());
    const char *marginBoxes[] = {"Spe_PrintLeft", "Spe_PrintTop", "Spe_PrintRight",
                                 "Spe_PrintBottom"};
    for (qsizetype i = 0; i < margins.size(); ++i)
        child<QDoubleSpinBox>(form, marginBoxes[i])->setValue(margins[i]);
    child<QPushButton>(form, "okbtn")->click();

    // A refused roll: exactly the one message, no added index, no new product and no file.
    if (!refusal.isEmpty()) {
        QCOMPARE(messages, QStringList{refusal});
        QCOMPARE(form.addedIndex(), -1);
        QCOMPARE(catalogue.count(), 1);
        QVERIFY(!QFile::exists(userPath));
        return;
    }
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // What the catalogue in memory and the user's file both hold.
    Result<PaperCatalogue> saved = PaperCatalogue::load(userPath);
    QVERIFY(saved);
    for (const PaperCatalogue *c : {&catalogue, &saved.value()}) {
        const std::optional<CatalogueRecord> record = c->recordOfCode(u"MYROLL"_s);
        QVERIFY(record);
        QCOMPARE(record->value(u"Type"_s), continuous ? u"TAPE"_s : u"ROLL"_s);
        QCOMPARE(record->value(u"Paper"_s), u"롤 라벨"_s);
        QCOMPARE(record->value(u"L_Width"_s).toDouble(), width);
        QCOMPARE(record->value(u"L_Height"_s).toDouble(), length);
        // P_Height repeats the label length, and L_TOTAL is 1, so each label of the roll is its
        // own page.
        QCOMPARE(record->value(u"P_Height"_s).toDouble(), length);
        QCOMPARE(record->value(u"L_TOTAL"_s), u"1"_s);
        QCOMPARE(record->value(u"R_Space"_s).toDouble(), continuous ? 0.0 : gap);
        const std::optional<QMarginsF> stated = cataloguePrintableMargins(*record);
        QCOMPARE(stated.has_value(), !margins.isEmpty());
        if (stated)
            QCOMPARE(*stated, QMarginsF(margins[0], margins[1], margins[2], margins[3]));
    }
    // A catalogue file gets the margin fields only with a product that states them.
    QCOMPARE(saved.value().table().fields.size(),
             catalogueFields().size() + (margins.isEmpty() ? 0 : 4));
}

// QTEST_MAIN builds the application object the dialog and its widgets need.
QTEST_MAIN(TestUserRollDialog)
#include "tst_userrolldialog.moc"
