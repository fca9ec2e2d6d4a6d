/*
 * Warnings shared by the commands that draw a document, each written to standard error after
 * "quilllabel-cli" and the command name, with the stream flushed even when nothing was written.
 * The outline comes from the user's caption file when it exists, else from the installed one.
 */
#include "OutputDocument.h"

#include "CliOutput.h"
#include "document/LabelDocument.h"
#include "document/ProductOutline.h"
#include "objects/MissingFonts.h"
#include "AppFolders.h"
#include "CaptionFile.h"

#include <QFileInfo>

namespace quill::cli {

void warnMissingFonts(const LabelDocument &document, const QString &command)
{
    for (const MissingFont &font : missingFonts(document))
        err() << "quilllabel-cli " << command << ": "
              << warningText(Cli::tr("the font \"%1\" is not installed; it is drawn with \"%2\"")
                                 .arg(font.name, font.substitute))
              << '\n';
    err().flush();
}

void attachProductOutline(LabelDocument &document, const QString &command)
{
    const AppFolders folders;
    const CaptionFile captions(QFileInfo::exists(folders.captionFilePath()) ? folders.captionFilePath()
                                                                            : folders.installedCaptionFilePath());
    // A failure to attach is only reported, naming the entry from the error's where, so the caller
    // cannot tell it happened.
    if (Status s = attachInnerCutOutline(document.workLabel(), captions); !s)
        err() << "quilllabel-cli " << command << ": "
              << warningText(Cli::tr("no inner cut outline for %1: %2").arg(s.error().where, said(s.error())))
              << '\n';
    err().flush();
}

} // namespace quill::cli
