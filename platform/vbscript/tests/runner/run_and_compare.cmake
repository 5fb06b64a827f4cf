# Runs vbsrun on SCRIPT and compares its standard output with EXPECTED;
# EXIT_CODE is the exit code it must end with, ERROR_TEXT text standard
# error must hold.
execute_process(COMMAND ${RUNNER} ${SCRIPT}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "output differs.\n--- got:\n${out}\n--- expected:\n${expected}\n--- stderr:\n${err}")
endif()
if(NOT code EQUAL ${EXIT_CODE})
  message(FATAL_ERROR "exit code ${code}, expected ${EXIT_CODE}; stderr:\n${err}")
endif()
if(DEFINED ERROR_TEXT AND NOT err MATCHES "${ERROR_TEXT}")
  message(FATAL_ERROR "standard error lacks '${ERROR_TEXT}':\n${err}")
endif()
