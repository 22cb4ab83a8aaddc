; SPDX-License-Identifier: MIT
; The installer of Тарвель for Windows: the files of the portable zip (STAGE) into the user's own
; program folder, without administrator rights; a Start-menu entry; .tarvel files opening in
; tarvel.exe with its icon; an uninstaller that Windows' settings list, which removes what the
; installer wrote and nothing else. /S installs and uninstalls silently.
; makensis -INPUTCHARSET UTF8 -DVERSION= -DSTAGE= -DOUTFILE= -DICON= -DBITMAP= -DINSTALLED=
; BITMAP is the picture of the finish pages; INSTALLED, written from STAGE by
; installed_files.cmake, holds the macro RemoveInstalledFiles.
; A 64-bit installer for 64-bit programs: it runs where they run, wine64 included.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define PRODUCT "Тарвель"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarvel"
!define FILE_TYPE "Tarvel.Ratings"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Tarvel"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Tarvel"
VIAddVersionKey /LANG=0 "FileDescription" "Tarvel ${VERSION} installer"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "The Tarvel developers, MIT licence"
BrandingText "${PRODUCT} ${VERSION}"

!include "FileFunc.nsh"
!include "MUI2.nsh"
!include "${INSTALLED}"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${BITMAP}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${BITMAP}"
; The MIT licence asks nothing of the person who installs: the page shows it and goes on.
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(LicenceNeedsNoConsent)"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW PlainCaption
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW PlainCaption
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_PAGE_CUSTOMFUNCTION_SHOW PlainCaption
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\tarvel.exe"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW PlainCaption
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.PlainCaption
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.PlainCaption
!insertmacro MUI_UNPAGE_INSTFILES
; Also the end of the uninstallation, which would keep the title its last page gave it.
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.PlainCaption
!insertmacro MUI_UNPAGE_FINISH
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "English"

LangString FileTypeName ${LANG_RUSSIAN} "Оценки Тарвеля"
LangString FileTypeName ${LANG_ENGLISH} "Tarvel ratings"
LangString LicenceNeedsNoConsent ${LANG_RUSSIAN} "Тарвель распространяется по лицензии MIT: принимать ее для установки не нужно."
LangString LicenceNeedsNoConsent ${LANG_ENGLISH} "Tarvel is under the MIT licence: there is nothing to accept to install it."

Function .onInit
    !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

; Modern UI blanks each page's part of the window's title with a space, which would end the title
; "Установка Тарвель 1.0.0 "; each page gives the title back without it.
Function PlainCaption
    SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:$(^SetupCaption)"
FunctionEnd

Function un.PlainCaption
    SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:$(^UninstallCaption)"
FunctionEnd

; A chosen folder that already holds something other than this program is not made the program's:
; the program gets a folder of its own in it, as browsing to a folder on the directory page gives.
; The folder of the installed program is its own, so that an update goes over it, and so is a
; folder named for the program, such as the one proposed, whatever a user saved in it.
Function ChooseOwnFolder
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    StrCmp $0 $INSTDIR done
    ${GetFileName} $INSTDIR $0
    StrCmp $0 "Tarvel" done
    FindFirst $0 $1 "$INSTDIR\*"
    next:
        StrCmp $1 "" close
        StrCmp $1 "." skip
        StrCmp $1 ".." skip
        StrCpy $INSTDIR "$INSTDIR\Tarvel"
        Goto close
    skip:
        FindNext $0 $1
        Goto next
    close:
    FindClose $0
    done:
FunctionEnd

Section "" Program
    Call ChooseOwnFolder
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\tarvel.exe"

    ; The file type of the user alone, under HKCU\Software\Classes.
    WriteRegStr HKCU "Software\Classes\.tarvel" "" "${FILE_TYPE}"
    WriteRegStr HKCU "Software\Classes\${FILE_TYPE}" "" "$(FileTypeName)"
    WriteRegStr HKCU "Software\Classes\${FILE_TYPE}\DefaultIcon" "" "$INSTDIR\tarvel.exe,0"
    WriteRegStr HKCU "Software\Classes\${FILE_TYPE}\shell\open\command" "" '"$INSTDIR\tarvel.exe" "%1"'
    ; SHCNE_ASSOCCHANGED: Explorer shows the new icon and opener at once.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tarvel.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Tarvel developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    ; In KiB: the program's files and the uninstaller.
    SectionGetSize ${Program} $0
    FileOpen $1 "$INSTDIR\uninstall.exe" r
    FileSeek $1 0 END $2
    FileClose $1
    IntOp $2 $2 / 1024
    IntOp $0 $0 + $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
    !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    ; The file type goes only while it is still Тарвель's.
    ReadRegStr $0 HKCU "Software\Classes\.tarvel" ""
    StrCmp $0 "${FILE_TYPE}" 0 +2
        DeleteRegKey HKCU "Software\Classes\.tarvel"
    DeleteRegKey HKCU "Software\Classes\${FILE_TYPE}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ; What the user keeps in the folder stays, and with it the folder.
    !insertmacro RemoveInstalledFiles
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
SectionEnd
