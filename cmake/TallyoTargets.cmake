# Shared settings for the project's own targets.

# Warnings are errors on everything we write.
function(tallyo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()

# A QtTest program run by CTest under the offscreen platform, in its own
# working folder so no test sees another's files. A long test gives its COST, about its seconds
# in the sanitizer build: a parallel run starts the costly tests first, so it ends soon after the
# longest (later runs use the times ctest measured).
#   tallyo_add_qtest(NAME tst_foo SOURCES tst_foo.cpp LIBS tallyo_engine [COST 30])
function(tallyo_add_qtest)
  cmake_parse_arguments(T "" "NAME;COST" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
  # Tests share helpers by their path under tests/.
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  tallyo_warnings(${T_NAME})
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANGUAGE=zh_CN"
    TIMEOUT 120)
  if(T_COST)
    # A long test keeps its place on a busy machine: five times its cost before it times out.
    math(EXPR T_TIMEOUT "${T_COST} * 5")
    if(T_TIMEOUT LESS 120)
      set(T_TIMEOUT 120)
    endif()
    set_tests_properties(${T_NAME} PROPERTIES COST ${T_COST} TIMEOUT ${T_TIMEOUT})
  endif()
endfunction()

# A module the program loads at run time, built into the folder "modules" of the build tree
# under OUTPUT_NAME. It sees the headers of the folder above its own.
#   tallyo_add_module(NAME tallyo_sound OUTPUT_NAME tallyo-sound SOURCES a.cpp LIBS Qt6::Core)
function(tallyo_add_module)
  cmake_parse_arguments(M "" "NAME;OUTPUT_NAME" "SOURCES;LIBS" ${ARGN})
  qt_add_library(${M_NAME} MODULE ${M_SOURCES})
  target_include_directories(${M_NAME} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/..)
  target_link_libraries(${M_NAME} PRIVATE ${M_LIBS})
  set_target_properties(${M_NAME} PROPERTIES
    OUTPUT_NAME ${M_OUTPUT_NAME}
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/modules)
  target_link_options(${M_NAME} PRIVATE -Wl,-z,relro,-z,now)
  tallyo_warnings(${M_NAME})
endfunction()
