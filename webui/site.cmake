# Writes the site (cmake -P, from the site target): the page with the
# program's WebAssembly inside it in Base64 and that text's length for the
# progress bar, and every file the page loads.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/fonts)
execute_process(COMMAND base64 -w 0 ${PROGRAM}/quotra.wasm OUTPUT_VARIABLE QUOTRA_PROGRAM RESULT_VARIABLE encoded)
if(NOT encoded EQUAL 0 OR QUOTRA_PROGRAM STREQUAL "")
  message(FATAL_ERROR "Could not write ${PROGRAM}/quotra.wasm in Base64 (base64, of coreutils)")
endif()
string(LENGTH "${QUOTRA_PROGRAM}" QUOTRA_PROGRAM_SIZE)
configure_file(${SOURCE}/data/web/index.html ${OUT}/index.html @ONLY)
configure_file(${SOURCE}/data/web/README.txt ${OUT}/README.txt @ONLY)
file(COPY ${SOURCE}/data/web/quotra-page.js ${SOURCE}/data/web/quotra-progress.js ${SOURCE}/data/web/quotra-page.css
          ${PROGRAM}/quotra.js DESTINATION ${OUT})
file(COPY_FILE ${SOURCE}/LICENSE ${OUT}/LICENSE.txt)
file(GLOB fonts ${FONTS}/*.woff2)
file(COPY ${fonts} DESTINATION ${OUT}/fonts)
if(FAVICON)
  file(COPY_FILE ${FAVICON} ${OUT}/favicon.png)
endif()

# The same folder packed, as quotra-<version>-web/ inside the archive.
set(name quotra-${VERSION}-web)
get_filename_component(parent ${OUT} DIRECTORY)
file(REMOVE_RECURSE ${parent}/${name})
file(COPY ${OUT}/ DESTINATION ${parent}/${name})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar czf ${name}.tar.gz --format=gnutar ${name}
                WORKING_DIRECTORY ${parent} RESULT_VARIABLE packed)
file(REMOVE_RECURSE ${parent}/${name})
if(NOT packed EQUAL 0)
  message(FATAL_ERROR "Packing ${name}.tar.gz failed")
endif()
