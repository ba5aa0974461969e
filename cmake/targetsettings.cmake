# The build settings of every target of the project, tests included, in one
# interface library that quotra_target_settings() links to each of them. No
# setting is global: a project that adds Quotra's folders to its own build
# keeps its own flags.

add_library(quotra_build INTERFACE)
# One warnings list. Warnings are errors in the project's own test command and
# CI (the presets of CMakePresets.json turn this on); an outside build, with another compiler
# or flags, is not stopped by a warning that compiler invents.
target_compile_options(quotra_build INTERFACE -Wall -Wextra -Wpedantic $<$<BOOL:${QUOTRA_WERROR}>:-Werror>)
# Debug builds check every index into a standard container, so a table that is
# too small for the steps the solver takes fails there without a sanitizer.
target_compile_definitions(quotra_build INTERFACE $<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)
if(QUOTRA_PLATFORM STREQUAL "windows")
  # Every program links the C and C++ run-time libraries in, as the static Qt
  # it is built with does, so that it needs no DLL beside it.
  target_link_options(quotra_build INTERFACE -static)
elseif(QUOTRA_PLATFORM STREQUAL "web")
  # The conversion reports a bad number by an exception, and emscripten
  # leaves catching them out unless asked. WebAssembly's own exceptions,
  # which every browser the page is for runs: emscripten's older kind sends
  # every call that may throw out to a script and back, which made the
  # program's start several times slower.
  # Built for size, as one whole at link time: the page brings the program
  # with it, and on a slow line its start waits for every byte.
  target_compile_options(quotra_build INTERFACE -fwasm-exceptions -Oz -flto)
  target_link_options(quotra_build INTERFACE -fwasm-exceptions -flto)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/hardening.cmake)

# quotra_target_settings(<target>): C++20 without compiler extensions, and the
# project's build settings above.
function(quotra_target_settings target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  if(quotra_pie)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
  target_link_libraries(${target} PRIVATE quotra_build)
endfunction()

# quotra_layer_includes(<target> <layer>): solver <- interaction <- ui <-
# desktop, each layer linking only the one below it, and only ui and desktop
# link Qt, so a Qt include below ui fails to build. Each layer's headers are
# reached as "layer/header.h" through a folder of its own that holds just that
# layer, and a target sees only the folders of the layers it links: an include
# of a layer above fails to build too.
function(quotra_layer_includes target layer)
  set(folder ${PROJECT_BINARY_DIR}/include/${layer})
  file(MAKE_DIRECTORY ${folder})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer} ${folder}/${layer} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${folder})
endfunction()
