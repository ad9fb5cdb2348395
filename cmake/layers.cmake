# One static library per layer. A layer finds only its own headers and those of the
# layers it links: each folder is on the include path through a link of its own in
# the build folder (build/<preset>/include/<folder>/<folder> -> <source>/<folder>),
# never the repository root, so `#include "engine/x.h"` in script/ is not found; an
# include by a path with ".." stops the build (cmake/check_includes.cmake).
# Portable layers also find, before the compiler's own, a stub for each Windows
# header that stops the build.

set(layer_include_root ${CMAKE_BINARY_DIR}/include)
# Where the layers' folders are read from: the sources, or their GB18030 copy (FUZZ).
if(NOT layer_source_root)
  set(layer_source_root ${CMAKE_SOURCE_DIR})
endif()
set(windows_header_stubs ${CMAKE_BINARY_DIR}/windows-header-stubs)
file(MAKE_DIRECTORY ${windows_header_stubs})
# Not process.h: the C++ library's threads include it on mingw.
foreach(header windows.h windef.h winbase.h winuser.h wingdi.h winnt.h winnls.h winreg.h
               winerror.h basetsd.h commctrl.h commdlg.h shellapi.h shlobj.h shlwapi.h
               objbase.h ole2.h mmsystem.h imm.h tchar.h io.h direct.h intrin.h)
  file(WRITE ${windows_header_stubs}/${header}
       "#error \"${header} in a portable layer: the Win32 code belongs in platform/win32/ or app/\"\n")
endforeach()

# layer_headers(TARGET FOLDER): TARGET and whatever links it include FOLDER's headers
# as "FOLDER/x.h".
function(layer_headers target folder)
  set(root ${layer_include_root}/${folder})
  if(NOT IS_SYMLINK ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${layer_source_root}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# check_includes(TARGET FOLDER): building TARGET first checks FOLDER's files for an
# include by a path with "..".
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/includes-checked)
function(check_includes target folder)
  set(folder_path ${layer_source_root}/${folder})
  file(GLOB checked CONFIGURE_DEPENDS ${folder_path}/*.h ${folder_path}/*.cpp)
  set(stamp ${CMAKE_BINARY_DIR}/includes-checked/${target})
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder_path} -DSTAMP=${stamp} -P ${CMAKE_SOURCE_DIR}/cmake/check_includes.cmake
    DEPENDS ${checked} ${CMAKE_SOURCE_DIR}/cmake/check_includes.cmake VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()

# add_layer(NAME FOLDER [PORTABLE] [DEPENDS layer...] [EXCLUDE regex]): the library of
# FOLDER/*.cpp (not its subfolders); *_win.cpp only in Windows builds.
function(add_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "PORTABLE" "EXCLUDE" "DEPENDS")
  file(GLOB sources CONFIGURE_DEPENDS ${layer_source_root}/${folder}/*.cpp)
  if(NOT WIN32)
    list(FILTER sources EXCLUDE REGEX "_win\\.cpp$")
  endif()
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
  endif()
  add_library(${name} STATIC ${sources})
  layer_headers(${name} ${folder})
  check_includes(${name} ${folder})
  target_link_libraries(${name} PUBLIC ${arg_DEPENDS})
  if(arg_PORTABLE)
    target_include_directories(${name} BEFORE PRIVATE ${windows_header_stubs})
  endif()
endfunction()
