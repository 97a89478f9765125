// Result codes of the applet interface. Handlers throw these as plain ints;
// the front ends catch them and hand them to the caller. The codes, the
// enumeration qoro::ErrorCode made from the list QORO_ERROR_CODES, are
// those of the header hosts include, qoro/applet_codes.h.
#pragma once

#include <cstdint>

#include "qoro/applet_codes.h"
