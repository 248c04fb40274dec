# Fails when a source file includes a header of a layer above its own, of a peer it must keep
# apart from (the two games, the standard-library-only layers among themselves), or of a game
# where the layer is not that game's. The layers of rank 0 and 1 include no Qt header either.
# Folders alone say which layer a file is in.
#   cmake -DTREE=<source folder> -P cmake/CheckLayers.cmake
# Tests, benchmarks and the fuzzer are not layered.

# One row per layer: name, rank, game, then its folder. A file belongs to the layer of the
# deepest folder that holds it; a file in none of them is a fault. The game is "-" for a layer
# both games share, "*" for the one place that knows both: a game's layers may be included only
# by the same game's layers and by that place.
set(layer_rows
  "core          0  -    core/"
  "engine        1  p24  p24/engine/"
  "sum-rules     1  sum  numbersum/rules/"
  "store         1  -    shell/store/"
  "assets        2  -    assets/"
  "skin          3  -    skin/"
  "modules       3  -    shell/modules/"
  "sound-module  4  -    shell/modules/sound/"
  "chart-module  4  -    shell/modules/progress/"
  "shell         4  -    shell/"
  "p24-screens   5  p24  p24/screens/"
  "sum-screens   5  sum  numbersum/screens/"
  "app           6  *    app/")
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
set(tops "")
foreach(row IN LISTS layer_rows)
  separate_arguments(fields UNIX_COMMAND "${row}")
  list(GET fields 0 name)
  list(GET fields 1 rank)
  list(GET fields 2 game)
  list(GET fields 3 folder)
  list(APPEND layer_names ${name})
  set("rank_${name}" ${rank})
  set("game_${name}" ${game})
  set("folder_${name}" ${folder})
  string(REGEX REPLACE "/.*" "" top "${folder}")
  list(APPEND tops ${top})
endforeach()
list(REMOVE_DUPLICATES tops)

# Every header and source under the layers' top folders, with its includes ("<name>" or
# "\"name\"").
set(files "")
foreach(top IN LISTS tops)
  file(GLOB_RECURSE found RELATIVE "${TREE}" "${TREE}/${top}/*.h" "${TREE}/${top}/*.cpp")
  list(APPEND files ${found})
endforeach()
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
endforeach()

set(faults "")

# Each file's layer, the deepest folder that holds it, and the layer of each header by its bare
# name.
foreach(file IN LISTS files)
  set(layer "")
  set(depth 0)
  foreach(name IN LISTS layer_names)
    string(FIND "${file}" "${folder_${name}}" at)
    string(LENGTH "${folder_${name}}" length)
    if(at EQUAL 0 AND length GREATER depth)
      set(layer ${name})
      set(depth ${length})
    endif()
  endforeach()
  if(NOT layer)
    list(APPEND faults "${file}: lies in no layer's folder")
  endif()
  set("layer_${file}" ${layer})
  get_filename_component(header "${file}" NAME)
  set("header_layer_${header}" ${layer})
endforeach()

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
      elseif(NOT game_${other} STREQUAL "-" AND NOT game_${own} STREQUAL game_${other}
             AND NOT game_${own} STREQUAL "*")
        if(game_${own} STREQUAL "-")
          list(APPEND faults "${file}: \"${name}\" is in ${other}, a game's own layer")
        else()
          list(APPEND faults "${file}: \"${name}\" is in ${other}, the other game")
        endif()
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
