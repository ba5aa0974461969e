# Run by cpack before it writes the package (CPACK_PRE_BUILD_SCRIPTS): without
# dpkg-shlibdeps CPack would write a package whose Depends is empty and say
# nothing, and without file it stops with a message that names neither.
foreach(tool dpkg-shlibdeps file)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    message(FATAL_ERROR "the Debian package needs ${tool} to compute its dependencies: "
                        "apt-get install dpkg-dev file (or bash scripts/setup.sh --package)")
  endif()
endforeach()
