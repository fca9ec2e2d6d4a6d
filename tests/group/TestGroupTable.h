#pragma once
// The table of the tests of a group (TestGroup.h), apart from QtTest so that the group's main()
// compiles without it.

namespace quilltest {
// The body of a former main(): makes the application object and runs the test class.
using TestMain = int (*)(int argc, char **argv);
// Enters the test NAME (the ctest name, e.g. "core_catalogue"); returns a value to initialise a
// variable with, so that the entry is made before main() runs.
int addTest(const char *name, TestMain main);
} // namespace quilltest
