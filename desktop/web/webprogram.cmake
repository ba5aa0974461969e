# The program for the browser: the page loads quotra.js and quotra.wasm, and
# nothing else, so the design's fonts travel inside the program.

# A browser lends a page none of its fonts. The windows' fonts (Liberation,
# with the metrics of the design's fonts) are cut down to the Latin-1 letters
# and the common punctuation the windows show; any other character a user
# pastes is drawn from the DejaVu Sans that Qt carries for the browser.
find_program(QUOTRA_PYFTSUBSET pyftsubset REQUIRED) # Debian package fonttools
set(quotra_liberation /usr/share/fonts/truetype/liberation2)
set(quotra_webfonts)
foreach(font LiberationSans-Regular LiberationSans-Bold LiberationSans-BoldItalic LiberationSerif-Regular)
  if(NOT EXISTS ${quotra_liberation}/${font}.ttf)
    message(FATAL_ERROR "The web build needs ${quotra_liberation}/${font}.ttf (Debian package fonts-liberation2)")
  endif()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/webfonts/${font}.ttf)
  add_custom_command(OUTPUT ${out}
    COMMAND ${QUOTRA_PYFTSUBSET} ${quotra_liberation}/${font}.ttf
            --unicodes=U+0020-007E,U+00A0-00FF,U+2010-2027,U+2030-203A,U+20AC,U+2212
            --layout-features=* --output-file=${out}
    DEPENDS ${quotra_liberation}/${font}.ttf
    COMMENT "Cutting ${font} down to the characters the windows show")
  list(APPEND quotra_webfonts ${out})
endforeach()
# In the executable itself: a resource in a static library is dropped by the
# linker, since nothing refers to it.
qt_add_resources(quotra webfonts PREFIX /fonts BASE ${CMAKE_CURRENT_BINARY_DIR}/webfonts FILES ${quotra_webfonts})

# Qt's own link options say that exceptions are not caught; the conversion's
# are, so this comes after them, among the libraries at the end of the line.
# No code is made at run time (the page's Content-Security-Policy forbids eval).
target_link_libraries(quotra PRIVATE "-sDISABLE_EXCEPTION_CATCHING=0" "-sDYNAMIC_EXECUTION=0")
