// The folders the tests read their files from. The answers come from one source generated when
// the build is configured (tests/CMakeLists.txt), not from definitions on every test's compile
// line, so that a clone in another folder compiles the tests alike and a shared compiler cache
// serves them.
#pragma once

#include <QString>

namespace TestPaths {

// The source tree's root.
QString sourceDir();
// tests/data: the tests' own files.
QString dataDir();
// The fixtures shared with the project's other repositories (beside the source tree).
QString sharedFixturesDir();
// The command-line tool as built.
QString cliPath();

} // namespace TestPaths
