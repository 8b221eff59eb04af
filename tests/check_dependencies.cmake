# Who may include whom, and which code may include GUI headers. Fails on any
# violation and lists them. Run: cmake -DSOURCE_DIR=<tree> -P check_dependencies.cmake
#
#   common/platform      common/platform (common/platform/qt: also Qt Widgets)
#   common/<other>       common
#   planner/core         common, planner/core
#   planner/widgets      common, planner/core, planner/widgets
#   planner/<subsystem>  common, planner/core, planner/widgets, itself
#                        (wizard, config, lom, repeater, calc, online)
#   planner/app          anything under common and planner
#   launcher             common, launcher
#   apps, tests, bench, fuzz: not checked
#
# Domain code (outside forms/ and report/ folders, planner/widgets,
# planner/app, common/platform/qt and common/report) includes no widget,
# dialog, printer or other GUI header; Qt Network headers only in
# common/platform/net (the downloader behind common/platform/download.h).
cmake_minimum_required(VERSION 3.25)
set(subsystems wizard config lom repeater calc online)

function(allowed_prefixes rel out)
  if(rel MATCHES "^common/platform/")
    set(allowed "common/platform/")
  elseif(rel MATCHES "^common/report/")
    set(allowed "common/platform/" "common/report/")
  elseif(rel MATCHES "^common/")
    set(allowed "common/")
  elseif(rel MATCHES "^planner/core/")
    set(allowed "common/" "planner/core/")
  elseif(rel MATCHES "^planner/widgets/")
    set(allowed "common/" "planner/core/" "planner/widgets/")
  elseif(rel MATCHES "^planner/app/")
    set(allowed "common/" "planner/")
  elseif(rel MATCHES "^planner/([a-z]+)/")
    set(sub ${CMAKE_MATCH_1})
    if(NOT sub IN_LIST subsystems)
      set(allowed "UNKNOWN FOLDER planner/${sub}")
    else()
      set(allowed "common/" "planner/core/" "planner/widgets/" "planner/${sub}/")
    endif()
  elseif(rel MATCHES "^launcher/")
    set(allowed "common/" "launcher/")
  else()
    set(allowed "")
  endif()
  set(${out} "${allowed}" PARENT_SCOPE)
endfunction()

function(gui_allowed rel out)
  if(rel MATCHES "/forms/" OR rel MATCHES "/report/" OR rel MATCHES "^common/platform/qt/" OR rel MATCHES "^common/report/"
     OR rel MATCHES "^planner/widgets/" OR rel MATCHES "^planner/app/")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/common/*.h ${SOURCE_DIR}/common/*.cpp
  ${SOURCE_DIR}/planner/*.h ${SOURCE_DIR}/planner/*.cpp
  ${SOURCE_DIR}/launcher/*.h ${SOURCE_DIR}/launcher/*.cpp)
set(bad "")
foreach(rel IN LISTS files)
  allowed_prefixes(${rel} allowed)
  gui_allowed(${rel} gui)
  file(STRINGS ${SOURCE_DIR}/${rel} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(l IN LISTS lines)
    if(l MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(target ${CMAKE_MATCH_1})
      if(target STREQUAL "build_config.h")
        continue()
      endif()
      set(ok FALSE)
      foreach(p IN LISTS allowed)
        string(LENGTH "${p}" n)
        string(SUBSTRING "${target}" 0 ${n} head)
        if(head STREQUAL p)
          set(ok TRUE)
        endif()
      endforeach()
      # Domain code never includes window code.
      if(ok AND NOT gui AND (target MATCHES "/forms/" OR target MATCHES "/report/" OR target MATCHES "^planner/(widgets|app)/"
                             OR target MATCHES "^common/platform/qt/" OR target MATCHES "^common/report/forms/"))
        set(ok FALSE)
      endif()
      if(NOT ok)
        list(APPEND bad "${rel}: ${l}")
      endif()
    elseif(rel MATCHES "^common/platform/net/" AND l MATCHES "<(QtNetwork/)?Q(Network|Ssl|HostAddress)[A-Za-z]*>")
      # The downloader's own Qt Network headers.
    elseif(NOT gui AND (l MATCHES "<(QtWidgets|QtGui|QtPrintSupport|QtNetwork)/"
           OR l MATCHES "<Q(Widget|Dialog|MainWindow|Application|MessageBox|FileDialog|InputDialog|Printer|PrintDialog|PrintPreviewDialog|Painter|Pixmap|Image|Label|PushButton|ComboBox|LineEdit|TableWidget|GuiApplication|Movie|Icon|Font|Color|DesktopServices|NetworkAccessManager|NetworkReply)>"))
      list(APPEND bad "${rel}: ${l} (a GUI header in domain code)")
    endif()
  endforeach()
endforeach()
if(bad)
  string(REPLACE ";" "\n  " text "${bad}")
  message(FATAL_ERROR "Dependency rules broken:\n  ${text}")
endif()
message(STATUS "dependencies: ok")
