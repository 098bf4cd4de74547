; The Windows installer: per user, without an administrator (into the user's own programs
; folder), a Start-menu entry with the icon and the Czech name, an uninstaller in the user's
; Apps list; /S installs and uninstalls silently, for a whole classroom.
;   makensis -DVERSION=<x.y.z> -DSTAGE=<installed folder> -DICON=<.ico> -DFILES=<file list .nsh>
;            -DOUTFILE=<setup.exe> installer.nsi
; FILES (written by scripts/windows.sh) removes, on uninstall, exactly the files and folders
; that were installed, so nothing else in the folder is touched: the learner's kept code
; lives elsewhere (%APPDATA%) and stays.
; A 64-bit installer for a 64-bit program: it runs where the program runs.
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define APP_NAME "Kreslení grafů"
!define APP_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\KresleniGrafu"
!define UNINSTALLER "Odinstalovat.exe"

Name "${APP_NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${APP_NAME}"
InstallDirRegKey HKCU "${APP_KEY}" "InstallLocation"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1029 "ProductName" "${APP_NAME}"
VIAddVersionKey /LANG=1029 "FileDescription" "Instalace programu ${APP_NAME}"
VIAddVersionKey /LANG=1029 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1029 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1029 "LegalCopyright" "${APP_NAME}"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\kresleni-grafu.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Czech"

Section "Install"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*.*"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  ; The shortcut starts the program in its own folder, where its lesson texts are.
  SetOutPath "$INSTDIR"
  CreateShortCut "$SMPROGRAMS\${APP_NAME}.lnk" "$INSTDIR\kresleni-grafu.exe" "" \
    "$INSTDIR\kresleni-grafu.exe" 0
  WriteRegStr HKCU "${APP_KEY}" "DisplayName" "${APP_NAME}"
  WriteRegStr HKCU "${APP_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${APP_KEY}" "Publisher" "${APP_NAME}"
  WriteRegStr HKCU "${APP_KEY}" "DisplayIcon" "$INSTDIR\kresleni-grafu.exe"
  WriteRegStr HKCU "${APP_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${APP_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${APP_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${APP_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${APP_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  !include "${FILES}"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${APP_NAME}.lnk"
  DeleteRegKey HKCU "${APP_KEY}"
SectionEnd
