# SPDX-License-Identifier: MIT
# Each program carries Debian's hardening: read-only relocations bound at load time, position
# independence and the stack protector. (_FORTIFY_SOURCE leaves a mark only where it replaces a
# library call by a checked one; neither program has such a call left to check at run time.)
cmake_minimum_required(VERSION 3.25)
foreach(program IN LISTS PROGRAMS)
    execute_process(COMMAND readelf --wide --program-headers --dynamic --dyn-syms ${program}
        OUTPUT_VARIABLE elf COMMAND_ERROR_IS_FATAL ANY)
    foreach(mark "GNU_RELRO" "FLAGS_1[^\n]*NOW" "FLAGS_1[^\n]*PIE" "__stack_chk_fail")
        if(NOT elf MATCHES "${mark}")
            message(FATAL_ERROR "${program} lacks ${mark}")
        endif()
    endforeach()
endforeach()
