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

# quill_unity_build(TARGET ROOT): the target's own sources are compiled in batches of
# QUILL_UNITY_BATCH_SIZE, each batch one generated source that includes them: a source of the
# libraries spends half its compile time loading the precompiled headers and instantiating the
# same inline code of Qt as its neighbours, which a batch does once (ten sources of the core
# took half the compiler's time as one batch that they took one by one). The batch includes its
# sources by their paths relative to ROOT, one of the target's include folders: CMake's own
# unity build names them by absolute paths, which would make every batch of a clone in another
# folder a miss of a shared compiler cache. The sources of a batch share one file scope: a
# helper of a source's anonymous namespace must not have the name of one of its neighbours'.
# A source marked with the property QUILL_UNITY_SKIP is compiled on its own.
set(QUILL_UNITY_BATCH_SIZE 10 CACHE STRING
  "Sources of a library compiled together in one batch (1 compiles each on its own)")
function(quill_unity_build target root)
  if(QUILL_UNITY_BATCH_SIZE LESS 2)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(batched)
  foreach(src ${sources})
    get_source_file_property(skip ${src} QUILL_UNITY_SKIP)
    if(src MATCHES "\\.cpp$" AND IS_ABSOLUTE ${src} AND NOT skip)
      file(RELATIVE_PATH relative ${root} ${src})
      if(NOT relative MATCHES "^\\.\\.")
        list(APPEND batched ${src})
      endif()
    endif()
  endforeach()
  list(SORT batched)
  list(LENGTH batched count)
  if(count LESS 2)
    return()
  endif()
  set_source_files_properties(${batched} PROPERTIES HEADER_FILE_ONLY ON)
  math(EXPR last "${count} - 1")
  set(batch 0)
  foreach(first RANGE 0 ${last} ${QUILL_UNITY_BATCH_SIZE})
    list(SUBLIST batched ${first} ${QUILL_UNITY_BATCH_SIZE} members)
    set(text "// The sources of ${target} compiled together (quill_unity_build, cmake/QuillBuild.cmake).\n")
    foreach(src ${members})
      file(RELATIVE_PATH relative ${root} ${src})
      string(APPEND text "#include \"${relative}\"\n")
    endforeach()
    math(EXPR batch "${batch} + 1")
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_batches/batch_${batch}.cpp)
    file(CONFIGURE OUTPUT ${output} CONTENT "${text}" @ONLY)
    target_sources(${target} PRIVATE ${output})
    # GCC takes a class of one source whose member has a type of another's anonymous namespace
    # for a class in a header that several sources could include; in a batch it is no such class.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      set_source_files_properties(${output} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
    endif()
  endforeach()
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
