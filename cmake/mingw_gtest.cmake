# GoogleTest for the mingw builds. Debian ships it as sources only, so the first
# configure builds them with this build's toolchain and installs them into the build
# folder, where find_package then finds them like any installed package.
set(mingw_gtest_prefix ${CMAKE_BINARY_DIR}/_deps/googletest)
find_package(GTest CONFIG QUIET PATHS ${mingw_gtest_prefix} NO_DEFAULT_PATH)
if(NOT GTest_FOUND)
  message(STATUS "Building GoogleTest from /usr/src/googletest for ${CMAKE_SYSTEM_PROCESSOR}")
  set(build ${mingw_gtest_prefix}-build)
  file(MAKE_DIRECTORY ${build})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S /usr/src/googletest -B ${build} -G ${CMAKE_GENERATOR}
            -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE} -DCMAKE_BUILD_TYPE=Release
            -DCMAKE_INSTALL_PREFIX=${mingw_gtest_prefix} -Dgtest_force_shared_crt=OFF -DCMAKE_CXX_FLAGS=-w
    OUTPUT_FILE ${build}.log ERROR_FILE ${build}.log RESULT_VARIABLE failed)
  if(NOT failed)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} --target install
                    OUTPUT_FILE ${build}.log ERROR_FILE ${build}.log RESULT_VARIABLE failed)
  endif()
  if(failed)
    message(FATAL_ERROR "GoogleTest did not build for mingw; see ${build}.log")
  endif()
  find_package(GTest CONFIG REQUIRED PATHS ${mingw_gtest_prefix} NO_DEFAULT_PATH)
endif()
