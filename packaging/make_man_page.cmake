# Writes the manual page of vema-cli: TEMPLATE with @USAGE@ replaced by the
# tool's usage text (vema-cli --help) and @VERSION@ by the version.
# CLI: vema-cli; TEMPLATE: the page's text; OUTPUT: the page; VERSION: the version.
execute_process(COMMAND ${CLI} --help RESULT_VARIABLE code OUTPUT_VARIABLE usage ERROR_VARIABLE err TIMEOUT 60)
if(NOT code STREQUAL "0" OR usage STREQUAL "")
  message(FATAL_ERROR "vema-cli --help failed (${code}): ${err}")
endif()
string(REGEX REPLACE "\n+$" "" usage "${usage}")
# Text, not requests: backslashes written as \e, and a line that starts with
# "." or "'" guarded with \&.
string(REPLACE "\\" "\\e" usage "${usage}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" usage "${usage}")
file(READ ${TEMPLATE} page)
string(REPLACE "@USAGE@" "${usage}" page "${page}")
string(REPLACE "@VERSION@" "${VERSION}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
