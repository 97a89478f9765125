# The parameter names the configuration reads from an applet's design, for
# the check of its native table (qoro_write_design_parameters in
# cmake/Applet.cmake): the "param" lines up to the "end" line, in file
# order, under either line end; names with blanks, quotes and backslashes
# carried as C++ strings; a design without parameters still a valid list.
#   cmake -DSOURCE_DIR=<repository> -DWORK=<scratch folder> -P design_parameters_test.cmake
include(${SOURCE_DIR}/cmake/Applet.cmake)
set(PROJECT_SOURCE_DIR ${WORK})
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
string(ASCII 13 CR)

file(WRITE ${WORK}/names.hap.txt
"# param|Device1_Process0_InAComment|uint32|1|Device1/Process0|0
QHAP|1${CR}
design|Names${CR}
param|Device1_Process0_CoefficientFile 0|string|1|Device1/Process0|${CR}
register|Device1_Process0_Reg|4|32|1${CR}

param|Device1_Process0_Quote\"Back\\slash|uint32|1|Device1/Process0|0
param|Device1_Process1_Last|double|1|Device1/Process1|1.5|min=0
end${CR}
param|Device1_Process0_AfterTheEnd|uint32|1|Device1/Process0|0
")
qoro_write_design_parameters(Names ${WORK}/names.hap.txt ${WORK}/names.h)
file(READ ${WORK}/names.h written)
set(expected
"inline constexpr const char* kDesignParameterNames[] = {
    \"Device1_Process0_CoefficientFile 0\",
    \"Device1_Process0_Quote\\\"Back\\\\slash\",
    \"Device1_Process1_Last\",
};")
string(FIND "${written}" "${expected}" at)
if(at EQUAL -1 OR NOT written MATCHES "namespace qoro::design::Names {")
  message(FATAL_ERROR "the names read from the design:\n${written}\nexpected:\n${expected}")
endif()

file(WRITE ${WORK}/empty.hap.txt "QHAP|1\ndesign|Empty\nregister|Device1_Process0_Reg|4|32|1\nend\n")
qoro_write_design_parameters(Empty ${WORK}/empty.hap.txt ${WORK}/empty.h)
file(READ ${WORK}/empty.h written)
if(NOT written MATCHES "kDesignParameterNames\\[\\] = {\n    nullptr,")
  message(FATAL_ERROR "a design without parameters:\n${written}")
endif()
