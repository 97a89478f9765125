#include "values.h"

#include <cstring>

namespace qoro::sim::rt {

Kind kindOf(ParameterType type) {
    switch (type) {
    case ParameterType::UInt32: return Kind::U32;
    case ParameterType::Int32:
    case ParameterType::Enum: return Kind::I32;
    case ParameterType::UInt64: return Kind::U64;
    case ParameterType::Int64: return Kind::I64;
    case ParameterType::Double: return Kind::Double;
    case ParameterType::String: return Kind::String;
    }
    return Kind::String;
}

int32_t typeCodeOf(Kind k) {
    switch (k) {
    case Kind::U32: return kUInt32;
    case Kind::I32: return kInt32;
    case Kind::U64: return kUInt64;
    case Kind::I64: return kInt64;
    case Kind::Double: return kDouble;
    case Kind::String: return kString;
    }
    return kString;
}

bool isInteger(Kind k) { return k == Kind::U32 || k == Kind::I32 || k == Kind::U64 || k == Kind::I64; }
bool is32Bit(Kind k) { return k == Kind::U32 || k == Kind::I32; }
bool isSignedKind(Kind k) { return k == Kind::I32 || k == Kind::I64; }

Integer readInteger(const void* value, int32_t type) {
    Integer v;
    v.isSigned = type == kInt32 || type == kInt64;
    v.wide = type == kInt64 || type == kUInt64;
    if (v.wide) {
        std::memcpy(&v.bits, value, 8);
    } else {
        uint32_t b;
        std::memcpy(&b, value, 4);
        v.bits = b;
    }
    return v;
}

// A cell holds an integer parameter's value in 64 bits, extended by the
// parameter's own signedness when the parameter is 32 bits wide.
uint64_t extend32(Kind kind, uint32_t low) {
    return kind == Kind::I32 ? static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(low)))
                             : static_cast<uint64_t>(low);
}

// The caller's integer into a cell of kind. Same width: the bits as they
// are. 32 into 64 bits: extended by the caller's signedness. 64 into 32
// bits: only a value that fits 32 bits (signed or unsigned) is taken.
bool toCell(Kind kind, const Integer& v, uint64_t& cell) {
    if (!is32Bit(kind)) {
        cell = v.wide ? v.bits : static_cast<uint64_t>(v.asInt64());
        return true;
    }
    if (v.wide) {
        const bool fits = v.isSigned ? (static_cast<int64_t>(v.bits) >= std::numeric_limits<int32_t>::min() &&
                                        static_cast<int64_t>(v.bits) <= std::numeric_limits<uint32_t>::max())
                                     : v.bits <= std::numeric_limits<uint32_t>::max();
        if (!fits) return false;
    }
    cell = extend32(kind, static_cast<uint32_t>(v.bits));
    return true;
}

// A cell of kind for a caller who asked for 32 or 64 bits. 64-bit codes get
// the cell; 32-bit codes get the low half of a value that fits 32 bits.
bool fromCell(Kind kind, uint64_t cell, bool wide, uint64_t& bits) {
    if (wide || is32Bit(kind)) {
        bits = wide ? cell : (cell & 0xFFFFFFFFu);
        return true;
    }
    const bool fits = isSignedKind(kind) ? (static_cast<int64_t>(cell) >= std::numeric_limits<int32_t>::min() &&
                                            static_cast<int64_t>(cell) <= std::numeric_limits<uint32_t>::max())
                                         : cell <= std::numeric_limits<uint32_t>::max();
    if (!fits) return false;
    bits = cell & 0xFFFFFFFFu;
    return true;
}

void writeBits(void* value, uint64_t bits, bool wide) {
    if (wide) {
        std::memcpy(value, &bits, 8);
    } else {
        const auto b = static_cast<uint32_t>(bits);
        std::memcpy(value, &b, 4);
    }
}

} // namespace qoro::sim::rt
