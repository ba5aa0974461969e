# A Debian package from the install rules: cpack -G DEB in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quotra)
set(CPACK_PACKAGE_VENDOR "${QUOTRA_PUBLISHER}")
set(CPACK_PACKAGE_CONTACT "${QUOTRA_PUBLISHER} <${QUOTRA_CONTACT}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "solve A x + B y = C over the integers")
# CPack puts the summary in front and indents every line by one blank, so the
# text is given plain: dpkg and apt then wrap it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quotra is a small desktop program that solves one linear equation in two
unknowns over the integers, in checked 32-bit arithmetic. It shows the
solution with the smallest |x| + |y| and walks along all the others, divides
A, B and C by their common divisor, or says that there is no solution or that
the numbers are too big.")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # dependencies from the binary's real library needs
# Qt loads its window-system plugins at run time, so no library need shows them.
# On Debian the X11 plugin comes with libqt6gui6, which the binary needs anyway;
# the Wayland plugin is a package of its own. The window's fonts look as
# designed with Liberation; FreeFont draws the pictures that stand for control
# characters in an error message (Liberation has none). Noto draws the Chinese,
# Japanese and Arabic texts, and Qt's translations the fields' context menus
# and the error box's button in the program's languages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-liberation2, fonts-freefont-ttf, fonts-noto-cjk, fonts-noto-core, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/packagecheck.cmake)
include(CPack)
