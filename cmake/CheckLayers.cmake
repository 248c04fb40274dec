# Fails when a source file includes a header of a layer above its own, or of a peer it must
# keep apart from: the two games, and the standard-library-only layers among themselves.
# Those layers (rank 0 and 1) include no Qt header either.
#   cmake -DTREE=<source folder> -P cmake/CheckLayers.cmake
# Tests, benchmarks and the fuzzer are not layered.

# One row per layer: name, rank, game ("-" for none), then the path prefixes of its files.
# A file belongs to the first row with a matching prefix. "no-qt:" claims only the files whose
# header and source both include no Qt header: the number-sum puzzle beside its screens.
set(layer_rows
  "core         0  -    core/"
  "engine       1  p24  p24/engine/"
  "sum-model    1  sum  no-qt:numbersum/"
  "store        1  -    shell/AtomicFile. shell/IniFile. shell/StoreFile. shell/TPracticeDays. shell/uDM."
  "assets       2  -    assets/"
  "skin         3  -    skin/"
  "shell        4  -    shell/"
  "p24-screens  5  p24  p24/screens/"
  "sum-screens  5  sum  numbersum/"
  "app          6  -    app/")
set(std_only_rank 1)

if(NOT TREE)
  message(FATAL_ERROR "Give the source folder: cmake -DTREE=<folder> -P CheckLayers.cmake")
endif()

function(is_qt_header name out)
  if(name MATCHES "^(Qt|Q[A-Z]|private/)|^q[a-z0-9_]*\\.h$")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

set(layer_names "")
set(folders "")
foreach(row IN LISTS layer_rows)
  separate_arguments(fields UNIX_COMMAND "${row}")
  list(POP_FRONT fields name rank game)
  list(APPEND layer_names ${name})
  set("rank_${name}" ${rank})
  set("game_${name}" ${game})
  set("prefixes_${name}" ${fields})
  foreach(prefix IN LISTS fields)
    string(REGEX REPLACE "^no-qt:" "" prefix "${prefix}")
    string(REGEX REPLACE "/[^/]*$" "" folder "${prefix}")
    list(APPEND folders ${folder})
  endforeach()
endforeach()

# Every header and source of the layered folders, with its includes ("<name>" or "\"name\"").
set(files "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE found RELATIVE "${TREE}" "${TREE}/${folder}/*.h" "${TREE}/${folder}/*.cpp")
  list(APPEND files ${found})
endforeach()
list(REMOVE_DUPLICATES files)
list(SORT files)

foreach(file IN LISTS files)
  file(STRINGS "${TREE}/${file}" lines REGEX "^[ \t]*#[ \t]*include")
  set(includes "")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
      list(APPEND includes "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
    endif()
  endforeach()
  set("includes_${file}" "${includes}")
  # A header and its source count as one unit for "no-qt:".
  string(REGEX REPLACE "\\.(h|cpp)$" "" stem "${file}")
  foreach(include IN LISTS includes)
    string(SUBSTRING "${include}" 1 -1 name)
    is_qt_header("${name}" qt)
    if(qt)
      set("uses_qt_${stem}" TRUE)
    endif()
  endforeach()
endforeach()

# Each file's layer, and the layer of each header by its bare name.
foreach(file IN LISTS files)
  string(REGEX REPLACE "\\.(h|cpp)$" "" stem "${file}")
  set(layer "")
  foreach(name IN LISTS layer_names)
    foreach(prefix IN LISTS prefixes_${name})
      if(prefix MATCHES "^no-qt:(.*)")
        set(prefix "${CMAKE_MATCH_1}")
        if(uses_qt_${stem})
          continue()
        endif()
      endif()
      string(FIND "${file}" "${prefix}" at)
      if(at EQUAL 0)
        set(layer ${name})
        break()
      endif()
    endforeach()
    if(layer)
      break()
    endif()
  endforeach()
  set("layer_${file}" ${layer})
  get_filename_component(header "${file}" NAME)
  set("header_layer_${header}" ${layer})
endforeach()

set(faults "")
foreach(file IN LISTS files)
  set(own "${layer_${file}}")
  foreach(include IN LISTS includes_${file})
    string(SUBSTRING "${include}" 0 1 bracket)
    string(SUBSTRING "${include}" 1 -1 name)
    set(other "${header_layer_${name}}")
    if(NOT other)
      is_qt_header("${name}" qt)
      if(qt AND rank_${own} LESS_EQUAL std_only_rank)
        list(APPEND faults "${file}: <${name}> is a Qt header, and ${own} is standard library only")
      elseif(bracket STREQUAL "\"" AND NOT name MATCHES "\\.moc$")
        list(APPEND faults "${file}: \"${name}\" is in no layer")
      endif()
    elseif(NOT other STREQUAL own)
      if(NOT rank_${other} LESS rank_${own})
        list(APPEND faults "${file}: \"${name}\" is in ${other}, which ${own} may not include")
      elseif(NOT game_${own} STREQUAL "-" AND NOT game_${other} STREQUAL "-"
             AND NOT game_${own} STREQUAL game_${other})
        list(APPEND faults "${file}: \"${name}\" is in ${other}, the other game")
      endif()
    endif()
  endforeach()
endforeach()

list(LENGTH files checked)
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes across the layers:\n  ${text}")
endif()
message(STATUS "${checked} files, every include within its layer or below")
