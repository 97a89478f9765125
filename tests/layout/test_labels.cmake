# Checks that every test of a build carries exactly one kind label.
#   cmake -DCTEST=<ctest> -DBUILD=<build folder> -DKINDS=<kind,kind,...> -P test_labels.cmake
# ctest lists the tests without running them: all of them, those of each
# kind, and those of none. Each test of none is named; the counts of the
# kinds add up to the whole only when no test carries two.
string(REPLACE "," ";" kinds "${KINDS}")

# list_tests(<names variable> <ctest options>...): the names of the tests
# ctest lists with the options.
function(list_tests names)
  execute_process(COMMAND ${CTEST} --test-dir ${BUILD} -N ${ARGN}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "ctest -N ${ARGN} failed (${result}):\n${out}\n${err}")
  endif()
  string(REGEX MATCHALL "\n *Test +#[0-9]+: [^\n]+" lines "${out}")
  set(found)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^\n *Test +#[0-9]+: " "" name "${line}")
    list(APPEND found "${name}")
  endforeach()
  set(${names} "${found}" PARENT_SCOPE)
endfunction()

list_tests(all)
list(LENGTH all total)
if(total EQUAL 0)
  message(FATAL_ERROR "ctest lists no test in ${BUILD}")
endif()

string(REPLACE ";" "|" any "${kinds}")
list_tests(unlabelled -LE "^(${any})$")
if(unlabelled)
  string(REPLACE ";" "\n  " unlabelled "${unlabelled}")
  message(FATAL_ERROR "tests without a kind label:\n  ${unlabelled}")
endif()

set(sum 0)
foreach(kind IN LISTS kinds)
  list_tests(of_kind -L "^${kind}$")
  list(LENGTH of_kind count)
  math(EXPR sum "${sum} + ${count}")
endforeach()
if(NOT sum EQUAL total)
  message(FATAL_ERROR "${total} tests carry ${sum} kind labels: some carry more than one")
endif()
message(STATUS "${total} tests, each with one kind label")
