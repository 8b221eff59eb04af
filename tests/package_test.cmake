# The Debian package: made with CPack from the build; its file list holds the
# program folder with every shipped data file, the programs on the PATH, the
# desktop entries, the icons, the file types and the manual page; its
# dependencies were computed; unpacked into a temporary root, its vema-cli
# exports an example design as the build's own vema-cli does, with the program
# folder read-only and left unchanged; its desktop entries and file types are valid.
# SOURCE: the source tree; BUILD: the build tree; WORK: a folder of its own;
# DESIGN: an example design.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 600)
  if(NOT code STREQUAL "0")
    string(REPLACE ";" " " what "${ARGN}")
    message(FATAL_ERROR "${what} failed (${code}):\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run(cpack -G DEB --config ${BUILD}/CPackConfig.cmake -B ${WORK})
file(GLOB debs ${WORK}/vema_*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "CPack made no vema_*.deb (${debs})")
endif()
message("package: ${debs}")

# --- The file list -----------------------------------------------------------
run(dpkg-deb -c ${debs})
set(listing "${out}")
set(expected
  ./usr/lib/vema/vema ./usr/lib/vema/kitbench ./usr/lib/vema/vema-cli ./usr/lib/vema/vema-register
  "./usr/lib/vema/Common Files/M_LOM.DAT"
  "./usr/bin/vema -> ../lib/vema/vema" "./usr/bin/kitbench -> ../lib/vema/kitbench"
  "./usr/bin/vema-cli -> ../lib/vema/vema-cli"
  ./usr/share/applications/vema.desktop ./usr/share/applications/kitbench.desktop
  ./usr/share/mime/packages/vema.xml ./usr/share/man/man1/vema-cli.1.gz
  ./usr/share/icons/hicolor/scalable/mimetypes/application-x-vema-design.svg
  ./usr/share/icons/hicolor/48x48/mimetypes/application-x-vema-design.png
  ./usr/share/icons/hicolor/scalable/mimetypes/application-x-vema-discount.svg
  ./usr/share/icons/hicolor/48x48/mimetypes/application-x-vema-discount.png)
# Every shipped data file (help pages included) and every icon of the tree.
file(GLOB_RECURSE shipped RELATIVE ${SOURCE}/data/app ${SOURCE}/data/app/*)
foreach(f IN LISTS shipped)
  list(APPEND expected "./usr/lib/vema/${f}")
endforeach()
file(GLOB_RECURSE icons RELATIVE ${SOURCE}/data/icons/hicolor ${SOURCE}/data/icons/hicolor/*.png
     ${SOURCE}/data/icons/hicolor/*.svg)
foreach(f IN LISTS icons)
  list(APPEND expected "./usr/share/icons/hicolor/${f}")
endforeach()
set(missing "")
foreach(f IN LISTS expected)
  string(FIND "${listing}" " ${f}\n" at)
  if(at EQUAL -1)
    list(APPEND missing "${f}")
  endif()
endforeach()
if(missing)
  string(REPLACE ";" "\n  " missing "${missing}")
  message(FATAL_ERROR "the package lacks:\n  ${missing}\n--- it holds:\n${listing}")
endif()
run(dpkg-deb -f ${debs} Depends)
if(NOT out MATCHES "libqt6widgets6" OR NOT out MATCHES "libc6" OR NOT out MATCHES "fonts-liberation2"
   OR NOT out MATCHES "libxlsxwriter")
  message(FATAL_ERROR "the package's dependencies were not computed: ${out}")
endif()

# --- The unpacked package runs with its program folder read-only ---------------
# (also for root, whom file modes do not stop: the folder must be left as it was)
function(tree_state dir out)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true ${dir}/*)
  set(state "")
  foreach(e IN LISTS entries)
    file(TIMESTAMP ${e} when "%s")
    set(size "-")
    if(NOT IS_DIRECTORY ${e})
      file(SIZE ${e} size)
    endif()
    list(APPEND state "${e} ${when} ${size}")
  endforeach()
  set(${out} "${state}" PARENT_SCOPE)
endfunction()
set(root ${WORK}/root)
run(dpkg -x ${debs} ${root})
set(program ${root}/usr/lib/vema)
tree_state(${program} before)
run(chmod -R a-w ${program})
set(installed_cli ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=QT_QPA_PLATFORM VEMA_USER_DIR=${WORK}/user
    CORVANE_REGISTRY=${WORK}/user/registry.ini ${root}/usr/bin/vema-cli)
run(${installed_cli} export ${DESIGN} ${WORK}/installed.txt)
# The workbook writer is loaded from the system when the first workbook is written.
run(${installed_cli} export ${DESIGN} ${WORK}/installed.xlsx)
file(READ ${WORK}/installed.xlsx zip LIMIT 2 HEX)
if(NOT zip STREQUAL "504b") # "PK": a zip archive
  message(FATAL_ERROR "the installed vema-cli wrote no workbook")
endif()
run(${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=QT_QPA_PLATFORM VEMA_USER_DIR=${WORK}/build-user
    CORVANE_REGISTRY=${WORK}/build-user/registry.ini ${BUILD}/bin/vema-cli export ${DESIGN} ${WORK}/built.txt)
tree_state(${program} after)
run(chmod -R u+w ${program})
if(NOT before STREQUAL after)
  message(FATAL_ERROR "running the installed vema-cli changed its program folder")
endif()
file(READ ${WORK}/installed.txt installed)
file(READ ${WORK}/built.txt built)
if(installed STREQUAL "" OR NOT installed STREQUAL built)
  message(FATAL_ERROR "the installed vema-cli exported another list:\n${installed}\n--- the build's:\n${built}")
endif()

# --- Desktop entries and file types ----------------------------------------------
run(desktop-file-validate ${root}/usr/share/applications/vema.desktop ${root}/usr/share/applications/kitbench.desktop)
if(NOT out STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${out}")
endif()
run(xmllint --noout ${root}/usr/share/mime/packages/vema.xml)
message("the package holds what it must, and its vema-cli exports the design")
