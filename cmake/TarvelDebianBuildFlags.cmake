# SPDX-License-Identifier: MIT
# Debian's hardening, as dpkg-buildflags gives it with every hardening feature on: stack protector,
# _FORTIFY_SOURCE, format checks, read-only relocations bound at load time (-z relro -z now).
# Optimisation and debug information stay those of the build type, so only -g and -O2 are dropped.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
    message(FATAL_ERROR "TARVEL_DEBIAN_BUILD_FLAGS needs dpkg-buildflags (package dpkg-dev); "
                        "configure with -DTARVEL_DEBIAN_BUILD_FLAGS=OFF to build without it")
endif()

foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                "DEB_${kind}_MAINT_STRIP=-g -O2" ${DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(TARVEL_DEBIAN_${kind} ${flags})
endforeach()
message(STATUS "Debian build flags: ${TARVEL_DEBIAN_CPPFLAGS} ${TARVEL_DEBIAN_CXXFLAGS} ${TARVEL_DEBIAN_LDFLAGS}")
add_compile_options(${TARVEL_DEBIAN_CPPFLAGS} ${TARVEL_DEBIAN_CXXFLAGS})
add_link_options(${TARVEL_DEBIAN_LDFLAGS})
