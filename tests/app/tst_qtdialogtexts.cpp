// Qt's own dialogs as the program shows them, under the system locales a Korean user's desktop
// may have: the file dialog's columns, folder type, sizes and dates, and the colour, font and
// print dialogs, all in Korean. Each locale needs a process of its own (Qt reads the system's
// locale once, as it starts): the test runs itself again under LANG=C, en_US.UTF-8 and
// ko_KR.UTF-8 (made with localedef into a folder of its own), and reads what it wrote.
#include "CommandCensus.h"
#include "editor/MainWindow.h"
#include "EditorProgram.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

using namespace quill;

namespace {

// Set in the process that reports: where it writes.
const char *const ReportVariable = "QUILL_QT_DIALOG_REPORT";

// A file of 5000 bytes modified on 5 March 2026 at 14:30, beside a folder.
const QDateTime FileTime(QDate(2026, 3, 5), QTime(14, 30));

// The texts a user reads in a dialog: labels, buttons, group titles, tabs and the first
// entries of its lists to choose from.
QStringList shownTexts(const QWidget &dialog)
{
    QStringList texts{dialog.windowTitle()};
    for (const QWidget *child : dialog.findChildren<QWidget *>()) {
        if (const auto *label = qobject_cast<const QLabel *>(child))
            texts << label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(child))
            texts << button->text();
        else if (const auto *group = qobject_cast<const QGroupBox *>(child))
            texts << group->title();
        else if (const auto *tabs = qobject_cast<const QTabWidget *>(child)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        } else if (const auto *box = qobject_cast<const QComboBox *>(child)) {
            // The folders looked in and the machine's printers are names, not texts.
            if (box->objectName() == u"lookInCombo" || box->objectName() == u"printers")
                continue;
            for (int i = 0; i < qMin(box->count(), 8); ++i)
                texts << box->itemText(i);
        }
        texts << child->toolTip();
    }
    texts.removeAll(QString());
    return texts;
}

} // namespace

class QtDialogTextsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dialogsUnderEachSystemLocale_data();
    void dialogsUnderEachSystemLocale();
    void reportDialogTexts();

private:
    QTemporaryDir mLocales;
    bool mKoreanLocaleMade = false;
};

void QtDialogTextsTest::initTestCase()
{
    if (qEnvironmentVariableIsSet(ReportVariable))
        return;
    QVERIFY(mLocales.isValid());
    // The system's folder may not be writable; libc finds a locale through LOCPATH as well.
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), QStringLiteral("ko_KR"), QStringLiteral("-f"),
                     QStringLiteral("UTF-8"), mLocales.filePath(QStringLiteral("ko_KR.UTF-8"))});
    mKoreanLocaleMade = localedef.waitForFinished(120000) && localedef.exitCode() == 0;
}

void QtDialogTextsTest::dialogsUnderEachSystemLocale_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("C") << QStringLiteral("C");
    QTest::newRow("en_US.UTF-8") << QStringLiteral("en_US.UTF-8");
    QTest::newRow("ko_KR.UTF-8") << QStringLiteral("ko_KR.UTF-8");
}

void QtDialogTextsTest::dialogsUnderEachSystemLocale()
{
    QFETCH(QString, lang);
    if (qEnvironmentVariableIsSet(ReportVariable))
        QSKIP("the reporting process only reports");
    if (lang.startsWith(u"ko") && !mKoreanLocaleMade)
        QSKIP("localedef could not make ko_KR.UTF-8 (the locales package's sources are missing)");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString report = dir.filePath(QStringLiteral("report.txt"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &name : env.keys()) {
        if (name.startsWith(u"LC_") || name == u"LANGUAGE")
            env.remove(name);
    }
    env.insert(QStringLiteral("LANG"), lang);
    env.insert(QStringLiteral("LOCPATH"), mLocales.path());
    env.insert(QString::fromLatin1(ReportVariable), report);
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The group executable takes the test's name first.
    child.start(QCoreApplication::applicationFilePath(),
                {QCoreApplication::applicationName(), QStringLiteral("reportDialogTexts")});
    QVERIFY(child.waitForFinished(120000));
    QVERIFY2(child.exitCode() == 0, child.readAll().constData());

    QFile file(report);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QMultiHash<QString, QString> texts;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype tab = line.indexOf(u'\t');
        texts.insert(line.left(tab), line.mid(tab + 1));
    }
    // The file dialog's list: Korean column names, the folder's type, the size and the date as
    // Korean writes them.
    const QStringList headers = texts.values(QStringLiteral("header"));
    QCOMPARE(headers.size(), 4);
    for (const QString &header : headers)
        QVERIFY2(!header.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))), qPrintable(header));
    const QStringList folder = texts.value(QStringLiteral("row sub")).split(u'\t');
    const QStringList file5000 = texts.value(QStringLiteral("row a.txt")).split(u'\t');
    QCOMPARE(folder.size(), 3);
    QCOMPARE(file5000.size(), 3);
    QCOMPARE(folder[1], QStringLiteral("폴더"));
    QCOMPARE(file5000[0], QStringLiteral("4.9 kB"));
    const QString koreanDate
        = QLocale(QLocale::Korean, QLocale::SouthKorea).toString(FileTime, QLocale::ShortFormat);
    QCOMPARE(file5000[2], koreanDate);
    // Nothing English in any of the dialogs but the names of formats (HTML, PDF).
    static const QRegularExpression english(QStringLiteral("\\b(?!HTML\\b|PDF\\b)[A-Za-z]{3,}"));
    for (const QString &kind : {QStringLiteral("file"), QStringLiteral("colour"),
                                QStringLiteral("font"), QStringLiteral("print")}) {
        const QStringList shown = texts.values(kind);
        QVERIFY2(!shown.isEmpty(), qPrintable(kind));
        for (const QString &text : shown)
            QVERIFY2(!text.contains(english), qPrintable(kind + QStringLiteral(": ") + text));
    }
}

// Run by dialogsUnderEachSystemLocale in a process of its own: the program starts as main()
// starts it, then Qt's dialogs are opened and what they show is written to the report.
void QtDialogTextsTest::reportDialogTexts()
{
    const QString report = qEnvironmentVariable(ReportVariable);
    if (report.isEmpty())
        QSKIP("run by dialogsUnderEachSystemLocale under each locale");
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(quilltest::becomeFreshUser(home.path()));
    EditorProgram::nameApplication();
    EditorProgram program(QStringList{QStringLiteral("quilllabel")});
    QVERIFY(program.window());

    const QString folder = home.filePath(QStringLiteral("files"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
    QFile data(folder + QStringLiteral("/a.txt"));
    QVERIFY(data.open(QIODevice::WriteOnly));
    data.write(QByteArray(5000, 'x'));
    data.close();
    // Set once written: closing after a write would give it the time of the close.
    QVERIFY(data.open(QIODevice::ReadOnly));
    QVERIFY(data.setFileTime(FileTime, QFileDevice::FileModificationTime));
    data.close();

    QStringList lines;
    const auto add = [&lines](const QString &kind, const QStringList &texts) {
        for (const QString &text : texts)
            lines << kind + u'\t' + QString(text).replace(u'\n', u' ');
    };

    QFileDialog files(program.window(), QStringLiteral("열기"), folder);
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setViewMode(QFileDialog::Detail);
    files.show();
    auto *list = files.findChild<QTreeView *>(QStringLiteral("treeView"));
    QVERIFY(list);
    QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 2);
    const QAbstractItemModel &model = *list->model();
    for (int c = 0; c < model.columnCount(); ++c)
        add(QStringLiteral("header"), {model.headerData(c, Qt::Horizontal).toString()});
    for (int r = 0; r < 2; ++r) {
        const QModelIndex name = model.index(r, 0, list->rootIndex());
        QStringList columns;
        for (int c = 1; c < model.columnCount(); ++c)
            columns << model.index(r, c, list->rootIndex()).data().toString();
        add(QStringLiteral("row ") + name.data().toString(), {columns.join(u'\t')});
    }
    add(QStringLiteral("file"), shownTexts(files));
    files.hide();

    QColorDialog colour(program.window());
    colour.setOption(QColorDialog::DontUseNativeDialog);
    colour.show();
    add(QStringLiteral("colour"), shownTexts(colour));
    colour.hide();
    QFontDialog font(program.window());
    font.setOption(QFontDialog::DontUseNativeDialog);
    font.show();
    add(QStringLiteral("font"), shownTexts(font));
    font.hide();
    // Printing to a PDF file: the dialog then names no driver of the machine's printers.
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(home.filePath(QStringLiteral("out.pdf")));
    QPrintDialog print(&printer, program.window());
    print.show();
    add(QStringLiteral("print"), shownTexts(print));
    print.hide();

    QFile out(report);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(lines.join(u'\n').toUtf8());
}

QTEST_MAIN(QtDialogTextsTest)
#include "tst_qtdialogtexts.moc"
