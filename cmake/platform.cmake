# The one place that knows which platform the build is for. QUOTRA_PLATFORM is
# linux, windows or web, and every platform condition of the build tests it;
# no other CMake file of the project (toolchain files aside) asks CMake which
# system it builds for. A system Quotra has no code for stops here, rather
# than falling into another platform's branches.
#
# A new platform adds its name below, its code in desktop/<name>/ (the
# functions of desktop/platform.h), and a branch wherever QUOTRA_PLATFORM is
# tested: `grep -rn QUOTRA_PLATFORM --include=*.cmake --include=CMakeLists.txt`.
if(EMSCRIPTEN)
  set(QUOTRA_PLATFORM web)
elseif(WIN32)
  set(QUOTRA_PLATFORM windows)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(QUOTRA_PLATFORM linux)
else()
  message(FATAL_ERROR "Quotra builds for Linux, for Windows (cross-built with MinGW-w64) and for the "
                      "browser (emscripten), not for ${CMAKE_SYSTEM_NAME}. A new platform starts in "
                      "cmake/platform.cmake.")
endif()
message(STATUS "Quotra's platform: ${QUOTRA_PLATFORM}")

# quotra_gui_program(<target>): a program with windows and no console of its
# own where the platform tells the two apart (Windows' GUI subsystem).
function(quotra_gui_program target)
  if(QUOTRA_PLATFORM STREQUAL "windows")
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  endif()
endfunction()
