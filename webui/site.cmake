# Writes the site (cmake -P, from the site target): the page with the
# program inside it (its WebAssembly in hexadecimal, its runtime and the page's
# start as scripts, their hashes in the Content-Security-Policy, and the
# length of each part of the page for the progress bar), and every file the
# page loads.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/fonts)
# In hexadecimal rather than Base64: half as long again, but the bytes keep
# their places in it, and compressed (as a host sends the page) it is a
# seventh shorter.
execute_process(COMMAND basenc --base16 -w 0 ${PROGRAM}/quotra.wasm OUTPUT_VARIABLE QUOTRA_PROGRAM RESULT_VARIABLE encoded)
if(NOT encoded EQUAL 0 OR QUOTRA_PROGRAM STREQUAL "")
  message(FATAL_ERROR "Could not write ${PROGRAM}/quotra.wasm in hexadecimal (basenc, of coreutils)")
endif()
string(LENGTH "${QUOTRA_PROGRAM}" QUOTRA_PROGRAM_SIZE)

# A script inside the page: its text, and the CSP's source for it (the
# SHA-256 of the text, in Base64).
function(quotra_inline_script file text hash)
  file(READ ${file} code)
  string(TOLOWER "${code}" lower)
  if(lower MATCHES "</script" OR lower MATCHES "<!--")
    message(FATAL_ERROR "${file} cannot go inside the page: it holds </script or <!--")
  endif()
  string(SHA256 digest "${code}")
  string(TOUPPER ${digest} digest)
  file(WRITE ${OUT}/digest.hex ${digest})
  execute_process(COMMAND basenc --base16 -d INPUT_FILE ${OUT}/digest.hex COMMAND base64 -w 0
                  OUTPUT_VARIABLE base64 RESULT_VARIABLE hashed)
  file(REMOVE ${OUT}/digest.hex)
  if(NOT hashed EQUAL 0 OR base64 STREQUAL "")
    message(FATAL_ERROR "Could not hash ${file} for the page's policy (basenc and base64, of coreutils)")
  endif()
  # The bar counts the page's characters as bytes.
  if(NOT code MATCHES "^[\t\n\r -~]*$")
    message(FATAL_ERROR "${file} cannot go inside the page as it is: it holds characters beyond ASCII")
  endif()
  set(${text} "${code}" PARENT_SCOPE)
  set(${hash} "'sha256-${base64}'" PARENT_SCOPE)
endfunction()
quotra_inline_script(${PROGRAM}/quotra.js QUOTRA_RUNTIME runtimehash)
quotra_inline_script(${SOURCE}/data/web/quotra-page.js QUOTRA_PAGE pagehash)
quotra_inline_script(${SOURCE}/data/web/quotra-fonts.js QUOTRA_FONTS fontshash)
set(QUOTRA_SCRIPT_HASHES "${runtimehash} ${pagehash} ${fontshash}")
string(LENGTH "${QUOTRA_RUNTIME}" QUOTRA_RUNTIME_SIZE)
string(LENGTH "${QUOTRA_PAGE}" QUOTRA_PAGE_SIZE)

# The windows, written from the design (makepage): their markup inside the
# page, and the style of their parts ahead of the page's own.
file(READ ${PAGE}/windows.html QUOTRA_WINDOWS)
# The length of all that comes before the program's block is written into
# the page's head itself: as a number of a fixed width, which the page is
# first written with as zeros, so that writing it moves nothing.
set(QUOTRA_HEAD_SIZE 00000000)
configure_file(${SOURCE}/data/web/index.html ${OUT}/index.html @ONLY)
file(READ ${OUT}/index.html page)
set(blockstart "id=\"quotraprogram\">")
string(FIND "${page}" "${blockstart}" head)
string(LENGTH "${blockstart}" blockstartlength)
math(EXPR head "${head} + ${blockstartlength}")
string(LENGTH "${head}" digits)
math(EXPR zeros "8 - ${digits}")
string(REPEAT "0" ${zeros} padding)
string(REPLACE "data-head=\"00000000\"" "data-head=\"${padding}${head}\"" page "${page}")
file(WRITE ${OUT}/index.html "${page}")
configure_file(${SOURCE}/data/web/README.txt ${OUT}/README.txt @ONLY)
file(READ ${PAGE}/design.css designstyle)
file(READ ${SOURCE}/data/web/quotra-page.css pagestyle)
file(WRITE ${OUT}/quotra-page.css "${designstyle}\n${pagestyle}")
file(COPY ${SOURCE}/data/web/quotra-loading.js DESTINATION ${OUT})
# Every element the program and the page's scripts look up is on the page.
include(${CMAKE_CURRENT_LIST_DIR}/checkpageids.cmake)
quotra_checkpageids(${SOURCE} ${OUT}/index.html)
file(COPY_FILE ${SOURCE}/LICENSE ${OUT}/LICENSE.txt)
file(GLOB fonts ${FONTS}/*.woff2)
file(COPY ${fonts} DESTINATION ${OUT}/fonts)
if(FAVICON)
  file(COPY_FILE ${FAVICON} ${OUT}/favicon.png)
endif()
