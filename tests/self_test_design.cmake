# The planner's self-test with a design named on the command line, as the
# quotation program starts it: the design opens, the save question that
# closing asks is answered No, and the program ends by itself with 0.
# PROGRAM: the planner; DESIGN: a design file; WORK: a folder for its copy
# (the design is opened from there, so a run that saved could not change it).
file(MAKE_DIRECTORY ${WORK})
file(COPY ${DESIGN} DESTINATION ${WORK})
get_filename_component(name ${DESIGN} NAME)
execute_process(COMMAND ${PROGRAM} --self-test App=QM filename=${WORK}/${name}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
message("${out}${err}")
if(NOT code STREQUAL "0")
  message(FATAL_ERROR "the self-test did not end with 0: ${code}")
endif()
# The design was open and changed (its discount file is the planner's), so
# closing asked to save.
if(NOT out MATCHES "state Edit")
  message(FATAL_ERROR "the design was not opened and marked changed")
endif()
if(NOT err MATCHES "Save changes to file\\?")
  message(FATAL_ERROR "closing did not ask to save")
endif()
