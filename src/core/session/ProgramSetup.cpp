/*
 * Runs the one-time start-up steps in a fixed order: class registrations, font substitutions, then
 * a default object character set built from the user's settings store.
 */
#include "ProgramSetup.h"

#include "QuillSettings.h"
#include "document/DocumentRecords.h"
#include "objects/CountryCharset.h"
#include "objects/FontSubstitution.h"
#include "objects/ObjectClasses.h"

#include <QSettings>

namespace quill {

void prepareProgram()
{
    registerDocumentClasses();
    registerObjectClasses();
    installFontSubstitutions();
    const auto settings = openUserSettings();
    setDefaultObjectCharset(CountryCharset(*settings));
}

} // namespace quill
