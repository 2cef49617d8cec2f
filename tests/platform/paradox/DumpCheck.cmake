# SPDX-License-Identifier: Apache-2.0
# Runs "kavintor-cli dump" and compares its standard output, byte for byte, with a file that was
# checked by hand against the table's known contents.
execute_process(COMMAND ${CLI} dump ${TABLE} --format ${FORMAT} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dump exited with ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${EXPECTED} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "dump of ${TABLE} differs from ${EXPECTED}")
endif()
