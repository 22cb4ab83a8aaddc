# SPDX-License-Identifier: MIT
# Runs `cmake --install` into PREFIX and checks the programs, the desktop entry, the icon theme, the
# ratings file type, the metainfo, the manual pages and the documents a distribution wants.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

foreach(program tarvel tarvel-estimate)
    if(NOT EXISTS ${PREFIX}/bin/${program} OR IS_DIRECTORY ${PREFIX}/bin/${program})
        message(FATAL_ERROR "bin/${program} was not installed")
    endif()
endforeach()

set(desktop ${PREFIX}/share/applications/${APP_ID}.desktop)
execute_process(COMMAND desktop-file-validate ${desktop} RESULT_VARIABLE status
    OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT status EQUAL 0 OR NOT report STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${status} ${report}")
endif()
file(STRINGS ${desktop} entry ENCODING UTF-8)
foreach(line "Name=Tarvel" "Name[ru]=Тарвель" "Exec=tarvel %f" "Icon=${APP_ID}" "Categories=Education;"
        "MimeType=application/x-tarvel-ratings;")
    if(NOT line IN_LIST entry)
        message(FATAL_ERROR "${APP_ID}.desktop lacks ${line}")
    endif()
endforeach()

foreach(file share/metainfo/${APP_ID}.metainfo.xml share/man/man1/tarvel.1.gz
        share/man/man1/tarvel-estimate.1.gz share/doc/tarvel/copyright share/doc/tarvel/changelog.gz)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "${file} was not installed")
    endif()
endforeach()

# The metainfo, generated at configure time, names this version and launches the desktop entry.
file(READ ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml metainfo)
foreach(part "<id>${APP_ID}</id>" "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
        "<release version=\"${VERSION}\" date=\"[0-9]+-[0-9]+-[0-9]+\"/>"
        "<summary xml:lang=\"ru\">")
    if(NOT metainfo MATCHES "${part}")
        message(FATAL_ERROR "the metainfo lacks ${part}")
    endif()
endforeach()

file(READ ${PREFIX}/share/icons/hicolor/scalable/apps/${APP_ID}.svg svg)
if(NOT svg MATCHES "<svg")
    message(FATAL_ERROR "the scalable icon is not an SVG")
endif()
# A PNG's width and height are the big-endian words at bytes 16 and 20.
foreach(size IN LISTS ICON_SIZES)
    set(png ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    if(NOT EXISTS ${png})
        message(FATAL_ERROR "the ${size}x${size} icon was not installed")
    endif()
    file(READ ${png} header LIMIT 24 HEX)
    string(SUBSTRING "${header}" 0 16 signature)
    string(SUBSTRING "${header}" 32 8 width)
    string(SUBSTRING "${header}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "${png} is not a ${size}x${size} PNG (${signature} ${width}x${height})")
    endif()
endforeach()

# The ratings file type: a database built from the prefix alone must know a .tarvel file by name.
set(mime ${PREFIX}/share/mime)
execute_process(COMMAND update-mime-database ${mime} RESULT_VARIABLE status
    OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT status EQUAL 0 OR report MATCHES "[Ee]rror|[Ww]arning")
    message(FATAL_ERROR "update-mime-database: ${status} ${report}")
endif()
if(NOT EXISTS ${mime}/application/x-tarvel-ratings.xml)
    message(FATAL_ERROR "share/mime/packages declares no application/x-tarvel-ratings")
endif()
set(sample ${PREFIX}/sample.tarvel)
file(WRITE ${sample} "3|2|1|0|0|0|0|0|0|0|0|0|0|0|0\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${PREFIX}/share
        XDG_DATA_HOME=${PREFIX}/no-user-data ${MIME_TYPE_OF} ${sample}
    RESULT_VARIABLE status OUTPUT_VARIABLE type OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0 OR NOT type STREQUAL "application/x-tarvel-ratings")
    message(FATAL_ERROR "sample.tarvel is of type \"${type}\" (${status})")
endif()
