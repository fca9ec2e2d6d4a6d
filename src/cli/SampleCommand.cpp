// quilllabel-cli sample: makes the sample document and prints its summary.
#include "CliApp.h"
#include "CliOutput.h"
#include "Commands.h"

#include "document/DocumentSummary.h"
#include "document/LabelDocument.h"
#include "document/SampleSheet.h"
#include "AppFolders.h"
#include "CaptionFile.h"

#include <QFileInfo>

namespace quill::cli {

int runSample(const QStringList &args)
{
    // The command takes no arguments; any argument is refused with ExitUsage.
    if (!args.isEmpty()) {
        err() << "quilllabel-cli sample: " << Cli::tr("takes no arguments") << '\n';
        return ExitUsage;
    }
    AppFolders folders;
    // A failure to seed the folders is only warned about; the sample is still made.
    if (Status s = folders.seed(); !s)
        err() << "quilllabel-cli: " << said(s.error()) << '\n';
    // The user's caption file is used when it exists, else the installed one. Both caption readers
    // open this same path.
    const QString captionPath = QFileInfo::exists(folders.captionFilePath())
        ? folders.captionFilePath()
        : folders.installedCaptionFilePath();
    // The file-label product's name is compared with the catalogue's words: as written. The
    // summary's captions are shown: in the run's language.
    const CaptionFile captions(captionPath);
    const CaptionFile shown(captionPath, CaptionFile::Captions::Translated);

    TZR_LabelSize sheet;
    const QString fileLabel = captions.read(QStringLiteral("LabelType"), QStringLiteral("FileLabel"));
    // The product name comes from the untranslated captions. A failure to fill the sheet, or to
    // make the document from it, ends the run with ExitFailure.
    if (Status s = sheet.fillFromCatalogueRecord(sampleSheetRecord(), fileLabel, true); !s) {
        err() << "quilllabel-cli sample: " << said(s.error()) << '\n';
        return ExitFailure;
    }
    LabelDocument document;
    if (Status s = document.newDocument(sheet); !s) {
        err() << "quilllabel-cli sample: " << said(s.error()) << '\n';
        return ExitFailure;
    }
    // Prints four lines: the window caption, the overview title, the trimmed sheet summary, and
    // the page count with page 1's cell count. Qt::endl also flushes the output.
    out() << mainWindowCaption(shown, document.fileName()) << '\n'
          << overviewTitle(document.labelSize()) << '\n'
          << sheetSummaryText(document.labelSize(), shown).trimmed() << '\n'
          << Cli::tr("pages: %1, cells per page: %2")
                 .arg(document.pageCount())
                 .arg(document.page(1)->cellCount())
          << Qt::endl;
    return ExitOk;
}

} // namespace quill::cli
