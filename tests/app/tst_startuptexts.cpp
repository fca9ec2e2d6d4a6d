// What the program's own start-up sets up for every window: Qt's dialogs and standard buttons in
// Korean, and the update check comparing the published version with the program's own.
#include "editor/MainWindow.h"
#include "EditorProgram.h"
#include "CommandCensus.h"
#include "shell/UpdateChecker.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

using namespace quill;

class StartupTextsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void standardButtonsAreKorean();
    void updateCheckKnowsTheProgramsVersion();

private:
    QTemporaryDir mHome;
    std::unique_ptr<EditorProgram> mProgram;
};

void StartupTextsTest::initTestCase()
{
    QVERIFY(mHome.isValid());
    // A fresh user, as in a first launch.
    QVERIFY(quilltest::becomeFreshUser(mHome.path()));
    // Whatever the desktop's language: the program is Korean.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY2(QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                           + QStringLiteral("/qtbase_ko.qm")),
             "Qt's Korean translations are not installed (scripts/install-deps.sh)");
    EditorProgram::nameApplication();
    mProgram = std::make_unique<EditorProgram>(QStringList{QStringLiteral("quilllabel")});
    QVERIFY(!mProgram->handedOver());
    QVERIFY(mProgram->window());
}

void StartupTextsTest::cleanupTestCase()
{
    mProgram.reset();
}

void StartupTextsTest::standardButtonsAreKorean()
{
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes
                             | QDialogButtonBox::No);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("취소"));
    QCOMPARE(buttons.button(QDialogButtonBox::Ok)->text(), QStringLiteral("확인"));
    QVERIFY(!buttons.button(QDialogButtonBox::Yes)->text().contains(u"Yes"));
    QVERIFY(!buttons.button(QDialogButtonBox::No)->text().contains(u"No"));

    // A message box as the program shows them.
    QMessageBox box(QMessageBox::Question, QStringLiteral("QuillLabel"), QStringLiteral("?"),
                    QMessageBox::Ok | QMessageBox::Cancel, mProgram->window());
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("취소"));

    // Qt's own file dialog.
    QFileDialog files(mProgram->window());
    files.setOption(QFileDialog::DontUseNativeDialog);
    auto *fileButtons = files.findChild<QDialogButtonBox *>();
    QVERIFY(fileButtons);
    QCOMPARE(fileButtons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("취소"));
    // Its list's columns and its dates follow the Korean locale, not the desktop's.
    QCOMPARE(files.locale().language(), QLocale::Korean);
    auto *list = files.findChild<QTreeView *>(QStringLiteral("treeView"));
    QVERIFY(list);
    QStringList headers;
    for (int c = 0; c < list->model()->columnCount(); ++c)
        headers << list->model()->headerData(c, Qt::Horizontal).toString();
    for (const QString &header : headers)
        QVERIFY2(!header.contains(QRegularExpression(QStringLiteral("[A-Za-z]{3,}"))),
                 qPrintable(headers.join(u", ")));
}

void StartupTextsTest::updateCheckKnowsTheProgramsVersion()
{
    auto *updates = mProgram->window()->findChild<UpdateChecker *>();
    QVERIFY(updates);
    QCOMPARE(updates->installedVersion(), QStringLiteral(QUILL_VERSION));
    // So the program's own version, published, is not offered as an update.
    UpdateAnswer answer;
    answer.received = true;
    answer.httpStatus = 200;
    answer.body = QByteArray("[Update]\nVersion=" QUILL_VERSION "\n");
    QCOMPARE(UpdateCheck::evaluate(answer, updates->installedVersion()).verdict,
             UpdateVerdict::Latest);
}

QTEST_MAIN(StartupTextsTest)
#include "tst_startuptexts.moc"
