# qoro_add_applet(<Name>
#     CORE <static library holding the applet class and its tables>
#     CLASS <header of the applet class> <the class, qualified>
#     INFO <header of the Info constants> <the constants, qualified>
#     HAP <design file of our HAP format>  HAP_SIZE <bytes of the embedded image>
#     NATIVES <header of the native table> <its X-macro>
#     ICON <png file>  [ICON_SIZE <bytes the icon file must have>]
#     [OUTPUT_DIR <dir>] [NO_RUNTIME_RUNPATH])
#
# Builds <Name>.so: the framework's exports, the applet's core, its entry
# points and its embedded HAP image and icon. The library exports exactly
# the 31 functions of the applet interface. The entry points are one
# definition for every applet, framework/src/applet_entry.cpp.in, written
# out for <Name> into <Name>_entry.cpp: Std_entry starts the applet class,
# Info answers from the Info constants, the HAP image and the icon.
#
# The HAP image is packed (checked and padded to HAP_SIZE) at build time
# and embedded with the icon through an assembler file; the symbols
# <Name>_hapImage/_hapImageEnd and <Name>_icon/_iconEnd mark them, and the
# entry points take the sizes from them.
# The stated sizes are checked here, once: hap_pack fails on a design that
# does not fit HAP_SIZE, and an icon of another size than ICON_SIZE stops
# the configuration. The target carries both as properties QORO_HAP_SIZE
# and QORO_ICON_SIZE, for tests.
#
# Every name of the applet's native table is checked against the design
# when the library compiles: the configuration writes the design's
# parameter names into <Name>_design_parameters.h (again whenever the
# design changes) and the library compiles a source that expands the
# table's X-macro (X(Enumerator, "Design_Name", ...)) with
# QORO_NATIVE_IN_DESIGN (qoro/framework/native_names.h), so a name the
# design lacks stops the build, quoted in the error.
function(qoro_add_applet NAME)
  cmake_parse_arguments(A "NO_RUNTIME_RUNPATH" "CORE;HAP;HAP_SIZE;ICON;ICON_SIZE;OUTPUT_DIR" "NATIVES;CLASS;INFO" ${ARGN})
  set(NATIVES_takes "the native table's header and its X-macro")
  set(CLASS_takes "the applet class's header and the class")
  set(INFO_takes "the Info constants' header and the constants")
  foreach(argument NATIVES CLASS INFO)
    list(LENGTH A_${argument} count)
    if(NOT count EQUAL 2)
      message(FATAL_ERROR "${NAME}: ${argument} takes ${${argument}_takes}")
    endif()
  endforeach()
  file(SIZE ${A_ICON} icon_size)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${A_ICON})
  if(A_ICON_SIZE AND NOT icon_size EQUAL A_ICON_SIZE)
    message(FATAL_ERROR "${NAME}: icon ${A_ICON} has ${icon_size} bytes, not ${A_ICON_SIZE}")
  endif()
  if(NOT A_OUTPUT_DIR)
    set(A_OUTPUT_DIR ${QORO_APPLET_DIR})
  endif()
  set(gen ${CMAKE_CURRENT_BINARY_DIR}/${NAME}_resources)
  set(packed ${gen}/${NAME}.hap)
  add_custom_command(
    OUTPUT ${packed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${gen}
    COMMAND hap_pack ${A_HAP} ${packed} ${A_HAP_SIZE}
    DEPENDS hap_pack ${A_HAP}
    COMMENT "Packing HAP image of ${NAME}"
    VERBATIM)
  set(asm ${gen}/${NAME}_resources.S)
  file(WRITE ${asm}.in
"    .section .rodata
    .balign 16
    .globl ${NAME}_hapImage
    .hidden ${NAME}_hapImage
${NAME}_hapImage:
    .incbin \"${packed}\"
    .globl ${NAME}_hapImageEnd
    .hidden ${NAME}_hapImageEnd
${NAME}_hapImageEnd:
    .byte 0
    .balign 16
    .globl ${NAME}_icon
    .hidden ${NAME}_icon
${NAME}_icon:
    .incbin \"${A_ICON}\"
    .globl ${NAME}_iconEnd
    .hidden ${NAME}_iconEnd
${NAME}_iconEnd:
    .byte 0
    .section .note.GNU-stack,\"\",@progbits
")
  configure_file(${asm}.in ${asm} COPYONLY)
  set_source_files_properties(${asm} PROPERTIES OBJECT_DEPENDS "${packed};${A_ICON}")

  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${A_HAP})
  qoro_write_design_parameters(${NAME} ${A_HAP} ${gen}/${NAME}_design_parameters.h)
  list(GET A_NATIVES 0 TABLE_HEADER)
  list(GET A_NATIVES 1 TABLE_MACRO)
  file(RELATIVE_PATH DESIGN ${PROJECT_SOURCE_DIR} ${A_HAP})
  set(check ${gen}/${NAME}_native_table_check.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/native_table_check.cpp.in ${check} @ONLY)

  list(GET A_CLASS 0 CLASS_HEADER)
  list(GET A_CLASS 1 APPLET_CLASS)
  list(GET A_INFO 0 INFO_HEADER)
  list(GET A_INFO 1 INFO_CONSTANTS)
  set(entry ${gen}/${NAME}_entry.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/framework/src/applet_entry.cpp.in ${entry} @ONLY)

  add_library(${NAME} SHARED ${entry} ${asm} ${check} $<TARGET_OBJECTS:qoro_exports>)
  set_target_properties(${NAME} PROPERTIES
    PREFIX ""
    NO_SONAME ON
    OUTPUT_NAME ${NAME}
    LIBRARY_OUTPUT_DIRECTORY ${A_OUTPUT_DIR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    BUILD_WITH_INSTALL_RPATH ON
    LINK_DEPENDS ${PROJECT_SOURCE_DIR}/framework/exports.map
    QORO_HAP_SIZE ${A_HAP_SIZE}
    QORO_ICON_SIZE ${icon_size})
  if(A_NO_RUNTIME_RUNPATH)
    set_target_properties(${NAME} PROPERTIES INSTALL_RPATH "${QORO_SIM_LIB_DIR}")
  else()
    set_target_properties(${NAME} PROPERTIES INSTALL_RPATH "${QORO_SIM_LIB_DIR};${QORO_HOSTRT_DIR}/full")
  endif()
  target_link_libraries(${NAME} PRIVATE ${A_CORE} qoro_framework)
  target_link_options(${NAME} PRIVATE
    -Wl,--version-script=${PROJECT_SOURCE_DIR}/framework/exports.map
    -Wl,-Bsymbolic ${QORO_NO_UNDEFINED} -Wl,--enable-new-dtags)
endfunction()

# qoro_write_design_parameters(<Name> <design file> <header>)
#
# Writes the names of the design's native parameters (its "param" lines up
# to the "end" line, in file order) into <header> as
# qoro::design::<Name>::kDesignParameterNames; the header is written again
# only when the names change. A name that the list cannot carry (one with a
# ';') stops the configuration.
function(qoro_write_design_parameters NAME HAP HEADER)
  file(STRINGS ${HAP} lines ENCODING UTF-8)
  file(RELATIVE_PATH design ${PROJECT_SOURCE_DIR} ${HAP})
  set(entries "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "\r$" "" line "${line}")
    if(line STREQUAL "end")
      break()
    endif()
    if(line MATCHES "^param\\|([^|]*)\\|")
      set(name "${CMAKE_MATCH_1}")
      if(name MATCHES ";")
        message(FATAL_ERROR "${design}: the parameter name \"${name}\" holds a ';'")
      endif()
      string(REPLACE "\\" "\\\\" name "${name}")
      string(REPLACE "\"" "\\\"" name "${name}")
      string(APPEND entries "    \"${name}\",\n")
    endif()
  endforeach()
  if(entries STREQUAL "")
    set(entries "    nullptr,  // the design has no native parameters\n")
  endif()
  file(WRITE ${HEADER}.in
"// Written by the configuration from ${design}: the names of the design's
// native parameters, in file order.
#pragma once

namespace qoro::design::${NAME} {

inline constexpr const char* kDesignParameterNames[] = {
${entries}};

} // namespace qoro::design::${NAME}
")
  configure_file(${HEADER}.in ${HEADER} COPYONLY)
endfunction()
