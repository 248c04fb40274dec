# Translations. The program's texts are written in Chinese, its source language; every layer
# with texts keeps one Linguist file per other language in translations/<name>_<language>.ts.
# lrelease compiles them into the layer under ":/i18n", where the program finds them at start
# (shell/Language.cpp). `cmake --build <build> --target update_translations` runs lupdate over
# every layer; the test tst_translations fails while any text has no finished translation.

# The languages besides Chinese. Adding one here and running update_translations starts its
# files.
set(TALLYO_LANGUAGES en)

# The translations of the layer `target` under the file name `name`; EXTRA_SOURCES are files
# of the layer built into other targets (a run-time module) whose texts it translates too.
#   tallyo_translations(tallyo_shell shell EXTRA_SOURCES modules/progress/Chart.cpp)
function(tallyo_translations target name)
  cmake_parse_arguments(T "" "" "EXTRA_SOURCES" ${ARGN})
  get_target_property(listed ${target} SOURCES)
  set(sources "")
  foreach(source IN LISTS listed T_EXTRA_SOURCES)
    get_filename_component(source "${source}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    if(source MATCHES "\\.(cpp|h)$")
      list(APPEND sources "${source}")
    endif()
  endforeach()
  set(ts_files "")
  foreach(language IN LISTS TALLYO_LANGUAGES)
    list(APPEND ts_files ${CMAKE_CURRENT_SOURCE_DIR}/translations/${name}_${language}.ts)
  endforeach()
  qt_add_translations(${target} TS_FILES ${ts_files} SOURCES ${sources}
    RESOURCE_PREFIX /i18n
    LUPDATE_OPTIONS -no-obsolete -locations none -source-language zh_CN)
  # What tst_translations checks: each Linguist file with the sources it translates.
  foreach(ts IN LISTS ts_files)
    string(REPLACE ";" "\",\"" quoted "${sources}")
    set_property(GLOBAL APPEND PROPERTY TALLYO_TRANSLATION_SETS
      "{\"ts\":\"${ts}\",\"sources\":[\"${quoted}\"]}")
  endforeach()
endfunction()

# Writes the list tst_translations reads, once every layer has declared its translations.
function(tallyo_write_translation_sets file)
  get_property(sets GLOBAL PROPERTY TALLYO_TRANSLATION_SETS)
  string(REPLACE ";{" ",{" joined "${sets}")
  file(WRITE ${file} "[${joined}]\n")
endfunction()
