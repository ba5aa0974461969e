# Writes the template anew (TOOL) to OUT and fails when it differs from the
# one in the sources (TEMPLATE).
execute_process(COMMAND ${TOOL} ${OUT} RESULT_VARIABLE written)
if(NOT written EQUAL 0)
  message(FATAL_ERROR "${TOOL} could not write ${OUT}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${TEMPLATE} ${OUT} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${TEMPLATE} is not the program's texts any more: run cmake --build build --target pot, "
                      "then bring each po/<language>.po up to date (msgmerge --update po/<language>.po po/quotra.pot)")
endif()
