# The applets the hardening suites, the fuzz targets and the thread
# benchmark run against, one line each: its core library (tables and
# class), its library target and the path of the built library, as a
# compile definition. Its tables as the tests walk them at run time are
# compiled in tests/support/<applet>_compiled_tables.cpp (the library
# qoro_<applet>_compiled_tables).
set(QORO_HARDENED_CORES "")
set(QORO_HARDENED_LIBRARIES "")
set(QORO_HARDENED_DEFINES "")
set(QORO_HARDENED_TABLES "")
macro(qoro_hardened_applet core library define)
  list(APPEND QORO_HARDENED_CORES ${core})
  list(APPEND QORO_HARDENED_LIBRARIES ${library})
  list(APPEND QORO_HARDENED_DEFINES ${define}="${QORO_APPLET_DIR}/${library}.so")
  string(REPLACE "_core" "" applet ${core})
  list(APPEND QORO_HARDENED_TABLES qoro_${applet}_compiled_tables)
endmacro()
qoro_hardened_applet(ambrel_core Ambrel QORO_AMBREL_APPLET)
qoro_hardened_applet(sorvik_core Sorvik QORO_SORVIK_APPLET)
qoro_hardened_applet(teslin_core Teslin QORO_TESLIN_APPLET)
qoro_hardened_applet(nortak_core Nortak QORO_NORTAK_APPLET)
qoro_hardened_applet(wendap_core Wendap QORO_WENDAP_APPLET)
