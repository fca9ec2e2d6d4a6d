// The main window for GUI tests, made as the program makes it (EditorEnvironment::system) over
// a home folder and settings of its own, with no printer and no message box left to the system,
// and what a print run sends counted instead of printed.
#pragma once

#include "editor/EditorEnvironment.h"
#include "editor/MainWindow.h"

#include "document/SampleSheet.h"
#include "document/ZR_LabelSize.h"
#include "print/PrintServices.h"
#include "printing/SheetSink.h"
#include "AppFolders.h"
#include "CaptionFile.h"

#include <QFile>
#include <QtGlobal>
#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include "BuildPaths.h"

namespace quilltest {

// The sample document's sheet: A4, 3 x 7 address labels.
inline quill::TZR_LabelSize sampleSheet()
{
    quill::TZR_LabelSize sheet;
    // Every test that uses it would fail for a reason far from here.
    if (!sheet.fillFromCatalogueRecord(quill::sampleSheetRecord(), QString(), true).ok())
        qFatal("The sample sheet's catalogue record was refused");
    return sheet;
}

// A printer that counts the sheets of a run (and keeps its job when asked) and draws them into a
// small image nobody looks at.
class CountingSink : public quill::SheetSink {
public:
    explicit CountingSink(int &sheets, quill::SheetJob *job = nullptr, bool printsCopies = true)
        : mSheets(sheets), mJob(job), mPrintsCopies(printsCopies)
    {
    }
    quill::Status beginJob(const quill::SheetJob &job) override
    {
        if (mJob)
            *mJob = job;
        return {};
    }
    quill::Result<QPainter *> beginSheet() override
    {
        ++mSheets;
        mPainter.begin(&mImage);
        return &mPainter;
    }
    quill::Status endSheet() override
    {
        mPainter.end();
        return {};
    }
    quill::Status endJob() override { return {}; }
    quill::DeviceMetrics metrics() const override { return {}; }
    bool printsCopies() const override { return mPrintsCopies; }

private:
    int &mSheets;
    quill::SheetJob *mJob;
    bool mPrintsCopies;
    QImage mImage {64, 64, QImage::Format_RGB32};
    QPainter mPainter;
};

struct MainWindowFixture {
    QTemporaryDir dir;
    quill::CaptionFile captions {quill::BuildPaths::resourceDir() + QStringLiteral("/label.dat")};
    std::unique_ptr<QSettings> settings;
    QStringList messages; // every message and warning the window showed

    // Fresh settings, no messages, no saved file: for each test's init().
    void reset()
    {
        const QString ini = dir.filePath(QStringLiteral("settings.ini"));
        settings.reset();
        QFile::remove(ini);
        QFile::remove(savedFile());
        settings = std::make_unique<QSettings>(ini, QSettings::IniFormat);
        messages.clear();
    }

    // Where 저장 and 다른 이름으로 저장 write.
    QString savedFile() const { return dir.filePath(QStringLiteral("saved.qbl")); }

    // The program's environment over a home folder seeded in dir, with its own Temp folder: no
    // printers, messages and warnings collected, "save changes?" answered 아니요, 저장 into
    // savedFile() and 새로 만들기 on the sample sheet. None when the home could not be seeded.
    std::optional<quill::EditorEnvironment> environment()
    {
        using namespace quill;
        const AppFolders folders(quill::BuildPaths::resourceDir(),
                                 dir.filePath(QStringLiteral("home")));
        if (!folders.seed())
            return std::nullopt;
        EditorEnvironment env = EditorEnvironment::system(captions, settings.get(), folders);
        env.tempFolder = dir.filePath(QStringLiteral("Temp"));
        env.print = PrintServices();
        env.print.printerNames = [] { return QStringList(); };
        env.print.showMessage = [this](QWidget *, const QString &text) { messages << text; };
        env.documents.tell = env.print.showMessage;
        env.documents.ask = [](QWidget *, const QString &, const QString &, bool) {
            return DocumentServices::Answer::No;
        };
        env.documents.savePath = [this](QWidget *, const QString &, const QString &,
                                        const QString &) { return savedFile(); };
        env.documents.chooseSheet = [](QWidget *) {
            return std::optional<TZR_LabelSize>(sampleSheet());
        };
        env.prompts.warn = [this](QWidget *, const QString &, const QString &text) {
            messages << text;
        };
        return env;
    }

    // One printer, "Office", whose print dialog prints as it opens, its sheets counted in
    // sheets: for tests that print through the real print command.
    static void printToCountingOffice(quill::EditorEnvironment &env, int &sheets)
    {
        using namespace quill;
        env.print.printerNames = [] { return QStringList {QStringLiteral("Office")}; };
        env.print.defaultPrinter = [] { return QStringLiteral("Office"); };
        env.print.queryStatus = [](const QString &name) -> Result<PrinterStatusRecord> {
            return PrinterStatusRecord {name, QStringLiteral("driver"), QStringLiteral("ipp://x"),
                                        printerStatusText(0)};
        };
        env.print.execDialog = [](QDialog &dialog) {
            if (auto *print = dialog.findChild<QPushButton *>(QStringLiteral("Button1")))
                print->click();
            return dialog.result() == QDialog::Accepted;
        };
        env.print.makeSink = [&sheets](const QString &, const std::optional<PrinterSettings> &) {
            return std::unique_ptr<SheetSink>(std::make_unique<CountingSink>(sheets));
        };
    }

    // The window over env, shown at size with a new document on the sample sheet; null when
    // that failed.
    static std::unique_ptr<quill::MainWindow> show(const quill::EditorEnvironment &env,
                                                   const QSize &size = QSize(1000, 800))
    {
        auto w = std::make_unique<quill::MainWindow>(env);
        w->resize(size);
        w->show();
        if (!w->newDocument(sampleSheet()))
            return nullptr;
        return w;
    }

    // Both: the window over environment() as it is.
    std::unique_ptr<quill::MainWindow> window(const QSize &size = QSize(1000, 800))
    {
        const std::optional<quill::EditorEnvironment> env = environment();
        return env ? show(*env, size) : nullptr;
    }
};

} // namespace quilltest
