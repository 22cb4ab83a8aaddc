# tarvel_add_test(NAME target [LABELS ...] [ARGS ...])
# Registers a test executable with CTest, on the offscreen platform and a UTF-8 locale, so widget tests
# need no display and Cyrillic texts are read the same on every machine.
function(tarvel_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 TEST "" "TARGET" "LABELS;ARGS")
    if(NOT TEST_TARGET)
        set(TEST_TARGET ${name})
    endif()
    add_test(NAME ${name} COMMAND ${TEST_TARGET} ${TEST_ARGS})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANG=C.UTF-8"
        LABELS "${TEST_LABELS}")
endfunction()
