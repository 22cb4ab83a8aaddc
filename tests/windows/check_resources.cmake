# SPDX-License-Identifier: MIT
# cmake -DWINDRES= -DPROGRAM= -DVERSION= [-DICON=ON] -P check_resources.cmake
# A Windows program carries the project's version, its manifest (per-monitor DPI awareness,
# version 2, and UTF-8 as the active code page) and, for the window's program, its icon.
execute_process(COMMAND ${WINDRES} -i ${PROGRAM} -O rc OUTPUT_VARIABLE resources
    COMMAND_ERROR_IS_FATAL ANY)
set(wanted
    "VALUE \"FileVersion\", \"${VERSION}\""
    "VALUE \"ProductVersion\", \"${VERSION}\""
    "1 24 /\\* RT_MANIFEST \\*/"
    "PerMonitorV2</dpiAwareness>"
    "UTF-8</activeCodePage>"
    "level=\"\"asInvoker\"\"")
if(ICON)
    list(APPEND wanted "RT_GROUP_ICON")
endif()
foreach(pattern IN LISTS wanted)
    if(NOT resources MATCHES "${pattern}")
        message(FATAL_ERROR "${PROGRAM} lacks ${pattern}")
    endif()
endforeach()
