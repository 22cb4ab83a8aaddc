# SPDX-License-Identifier: MIT
# tarvel_add_windows_resources(TARGET DESCRIPTION): the version information and the application
# manifest of a Windows program, from the project's one version.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE TARVEL_COPYRIGHT_LINE REGEX "^Copyright" LIMIT_COUNT 1)

function(tarvel_add_windows_resources target description)
    set(program_name ${target})
    set(program_description ${description})
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources)
    set(program_manifest ${dir}/${target}.exe.manifest)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.manifest.in ${program_manifest}
        @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${dir}/${target}.rc @ONLY)
    target_sources(${target} PRIVATE ${dir}/${target}.rc)
    set_property(SOURCE ${dir}/${target}.rc APPEND PROPERTY OBJECT_DEPENDS ${program_manifest})
endfunction()
