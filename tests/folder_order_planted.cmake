# The folder order check (cmake/CheckFolderOrder.cmake) on copies of the real trees: each passes
# as it is, and fails, naming the file and both folders, once an include upwards is planted.
#   cmake -DSOURCE=<repository> -DWORK=<scratch folder> -P folder_order_planted.cmake
set(check ${SOURCE}/cmake/CheckFolderOrder.cmake)
# tree | file the include is planted in | the include | what the failure must say
set(cases
  "core|datalists/CsvParser.cpp|session/QuillSettings.h|datalists/CsvParser.cpp: datalists includes session/QuillSettings.h from session, a folder above it"
  "core|document/LabelObject.h|objects/ZR_TextEdit.h|document/LabelObject.h: document includes objects/ZR_TextEdit.h from objects, a folder above it"
  "core|Result.h|imaging/AniCursor.h|Result.h: . includes imaging/AniCursor.h from imaging, a folder above it"
  "app|common/HangulFont.cpp|editor/MainWindow.h|common/HangulFont.cpp: common includes editor/MainWindow.h from editor, a folder above it"
  "app|print/PrintFrm.cpp|../EditorProgram.h|print/PrintFrm.cpp: print includes ../EditorProgram.h from ., a folder above it")
foreach(case ${cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 tree)
  list(GET parts 1 file)
  list(GET parts 2 include)
  list(GET parts 3 expected)
  set(copy ${WORK}/${tree})
  file(REMOVE_RECURSE ${copy})
  file(COPY ${SOURCE}/src/${tree}/ DESTINATION ${copy} FILES_MATCHING PATTERN "*.h" PATTERN "*.cpp")
  execute_process(COMMAND ${CMAKE_COMMAND} -DDIR=${copy} -DTREE=${tree} -P ${check}
                  RESULT_VARIABLE clean_result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT clean_result EQUAL 0)
    message(FATAL_ERROR "the unchanged ${tree} tree fails the check:\n${out}")
  endif()
  file(READ ${copy}/${file} text)
  file(WRITE ${copy}/${file} "#include \"${include}\"\n${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DDIR=${copy} -DTREE=${tree} -P ${check}
                  RESULT_VARIABLE planted_result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REGEX REPLACE "[ \n]+" " " flat "${out}")
  string(FIND "${flat}" "${expected}" at)
  if(planted_result EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "planting ${include} in ${tree}/${file}: exit ${planted_result}, wanted \"${expected}\":\n${out}")
  endif()
  message(STATUS "refused as expected: ${tree}/${file} including ${include}")
endforeach()
file(REMOVE_RECURSE ${WORK})
