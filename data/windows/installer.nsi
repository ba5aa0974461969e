; Quotra's installer for 64-bit Windows, made by scripts/build-windows.sh with
; makensis -DVERSION=... -DSTAGE=<folder with quotra.exe> -DICON=... -DOUTFILE=...
; It installs for every user of the machine into Program Files, adds a
; Start-menu shortcut and registers its uninstaller with the installed
; programs; the uninstaller removes all of it. /S installs and uninstalls
; without asking. Neither changes anything while Quotra runs: the program
; holds the named mutex "QuotraRunning" as long as it lives. Asked, they ask
; the user to close it; silent, they end with exit code 2.

Unicode true
!include LogicLib.nsh
Target amd64-unicode
SetCompressor /SOLID lzma

!define NAME "Quotra"
!define PUBLISHER "The Quotra developers"
!define UNINSTALLKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quotra"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${NAME}"
RequestExecutionLevel admin
Icon "${ICON}"
UninstallIcon "${ICON}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${NAME} ${VERSION} setup"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}, MIT License"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; Waits while Quotra runs: asks the user to close it (Retry, or Cancel to
; leave everything as it is); silent, gives up at once with exit code 2.
!macro REFUSEWHILERUNNING
  ${Do}
    ; SYNCHRONIZE access is enough to see that the mutex exists.
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "QuotraRunning") p .r0'
    ${If} $0 P= 0
      ${Break}
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p r0)'
    ${If} ${Silent}
      SetErrorLevel 2
      Quit
    ${EndIf}
    ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Quotra is running. Close it, then choose Retry." IDRETRY`
      SetErrorLevel 2
      Quit
    ${EndIf}
  ${Loop}
!macroend

Function .onInit
  SetShellVarContext all
  SetRegView 64
  !insertmacro REFUSEWHILERUNNING
FunctionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
  !insertmacro REFUSEWHILERUNNING
FunctionEnd

Section "Quotra"
  SetOutPath "$INSTDIR"
  File "${STAGE}\quotra.exe"
  File "${STAGE}\LICENSE.txt"
  File "${STAGE}\README.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\quotra.exe"
  WriteRegStr HKLM "${UNINSTALLKEY}" "DisplayName" "${NAME}"
  WriteRegStr HKLM "${UNINSTALLKEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALLKEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALLKEY}" "DisplayIcon" "$INSTDIR\quotra.exe,0"
  WriteRegStr HKLM "${UNINSTALLKEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALLKEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALLKEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALLKEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALLKEY}" "NoRepair" 1
  ; In KiB, as the installed programs' list shows it.
  SectionGetSize 0 $0
  WriteRegDWORD HKLM "${UNINSTALLKEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  ; The program first: if it cannot go (started since, or held by another
  ; program), nothing else goes either, and the removal is not reported done.
  ClearErrors
  Delete "$INSTDIR\quotra.exe"
  ${If} ${Errors}
    SetErrorLevel 2
    MessageBox MB_OK|MB_ICONSTOP "Quotra could not be removed: $INSTDIR\quotra.exe is in use. Close Quotra and uninstall again." /SD IDOK
    Abort
  ${EndIf}
  Delete "$SMPROGRAMS\${NAME}.lnk"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALLKEY}"
SectionEnd
