# SPDX-License-Identifier: MIT
# The tests of a Windows build under wine (cmake/TarvelWine.cmake), after the fixture wine-prefix
# has made the prefix. Wine takes no variable beginning with QT_ from the environment, but hands
# WINEQT_x to the program as QT_x; Qt Test writes to a console wine does not give it unless told
# to log to standard error. The offscreen platform on Windows takes its fonts from one folder: the
# ones the Linux tests lay out in.
set(TARVEL_WINE_TEST_ENVIRONMENT
    "WINEQT_QPA_PLATFORM=offscreen;WINEQT_FORCE_STDERR_LOGGING=1;WINEQT_QPA_FONTDIR=Z:/usr/share/fonts/truetype/dejavu")
set(TARVEL_WINE_TEST_FIXTURE wine-prefix)

add_test(NAME wine-prefix COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init)
set_tests_properties(wine-prefix PROPERTIES FIXTURES_SETUP ${TARVEL_WINE_TEST_FIXTURE})
