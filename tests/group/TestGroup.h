#pragma once
// Several test sources compiled as one: the group's source (made by cmake/TestGroupSource.cmake)
// includes each test source in a namespace of its own and, through the macros below, turns its
// QTEST_MAIN into an entry in a table instead of a main(). The executable's main() runs the one
// test named by its first argument, as that test's own executable did: each test still runs in
// a process of its own, with the application object, arguments and name it had.
#include "TestGroupTable.h"

#include <QtTest>

// QTest's main() macros all expand to QTEST_MAIN_WRAPPER with the application object's set-up.
// The set-up and the rest are kept as they are; only the function they make differs.
#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                                        \
    [[maybe_unused]] static const int quillTestEntry = ::quilltest::addTest(                      \
        QUILL_TEST_NAME, [](int argc, char *argv[]) -> int {                                      \
            QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                   \
            __VA_ARGS__                                                                           \
            TestObject tc;                                                                        \
            QTEST_SET_MAIN_SOURCE_PATH                                                            \
            return QTest::qExec(&tc, argc, argv);                                                 \
        });
