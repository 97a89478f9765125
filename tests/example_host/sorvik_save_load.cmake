# Runs the example host on Sorvik: save a configuration that sets the noise
# filter, with the GenICam description; load it into a second applet object
# and save it again, which must give the same file; check the description
# with xmllint.
#   cmake -DHOST=<applet_host> -DAPPLET=<library> -DXMLLINT=<xmllint> -DWORK=<dir> -P sorvik_save_load.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${result}):\n${out}\n${err}")
  endif()
endfunction()

run(${HOST} ${APPLET} --quiet --set FG_NOISEFILTER=1 --save first.mcf --xml description.xml)
run(${HOST} ${APPLET} --quiet --load first.mcf --save second.mcf)
run(${XMLLINT} --noout description.xml)

file(READ ${WORK}/first.mcf first)
file(READ ${WORK}/second.mcf second)
if(NOT first MATCHES "FG_NOISEFILTER=1;")
  message(FATAL_ERROR "the noise filter's value is not in the saved file:\n${first}")
endif()
if(NOT first STREQUAL second)
  message(FATAL_ERROR "a loaded configuration saves differently:\n${first}\n---\n${second}")
endif()
