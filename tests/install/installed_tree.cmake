# Installs the build folder BUILD and checks the installed tree (see
# CMakeLists.txt). CHECK is "components", "relocated" or "sanitized-host";
# WORK is the test's own folder, emptied first and removed when the check
# passes.
#   cmake -DBUILD=<dir> -DAPPLETS=<files> -DBOARD=<files> -DTOOLS=<files> -DHOST=<file>
#         -DXMLLINT=<program> -DREADELF=<program> -DNO_INIT_RUNTIME=<dir>
#         -DDEVELOPMENT=<files> -DPKG_CONFIG_DIR=<dir> -DPKG_CONFIG=<program>
#         -DVERSION=<version> -DCC=<C compiler> -DC_HOST=<source> -DCXX=<C++ compiler>
#         -DCXX_HOST=<source> -DLINK_DL=<flags>
#         [-DSANITIZED=ON] -DCHECK=<check> -DWORK=<dir>
#         [-DSANITIZER=<list> -DSTART_HOST=<source> -DBUILD_APPLETS=<files>
#          -DBROKEN_RUNTIME=<dir>]
#         -P installed_tree.cmake
# File lists are relative to the prefix, separated by commas.
# PKG_CONFIG_DIR (relative to the prefix) holds the pkg-config file of the
# development files, VERSION the version it must give; C_HOST is compiled
# with CC, CXX_HOST (the example host) with CXX, both linked with LINK_DL
# (flags separated by commas). With SANITIZED neither host loads an
# applet. CHECK "sanitized-host" compiles START_HOST with
# -fsanitize=SANITIZER (a comma-separated list, as the option takes it),
# as C with CC and as C++ with CXX, and runs it on the installed applets
# and on BUILD_APPLETS (absolute names, separated by commas), the applets
# of the build tree; BROKEN_RUNTIME holds a host runtime that cannot load.
foreach(list APPLETS BOARD TOOLS DEVELOPMENT LINK_DL BUILD_APPLETS)
  string(REPLACE "," ";" ${list} "${${list}}")
endforeach()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# run(<output variable> <exit code variable> <command>...): runs in WORK.
function(run out code)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  set(${out} "${output}${errors}" PARENT_SCOPE)
  set(${code} "${result}" PARENT_SCOPE)
endfunction()

# run_ok(<output variable> <command>...): as run, and the command must succeed.
function(run_ok out)
  run(output code ${ARGN})
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${code}):\n${output}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

function(install_into prefix)
  run_ok(output ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} ${ARGN})
endfunction()

# expect_files(<prefix> <file>...): the prefix holds exactly these files.
function(expect_files prefix)
  file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${prefix} ${prefix}/*)
  set(expected ${ARGN})
  list(SORT found)
  list(SORT expected)
  if(NOT found STREQUAL expected)
    string(REPLACE ";" "\n  " found "${found}")
    string(REPLACE ";" "\n  " expected "${expected}")
    message(FATAL_ERROR "${prefix} holds\n  ${found}\nand should hold\n  ${expected}")
  endif()
endfunction()

# expect_match(<text> <regular expression> <what>)
function(expect_match text regex what)
  if(NOT text MATCHES "${regex}")
    message(FATAL_ERROR "${what}: no match for \"${regex}\" in\n${text}")
  endif()
endfunction()

# installed_cflags(<prefix> <variable>): the compiler flags the pkg-config
# file of <prefix> gives, as a list; the file must give the project's
# version, no libraries, and include folders inside <prefix> only.
function(installed_cflags prefix variable)
  set(pkg_config ${CMAKE_COMMAND} -E env --unset=PKG_CONFIG_SYSROOT_DIR
      PKG_CONFIG_PATH=${prefix}/${PKG_CONFIG_DIR} ${PKG_CONFIG})
  run_ok(version ${pkg_config} --modversion qoro-applets)
  string(STRIP "${version}" version)
  if(NOT version STREQUAL VERSION)
    message(FATAL_ERROR "qoro-applets.pc gives version '${version}', not ${VERSION}")
  endif()
  run_ok(libs ${pkg_config} --libs qoro-applets)
  string(STRIP "${libs}" libs)
  if(NOT libs STREQUAL "")
    message(FATAL_ERROR "qoro-applets.pc gives libraries to link: ${libs}")
  endif()
  run_ok(cflags ${pkg_config} --cflags qoro-applets)
  string(STRIP "${cflags}" cflags)
  separate_arguments(cflags UNIX_COMMAND "${cflags}")
  if(NOT cflags)
    message(FATAL_ERROR "qoro-applets.pc gives no include folder")
  endif()
  foreach(flag ${cflags})
    string(FIND "${flag}" "-I${prefix}/" at)
    if(NOT at EQUAL 0)
      message(FATAL_ERROR "qoro-applets.pc gives '${flag}', which is no include folder inside ${prefix}")
    endif()
  endforeach()
  set(${variable} "${cflags}" PARENT_SCOPE)
endfunction()

# build_hosts(<prefix> <folder>): compiles, with the flags of <prefix>'s
# pkg-config file and nothing else, warnings as errors, C_HOST as C11 into
# <folder>/c_host (and as C99, the oldest C the header takes, only to see
# it compile) and the example host as C++17 into <folder>/cxx_host: the
# installed headers and the host's own files are all they include.
function(build_hosts prefix folder)
  installed_cflags(${prefix} cflags)
  run_ok(output ${CC} -std=c99 -Wall -Wextra -Werror -pedantic ${cflags} ${C_HOST}
                -o ${folder}/c_host_c99 ${LINK_DL})
  run_ok(output ${CC} -std=c11 -Wall -Wextra -Werror -pedantic ${cflags} ${C_HOST}
                -o ${folder}/c_host ${LINK_DL})
  run_ok(output ${CXX} -std=c++17 -Wall -Wextra -Werror -pedantic ${cflags} ${CXX_HOST}
                -o ${folder}/cxx_host ${LINK_DL})
endfunction()

# The codes the C host prints before it loads anything.
set(c_host_codes "FG_OK = 0\nFG_NOT_SUPPORTED = -2130\nINFO_NAME = 0x1050\n")

if(CHECK STREQUAL "components")
  foreach(component applets simulated-board tools development)
    set(prefix ${WORK}/${component})
    install_into(${prefix} --component ${component})
    if(component STREQUAL "applets")
      expect_files(${prefix} ${APPLETS})
    elseif(component STREQUAL "simulated-board")
      expect_files(${prefix} ${BOARD})
    elseif(component STREQUAL "tools")
      expect_files(${prefix} ${TOOLS})
    else()
      expect_files(${prefix} ${DEVELOPMENT})
    endif()
  endforeach()

  # The development files alone build a C host and the example host.
  build_hosts(${WORK}/development ${WORK})
  run_ok(output ${WORK}/c_host)
  if(NOT output STREQUAL c_host_codes)
    message(FATAL_ERROR "the C host printed\n${output}\nand should print\n${c_host_codes}")
  endif()
  run_ok(output ${WORK}/cxx_host --help)
  expect_match("${output}" "^usage: applet_host <applet library>" "the example host built from the development files")

elseif(CHECK STREQUAL "relocated")
  set(first ${WORK}/first)
  install_into(${first})
  expect_files(${first} ${APPLETS} ${BOARD} ${TOOLS} ${DEVELOPMENT})

  # Run paths are RUNPATH entries relative to the file; nothing names the
  # build folder or the prefix.
  foreach(file ${APPLETS} ${BOARD} ${TOOLS})
    run_ok(dynamic ${READELF} -d ${first}/${file})
    foreach(path ${BUILD} ${first})
      string(FIND "${dynamic}" "${path}" at)
      if(NOT at EQUAL -1)
        message(FATAL_ERROR "the dynamic section of ${file} names ${path}:\n${dynamic}")
      endif()
    endforeach()
    if(dynamic MATCHES "[( ]RPATH[) ]")
      message(FATAL_ERROR "${file} has an RPATH entry, which LD_LIBRARY_PATH cannot override:\n${dynamic}")
    endif()
  endforeach()
  foreach(file ${APPLETS})
    run_ok(dynamic ${READELF} -d ${first}/${file})
    expect_match("${dynamic}" "RUNPATH[^\n]*\\[\\$ORIGIN/" "run path of ${file}")
  endforeach()

  # The tree moves as a whole, one folder deeper, so that neither an
  # absolute path nor a relative one that leaves the tree still leads to
  # the files it led to.
  set(tree ${WORK}/moved/tree)
  file(MAKE_DIRECTORY ${WORK}/moved)
  file(RENAME ${first} ${tree})
  set(host ${tree}/${HOST})
  foreach(file ${APPLETS})
    get_filename_component(name ${file} NAME_WE)
    set(applet ${tree}/${file})
    run_ok(output ${host} ${applet} --set FG_TIMEOUT=1234
                  --save ${name}_set.mcf --xml ${name}_set.xml)
    expect_match("${output}" "applet ${name}, version" "${name}")
    expect_match("${output}" "set FG_TIMEOUT = 1234: 0 \\(FG_OK\\)" "${name}")
    expect_match("${output}" "\n +0  FG_[A-Z]" "listing of ${name}")
    if(output MATCHES "\\(error")
      message(FATAL_ERROR "${name}: a parameter does not read:\n${output}")
    endif()
    # A quiet run that succeeds prints nothing.
    run_ok(output ${host} ${applet} --quiet --load ${name}_set.mcf
                  --save ${name}_load.mcf --xml ${name}_load.xml)
    if(NOT output STREQUAL "")
      message(FATAL_ERROR "${name}: a quiet run printed\n${output}")
    endif()
    file(READ ${WORK}/${name}_set.mcf saved)
    file(READ ${WORK}/${name}_load.mcf loaded)
    expect_match("${saved}" "FG_TIMEOUT=1234;" "${name}'s saved configuration")
    if(NOT saved STREQUAL loaded)
      message(FATAL_ERROR "${name}: a loaded configuration saves differently:\n${saved}\n---\n${loaded}")
    endif()
    run_ok(output ${XMLLINT} --noout ${name}_set.xml ${name}_load.xml)
  endforeach()

  # A failure is named and fails the run.
  set(teslin ${APPLETS})
  list(FILTER teslin INCLUDE REGEX "/Teslin\\.so$")
  run(output code ${host} ${tree}/${teslin} --set FG_WIDTH=5 --quiet)
  expect_match("${output}" "set FG_WIDTH = 5: -6000 \\(FG_OUT_OF_RANGE\\)" "Teslin")
  if(code EQUAL 0)
    message(FATAL_ERROR "a failed set exits with 0:\n${output}")
  endif()

  # The loader's path comes before the installed tree's run path: a runtime
  # found there (here one without an initialisation function) is the one
  # the applet loads.
  run(output code ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${NO_INIT_RUNTIME}
      ${tree}/${HOST} ${tree}/${teslin} --quiet)
  expect_match("${output}" "Std_entry failed with -2031 \\(FG_HOST_RUNTIME_MISSING\\)"
               "Teslin with another runtime on LD_LIBRARY_PATH")

  # A C host and the example host compile against the moved tree's
  # development files and talk to an installed applet.
  build_hosts(${tree} ${WORK})
  if(SANITIZED)
    run_ok(output ${WORK}/c_host)
    set(expected "${c_host_codes}")
  else()
    run_ok(output ${WORK}/c_host ${tree}/${teslin})
    set(expected "${c_host_codes}name: Teslin\nquery 0x7FFF: FG_NOT_SUPPORTED\n")
  endif()
  if(NOT output STREQUAL expected)
    message(FATAL_ERROR "the C host printed\n${output}\nand should print\n${expected}")
  endif()
  if(NOT SANITIZED)
    run_ok(output ${WORK}/cxx_host ${tree}/${teslin} --set FG_WIDTH=1024 --get FG_WIDTH
           --xml teslin_cxx.xml)
    set(what "the example host built from the development files, on Teslin")
    expect_match("${output}" "set FG_WIDTH = 1024: 0 \\(FG_OK\\)\nget FG_WIDTH = 1024\n" "${what}")
    expect_match("${output}" "\n +0  FG_[A-Z]" "${what}")
    if(output MATCHES "\\(error")
      message(FATAL_ERROR "${what}: a parameter does not read:\n${output}")
    endif()
    run_ok(output ${XMLLINT} --noout teslin_cxx.xml)
  endif()

elseif(CHECK STREQUAL "sanitized-host")
  # The hosts, built with the sanitizer against the installed development
  # files and nothing else, start every applet with no LD_LIBRARY_PATH: the
  # applets find the host runtime through their own run paths, installed
  # ($ORIGIN) and in the build tree. A refused value is answered, not the
  # end of the host: the C host links the C++ runtime where the address
  # sanitizer needs it (docs/host.md).
  set(tree ${WORK}/tree)
  install_into(${tree})
  installed_cflags(${tree} cflags)
  set(hosts ${WORK}/start_host_c ${WORK}/start_host_cxx)
  set(flags -Wall -Wextra -Werror -pedantic -g -fno-omit-frame-pointer -fsanitize=${SANITIZER} ${cflags})
  set(cxx_runtime "")
  if(SANITIZER MATCHES "address")
    set(cxx_runtime -Wl,--push-state,--no-as-needed -lstdc++ -Wl,--pop-state)
  endif()
  run_ok(output ${CC} -std=c11 ${flags} ${START_HOST} -o ${WORK}/start_host_c ${LINK_DL} ${cxx_runtime})
  run_ok(output ${CXX} -x c++ -std=c++17 ${flags} ${START_HOST} -o ${WORK}/start_host_cxx ${LINK_DL})
  set(installed "")
  foreach(file ${APPLETS})
    list(APPEND installed ${tree}/${file})
  endforeach()
  foreach(host ${hosts})
    foreach(where installed BUILD_APPLETS)
      set(files ${${where}})
      run_ok(output ${host} ${files})
      set(expected "")
      foreach(file ${files})
        string(APPEND expected "${file}: started, FG_WIDTH = 99999 refused, FG_TIMEOUT = 1234, freed\n")
      endforeach()
      if(NOT output STREQUAL expected)
        message(FATAL_ERROR "${host}, built with -fsanitize=${SANITIZER}, printed\n${output}\nand should print\n${expected}")
      endif()
    endforeach()
  endforeach()

  # expect_start_failure(<what> <expected output> <environment>...): the C
  # host fails to start the first installed applet with that output.
  list(GET installed 0 first)
  function(expect_start_failure what expected)
    run(output code ${CMAKE_COMMAND} -E env ${ARGN} ${WORK}/start_host_c ${first})
    expect_match("${output}" "${expected}" "a host built with -fsanitize=${SANITIZER}, ${what}")
    if(code EQUAL 0)
      message(FATAL_ERROR "a failed start exits with 0:\n${output}")
    endif()
  endfunction()
  # The runtime is still looked for by its name first: one on the loader's
  # path wins over the run path's, whether it loads and lacks a function
  # (the variant without an initialisation function: no loader message) or
  # cannot load at all (the loader's message says why).
  expect_start_failure("another runtime on LD_LIBRARY_PATH" "Std_entry failed with -2031: no loader message\n"
                       LD_LIBRARY_PATH=${NO_INIT_RUNTIME})
  expect_start_failure("a runtime on LD_LIBRARY_PATH that cannot load"
                       "Std_entry failed with -2031: libqoro_absent_dependency\\.so: cannot open shared object file"
                       LD_LIBRARY_PATH=${BROKEN_RUNTIME})
  # With no runtime anywhere the loader's message names it.
  set(runtime ${BOARD})
  list(FILTER runtime INCLUDE REGEX "/libhostrt5\\.so$")
  file(REMOVE ${tree}/${runtime})
  expect_start_failure("no runtime anywhere"
                       "Std_entry failed with -2031: libhostrt5\\.so: cannot open shared object file")

else()
  message(FATAL_ERROR "CHECK must be components, relocated or sanitized-host, not '${CHECK}'")
endif()

file(REMOVE_RECURSE ${WORK})
