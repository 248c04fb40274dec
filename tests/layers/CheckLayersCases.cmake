# The layer check on a small tree: the tree as it is passes; each case adds one include that
# crosses the layers, and the check must fail and name the file and header.
#   cmake -DCHECK=<CheckLayers.cmake> -DWORK=<scratch folder> -P CheckLayersCases.cmake

set(tree_files
  "core/TRandomSource.h|#include <random>"
  "p24/engine/UntPcards.h|#include \"TRandomSource.h\"\n#include <vector>"
  "numbersum/rules/TPinshu.h|#include \"TRandomSource.h\""
  "numbersum/screens/framePlayPinshu.h|#include \"TPinshu.h\"\n#include \"ufrmMain.h\"\n#include <QWidget>"
  "shell/store/uDM.h|#include \"TRandomSource.h\"\n#include <string>"
  "shell/modules/CuePlayer.h|#include <QObject>"
  "shell/modules/sound/MediaCuePlayer.cpp|#include \"CuePlayer.h\"\n#include \"SoundMessages.h\""
  "shell/modules/sound/SoundMessages.h|#include <atomic>"
  "shell/ufrmMain.h|#include \"uDM.h\"\n#include \"CuePlayer.h\"\n#include <QWidget>"
  "p24/screens/framePlay24.h|#include \"UntPcards.h\"\n#include \"ufrmMain.h\""
  "app/main.cpp|#include \"framePlay24.h\"\n#include \"framePlayPinshu.h\"")

set(failures "")

# Writes the tree into a fresh folder, adds `file` with `line` (when given), runs the check and
# compares its verdict with `expected`: empty for a pass, else a piece of the fault it reports.
function(check_case name file line expected)
  set(root "${WORK}/${name}")
  file(REMOVE_RECURSE "${root}")
  foreach(entry IN LISTS tree_files)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 path)
    list(GET parts 1 text)
    string(REPLACE "\\n" "\n" text "${text}")
    file(WRITE "${root}/${path}" "${text}\n")
  endforeach()
  if(file)
    file(APPEND "${root}/${file}" "${line}\n")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -DTREE=${root} -P ${CHECK}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(REGEX REPLACE "[ \n]+" " " out "${out}")
  if(expected STREQUAL "")
    if(NOT code EQUAL 0)
      set(failures "${failures}\n${name}: expected a pass, got: ${out}" PARENT_SCOPE)
    endif()
  elseif(code EQUAL 0)
    set(failures "${failures}\n${name}: expected a failure, the check passed" PARENT_SCOPE)
  else()
    string(FIND "${out}" "${expected}" at)
    if(at EQUAL -1)
      set(failures "${failures}\n${name}: expected \"${expected}\", got: ${out}" PARENT_SCOPE)
    endif()
  endif()
endfunction()

check_case(layered "" "" "")
check_case(shell_reaches_up shell/MainFrame.cpp "#include \"framePlay24.h\""
  "shell/MainFrame.cpp: \"framePlay24.h\" is in p24-screens, which shell may not include")
check_case(menu_opens_other_game p24/screens/p24setupFrame.cpp "#include \"framePlayPinshu.h\""
  "p24/screens/p24setupFrame.cpp: \"framePlayPinshu.h\" is in sum-screens, which p24-screens may not include")
check_case(screen_uses_other_puzzle p24/screens/framePlay24.h "#include \"TPinshu.h\""
  "p24/screens/framePlay24.h: \"TPinshu.h\" is in sum-rules, the other game")
check_case(store_uses_engine shell/store/uDM.h "#include \"UntPcards.h\""
  "shell/store/uDM.h: \"UntPcards.h\" is in engine, which store may not include")
check_case(puzzle_uses_screen numbersum/rules/TPinshu.h "#include \"framePlayPinshu.h\""
  "numbersum/rules/TPinshu.h: \"framePlayPinshu.h\" is in sum-screens, which sum-rules may not include")
check_case(puzzle_uses_qt numbersum/rules/TPinshu.h "#include <QList>"
  "numbersum/rules/TPinshu.h: <QList> is a Qt header, and sum-rules is standard library only")
check_case(shell_uses_engine shell/ufrmMain.h "#include \"UntPcards.h\""
  "shell/ufrmMain.h: \"UntPcards.h\" is in engine, a game's own layer")
check_case(shell_links_loaded_module shell/ufrmMain.h "#include \"SoundMessages.h\""
  "shell/ufrmMain.h: \"SoundMessages.h\" is in sound-module, which shell may not include")
check_case(file_outside_the_layers numbersum/Stray.h "#include <vector>"
  "numbersum/Stray.h: lies in no layer's folder")
check_case(engine_uses_qt p24/engine/UntPcards.h "#include <QString>"
  "p24/engine/UntPcards.h: <QString> is a Qt header, and engine is standard library only")
check_case(test_header_in_program app/main.cpp "#include \"tests/support/TAppFixture.h\""
  "app/main.cpp: \"tests/support/TAppFixture.h\" is in no layer")

if(failures)
  message(FATAL_ERROR "The layer check misjudged:${failures}")
endif()
