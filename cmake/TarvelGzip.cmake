# SPDX-License-Identifier: MIT
# tarvel_gzip(INPUT OUTPUT): compresses INPUT to OUTPUT at build time the way Debian ships
# documentation, at the best compression and without a name or time stamp, so builds repeat.
find_program(GZIP_EXECUTABLE gzip REQUIRED)
function(tarvel_gzip input output)
    add_custom_command(OUTPUT ${output}
        COMMAND ${GZIP_EXECUTABLE} -9 -n -c ${input} > ${output}
        DEPENDS ${input}
        COMMENT "Compressing ${output}"
        VERBATIM)
endfunction()
