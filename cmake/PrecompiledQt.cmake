# Precompiled Qt headers. Nearly every file of ours that uses Qt spends most of its compile time
# reading the same Qt Widgets headers; with TALLYO_PCH on they are compiled once, in
# tallyo_qt_pch, and every Qt target of ours reuses the result. The set holds no QtTest header:
# QtTest reads each test's own source and build folders from macros.
#
# Off by default so the quick debug loop keeps ccache's hits and proves that every file includes
# what it uses; on in the sanitizer build of the test command.

option(TALLYO_PCH "Precompile the Qt headers our Qt targets share" OFF)

# Whether `target` links Qt Widgets, itself or through the libraries it links.
function(tallyo_links_widgets target out)
  set(${out} FALSE PARENT_SCOPE)
  get_property(seen GLOBAL PROPERTY tallyo_links_widgets_${target} SET)
  if(seen)
    get_property(answer GLOBAL PROPERTY tallyo_links_widgets_${target})
    set(${out} ${answer} PARENT_SCOPE)
    return()
  endif()
  set(answer FALSE)
  get_target_property(links ${target} LINK_LIBRARIES)
  get_target_property(public ${target} INTERFACE_LINK_LIBRARIES)
  foreach(link IN LISTS links public)
    if(link STREQUAL "Qt6::Widgets")
      set(answer TRUE)
    elseif(TARGET ${link} AND link MATCHES "^tallyo_")
      tallyo_links_widgets(${link} linked)
      if(linked)
        set(answer TRUE)
      endif()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY tallyo_links_widgets_${target} ${answer})
  set(${out} ${answer} PARENT_SCOPE)
endfunction()

# Every target of ours below `folder` built on Qt Widgets.
function(tallyo_qt_targets folder out)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  set(found "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|MODULE_LIBRARY|SHARED_LIBRARY)$")
      tallyo_links_widgets(${target} widgets)
      if(widgets)
        list(APPEND found ${target})
      endif()
    endif()
  endforeach()
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    tallyo_qt_targets(${subfolder} more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(tallyo_precompile_qt)
  if(NOT TALLYO_PCH)
    return()
  endif()
  add_library(tallyo_qt_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/PrecompiledQt.cpp)
  target_link_libraries(tallyo_qt_pch PRIVATE Qt6::Widgets)
  set_target_properties(tallyo_qt_pch PROPERTIES AUTOMOC OFF)
  # The warning flags too: -Wpedantic changes what the compiler predefines.
  tallyo_warnings(tallyo_qt_pch)
  target_precompile_headers(tallyo_qt_pch PRIVATE
    <QAccessible> <QApplication> <QDir> <QEvent> <QFile> <QKeyEvent> <QLabel> <QList>
    <QMouseEvent> <QObject> <QPainter> <QPainterPath> <QPointer> <QString> <QStringList>
    <QTemporaryDir> <QTimer> <QWidget>)
  tallyo_qt_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    target_precompile_headers(${target} REUSE_FROM tallyo_qt_pch)
  endforeach()
endfunction()
