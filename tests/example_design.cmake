# An example answers file makes a design, and the design exports to a list of
# materials whose part lines ("quantity,part number") are those expected.
# CLI: vema-cli; ANSWERS: the answers file; EXPECTED: the expected part lines,
# one "quantity,part number" a line under the list's titles; WORK: a folder
# for the design and its list.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${ANSWERS} NAME_WE)
set(design ${WORK}/${name}.tws)
set(list ${WORK}/${name}.txt)

execute_process(COMMAND ${CLI} design ${ANSWERS} ${design}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT code STREQUAL "0" OR NOT EXISTS ${design})
  message(FATAL_ERROR "vema-cli design ${ANSWERS} failed (${code}): ${out}${err}")
endif()
execute_process(COMMAND ${CLI} export ${design} ${list}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT code STREQUAL "0" OR NOT EXISTS ${list})
  message(FATAL_ERROR "vema-cli export ${design} failed (${code}): ${out}${err}")
endif()

# The list's titles and, of each part line, its quantity and part number.
file(STRINGS ${list} lines)
set(parts "")
set(partCount 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^([0-9]+,[^,]+),")
    list(APPEND parts "${CMAKE_MATCH_1}")
    math(EXPR partCount "${partCount} + 1")
  elseif(NOT line MATCHES "^Special Notes:" AND NOT line STREQUAL "")
    list(APPEND parts "${line}")
  endif()
endforeach()
if(partCount EQUAL 0)
  message(FATAL_ERROR "the list of ${design} has no part line")
endif()
if(DEFINED EXPECTED)
  file(STRINGS ${EXPECTED} expected REGEX "^[^#]")
  if(NOT parts STREQUAL expected)
    string(REPLACE ";" "\n" got "${parts}")
    string(REPLACE ";" "\n" want "${expected}")
    message(FATAL_ERROR "the list of ${name} differs from ${EXPECTED}\n--- got:\n${got}\n--- expected:\n${want}")
  endif()
endif()
message("${name}: ${partCount} part lines as expected")
