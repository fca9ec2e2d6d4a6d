// Rolls the user defines: the catalogue record they become, kept in the user's catalogue file
// through an update of the program, with the printable margins as fields that a catalogue gets
// only when a product states them; and what the editor's printable border is taken from.
#include "catalogue/CatalogueTable.h"
#include "catalogue/PaperCatalogue.h"
#include "catalogue/RollStock.h"
#include "catalogue/UserCatalogue.h"
#include "catalogue/UserPaper.h"
#include "catalogue/UserRoll.h"
#include "printing/QueueMedia.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace quill;
using namespace Qt::StringLiterals;

namespace {

// Builds a roll from its sizes in millimetres. Leaving printable as nullopt means the roll states
// no printable margins.
UserRoll roll(bool continuous, double width, double length, double gap,
              std::optional<QMarginsF> printable = std::nullopt)
{
    UserRoll r;
    r.continuous = continuous;
    r.width = width;
    r.length = length;
    r.gap = gap;
    r.printable = printable;
    return r;
}

// A user product in the fixed user family. An empty roll makes it a sheet product.
UserPaper paperWith(const QString &code, const std::optional<UserRoll> &r)
{
    UserPaper paper;
    paper.family = u"사용자 정의"_s;
    paper.code = code;
    paper.roll = r;
    return paper;
}

// An installed catalogue of one sheet product, saved; the user's copy made from it.
struct Catalogues {
    // Declared before the paths so the directory exists when their initialisers call filePath.
    // Members are built in the order they are declared.
    QTemporaryDir dir;
    QString installed = dir.filePath(u"installed.db"_s);
    QString user = dir.filePath(u"user.db"_s);

    // Writes an installed catalogue holding the single sheet SHEET1. It returns false if the save
    // fails.
    bool make()
    {
        DataTable table = emptyCatalogueTable();
        table.rows.append(catalogueRow(paperWith(u"SHEET1"_s, {}).catalogueRecord()).value());
        return PaperCatalogue(table).save(installed).ok();
    }
};

// The QL's 62 mm stock as its driver lists it (4.32 pt at the sides, 8.4 pt at the ends).
const QByteArray QlPpd = R"(*HWMargins: 4.32 8.40 4.32 8.4
*CustomPageSize True: "pop pop pop"
*PaperDimension 62x29mm/62mm x 29mm (2.3" x 1.1"): "176 82"
*ImageableArea 62x29mm/62mm x 29mm (2.3" x 1.1"): "4.32 8.40 171.68 73.60"
)";

} // namespace


class TestUserRoll : public QObject {
    Q_OBJECT
private slots:
    void rollsKeptInTheUserCatalogue_data();
    void rollsKeptInTheUserCatalogue();
    void refusedRolls_data();
    void refusedRolls();
    void printableBorderSource_data();
    void printableBorderSource();
};

// The margin fields are expected only when a roll states printable margins. The type is SHEET with
// no roll, ROLL for a die-cut roll and TAPE for a continuous one.
void TestUserRoll::rollsKeptInTheUserCatalogue_data()
{
    QTest::addColumn<std::optional<UserRoll>>("defined");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("marginFields"); // the file got the printable margin fields
    QTest::newRow("a sheet: the file's layout as before") << std::optional<UserRoll>() << "SHEET"
                                                          << false;
    QTest::newRow("die-cut roll, no margins stated: no new field")
        << std::optional<UserRoll>(roll(false, 57, 32, 3)) << "ROLL" << false;
    QTest::newRow("die-cut roll with its printable margins")
        << std::optional<UserRoll>(roll(false, 36, 89, 2.5, QMarginsF(1.5, 5.8, 1, 1.5)))
        << "ROLL" << true;
    QTest::newRow("continuous tape with margins")
        << std::optional<UserRoll>(roll(true, 62, 100, 0, QMarginsF(1.5, 3, 1.5, 3))) << "TAPE"
        << true;
}

// The order matters: make the installed file, open the user's copy, add MINE to it, rewrite the
// installed file with SHEET2, then reopen. MINE must survive, and SHEET2 must appear.
void TestUserRoll::rollsKeptInTheUserCatalogue()
{
    QFETCH(std::optional<UserRoll>, defined);
    QFETCH(QString, type);
    QFETCH(bool, marginFields);
    Catalogues files;
    QVERIFY(files.make());
    Result<PaperCatalogue> opened = openUserCatalogue(files.installed, files.user);
    QVERIFY(opened);
    QVERIFY(addUserProduct(opened.value(), paperWith(u"MINE"_s, defined).catalogueRecord(),
                           files.user)
                .ok());

    // The program is updated (its catalogue written again): the user's roll is kept whole.
    DataTable table = emptyCatalogueTable();
    table.rows.append(catalogueRow(paperWith(u"SHEET2"_s, {}).catalogueRecord()).value());
    QVERIFY(PaperCatalogue(table).save(files.installed).ok());
    Result<PaperCatalogue> reopened = openUserCatalogue(files.installed, files.user);
    QVERIFY(reopened);
    const PaperCatalogue &catalogue = reopened.value();
    const std::optional<CatalogueRecord> record = catalogue.recordOfCode(u"MINE"_s);
    QVERIFY(record);
    QCOMPARE(record->value(u"Type"_s), type);
    QCOMPARE(userRollOf(*record), defined);
    // The four extra fields are the printable left, top, right and bottom margins. They appear
    // only once a product states them.
    QCOMPARE(PaperCatalogue::load(files.user).value().table().fields.size(),
             catalogueFields().size() + (marginFields ? 4 : 0));
    QCOMPARE(catalogue.recordOfCode(u"SHEET2"_s).has_value(), true);
    if (!defined)
        return;
    // One label a page, the width across, the gap between labels.
    Result<TZR_LabelSize> sheet = PaperCatalogue::labelSize(*record, QString(), true);
    QVERIFY(sheet);
    QCOMPARE(sheet.value().cellCount(), qint64(1));
    QCOMPARE(sheet.value().width() * 25.4, defined->width);
    QCOMPARE(sheet.value().height() * 25.4, defined->length);
    QCOMPARE(record->value(u"Paper"_s), u"롤 라벨"_s);
    QCOMPARE(cataloguePrintableMargins(*record), defined->printable);
}

// Limits checked: width 5 to 220 mm, length 5 to 1000 mm, gap 0 to 30 mm, margins 0 to 30 mm. An
// empty problem means the roll is accepted.
void TestUserRoll::refusedRolls_data()
{
    QTest::addColumn<UserRoll>("defined");
    QTest::addColumn<QString>("problem"); // empty: accepted
    QTest::newRow("62 mm tape") << roll(true, 62, 100, 0) << "";
    QTest::newRow("too narrow") << roll(false, 4, 30, 2) << "롤의 폭은 5 ~ 220 mm여야 합니다.";
    QTest::newRow("too long") << roll(true, 62, 1200, 0)
                              << "라벨의 길이는 5 ~ 1000 mm여야 합니다.";
    QTest::newRow("negative gap") << roll(false, 62, 30, -1)
                                  << "라벨 사이 간격은 0 ~ 30 mm여야 합니다.";
    // A continuous tape's gap is not checked, so -1 passes.
    QTest::newRow("tape: its gap is not asked") << roll(true, 62, 30, -1) << "";
    QTest::newRow("negative margin") << roll(false, 62, 30, 2, QMarginsF(-1, 0, 0, 0))
                                     << "인쇄 여백은 0 ~ 30 mm여야 합니다.";
    // 10 mm on each side of a 20 mm roll leaves no printable width.
    QTest::newRow("margins leave nothing across")
        << roll(false, 20, 30, 2, QMarginsF(10, 0, 10, 0)) << "인쇄 여백이 라벨보다 큽니다.";
}

void TestUserRoll::refusedRolls()
{
    QFETCH(UserRoll, defined);
    QFETCH(QString, problem);
    QCOMPARE(defined.problem(), problem);
}

// The PPD margins are in points; the expected values are in mm. For example, 4.32 × 25.4 / 72 =
// 1.524 and 8.4 × 25.4 / 72 ≈ 2.963. Margins stated in the catalogue come before the queue's
// media, and a sheet gets no border.
void TestUserRoll::printableBorderSource_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("stated");
    QTest::addColumn<QByteArray>("ppd");
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<std::optional<QMarginsF>>("border");
    const QMarginsF ql(1.524, 2.963, 1.524, 2.963);
    const QMarginsF mine(2, 4, 2, 4);
    QTest::newRow("roll, catalogue margins first") << "ROLL" << true << QlPpd << QSizeF(62, 29)
                                                   << std::optional<QMarginsF>(mine);
    QTest::newRow("roll, the default queue's matching media")
        << "ROLL" << false << QlPpd << QSizeF(62, 29) << std::optional<QMarginsF>(ql);
    // A 29 × 62 tape page matches the 62 × 29 media turned, so the listed margins turn with it:
    // the media's top becomes the left, and so on. The lower-case type is still taken as a tape
    // here.
    QTest::newRow("tape, drawn turned onto the listed media")
        << "tape" << false << QlPpd << QSizeF(29, 62)
        << std::optional<QMarginsF>(QMarginsF(ql.top(), ql.left(), ql.bottom(), ql.right()));
    // Only media of the page's own size (or turned) count, so 62 × 40 finds nothing.
    QTest::newRow("roll, no listed media of its size: none")
        << "ROLL" << false << QlPpd << QSizeF(62, 40) << std::optional<QMarginsF>();
    QTest::newRow("roll, no default queue: none")
        << "ROLL" << false << QByteArray() << QSizeF(62, 29) << std::optional<QMarginsF>();
    QTest::newRow("sheet: none, whatever is stated")
        << "SHEET" << true << QlPpd << QSizeF(62, 29) << std::optional<QMarginsF>();
}

void TestUserRoll::printableBorderSource()
{
    QFETCH(QString, type);
    QFETCH(bool, stated);
    QFETCH(QByteArray, ppd);
    QFETCH(QSizeF, page);
    QFETCH(std::optional<QMarginsF>, border);
    // A record holding only its type; when stated, the four margins are added as millimetre
    // strings.
    CatalogueRecord record{{u"Type"_s, type}};
    if (stated) {
        record.insert(RollField::PrintLeft, u"2"_s);
        record.insert(RollField::PrintTop, u"4"_s);
        record.insert(RollField::PrintRight, u"2"_s);
        record.insert(RollField::PrintBottom, u"4"_s);
    }
    const std::optional<QMarginsF> found
        = printableBorder(record, parsePpdMedia(ppd), page.width(), page.height());
    QCOMPARE(found.has_value(), border.has_value());
    if (!border)
        return;
    // The tolerance is 0.01 mm because points converted to mm are not exact (8.4 pt is 2.9633 mm).
    const auto near = [](double a, double b) { return qAbs(a - b) < 0.01; };
    QVERIFY2(near(found->left(), border->left()) && near(found->top(), border->top())
                 && near(found->right(), border->right())
                 && near(found->bottom(), border->bottom()),
             qPrintable(u"%1 %2 %3 %4"_s.arg(found->left()).arg(found->top()).arg(found->right())
                            .arg(found->bottom())));
}

QTEST_GUILESS_MAIN(TestUserRoll)
#include "tst_user_roll.moc"
