// Where the build that made this program put things, and where it installs them. The answers
// come from one source generated when the build is configured (src/core/CMakeLists.txt): the
// other sources' compile lines name no folder, so a clone in another folder compiles them
// alike and a shared compiler cache serves them.
#pragma once

#include <QString>

namespace quill::BuildPaths {

// The build tree's complete resources folder (the source resources plus the generated tables).
QString resourceDir();
// The resources folder under the configured install prefix.
QString installedResourceDir();
// The Excel 97-2003 reader helper as built, and as installed.
QString xlsReader();
QString installedXlsReader();

} // namespace quill::BuildPaths
