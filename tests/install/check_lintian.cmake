# SPDX-License-Identifier: MIT
# Runs lintian on the one package in PACKAGE_DIR; any error or warning fails. Information tags are
# shown, so a run's log tells them.
cmake_minimum_required(VERSION 3.25)
file(GLOB packages ${PACKAGE_DIR}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package in ${PACKAGE_DIR}, found: ${packages}")
endif()
execute_process(COMMAND lintian --display-info --fail-on error,warning ${packages}
    RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
message("lintian ${packages}:\n${report}")
if(NOT status EQUAL 0 OR report MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "lintian found errors or warnings (status ${status})")
endif()
