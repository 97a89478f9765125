# qoro_add_applet(<Name>
#     CORE <static library holding the applet class and its tables>
#     SOURCES <sources of the library itself: Std_entry and Info>
#     HAP <design file of our HAP format>  HAP_SIZE <bytes of the embedded image>
#     ICON <png file>  [ICON_SIZE <bytes the icon file must have>]
#     [OUTPUT_DIR <dir>] [NO_RUNTIME_RUNPATH])
#
# Builds <Name>.so: the framework's exports, the applet's core, its entry
# points and its embedded HAP image and icon. The library exports exactly
# the 31 functions of the applet interface. The HAP image is packed (checked
# and padded to HAP_SIZE) at build time and embedded with the icon through
# an assembler file; the symbols <Name>_hapImage/_hapImageEnd and
# <Name>_icon/_iconEnd mark them, and the code takes the sizes from them.
# The stated sizes are checked here, once: hap_pack fails on a design that
# does not fit HAP_SIZE, and an icon of another size than ICON_SIZE stops
# the configuration. The target carries both as properties QORO_HAP_SIZE
# and QORO_ICON_SIZE, for tests.
function(qoro_add_applet NAME)
  cmake_parse_arguments(A "NO_RUNTIME_RUNPATH" "CORE;HAP;HAP_SIZE;ICON;ICON_SIZE;OUTPUT_DIR" "SOURCES" ${ARGN})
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

  add_library(${NAME} SHARED ${A_SOURCES} ${asm} $<TARGET_OBJECTS:qoro_exports>)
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
