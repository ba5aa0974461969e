# The Windows build's two hand-outs, made of the folder the install rules
# fill: quotra.exe (stripped), LICENSE.txt, and README.txt with Windows' line
# ends.
#   cpack -B DIR                          DIR/quotra-<version>-windows-x64.zip,
#                                         the folder packed (CPack's ZIP)
#   cmake --build BUILD --target installer
#                                         QUOTRA_PACKAGE_DIR/quotra-<version>-setup.exe,
#                                         installer.nsi.in through NSIS
set(QUOTRA_PACKAGE_DIR ${PROJECT_BINARY_DIR} CACHE PATH "Where the Windows installer is written")

configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt ${PROJECT_BINARY_DIR}/data/windows/README.txt
               @ONLY NEWLINE_STYLE CRLF)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${PROJECT_BINARY_DIR}/data/windows/README.txt DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME quotra)
set(CPACK_PACKAGE_VENDOR "${QUOTRA_PUBLISHER}")
set(CPACK_PACKAGE_FILE_NAME quotra-${PROJECT_VERSION}-windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON) # the zip holds the folder, not loose files
set(CPACK_STRIP_FILES ON)
include(CPack)

# The installer takes its files from a folder of its own, filled by the same
# install rules, stripped.
set(QUOTRA_WINDOWS_STAGE ${PROJECT_BINARY_DIR}/installer-files)
# In English and every language of the catalogues; Windows' display language
# chooses among them.
include(${CMAKE_CURRENT_LIST_DIR}/installerlanguages.cmake)
quotra_installerlanguages(${PROJECT_BINARY_DIR}/data/windows/languages.nsh
  "Quotra is running. Close it, then choose Retry."
  "Quotra could not be removed: %1 is in use. Close Quotra and uninstall again.")
configure_file(${CMAKE_CURRENT_LIST_DIR}/installer.nsi.in ${PROJECT_BINARY_DIR}/data/windows/installer.nsi @ONLY)
find_program(QUOTRA_MAKENSIS makensis REQUIRED) # Debian package nsis
add_custom_target(installer
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${QUOTRA_WINDOWS_STAGE}
  COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${QUOTRA_WINDOWS_STAGE} --strip
  COMMAND ${QUOTRA_MAKENSIS} -V2 -INPUTCHARSET UTF8 ${PROJECT_BINARY_DIR}/data/windows/installer.nsi
  DEPENDS quotra
  COMMENT "Writing the installer, quotra-${PROJECT_VERSION}-setup.exe")
