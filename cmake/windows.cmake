# The Win32 program and its two test tiers (Wine runs them on Linux).
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00)
add_link_options(-static -static-libgcc -static-libstdc++)
# GCC 12's libstdc++ trips a false -Wrestrict in `"literal" + std::string` at -O3
# (a known compiler fault), which -Werror would turn into a failed build.
add_compile_options(-Wno-restrict)

add_library(winlayer STATIC ${win_sources})
target_link_libraries(winlayer PUBLIC core comctl32 gdi32 user32 kernel32 comdlg32 shlwapi ole32 oleaut32 uuid winmm imm32)

add_executable(keyreplay WIN32 app/main_win.cpp app/app.rc)
target_link_libraries(keyreplay PRIVATE winlayer)
target_link_options(keyreplay PRIVATE -municode)

# GoogleTest from Debian's sources, built with the mingw compiler.
set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(t gtest gtest_main gmock gmock_main)
  target_compile_options(${t} PRIVATE -w)
endforeach()

add_executable(win_tests ${win_tests} ${test_support_core} ${test_support_win} app/app.rc)
target_link_libraries(win_tests PRIVATE winlayer gtest_main gmock)

file(GLOB journey_sources CONFIGURE_DEPENDS tests/journeys/*.cpp)
if(journey_sources)
  add_executable(journeys ${journey_sources} ${test_support_core} ${test_support_win})
  target_link_libraries(journeys PRIVATE winlayer gtest_main gmock)
endif()

# Benchmark programs for Wine (bench/*_win.cpp): they print figures and assert nothing.
file(GLOB win_benchmarks CONFIGURE_DEPENDS bench/*_win.cpp)
foreach(src IN LISTS win_benchmarks)
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE winlayer)
endforeach()
