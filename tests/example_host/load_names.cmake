# Runs the example host on a configuration its applet saved, with some of
# its values changed, and checks the values the host names after the load.
#   cmake -DHOST=<applet_host> -DAPPLET=<library> -DWORK=<dir> [-DEDITS=<KEY=VALUE,...>]
#         [-DNAMED=<line{and}line...>] -P load_names.cmake
# The applet saves its start-up state; each edit replaces a key's value in
# that file. The load must succeed (exit code 0) and be followed by exactly
# the NAMED lines, each as "load edited.mcf: <line>", in the order given,
# with the values of the edited keys answered (--get). Under --quiet the
# same run prints only those values.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run_host)
  execute_process(COMMAND ${HOST} ${APPLET} ${ARGN} WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(report "applet_host ${APPLET} ${ARGN}\nexit code ${code}\n--- standard output:\n${out}\n--- standard error:\n${err}")
  if(NOT code EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "expected exit code 0 and nothing on the standard error\n${report}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(report "${report}" PARENT_SCOPE)
endfunction()

run_host(--quiet --save saved.mcf)
file(READ ${WORK}/saved.mcf text)
set(gets "")
set(expected_gets "")
string(REPLACE "," ";" edits "${EDITS}")
foreach(edit IN LISTS edits)
  string(FIND "${edit}" "=" eq)
  string(SUBSTRING "${edit}" 0 ${eq} key)
  math(EXPR after "${eq} + 1")
  string(SUBSTRING "${edit}" ${after} -1 value)
  string(REGEX REPLACE "\n${key}=[^;\n]*;" "\n${key}=${value};" edited "${text}")
  if(edited STREQUAL text)
    message(FATAL_ERROR "the saved file has no line of ${key} to change:\n${text}")
  endif()
  set(text "${edited}")
  list(APPEND gets --get ${key})
  string(APPEND expected_gets "get ${key} = ${value}\n")
endforeach()
file(WRITE ${WORK}/edited.mcf "${text}")

set(expected "load edited.mcf: 0 (FG_OK), last error 0 (FG_OK)\n")
string(REPLACE "{and}" ";" named "${NAMED}")
foreach(line IN LISTS named)
  string(APPEND expected "load edited.mcf: ${line}\n")
endforeach()
string(APPEND expected "${expected_gets}")

run_host(--load edited.mcf ${gets})
string(FIND "${out}" "${expected}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the load is not followed by what was expected:\n${expected}\n${report}")
endif()
string(REGEX MATCHALL "may not be in effect" names "${out}")
list(LENGTH names count)
list(LENGTH named expected_count)
if(NOT count EQUAL expected_count)
  message(FATAL_ERROR "${count} values named, ${expected_count} expected\n${report}")
endif()

run_host(--quiet --load edited.mcf ${gets})
if(NOT out STREQUAL expected_gets)
  message(FATAL_ERROR "under --quiet only the values asked for are expected:\n${expected_gets}\n${report}")
endif()
