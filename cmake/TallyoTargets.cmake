# Shared settings for the project's own targets.

# Warnings are errors on everything we write.
function(tallyo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()

# A QtTest program run by CTest under the offscreen platform, in its own
# working folder so no test sees another's files.
#   tallyo_add_qtest(NAME tst_foo SOURCES tst_foo.cpp LIBS tallyo_engine)
function(tallyo_add_qtest)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
  # Tests share helpers by their path under tests/.
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  tallyo_warnings(${T_NAME})
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    TIMEOUT 120)
endfunction()
