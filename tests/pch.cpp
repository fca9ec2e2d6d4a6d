// The source the tests' shared precompiled Qt headers are built with (tests/CMakeLists.txt).
