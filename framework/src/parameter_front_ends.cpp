/*
 * Moves one register value between a caller's untyped buffer and the board, with the register's
 * width, not the caller's type, deciding how many bytes are copied. Both directions pass through a
 * 64-bit cell and refuse a 32-bit value type for a wider register before the board or the buffer
 * is touched.
 */
#include "qoro/framework/parameter_front_ends.h"

#include <cstring>

#include "designrt.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/fg_wev_wrapper.h"
#include "qoro/framework/parameter_registry.h"
#include "qoro_hw.h"

namespace qoro {

namespace {

// A register wider than 32 bits moves 8 bytes; a caller who names a 32-bit
// value type has a 4-byte buffer.
bool isThirtyTwoBitType(int32_t type) {
    return type == FG_VALUE_TYPE_INT32 || type == FG_VALUE_TYPE_UINT32;
}

} // namespace

int32_t ParameterFrontEnds::writeRegister(int32_t registerId, const void* value, int32_t type) {
    const int32_t width = hapRegisterWidth(applet_.getHapHandle(), registerId);
    if (width > 32 && isThirtyTwoBitType(type)) return FG_INVALID_ARGUMENT;
    uint64_t v;
    if (width > 32) {
        std::memcpy(&v, value, sizeof(uint64_t));
    } else {
        // Just 4 bytes are read, since the caller's buffer may end there; the upper half of v
        // becomes 0.
        uint32_t low;
        std::memcpy(&low, value, sizeof(uint32_t));
        v = low;
    }
    return boardWriteRegister(applet_.getBoardHandle(), registerId, v);
}

int32_t ParameterFrontEnds::readRegister(int32_t registerId, void* value, int32_t type) {
    const int32_t width = hapRegisterWidth(applet_.getHapHandle(), registerId);
    if (width > 32 && isThirtyTwoBitType(type)) return FG_INVALID_ARGUMENT;
    uint64_t cell = 0;
    const int32_t result = boardReadRegister(applet_.getBoardHandle(), registerId, &cell);
    // A failed read returns the board's code and leaves the caller's buffer unwritten.
    if (result != 0) return result;
    if (width > 32) {
        std::memcpy(value, &cell, sizeof(uint64_t));
    } else {
        const uint32_t low = static_cast<uint32_t>(cell);
        std::memcpy(value, &low, sizeof(uint32_t));
    }
    return FG_OK;
}

} // namespace qoro
