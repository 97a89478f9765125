# The applets the hardening suites, the fuzz targets and the thread
# benchmark run against, one line each: its core library (tables and
# class) and the path of its built library, as a compile definition.
set(QORO_HARDENED_CORES ambrel_core)
set(QORO_HARDENED_LIBRARIES Ambrel)
set(QORO_HARDENED_DEFINES QORO_AMBREL_APPLET="${QORO_APPLET_DIR}/Ambrel.so")
