# SPDX-License-Identifier: MIT
# Makes the Debian package from the build tree into an empty PACKAGE_DIR, for the tests that read it.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PACKAGE_DIR})
execute_process(COMMAND ${CPACK} --config ${CONFIG} -B ${PACKAGE_DIR} COMMAND_ERROR_IS_FATAL ANY)
