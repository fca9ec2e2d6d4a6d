// The print dialog's "라벨 방향": offered for label printers only, kept per queue when printing.
#include "print/PrintFrm.h"
#include "print/PrinterGroup.h"

#include "printing/QueueMedia.h"
#include "printing/QueueSettings.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace quill;


namespace {

// The media lines of a QL-800 roll printer's and an office printer's PPDs: the queue's kind is
// read from them as for installed queues.
const QByteArray QlPpd = R"(*PaperDimension 29x90mm/29mm x 90mm: "82 255"
*PaperDimension 62mm/62mm (2.4"): "176 284"
*PaperDimension 62x29mm/62mm x 29mm: "176 82"
)";
// Lists only A4 and Letter sizes; the "office printer" data row expects the feed group to stay
// hidden for a queue read from this text.
const QByteArray OfficePpd = R"(*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/US Letter: "612 792"
)";

// Builds the injected print services: two fixed queues with QL800 as the default, a status query
// that always succeeds with an ipp address made from the name, a message hook that does nothing so
// no box waits offscreen, and label detection from the two PPD texts above.
PrintServices services()
{
    PrintServices s;
    s.printerNames = [] { return QStringList{QStringLiteral("QL800"), QStringLiteral("Office")}; };
    s.defaultPrinter = [] { return QStringLiteral("QL800"); };
    s.queryStatus = [](const QString &name) -> Result<PrinterStatusRecord> {
        return PrinterStatusRecord{name, name, QStringLiteral("ipp://") + name, QString()};
    };
    s.showMessage = [](QWidget *, const QString &) {};
    s.isLabelPrinter = [](const QString &name) {
        // Any name other than QL800, the empty one included, is judged from the office PPD.
        return parsePpdMedia(name == u"QL800" ? QlPpd : OfficePpd).isLabelPrinter();
    };
    return s;
}

// Looks up a widget by object name and returns null when there is none, so callers QVERIFY the
// pointer where a missing control must fail the test.
template<typename T> T *child(QWidget &parent, const char *name)
{
    return parent.findChild<T *>(QString::fromLatin1(name));
}

} // namespace

class TestFeedGroup : public QObject {
    Q_OBJECT

private slots:
    void init();
    void shownForLabelPrintersOnly_data();
    void shownForLabelPrintersOnly();
    void keptPerQueueWhenPrinting();

private:
    // One directory lives as long as the test object; each test function reuses the same settings
    // path inside it.
    QTemporaryDir mDir;
    std::unique_ptr<QSettings> mSettings;
};

void TestFeedGroup::init()
{
    const QString path = mDir.filePath(QStringLiteral("settings.ini"));
    // Removing the file makes each test function start with no direction stored for any queue.
    QFile::remove(path);
    mSettings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    // Clears the current printer name held by PrinterGroup, so a choice made in an earlier test
    // function cannot decide which queue the next dialog opens on.
    PrinterGroup::setCurrentPrinterName(QString());
}

void TestFeedGroup::shownForLabelPrintersOnly_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<bool>("shown");
    QTest::newRow("roll printer") << QStringLiteral("QL800") << true;
    QTest::newRow("office printer") << QStringLiteral("Office") << false;
    // An empty queue stands for printing to a PDF file; it is chosen through the group, not the
    // combo.
    QTest::newRow("PDF file") << QString() << false;
}

void TestFeedGroup::shownForLabelPrintersOnly()
{
    QFETCH(QString, queue);
    QFETCH(bool, shown);
    const PrintServices s = services();
    TPrintFrm dialog(*mSettings, s);
    auto *printers = child<QComboBox>(dialog, "PrinterComboBox");
    QVERIFY(printers);
    // Chosen as the user does, after the other printers: the group follows the choice.
    const auto choose = [printers](const QString &name) {
        const int index = printers->findText(name);
        printers->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, the signal for a user's choice, so it is
        // emitted here by hand.
        emit printers->activated(index);
    };
    // Office first, then QL800: the checked state is reached after a change of printer kind, not
    // only from how the dialog opens.
    choose(QStringLiteral("Office"));
    choose(QStringLiteral("QL800"));
    if (queue.isEmpty())
        child<PrinterGroup>(dialog, "PrinterGroup")->choosePdf();
    else
        choose(queue);
    auto *group = child<QGroupBox>(dialog, "FeedGroup");
    QVERIFY(group);
    QCOMPARE(group->title(), QStringLiteral("라벨 방향"));
    // The dialog is never shown, so isVisible would be false everywhere; isHidden reads only the
    // group's own flag.
    QCOMPARE(!group->isHidden(), shown);
    auto *combo = child<QComboBox>(dialog, "Cmb_FeedDirection");
    // Reads the first three entries by index, so a change in their order or captions fails the
    // comparison.
    const QStringList items{combo->itemText(0), combo->itemText(1), combo->itemText(2)};
    QCOMPARE(items, (QStringList{QStringLiteral("자동"), QStringLiteral("바로 (폭이 헤드 방향)"),
                                 QStringLiteral("90° 돌림 (폭이 급지 방향)")}));
    // Each direction has its own picture of the label on the roll.
    QList<QImage> pictures;
    for (int i = 0; i < combo->count(); ++i) {
        combo->setCurrentIndex(i);
        pictures << child<QLabel>(dialog, "Lbl_FeedPicture")->pixmap().toImage();
    }
    // All three pairs are compared, so no two directions may share a picture.
    QVERIFY(pictures[0] != pictures[1] && pictures[1] != pictures[2] && pictures[0] != pictures[2]);
}

void TestFeedGroup::keptPerQueueWhenPrinting()
{
    const PrintServices s = services();
    {
        TPrintFrm dialog(*mSettings, s);
        // The dialog opens on QL800 because it is the default printer and init cleared any current
        // choice.
        QCOMPARE(dialog.printerName(), QStringLiteral("QL800"));
        child<QComboBox>(dialog, "Cmb_FeedDirection")->setCurrentIndex(2);
        child<QPushButton>(dialog, "Button3")->click(); // cancelled: nothing kept
    }
    // sync writes out pending changes and rereads the file, so the check below sees what was
    // stored.
    mSettings->sync();
    // Auto is what a queue reads with nothing stored for it.
    QCOMPARE(readQueueChoices(*mSettings, QStringLiteral("QL800")).feed, FeedDirection::Auto);
    {
        TPrintFrm dialog(*mSettings, s);
        child<QComboBox>(dialog, "Cmb_FeedDirection")->setCurrentIndex(2);
        // Button1 accepts the dialog; only accepting stores the chosen direction.
        child<QPushButton>(dialog, "Button1")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    mSettings->sync();
    QCOMPARE(readQueueChoices(*mSettings, QStringLiteral("QL800")).feed, FeedDirection::Turned);
    // Office still reads Auto: the direction is stored per queue, not for all queues.
    QCOMPARE(readQueueChoices(*mSettings, QStringLiteral("Office")).feed, FeedDirection::Auto);
    // Opened again, the queue shows its direction.
    TPrintFrm dialog(*mSettings, s);
    // Index 2 is the turned direction stored for QL800 by the accepted dialog.
    QCOMPARE(child<QComboBox>(dialog, "Cmb_FeedDirection")->currentIndex(), 2);
}

QTEST_MAIN(TestFeedGroup)
#include "tst_feedgroup.moc"
