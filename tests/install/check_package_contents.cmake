# SPDX-License-Identifier: MIT
# The Debian package holds what the desktop and the manual need under /usr, with its version and
# the dependencies the programs need at run time.
cmake_minimum_required(VERSION 3.25)
file(GLOB package ${PACKAGE_DIR}/*.deb)
execute_process(COMMAND dpkg-deb --contents ${package} OUTPUT_VARIABLE contents
    COMMAND_ERROR_IS_FATAL ANY)
foreach(file usr/bin/tarvel usr/bin/tarvel-estimate
        usr/share/applications/${APP_ID}.desktop usr/share/metainfo/${APP_ID}.metainfo.xml
        usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
        usr/share/man/man1/tarvel.1.gz usr/share/man/man1/tarvel-estimate.1.gz
        usr/share/doc/tarvel/copyright usr/share/doc/tarvel/changelog.gz)
    if(NOT contents MATCHES " \\./${file}\n")
        message(FATAL_ERROR "the package lacks /${file}:\n${contents}")
    endif()
endforeach()

execute_process(COMMAND dpkg-deb --field ${package} Version Depends OUTPUT_VARIABLE fields
    COMMAND_ERROR_IS_FATAL ANY)
message("${fields}")
if(NOT fields MATCHES "Version: ${VERSION}\n")
    message(FATAL_ERROR "the package's version is not ${VERSION}")
endif()
# The libraries from dpkg-shlibdeps. The window icon is drawn at build time, so the SVG engine is
# needed to build, not to run.
foreach(dependency libqt6widgets6 libqt6gui6 libstdc\\+\\+6)
    if(NOT fields MATCHES "Depends: (.*, )?${dependency}[ ,\n]")
        message(FATAL_ERROR "the package does not depend on ${dependency}")
    endif()
endforeach()
if(fields MATCHES "libqt6svg6")
    message(FATAL_ERROR "the package depends on the SVG engine, which no program uses")
endif()
