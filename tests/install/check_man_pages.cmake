# SPDX-License-Identifier: MIT
# Renders each manual page as man shows it; a warning from the formatter, or a section a manual page
# of a command needs missing, fails.
cmake_minimum_required(VERSION 3.25)
foreach(page IN LISTS PAGES)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80
                man --warnings -E UTF-8 -l ${page}
        RESULT_VARIABLE status OUTPUT_VARIABLE text ERROR_VARIABLE warnings)
    if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
        message(FATAL_ERROR "man ${page}: status ${status}\n${warnings}")
    endif()
    foreach(section NAME SYNOPSIS DESCRIPTION OPTIONS "RATING TEXT" "EXIT STATUS" FILES EXAMPLES)
        if(NOT text MATCHES "\n${section}\n")
            message(FATAL_ERROR "${page} has no section ${section}")
        endif()
    endforeach()
endforeach()
