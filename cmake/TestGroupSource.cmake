# cmake -DMANIFEST=FILE -DOUTPUT=FILE -DSOURCE_DIR=DIR -P TestGroupSource.cmake: writes the source
# of a group of tests (quill_add_test_group in tests/CMakeLists.txt). MANIFEST has a line
# "NAME PATH" per test source (the path may hold spaces, the name not). The sources are included
# by their paths relative to SOURCE_DIR, a folder the group searches for includes: the group's
# source names no folder, so that clones in other folders compile it alike (a shared compiler
# cache serves them).
#
# Each test source is included in a namespace of its own, so that file-local helpers of the same
# name in two tests (every test has its `namespace { ... }`, many a `sampleSheet()`) stay apart.
# The headers those sources include are included first, at file scope, where they belong: when
# the test source includes them again inside its namespace, their guards make that a no-op.
# A test source must therefore not specialise a template of another namespace at file scope
# (Q_DECLARE_METATYPE, which Qt 6 does not need for test data, is one), nor include a header
# conditionally.
file(STRINGS "${MANIFEST}" entries)
set(names)
set(paths)
foreach(entry ${entries})
  string(FIND "${entry}" " " at)
  string(SUBSTRING "${entry}" 0 ${at} name)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${entry}" ${at} -1 path)
  list(APPEND names "${name}")
  list(APPEND paths "${path}")
endforeach()

set(headers)
foreach(path ${paths})
  file(STRINGS "${path}" misplaced REGEX "^[ \t]*(Q_DECLARE_METATYPE|QT_BEGIN_NAMESPACE|template[ \t]*<>)")
  if(misplaced)
    list(GET misplaced 0 misplaced)
    message(FATAL_ERROR "${path}: \"${misplaced}\" cannot stand in a test of a group, which is "
      "compiled inside a namespace of its own: Qt 6 needs no Q_DECLARE_METATYPE for test data; "
      "put a specialisation in a header the test includes.")
  endif()
  file(STRINGS "${path}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${lines})
    string(REGEX MATCH "[<\"][^>\"]*[>\"]" header "${line}")
    # The meta-object code belongs with its class, inside the test's namespace.
    if(NOT header MATCHES "\\.moc\"$")
      list(APPEND headers "${header}")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES headers)

get_filename_component(manifest_name "${MANIFEST}" NAME)
set(text "// Made by the build (cmake/TestGroupSource.cmake) from ${manifest_name}.\n")
foreach(header ${headers})
  string(APPEND text "#include ${header}\n")
endforeach()
string(APPEND text "#include \"TestGroup.h\"\n")
foreach(name path IN ZIP_LISTS names paths)
  file(RELATIVE_PATH path "${SOURCE_DIR}" "${path}")
  string(APPEND text "\n#define QUILL_TEST_NAME \"${name}\"\nnamespace quill_test_${name} {\n"
                     "#include \"${path}\"\n} // namespace quill_test_${name}\n#undef QUILL_TEST_NAME\n")
endforeach()
file(WRITE "${OUTPUT}.new" "${text}")
# Rewritten only when it changed: the group is compiled again when one of its sources changes
# anyway (they are its includes), and not for a change of the manifest's time alone.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
