# Writes the catalogues into a C++ source (cmake -P, from the catalogues
# target): each PO file's text as a raw string. OUT, SOURCE, LANGUAGES (the
# codes, separated by commas).
string(REPLACE "," ";" LANGUAGES "${LANGUAGES}")
set(code "// Written by po/embed.cmake from the PO files beside it.\n\n#include \"po/catalogues.h\"\n\n")
string(APPEND code "namespace quotra {\n\nstd::string_view cataloguetext(std::string_view code)\n{\n")
foreach(language IN LISTS LANGUAGES)
  file(READ ${SOURCE}/${language}.po text)
  if(text MATCHES "\\)quotrapo\"")
    message(FATAL_ERROR "${language}.po holds the text that ends the raw string it is written into")
  endif()
  string(APPEND code "    if (code == \"${language}\")\n        return R\"quotrapo(${text})quotrapo\";\n")
endforeach()
string(APPEND code "    return {};\n}\n\n} // namespace quotra\n")
file(WRITE ${OUT}.new "${code}")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.new)
