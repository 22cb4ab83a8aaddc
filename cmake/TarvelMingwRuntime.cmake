# SPDX-License-Identifier: MIT
# The MinGW runtime DLLs every program and Qt's own DLLs load: the C++ library, GCC's unwinder and
# the POSIX threads. They are shipped beside the programs and put on wine's path for the tests.
set(TARVEL_MINGW_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} knows no ${dll}")
    endif()
    list(APPEND TARVEL_MINGW_RUNTIME_DLLS ${path})
endforeach()
