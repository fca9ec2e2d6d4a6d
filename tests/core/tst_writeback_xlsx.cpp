// An edit of an .xlsx list changes the edited cells and nothing else of the workbook. The
// workbooks are made at test time by openpyxl and what the program wrote is read back by
// openpyxl too: every cell's value, type, number format and boldness on every sheet, comments,
// links, frozen panes, column widths, validations and defined names are compared with the
// original, and every member of the package but the worksheet must be the same bytes.
#include "datalists/DataSet.h"
#include "datalists/ListWriteBack.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace quill;
using namespace Qt::StringLiterals;

namespace {

// Makes the workbook: sheet 주소록 (bold headings, a zip code as 00000, a date as yyyy-mm-dd,
// a price as #,##0.00, a boolean, a note, a formula column; a comment, a link, frozen
// panes, column widths, a validation) and sheet 다른 시트, and a name on that sheet. The
// variant adds what makes 주소록 read-only, or the 1904 date system.
const char *const MakeScript = R"PY(import sys, datetime
from openpyxl import Workbook
from openpyxl.styles import Font
from openpyxl.comments import Comment
from openpyxl.workbook.defined_name import DefinedName
from openpyxl.worksheet.datavalidation import DataValidation
path, variant = sys.argv[1], sys.argv[2]
wb = Workbook()
if variant == 'date1904':
    from openpyxl.utils.datetime import CALENDAR_MAC_1904
    wb.epoch = CALENDAR_MAC_1904
ws = wb.active
ws.title = '주소록'
ws.append(['이름', '우편번호', '생일', '가격', '회원', '메모', '합계'])
for c in ws[1]:
    c.font = Font(bold=True)
rows = [['홍길동', 3001, datetime.date(1990, 5, 17), 19.99, True, '첫 줄', '=D2*2'],
        ['Kim', 4123, datetime.date(1985, 1, 2), 1234.5, False, '00123', '=D3*2'],
        ['이순신', 12345, datetime.date(1945, 4, 28), 0.5, True, None, '=D4*2']]
for r in rows:
    ws.append(r)
for r in range(2, 5):
    ws.cell(r, 2).number_format = '00000'
    ws.cell(r, 3).number_format = 'yyyy-mm-dd'
    ws.cell(r, 4).number_format = '#,##0.00'
ws['B2'].comment = Comment('우편번호 확인', '작성자')
ws['A3'].hyperlink = 'https://example.com/kim'
ws.freeze_panes = 'A2'
ws.column_dimensions['A'].width = 20
ws.column_dimensions['C'].width = 14
dv = DataValidation(type='list', formula1='"TRUE,FALSE"')
dv.add('E2:E100')
ws.add_data_validation(dv)
other = wb.create_sheet('다른 시트')
other.append(['코드', '값'])
other.append(['A', 1.25])
other.append(['B', datetime.datetime(2020, 1, 2, 3, 4, 5)])
other['B3'].number_format = 'yyyy-mm-dd hh:mm'
wb.defined_names.append(DefinedName('다른범위', attr_text="'다른 시트'!$A$1:$B$3"))
if variant == 'autofilter':
    ws.auto_filter.ref = 'A1:G4'
elif variant == 'merged':
    ws.merge_cells('A6:B6')
elif variant == 'name':
    wb.defined_names.append(DefinedName('주소범위', attr_text="'주소록'!$A$1:$G$4"))
elif variant == 'table':
    from openpyxl.worksheet.table import Table
    ws.add_table(Table(displayName='People', ref='A1:G4'))
wb.save(path)
if variant == 'shared':
    import zipfile, shutil
    src = zipfile.ZipFile(path)
    items = [(i, src.read(i.filename)) for i in src.infolist()]
    src.close()
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as out:
        for info, data in items:
            if info.filename == 'xl/worksheets/sheet1.xml':
                data = data.replace(b'<f>D2*2</f>', b'<f t="shared" ref="G2:G3" si="0">D2*2</f>')
                data = data.replace(b'<f>D3*2</f>', b'<f t="shared" si="0"/>')
            out.writestr(info, data)
)PY";

// Everything openpyxl sees in a workbook, one "what=value" line each.
const char *const DumpScript = R"PY(import sys
from openpyxl import load_workbook
wb = load_workbook(sys.argv[1])
out = ['sheets=' + '|'.join(wb.sheetnames)]
for ws in wb.worksheets:
    t = ws.title
    for row in ws.iter_rows():
        for c in row:
            if c.value is None and not c.has_style:
                continue
            out.append('cell:%s!%s=%s|%s|%s|%s' % (t, c.coordinate, type(c.value).__name__, c.value, c.number_format, bool(c.font.b)))
            if c.comment:
                out.append('comment:%s!%s=%s' % (t, c.coordinate, c.comment.text))
            if c.hyperlink:
                out.append('link:%s!%s=%s' % (t, c.coordinate, c.hyperlink.target))
    out.append('freeze:%s=%s' % (t, ws.freeze_panes))
    for k, d in sorted(ws.column_dimensions.items()):
        out.append('width:%s!%s=%s' % (t, k, d.width))
    for dv in ws.data_validations.dataValidation:
        out.append('validation:%s=%s %s %s' % (t, dv.sqref, dv.type, dv.formula1))
for dn in wb.defined_names.definedName:
    out.append('name:%s=%s' % (dn.name, dn.attr_text))
print('\n'.join(out))
)PY";

// The members of two packages that differ, and a changed member order.
const char *const MembersScript = R"PY(import sys, zipfile
a, b = zipfile.ZipFile(sys.argv[1]), zipfile.ZipFile(sys.argv[2])
if a.namelist() != b.namelist():
    print('order:' + '|'.join(a.namelist()) + ' / ' + '|'.join(b.namelist()))
for n in a.namelist():
    if n in b.namelist() and a.read(n) != b.read(n):
        print('differs:' + n)
)PY";

// Used to run all three scripts; initTestCase skips the whole test when it is missing.
const QString Python = QStringLiteral("/usr/bin/python3");

// An empty result on an open failure makes the later byte comparison fail instead of passing
// vacuously.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The three scripts are written once into mDir. Each call to workbook() then makes a new, numbered
// workbook there, so no two test rows share a file.
class TestWriteBackXlsx : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void editsChangeOnlyTheirCells_data();
    void editsChangeOnlyTheirCells();
    void readOnlySheetsAreLeftAlone_data();
    void readOnlySheetsAreLeftAlone();
    void refusedEditsLeaveTheFile_data();
    void refusedEditsLeaveTheFile();

private:
    QString script(const char *name, const char *text);
    QString run(const QStringList &args);
    QString workbook(const QString &variant);
    QMap<QString, QString> dump(const QString &path);

    QTemporaryDir mDir;
    QString mMake, mDump, mMembers;
    // Incremented before each workbook is named, so right after workbook() it holds that
    // workbook's number.
    int mCount = 0;
};

// Writes a script into mDir. An empty return, on an open or write failure, is caught by the check
// in initTestCase.
QString TestWriteBackXlsx::script(const char *name, const char *text)
{
    const QString path = mDir.filePath(QString::fromLatin1(name));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) < 0)
        return {};
    return path;
}

// The script's output; a failed run fails the test that asked.
QString TestWriteBackXlsx::run(const QStringList &args)
{
    // Fails on a timeout after 60 seconds, a crash or a non-zero exit. Each of these logs stderr
    // and returns the literal "FAILED", which cannot match any real dump or member report.
    QProcess p;
    p.start(Python, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("%s", p.readAllStandardError().constData());
        return QStringLiteral("FAILED");
    }
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QString TestWriteBackXlsx::workbook(const QString &variant)
{
    // list1.xlsx, list2.xlsx and so on. A failed make gives an empty path, which the callers
    // check.
    const QString path = mDir.filePath(QStringLiteral("list%1.xlsx").arg(++mCount));
    if (run({mMake, path, variant}) == u"FAILED")
        return {};
    return path;
}

QMap<QString, QString> TestWriteBackXlsx::dump(const QString &path)
{
    QMap<QString, QString> items;
    // Splits each line at its first '=' only, so a formula value keeps its own '='. For example,
    // "cell:주소록!G2=str|=D2*2|General|False" gives the key "cell:주소록!G2" and the value
    // "str|=D2*2|General|False". QMap keeps the keys sorted for the key-list comparison.
    for (const QString &line : run({mDump, path}).split(u'\n')) {
        const qsizetype eq = line.indexOf(u'=');
        items.insert(line.left(eq), line.mid(eq + 1));
    }
    return items;
}

void TestWriteBackXlsx::initTestCase()
{
    // The whole class is skipped unless python3 exists and can import openpyxl, since both making
    // and checking the workbooks need it.
    if (!QFile::exists(Python) || QProcess::execute(Python, {QStringLiteral("-c"), QStringLiteral("import openpyxl")}) != 0)
        QSKIP("Debian's python3 with openpyxl is needed to make and read the workbooks");
    QVERIFY(mDir.isValid());
    mMake = script("make.py", MakeScript);
    mDump = script("dump.py", DumpScript);
    mMembers = script("members.py", MembersScript);
    QVERIFY(!mMake.isEmpty() && !mDump.isEmpty() && !mMembers.isEmpty());
}

// Each step: {record (0 appends one, -1 keeps the record being added), field, value}.
void TestWriteBackXlsx::editsChangeOnlyTheirCells_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QVariantList>("steps");
    QTest::addColumn<QStringList>("expected"); // "what=value" lines that differ; "what=" is gone
    // Packs one step as a QVariantList of record, field name and value, so a row can hold several
    // steps.
    const auto step = [](int record, const char *field, const QVariant &value) {
        return QVariant(QVariantList{record, QString::fromUtf8(field), value});
    };
    const QString plain = QStringLiteral("plain");
    // qlonglong makes an integer cell; the 00000 format that shows leading zeros stays on B2.
    QTest::newRow("number keeps its format") << plain << QVariantList{step(1, "우편번호", qlonglong(6236))}
        << QStringList{u"cell:주소록!B2=int|6236|00000|False"_s};
    // Text typed into a numeric column is stored as the number 7001. Its leading zero is left to
    // the 00000 format.
    QTest::newRow("number typed as text into a number") << plain << QVariantList{step(2, "우편번호", u"07001"_s)}
        << QStringList{u"cell:주소록!B3=int|7001|00000|False"_s};
    QTest::newRow("date keeps its format") << plain << QVariantList{step(1, "생일", QDate(2001, 2, 3))}
        << QStringList{u"cell:주소록!C2=datetime|2001-02-03 00:00:00|yyyy-mm-dd|False"_s};
    QTest::newRow("ISO date typed into a date") << plain << QVariantList{step(3, "생일", u"2010-10-09"_s)}
        << QStringList{u"cell:주소록!C4=datetime|2010-10-09 00:00:00|yyyy-mm-dd|False"_s};
    // The same expected date as the 1900 row, so the written serial number must follow the
    // workbook's 1904 system.
    QTest::newRow("date in the 1904 system") << QStringLiteral("date1904")
        << QVariantList{step(1, "생일", QDate(2001, 2, 3))}
        << QStringList{u"cell:주소록!C2=datetime|2001-02-03 00:00:00|yyyy-mm-dd|False"_s};
    QTest::newRow("price") << plain << QVariantList{step(2, "가격", 2.25)}
        << QStringList{u"cell:주소록!D3=float|2.25|#,##0.00|False"_s};
    QTest::newRow("boolean") << plain << QVariantList{step(1, "회원", false)}
        << QStringList{u"cell:주소록!E2=bool|False|General|False"_s};
    // Ampersand, angle brackets, quotes and the underscore sequence must come back exactly as
    // typed. The link on A3 is not in the expectation, so it must survive unchanged.
    QTest::newRow("text with markup, link kept") << plain
        << QVariantList{step(2, "이름", u"박지성 & <Co> _x0041_ \"따옴표\""_s)}
        << QStringList{u"cell:주소록!A3=str|박지성 & <Co> _x0041_ \"따옴표\"|General|False"_s};
    // 메모 holds text, so digits typed there stay a string.
    QTest::newRow("digits stay text in a text cell") << plain << QVariantList{step(2, "메모", u"00456"_s)}
        << QStringList{u"cell:주소록!F3=str|00456|General|False"_s};
    // B2 has a number format, so openpyxl still lists it with a None value. Its comment line stays
    // as it was.
    QTest::newRow("cleared cell keeps its format and comment") << plain
        << QVariantList{step(1, "우편번호", QVariant())}
        << QStringList{u"cell:주소록!B2=NoneType|None|00000|False"_s};
    // F2 has no style, so clearing it removes the cell from the dump; "F2=" deletes that key from
    // the expectation.
    QTest::newRow("cleared cell without a style goes") << plain << QVariantList{step(1, "메모", QVariant())}
        << QStringList{u"cell:주소록!F2="_s};
    // F4 was empty and unstyled, so it was absent from the original dump and becomes a new key.
    QTest::newRow("new cell in a row") << plain << QVariantList{step(3, "메모", u"새 메모"_s)}
        << QStringList{u"cell:주소록!F4=str|새 메모|General|False"_s};
    // record 0 appends row 5, and each -1 step fills that same record. The number formats expected
    // on B5 to D5 are those of row 4 above.
    QTest::newRow("appended record styled like the row above") << plain
        << QVariantList{step(0, "이름", u"강감찬"_s), step(-1, "우편번호", qlonglong(1234)),
                        step(-1, "생일", QDate(1948, 12, 1)), step(-1, "가격", 3.5), step(-1, "회원", true)}
        << QStringList{u"cell:주소록!A5=str|강감찬|General|False"_s, u"cell:주소록!B5=int|1234|00000|False"_s,
                       u"cell:주소록!C5=datetime|1948-12-01 00:00:00|yyyy-mm-dd|False"_s,
                       u"cell:주소록!D5=float|3.5|#,##0.00|False"_s, u"cell:주소록!E5=bool|True|General|False"_s};
    // Traced, this edits A2, then D4 (7.0 is read back as int 7), then appends row 5 with only A5.
    // It then appends row 6 with F6, and the text "8.5" goes to D6 of that row as a float.
    QTest::newRow("edits in two rows and two records added") << plain
        << QVariantList{step(1, "이름", u"가"_s), step(3, "가격", 7.0), step(0, "이름", u"나"_s),
                        step(0, "메모", u"다"_s), step(-1, "가격", u"8.5"_s)}
        << QStringList{u"cell:주소록!A2=str|가|General|False"_s, u"cell:주소록!D4=int|7|#,##0.00|False"_s,
                       u"cell:주소록!A5=str|나|General|False"_s, u"cell:주소록!F6=str|다|General|False"_s,
                       u"cell:주소록!D6=float|8.5|#,##0.00|False"_s};
}

void TestWriteBackXlsx::editsChangeOnlyTheirCells()
{
    QFETCH(QString, variant);
    QFETCH(QVariantList, steps);
    QFETCH(QStringList, expected);
    const QString path = workbook(variant);
    QVERIFY(!path.isEmpty());
    // mCount was just raised by workbook(), so the copy shares the workbook's number. The copy is
    // kept to compare against after save.
    const QString original = mDir.filePath(QStringLiteral("original%1.xlsx").arg(mCount));
    QVERIFY(QFile::copy(path, original));
    // Starts as the original's full dump; the expected lines then patch it into the state the
    // saved file must show.
    QMap<QString, QString> want = dump(original);
    QVERIFY(want.contains(u"cell:주소록!B2"_s));

    DataSet set;
    QVERIFY(set.open(path, u"주소록"_s).ok());
    const int records = set.recordCount();
    // The heading row is not a record, so the sheet's three data rows give three records.
    QCOMPARE(records, 3);
    QVERIFY2(set.writeBackVerdict().writable(), qPrintable(set.writeBackVerdict().plain));
    set.setAutoSave(false);
    int added = 0;
    // record 0 appends, a positive number moves to that record, and -1 stays on the current one. A
    // single post follows all the steps.
    for (const QVariant &s : steps) {
        const QVariantList st = s.toList();
        const int record = st.at(0).toInt();
        if (record == 0) {
            set.append();
            ++added;
        } else if (record > 0) {
            set.setRecNo(record);
        }
        const Status put = set.setValue(st.at(1).toString(), st.at(2));
        QVERIFY2(put.ok(), qPrintable(put.error().message));
    }
    QVERIFY(set.post().ok());
    const Status saved = set.save();
    QVERIFY2(saved.ok(), qPrintable(saved.error().message));
    // After saving, the record count must include every appended record.
    QCOMPARE(set.recordCount(), records + added); // read again: the added records are there

    // A line ending in '=' removes its key, because the cell must no longer appear. Any other line
    // adds or replaces its key's value.
    for (const QString &line : expected) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq == line.size() - 1)
            want.remove(line.left(eq));
        else
            want.insert(line.left(eq), line.mid(eq + 1));
    }
    const QMap<QString, QString> got = dump(path);
    // Comparing "key=value" strings makes a failure show which entry differs. A key absent from
    // the new dump reads as "(missing)".
    for (auto it = want.cbegin(); it != want.cend(); ++it)
        QCOMPARE(it.key() + u'=' + got.value(it.key(), u"(missing)"_s), it.key() + u'=' + it.value());
    // The key sets must match too, so the saved file has no extra cells or items. Then the member
    // check must report only sheet1.xml, with no order line.
    QCOMPARE(got.keys(), want.keys());
    // Only the worksheet's own part was written again.
    QCOMPARE(run({mMembers, original, path}), u"differs:xl/worksheets/sheet1.xml"_s);
}

// reason is a part of the verdict's plain text. For "shared", the make script rewrites G2 and G3
// into a shared formula anchored at G2.
void TestWriteBackXlsx::readOnlySheetsAreLeftAlone_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("reason");
    QTest::newRow("autofilter") << u"autofilter"_s << u"autofilter"_s;
    QTest::newRow("merged cells") << u"merged"_s << u"merged cells"_s;
    QTest::newRow("Excel table") << u"table"_s << u"Excel table"_s;
    QTest::newRow("name on the sheet") << u"name"_s << u"주소범위"_s;
    QTest::newRow("shared formula") << u"shared"_s << u"shared or array formula in cell G2"_s;
}

// In every variant the sheet is refused as a whole. The edit still posts, but save() fails and the
// workbook keeps every byte.
void TestWriteBackXlsx::readOnlySheetsAreLeftAlone()
{
    QFETCH(QString, variant);
    QFETCH(QString, reason);
    const QString path = workbook(variant);
    QVERIFY(!path.isEmpty());
    const QByteArray before = fileBytes(path);
    DataSet set;
    QVERIFY(set.open(path, u"주소록"_s).ok());
    const WriteBackVerdict verdict = set.writeBackVerdict();
    QVERIFY(!verdict.writable());
    QVERIFY2(verdict.plain.contains(reason), qPrintable(verdict.plain));
    QVERIFY(!verdict.korean.isEmpty());
    set.setAutoSave(false);
    set.setRecNo(1);
    QVERIFY(set.setText(u"이름"_s, u"박지성"_s).ok());
    QVERIFY(set.post().ok());
    QVERIFY(!set.save().ok());
    QCOMPARE(fileBytes(path), before);
}

void TestWriteBackXlsx::refusedEditsLeaveTheFile_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("message");
    // Each row edits record 2, which is sheet row 3; G3 there holds the formula =D3*2.
    QTest::newRow("record deleted") << u"delete"_s << QVariant() << u"rows are not deleted in workbooks"_s;
    QTest::newRow("formula cell") << u"합계"_s << QVariant(u"5"_s)
                                  << u"record 2, field 합계: the cell G3 holds a formula"_s;
    QTest::newRow("text longer than a cell") << u"이름"_s << QVariant(QString(40000, u'가'))
                                             << u"record 2, field 이름: the text has 40000 characters"_s;
    QTest::newRow("control character") << u"메모"_s << QVariant(u"a\u0001b"_s) << u"control character U+0001"_s;
    QTest::newRow("binary") << u"메모"_s << QVariant(QByteArray("\x89PNG")) << u"binary"_s;
    QTest::newRow("date before 1900-03-01") << u"생일"_s << QVariant(QDate(1900, 2, 28)) << u"1900-03-01"_s;
}

// After each refusal the workbook must be byte-identical and carry a Korean message. The only
// files left in mDir may be the scripts and the workbooks.
void TestWriteBackXlsx::refusedEditsLeaveTheFile()
{
    QFETCH(QString, edit);
    QFETCH(QVariant, value);
    QFETCH(QString, message);
    const QString path = workbook(u"plain"_s);
    QVERIFY(!path.isEmpty());
    const QByteArray before = fileBytes(path);
    DataSet set;
    QVERIFY(set.open(path, u"주소록"_s).ok());
    set.setAutoSave(false);
    set.setRecNo(2);
    if (edit == u"delete") {
        QVERIFY(set.deleteRecord().ok());
    } else {
        QVERIFY(set.setValue(edit, value).ok());
        QVERIFY(set.post().ok());
    }
    const Status saved = set.save();
    QVERIFY(!saved.ok());
    QVERIFY2(saved.error().message.contains(message), qPrintable(saved.error().message));
    QVERIFY(!saved.error().korean.isEmpty());
    QCOMPARE(fileBytes(path), before);
    // No temporary file is left beside the workbook.
    for (const QString &name : QDir(mDir.path()).entryList(QDir::Files | QDir::Hidden))
        QVERIFY2(name.endsWith(u".py"_s) || name.endsWith(u".xlsx"_s), qPrintable(name));
}

QTEST_GUILESS_MAIN(TestWriteBackXlsx)
#include "tst_writeback_xlsx.moc"
