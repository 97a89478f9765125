# qoro_install_libraries(TARGETS <target>... DESTINATION <dir> COMPONENT <name>
#                        [RUNPATH <run path of the installed copies>])
#
# Installs shared libraries into <dir> of the prefix as part of <name>. In
# the build tree the libraries carry absolute run paths into the build
# folder; the installed copies get RUNPATH (a path relative to the library,
# through $ORIGIN), or none. The copy is given its run path here, after it
# is installed, rather than by CMake's INSTALL_RPATH: for that, CMake
# links the build tree's libraries with an empty run path entry added,
# which the loader reads as the current directory. A target with a run path
# in the build tree therefore links it as its INSTALL_RPATH, with
# BUILD_WITH_INSTALL_RPATH on (as qoro_add_applet does), so that CMake
# leaves the installed copy to this function.
function(qoro_install_libraries)
  cmake_parse_arguments(I "" "DESTINATION;COMPONENT;RUNPATH" "TARGETS" ${ARGN})
  install(TARGETS ${I_TARGETS} LIBRARY DESTINATION ${I_DESTINATION} COMPONENT ${I_COMPONENT})
  foreach(target ${I_TARGETS})
    set(file "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${I_DESTINATION}/$<TARGET_FILE_NAME:${target}>")
    if(I_RUNPATH)
      install(CODE "file(RPATH_SET FILE \"${file}\" NEW_RPATH \"${I_RUNPATH}\")" COMPONENT ${I_COMPONENT})
    else()
      install(CODE "file(RPATH_REMOVE FILE \"${file}\")" COMPONENT ${I_COMPONENT})
    endif()
  endforeach()
endfunction()
