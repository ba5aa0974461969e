# The installer's languages: English and every language of the catalogues
# (po/LINGUAS), as NSIS's Modern UI has them, with the installer's own two
# texts taken from each catalogue by their English (which messages.h holds
# too; a text not found there stops the build).
#   quotra_installerlanguages(OUT RUNNING INUSE)  writes OUT, an NSIS header
#   that defines QUOTRA_RUNNING and QUOTRA_INUSE in each language; INUSE's %1
#   is the installed program's path.

# NSIS's name for each language of the catalogues.
set(quotra_nsis_de German)
set(quotra_nsis_fr French)
set(quotra_nsis_es Spanish)
set(quotra_nsis_pt_BR PortugueseBR)
set(quotra_nsis_it Italian)
set(quotra_nsis_pl Polish)
set(quotra_nsis_ru Russian)
set(quotra_nsis_uk Ukrainian)
set(quotra_nsis_tr Turkish)
set(quotra_nsis_zh_CN SimpChinese)
set(quotra_nsis_ja Japanese)
set(quotra_nsis_ar Arabic)

# A text as an NSIS string: its dollars and quotes escaped, %1 the program.
function(quotra_nsisstring text out)
  string(REPLACE "$" "$$" text "${text}")
  string(REPLACE "\\\"" "$\\\"" text "${text}")
  string(REPLACE "%1" "$INSTDIR\\quotra.exe" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The translation of a one-line English text in a catalogue.
function(quotra_translation catalogue english out)
  file(READ ${catalogue} po)
  set(key "msgid \"${english}\"\nmsgstr \"")
  string(FIND "${po}" "${key}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${catalogue} has no translation of \"${english}\"")
  endif()
  string(LENGTH "${key}" keylength)
  math(EXPR at "${at} + ${keylength}")
  string(SUBSTRING "${po}" ${at} -1 rest)
  string(FIND "${rest}" "\"\n" end)
  string(SUBSTRING "${rest}" 0 ${end} translation)
  if(translation STREQUAL "")
    message(FATAL_ERROR "${catalogue} leaves \"${english}\" untranslated")
  endif()
  set(${out} "${translation}" PARENT_SCOPE)
endfunction()

function(quotra_installerlanguages out running inuse)
  quotra_nsisstring("${running}" englishrunning)
  quotra_nsisstring("${inuse}" englishinuse)
  set(header "; Written by data/windows/installerlanguages.cmake from po/.\n")
  string(APPEND header "!insertmacro MUI_LANGUAGE \"English\"\n")
  string(APPEND header "LangString QUOTRA_RUNNING \${LANG_ENGLISH} \"${englishrunning}\"\n")
  string(APPEND header "LangString QUOTRA_INUSE \${LANG_ENGLISH} \"${englishinuse}\"\n")
  foreach(language IN LISTS QUOTRA_LANGUAGES)
    set(nsis ${quotra_nsis_${language}})
    if(NOT nsis)
      message(FATAL_ERROR "data/windows/installerlanguages.cmake has no NSIS name for the language ${language}")
    endif()
    string(TOUPPER ${nsis} upper)
    set(catalogue ${PROJECT_SOURCE_DIR}/po/${language}.po)
    quotra_translation(${catalogue} "${running}" translatedrunning)
    quotra_translation(${catalogue} "${inuse}" translatedinuse)
    quotra_nsisstring("${translatedrunning}" translatedrunning)
    quotra_nsisstring("${translatedinuse}" translatedinuse)
    string(APPEND header "!insertmacro MUI_LANGUAGE \"${nsis}\"\n")
    string(APPEND header "LangString QUOTRA_RUNNING \${LANG_${upper}} \"${translatedrunning}\"\n")
    string(APPEND header "LangString QUOTRA_INUSE \${LANG_${upper}} \"${translatedinuse}\"\n")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${catalogue})
  endforeach()
  file(WRITE ${out} "${header}")
endfunction()
