# SPDX-License-Identifier: MIT
# Writes OUTPUT, the uninstaller's list of what the installer writes from STAGE: the macro
# RemoveInstalledFiles deletes each of those files, then each of their folders, deepest first,
# where nothing else is left in it. A file the user put there keeps itself and its folder.
#   cmake -DSTAGE=folder -DOUTPUT=file.nsh -P installed_files.cmake
file(GLOB_RECURSE files RELATIVE ${STAGE} ${STAGE}/*)
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${STAGE} ${STAGE}/*)
set(folders ${entries})
list(REMOVE_ITEM folders ${files})
# A folder's name begins its subfolders' names, so in descending order they come before it.
list(SORT folders ORDER DESCENDING)

set(text "!macro RemoveInstalledFiles\n")
foreach(file IN LISTS files)
    string(REPLACE "/" "\\" file "${file}")
    string(APPEND text "    Delete \"$INSTDIR\\${file}\"\n")
endforeach()
foreach(folder IN LISTS folders)
    string(REPLACE "/" "\\" folder "${folder}")
    string(APPEND text "    RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
string(APPEND text "!macroend\n")
file(WRITE ${OUTPUT} "${text}")
