# The fuzz build: clang, for libFuzzer. Clang takes no -fexec-charset, so it compiles
# a copy of the sources converted to GB18030, whose literals it keeps byte for byte:
# the same code page 936 bytes that GCC makes of the UTF-8 sources. Without that,
# every Chinese keyword would be UTF-8 and no 936 input would ever match one.
set(layer_source_root ${CMAKE_BINARY_DIR}/gb18030)
set(fuzz_folders json script engine hotkeys storage platform app tests/fuzz tests/json tests/engine testkit)
execute_process(
  COMMAND bash ${CMAKE_SOURCE_DIR}/tools/gb18030_tree.sh ${CMAKE_SOURCE_DIR} ${layer_source_root} ${fuzz_folders}
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the GB18030 copy of the sources failed")
endif()
# An edited source configures again, which copies it again.
foreach(folder IN LISTS fuzz_folders)
  file(GLOB_RECURSE copied CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${copied})
endforeach()

add_compile_options(-Wno-invalid-source-encoding -fsanitize=fuzzer-no-link,address,undefined
                    -fno-omit-frame-pointer -fno-sanitize-recover=all)
add_link_options(-fsanitize=address,undefined)
