#include "OutputDocument.h"

#include "CliOutput.h"
#include "objects/MissingFonts.h"

namespace quill::cli {

void warnMissingFonts(const LabelDocument &document, const QString &command)
{
    for (const MissingFont &font : missingFonts(document))
        err() << "quilllabel-cli " << command << ": warning: the font \"" << font.name
              << "\" is not installed; it is drawn with \"" << font.substitute << "\"\n";
    err().flush();
}

} // namespace quill::cli
