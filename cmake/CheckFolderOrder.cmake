# The folders of a source tree in one order, lowest first: a source may include headers of its
# own folder and of folders below it, never of a folder above (which would make the two depend
# on each other). "." stands for the files at the top of the tree. An include is taken as the
# tree's when the file it names exists there (relative to the including file's folder or to the
# tree's top), so headers of other trees (the core's, Qt's) are not checked here.
#
#   quill_check_folder_order(DIR ORDER)  at configure time (fails the configure), or
#   cmake -DDIR=... -DTREE=core|app -P CheckFolderOrder.cmake   (fails the build step)
# The orders themselves are written once, below.

# The core: plain helpers at the top of the folder, then pictures, data lists, the document
# model, barcodes, the label objects, printing, the paper catalogue, the editing commands, and
# the program's session (settings, recovery, start-up) over all of them.
set(QUILL_CORE_FOLDER_ORDER . imaging datalists document barcode objects printing catalogue
    editing session)
# The editor: captions, icons and help first, the windows around the editor (about, settings,
# recent files, recovery offer), the object dialogs, data list windows, the new job dialog,
# printing, the editor itself, and main() with the program that builds it at the top.
set(QUILL_APP_FOLDER_ORDER icons common shell objects datalists catalogue print editor .)
function(quill_check_folder_order dir order)
  set(rank 0)
  foreach(folder ${order})
    set(rank_${folder} ${rank})
    math(EXPR rank "${rank} + 1")
  endforeach()
  file(GLOB_RECURSE files RELATIVE "${dir}" "${dir}/*.h" "${dir}/*.cpp")
  set(bad "")
  foreach(f ${files})
    get_filename_component(own_dir "${f}" DIRECTORY)
    if(own_dir STREQUAL "")
      set(own ".")
    else()
      string(REGEX REPLACE "/.*" "" own "${own_dir}")
    endif()
    if(NOT DEFINED rank_${own})
      list(APPEND bad "${f}: the folder ${own} has no place in the order (${order})")
      continue()
    endif()
    file(STRINGS "${dir}/${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" inc "${line}")
      # Resolved as the compiler does: beside the includer first, then from the tree's top.
      get_filename_component(beside "${dir}/${own_dir}/${inc}" ABSOLUTE)
      get_filename_component(top "${dir}/${inc}" ABSOLUTE)
      if(EXISTS "${beside}" AND NOT IS_DIRECTORY "${beside}")
        set(target "${beside}")
      elseif(EXISTS "${top}" AND NOT IS_DIRECTORY "${top}")
        set(target "${top}")
      else()
        continue()
      endif()
      file(RELATIVE_PATH rel "${dir}" "${target}")
      if(rel MATCHES "^\\.\\./")
        continue() # another tree
      endif()
      get_filename_component(target_dir "${rel}" DIRECTORY)
      if(target_dir STREQUAL "")
        set(theirs ".")
      else()
        string(REGEX REPLACE "/.*" "" theirs "${target_dir}")
      endif()
      if(NOT DEFINED rank_${theirs})
        list(APPEND bad "${f}: includes ${inc} from ${theirs}, which has no place in the order")
      elseif(rank_${theirs} GREATER rank_${own})
        list(APPEND bad "${f}: ${own} includes ${inc} from ${theirs}, a folder above it")
      endif()
    endforeach()
  endforeach()
  if(bad)
    string(REPLACE ";" "\n  " msg "${bad}")
    message(FATAL_ERROR "Folder order of ${dir} (lowest first: ${order}) broken:\n  ${msg}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DIR)
  if(TREE STREQUAL "core")
    quill_check_folder_order("${DIR}" "${QUILL_CORE_FOLDER_ORDER}")
  elseif(TREE STREQUAL "app")
    quill_check_folder_order("${DIR}" "${QUILL_APP_FOLDER_ORDER}")
  else()
    message(FATAL_ERROR "TREE must be core or app")
  endif()
endif()
