; The lab7 installer for Windows, made with NSIS (makensis, Debian package
; nsis) by scripts/windows.sh:
;   makensis -DEXE=path\to\lab7.exe -DNOTICES=folder -DICON=lab7.ico -DVERSION=1.0.0
;            -DOUTFILE=lab7-setup.exe lab7.nsi
; Installs for every user of the machine under Program Files, with a
; Start-menu entry and an entry in the system's list of programs; "/S"
; installs and uninstalls without a question, for a whole classroom.

; A 64-bit installer for the 64-bit program.
Target amd64-unicode
!include "MUI2.nsh"

!define APP "lab7"
!define TITLE "Лабораторные работы, 7 класс"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"

Name "${TITLE}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${APP}"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
ShowInstDetails nevershow
ShowUninstDetails nevershow

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductName" "${TITLE}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileDescription" "${TITLE}: установка"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "LegalCopyright" "lab7 developers"

Function .onInit
  ; A 64-bit program: its files and registry entries in the 64-bit views.
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "lab7"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "/oname=lab7.exe" "${EXE}"
  ; The program's licence and the built-in fonts' notice and licence.
  File "${NOTICES}\LICENSE.txt"
  File "${NOTICES}\fonts-copyright.txt"
  File "${NOTICES}\OFL-1.1.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\${TITLE}.lnk" "$INSTDIR\lab7.exe" "" "$INSTDIR\lab7.exe" 0
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${TITLE}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "lab7 developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\lab7.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\${TITLE}.lnk"
  Delete "$INSTDIR\lab7.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\fonts-copyright.txt"
  Delete "$INSTDIR\OFL-1.1.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
