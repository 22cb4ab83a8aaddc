# SPDX-License-Identifier: MIT
# Programs of a Windows build run here under wine, during the build and in the tests, through
# wine-run in the build directory: a wine prefix of the build's own, made on first use; the MinGW
# runtime and Qt's DLLs on wine's path; wine's own messages off standard error, which the tests
# read; Mono and Gecko not offered for installation.
include(${CMAKE_CURRENT_LIST_DIR}/TarvelMingwRuntime.cmake)

find_program(TARVEL_WINE wine REQUIRED)
set(wine_path)
foreach(dir IN LISTS TARVEL_MINGW_RUNTIME_DLLS CMAKE_PREFIX_PATH)
    if(dir MATCHES "[.]dll$")
        cmake_path(GET dir PARENT_PATH dir)
        cmake_path(NORMAL_PATH dir)
    else()
        set(dir ${dir}/bin)
    endif()
    list(APPEND wine_path "Z:${dir}")
endforeach()
list(REMOVE_DUPLICATES wine_path)
list(JOIN wine_path ";" TARVEL_WINE_PATH)
set(TARVEL_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine)
# Wine shows this machine's root as drive Z:; a program path the tests start needs the drive, or
# it would be taken on the drive of the test's working directory.
set(TARVEL_WINE_DRIVE Z:)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${CMAKE_BINARY_DIR}/wine-run
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
    WORLD_EXECUTE @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
