# SPDX-License-Identifier: MIT
# tarvel_add_test(NAME name [TARGET target] [LABELS ...] [ARGS ...])
# Registers a test executable with CTest, on the offscreen platform and a UTF-8 locale, so widget tests
# need no display and Cyrillic texts are read the same on every machine. TARGET defaults to NAME,
# LABELS to the name of the folder the test stands in (core, cli, ui), so `ctest -L` finds each.
# A Windows build runs its tests under wine (CMAKE_CROSSCOMPILING_EMULATOR), as
# cmake/TarvelWineTesting.cmake sets out.
if(WIN32 AND CMAKE_CROSSCOMPILING)
    include(${CMAKE_CURRENT_LIST_DIR}/TarvelWineTesting.cmake)
endif()

function(tarvel_add_test)
    cmake_parse_arguments(PARSE_ARGV 0 TEST "" "NAME;TARGET" "LABELS;ARGS")
    if(NOT TEST_TARGET)
        set(TEST_TARGET ${TEST_NAME})
    endif()
    if(NOT TEST_LABELS)
        cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME TEST_LABELS)
    endif()
    add_test(NAME ${TEST_NAME} COMMAND ${TEST_TARGET} ${TEST_ARGS})
    set_tests_properties(${TEST_NAME} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANG=C.UTF-8;${TARVEL_WINE_TEST_ENVIRONMENT}"
        LABELS "${TEST_LABELS}")
    if(TARVEL_WINE_TEST_FIXTURE)
        set_tests_properties(${TEST_NAME} PROPERTIES FIXTURES_REQUIRED ${TARVEL_WINE_TEST_FIXTURE})
    endif()
endfunction()
