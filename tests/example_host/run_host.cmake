# Runs the example host as a user would and checks its exit code and output.
#   cmake -DHOST=<applet_host> -DARGS="<arguments, space-separated>" -DEXIT=<code> -DWHERE=<folder>
#         [-DOUT=<regex>] [-DERR=<regex>] [-DNOT=<regex>] [-DABSENT=<file>] [-DSTDOUT=<file>]
#         -P run_host.cmake
# The host runs in WHERE. OUT must match the standard output, ERR the
# standard error; NOT must match neither. ABSENT is removed before the run
# and must not exist after it. With STDOUT the standard output goes to that
# file and is not read. Every line of the standard error starts with
# "applet_host: ", the usage text after a usage error too.
separate_arguments(args UNIX_COMMAND "${ARGS}")
if(DEFINED ABSENT)
  file(REMOVE "${ABSENT}")
endif()
set(out "")
if(DEFINED STDOUT)
  set(output OUTPUT_FILE "${STDOUT}")
else()
  set(output OUTPUT_VARIABLE out)
endif()
execute_process(COMMAND ${HOST} ${args} WORKING_DIRECTORY ${WHERE}
                RESULT_VARIABLE code ${output} ERROR_VARIABLE err)
set(report "applet_host ${ARGS}\nexit code ${code}\n--- standard output:\n${out}\n--- standard error:\n${err}")
if(NOT code STREQUAL "${EXIT}")
  message(FATAL_ERROR "expected exit code ${EXIT}\n${report}")
endif()
if(DEFINED OUT AND NOT out MATCHES "${OUT}")
  message(FATAL_ERROR "the standard output does not match '${OUT}'\n${report}")
endif()
if(DEFINED ERR AND NOT err MATCHES "${ERR}")
  message(FATAL_ERROR "the standard error does not match '${ERR}'\n${report}")
endif()
if(DEFINED NOT AND ("${out}" MATCHES "${NOT}" OR "${err}" MATCHES "${NOT}"))
  message(FATAL_ERROR "the output matches '${NOT}'\n${report}")
endif()
if(DEFINED ABSENT AND EXISTS "${ABSENT}")
  message(FATAL_ERROR "${ABSENT} was written\n${report}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${err}")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^applet_host: ")
    message(FATAL_ERROR "a line without the 'applet_host: ' prefix: ${line}\n${report}")
  endif()
endforeach()
