# The public include path of a library of src/: a folder of the build tree that holds
# only that library's folder of src/ (or only the headers named), as symbolic links, so
# that `#include "<folder>/<header>.h"` is found only by the targets that link it.
#
#   ladomira_public_headers(model model)                     every header of src/model
#   ladomira_public_headers(aerfile files HEADERS aer_file.h) only src/files/aer_file.h

# A symbolic link at `link` to `target`, made anew when it points elsewhere.
function(ladomira_link target link)
  if(IS_SYMLINK ${link})
    file(READ_SYMLINK ${link} current)
    if(current STREQUAL target)
      return()
    endif()
    file(REMOVE ${link})
  endif()
  file(CREATE_LINK ${target} ${link} SYMBOLIC)
endfunction()

function(ladomira_public_headers target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "HEADERS")
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  get_filename_component(source ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../src/${folder} ABSOLUTE)
  if(arg_HEADERS)
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header ${arg_HEADERS})
      ladomira_link(${source}/${header} ${root}/${folder}/${header})
    endforeach()
  else()
    file(MAKE_DIRECTORY ${root})
    ladomira_link(${source} ${root}/${folder})
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
