# Fails when a domain source file includes a widget, dialog, printer or other
# GUI header. Window code lives in "forms" folders (and common/platform/qt).
file(GLOB_RECURSE files
  ${SOURCE_DIR}/common/*.h ${SOURCE_DIR}/common/*.cpp
  ${SOURCE_DIR}/planner/*.h ${SOURCE_DIR}/planner/*.cpp
  ${SOURCE_DIR}/launcher/*.h ${SOURCE_DIR}/launcher/*.cpp)
set(bad "")
foreach(f IN LISTS files)
  if(f MATCHES "/forms/" OR f MATCHES "/common/platform/qt/" OR f MATCHES "/report/")
    continue()
  endif()
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(l IN LISTS lines)
    if(l MATCHES "<(QtWidgets|QtGui|QtPrintSupport|QtNetwork)/"
       OR l MATCHES "<Q(Widget|Dialog|MainWindow|Application|MessageBox|FileDialog|InputDialog|Printer|PrintDialog|PrintPreviewDialog|Painter|Pixmap|Image|Label|PushButton|ComboBox|LineEdit|TableWidget|GuiApplication|Movie|Icon|Font|Color|DesktopServices|NetworkAccessManager|NetworkReply)>")
      list(APPEND bad "${f}: ${l}")
    endif()
  endforeach()
endforeach()
if(bad)
  string(REPLACE ";" "\n" text "${bad}")
  message(FATAL_ERROR "Domain code includes GUI headers:\n${text}")
endif()
message(STATUS "domain headers: ok")
