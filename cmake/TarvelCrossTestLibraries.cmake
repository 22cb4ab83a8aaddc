# SPDX-License-Identifier: MIT
# The test libraries of a cross build, for the target rather than for this machine: GoogleTest
# compiled from Debian's source (libgtest-dev ships it in /usr/src/googletest; it names its
# targets GTest::gtest and GTest::gtest_main itself), and the
# header-only nlohmann JSON through a copy of its headers alone, since its package points at
# /usr/include, whose system headers must not reach a cross compiler.
set(TARVEL_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's source for a cross build")
set(INSTALL_GTEST OFF)
set(BUILD_GMOCK OFF)
add_subdirectory(${TARVEL_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

find_path(TARVEL_NLOHMANN_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
    REQUIRED)
set(nlohmann_headers ${CMAKE_BINARY_DIR}/nlohmann-json/include)
file(COPY ${TARVEL_NLOHMANN_JSON_INCLUDE}/nlohmann DESTINATION ${nlohmann_headers})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${nlohmann_headers})
