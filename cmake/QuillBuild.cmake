# How the project's targets are compiled and linked, in one place, so that the target
# definitions only name which kind of target they are. Build time on a two-core machine goes
# mostly to parsing the same Qt headers again for every source and to linking the many test
# executables against the big static libraries with their debug information.
include_guard(GLOBAL)

# The Qt and standard headers that most sources of a library read, compiled once per library.
# Kept to headers nearly every source includes anyway (itself or through the project's own
# headers), so that a source missing one of them would rarely compile only thanks to this list.
set(QUILL_PCH_CORE_HEADERS
  <QString> <QStringList> <QList> <QByteArray> <QHash> <QVariant> <QObject> <QFile> <QFileInfo>
  <QDir> <QRect> <QSize> <QColor> <QFont> <QImage> <QPainter>
  <algorithm> <cmath> <functional> <memory> <optional> <vector>)
set(QUILL_PCH_APP_HEADERS ${QUILL_PCH_CORE_HEADERS}
  <QWidget> <QDialog> <QDialogButtonBox> <QLabel> <QPushButton> <QLineEdit> <QComboBox>
  <QSpinBox> <QDoubleSpinBox> <QCheckBox> <QGroupBox> <QBoxLayout> <QGridLayout> <QMessageBox>
  <QAction> <QPointer>)
# A test is one source whose compile time goes mostly to QtTest and the headers above.
set(QUILL_PCH_TEST_HEADERS ${QUILL_PCH_CORE_HEADERS} <QtTest> <QSignalSpy> <QTemporaryDir>)

# quill_precompile_headers(TARGET core|app): a library's own precompiled headers.
function(quill_precompile_headers target kind)
  string(TOUPPER ${kind} kind)
  target_precompile_headers(${target} PRIVATE ${QUILL_PCH_${kind}_HEADERS})
endfunction()

# quill_reuse_core_headers(TARGET): a small target over the core (the command-line tool, the
# printer output, the table generator) compiles with the core's precompiled headers instead of
# parsing Qt's headers for each source or building a set of its own. It takes the core's own
# definitions too; its extra ones (QT_PRINTSUPPORT_LIB) do not occur in those headers, so GCC
# accepts them; were that ever wrong, -Winvalid-pch (an error here) says so.
function(quill_reuse_core_headers target)
  # GCC takes the headers only where every macro defined when they were made is defined alike.
  target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:quill_core,COMPILE_DEFINITIONS>)
  target_precompile_headers(${target} REUSE_FROM quill_core)
endfunction()

# quill_test_compile_options(TARGET): a test's own code is compiled without optimisation. The
# code under test is the libraries', compiled as the programs have it; optimising the long test
# functions (QCOMPARE expands to a branch and a call each) took two thirds of a test's compile
# time and bought nothing. Nor is it given debug information: a failed check names its file and
# line itself, and the line tables of a test's code were a fifth of its compile time (the code
# under test keeps its own). Tests that want speed of their own (the sanitizer builds) set theirs.
function(quill_test_compile_options target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -O0 -g0)
  endif()
endfunction()

# quill_test_precompile_headers(TEST [LIBS...]): the test reuses precompiled headers built once
# for all tests of its folder that link the same libraries. The sharing target has the tests'
# flags: QtTest's definitions name the folder, and the editor's library brings QtWidgets'.
function(quill_test_precompile_headers test)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(pch quill_test_pch_${folder})
  set(headers ${QUILL_PCH_TEST_HEADERS})
  if(quill_app IN_LIST ARGN)
    string(APPEND pch _app)
    list(APPEND headers <QtWidgets>)
  endif()
  if(NOT TARGET ${pch})
    add_library(${pch} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
    quill_test_compile_options(${pch})
    target_link_libraries(${pch} PRIVATE quill_core Qt6::Test ${ARGN})
    get_target_property(definitions ${test} COMPILE_DEFINITIONS)
    if(definitions)
      target_compile_definitions(${pch} PRIVATE ${definitions})
    endif()
    target_precompile_headers(${pch} PRIVATE ${headers})
    set_target_properties(${pch} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  endif()
  target_precompile_headers(${test} REUSE_FROM ${pch})
endfunction()

# Links with lld where it is installed: the GNU linker spends minutes on every test executable
# that links the static libraries with their debug information.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" QUILL_HAVE_LLD)
if(QUILL_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()
