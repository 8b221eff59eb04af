# A new user's first start of the planner: the empty registry store gets the
# programs' entries before the registry check, so no "Unable to locate
# Registry Key" is shown. A second start writes neither the registry store nor
# the user's settings file again (nothing changed).
# PROGRAM: the planner; WORK: a folder for the user's files (emptied first).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{VEMA_USER_DIR} ${WORK}/user)
set(ENV{CORVANE_REGISTRY} ${WORK}/registry.ini)
set(ENV{QT_QPA_PLATFORM} offscreen)
get_filename_component(folder ${PROGRAM} DIRECTORY)

function(start_planner)
  execute_process(COMMAND ${PROGRAM} --self-test RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
    TIMEOUT 60)
  message("${out}${err}")
  if(NOT code STREQUAL "0")
    message(FATAL_ERROR "the planner ended with ${code}")
  endif()
  if(err MATCHES "Unable to locate Registry Key")
    message(FATAL_ERROR "a new user was told the registry key is missing")
  endif()
endfunction()

# Each file's identity: a file written again (atomically) is a new file.
function(identity file out)
  execute_process(COMMAND stat -c "%i %s %Y" ${file} OUTPUT_VARIABLE id OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${out} "${id}" PARENT_SCOPE)
endfunction()

start_planner()
file(READ ${WORK}/registry.ini store)
string(REPLACE "\r" "" store "${store}")
foreach(expected "[Software\\Corvane\\Common Files]" "[Software\\Corvane\\VEMA]" "Path=${folder}\n"
                 "ExeName=vema\n" "MenuCaption=VEMA\n")
  string(FIND "${store}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the registry store lacks ${expected}:\n${store}")
  endif()
endforeach()
if(NOT EXISTS ${WORK}/user/VEMA.INI)
  message(FATAL_ERROR "the first start did not keep the user's settings")
endif()

identity(${WORK}/registry.ini store_before)
identity(${WORK}/user/VEMA.INI settings_before)
start_planner()
identity(${WORK}/registry.ini store_after)
identity(${WORK}/user/VEMA.INI settings_after)
if(NOT store_before STREQUAL store_after)
  message(FATAL_ERROR "the second start wrote the registry store again")
endif()
if(NOT settings_before STREQUAL settings_after)
  message(FATAL_ERROR "the second start wrote the user's settings again")
endif()
