# Runs the example host's save over a file the applet refuses to write and
# checks the reason the host gives, and that the file is as it was.
#   cmake -DHOST=<applet_host> -DAPPLET=<library> -DWORK=<dir> -DSAVE=<name> -DREASON=<text>
#         [-DNEEDS=root|other] -P save_refusal.cmake
# The host runs in WORK, where the script first makes, afresh:
#   shared/             a sticky folder everyone may write to (mode 1777)
#     names.mcf         a file with a second name, second.mcf
#     fifo.mcf          a FIFO
#     device.mcf        a symbolic link to /dev/null
#     other.mcf         (as root) a file of another user
#     link.mcf          (as root) another user's symbolic link to mine.mcf, a file of one name
#   open/readonly.mcf   (as root) a file only its owner may write, in a folder everyone may write to
# NEEDS=root runs the case only as root; NEEDS=other also runs the host as
# another user (uid and gid 65534, through setpriv). Without root such a
# case prints "skipped: needs root" (the test's skip expression).
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(DEFINED NEEDS AND NOT NEEDS STREQUAL "" AND NOT uid STREQUAL "0")
  message("skipped: needs root")
  return()
endif()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${result}): ${err}")
  endif()
endfunction()

set(other_id 65534)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/shared ${WORK}/open)
run(chmod 1777 ${WORK}/shared)
set(kept "kept\n")
foreach(name shared/names.mcf shared/mine.mcf shared/other.mcf open/readonly.mcf)
  file(WRITE ${WORK}/${name} "${kept}")
endforeach()
file(CREATE_LINK ${WORK}/shared/names.mcf ${WORK}/shared/second.mcf)
file(CREATE_LINK /dev/null ${WORK}/shared/device.mcf SYMBOLIC)
file(CREATE_LINK mine.mcf ${WORK}/shared/link.mcf SYMBOLIC)
run(mkfifo ${WORK}/shared/fifo.mcf)
if(uid STREQUAL "0")
  run(chmod 0777 ${WORK}/open)
  run(chmod 0644 ${WORK}/open/readonly.mcf)
  run(chown ${other_id} ${WORK}/shared/other.mcf)
  run(chown -h ${other_id} ${WORK}/shared/link.mcf)
endif()

set(host ${HOST})
if(NEEDS STREQUAL "other")
  set(host setpriv --reuid=${other_id} --regid=${other_id} --clear-groups ${HOST})
endif()
execute_process(COMMAND ${host} ${APPLET} --quiet --save ${SAVE} WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(expected "applet_host: save ${SAVE}: -5001 (FG_FILE_NOT_WRITTEN): cannot write the file: ${REASON}\n")
if(NOT code EQUAL 1 OR NOT out STREQUAL "" OR NOT err STREQUAL expected)
  message(FATAL_ERROR "expected exit code 1 and on the standard error\n${expected}"
                      "got exit code ${code}\n--- standard output:\n${out}\n--- standard error:\n${err}")
endif()
foreach(name shared/names.mcf shared/mine.mcf shared/other.mcf open/readonly.mcf)
  file(READ ${WORK}/${name} content)
  if(NOT content STREQUAL kept)
    message(FATAL_ERROR "the refused save changed ${name}:\n${content}")
  endif()
endforeach()
