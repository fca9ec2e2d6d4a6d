// The main() of a group of tests (TestGroup.h): `GROUP TEST [QTest arguments...]` runs TEST.
#include "TestGroupTable.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

std::map<std::string, quilltest::TestMain> &tests()
{
    // Made on first use: the entries are added while the group's statics are initialised.
    static std::map<std::string, quilltest::TestMain> table;
    return table;
}

} // namespace

int quilltest::addTest(const char *name, TestMain main)
{
    if (!tests().emplace(name, main).second) {
        std::fprintf(stderr, "Two tests of one group are both named %s.\n", name);
        std::abort();
    }
    return 0;
}

int main(int argc, char *argv[])
{
    const auto found = argc > 1 ? tests().find(argv[1]) : tests().end();
    if (found == tests().end()) {
        std::fprintf(stderr, "usage: %s TEST [QTest arguments...]\n", argc > 0 ? argv[0] : "tests");
        if (argc > 1)
            std::fprintf(stderr, "There is no test named %s here.\n", argv[1]);
        std::fprintf(stderr, "Tests here:\n");
        for (const auto &entry : tests())
            std::fprintf(stderr, "  %s\n", entry.first.c_str());
        return 2;
    }
    // The test's arguments as its own executable had them: the program, then QTest's options.
    std::vector<char *> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    // The application's name was the executable's: settings and test-mode paths derived from it
    // stay apart for tests that ctest runs side by side from the same group.
    QCoreApplication::setApplicationName(QString::fromLocal8Bit(argv[1]));
    return found->second(count, arguments.data());
}
