// Values of the simulated runtime's native parameters and their
// conversion from and to what a caller hands over: the caller's value type
// codes, integers of 32 or 64 bits of either signedness, the 64-bit cells
// that hold integer parameters.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "design.h"
#include "qoro/value_records.h"

namespace qoro::sim::rt {

using qoro::sim::Design;
using qoro::sim::Parameter;
using qoro::sim::ParameterType;

enum TypeCode : int32_t {
    kInt32 = FG_VALUE_TYPE_INT32,
    kUInt32 = FG_VALUE_TYPE_UINT32,
    kInt64 = FG_VALUE_TYPE_INT64,
    kUInt64 = FG_VALUE_TYPE_UINT64,
    kDouble = FG_VALUE_TYPE_DOUBLE,
    kString = FG_VALUE_TYPE_STRING,
    kBlock = FG_VALUE_TYPE_BLOCK,
    kElement = FG_VALUE_TYPE_ELEMENT
};

enum class Kind { U32, I32, U64, I64, Double, String };

Kind kindOf(ParameterType type);
// The type code a caller reads a scalar of kind by (an array's elements
// by a block of it).
int32_t typeCodeOf(Kind k);
bool isInteger(Kind k);
bool is32Bit(Kind k);
bool isSignedKind(Kind k);

// An integer as the caller holds it: its bits, whether they are signed, and
// whether they are 32 or 64 bits wide.
struct Integer {
    uint64_t bits = 0;
    bool isSigned = false;
    bool wide = false;

    int64_t asInt64() const {
        if (wide) return static_cast<int64_t>(bits);
        return isSigned ? static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(bits)))
                        : static_cast<int64_t>(static_cast<uint32_t>(bits));
    }
};

// The caller's integer of value type code type (1 to 4).
Integer readInteger(const void* value, int32_t type);
// A cell holds an integer parameter's value in 64 bits, extended by the
// parameter's own signedness when the parameter is 32 bits wide.
uint64_t extend32(Kind kind, uint32_t low);
// The caller's integer into a cell of kind. Same width: the bits as they
// are. 32 into 64 bits: extended by the caller's signedness. 64 into 32
// bits: only a value that fits 32 bits (signed or unsigned) is taken.
bool toCell(Kind kind, const Integer& v, uint64_t& cell);
// A cell of kind for a caller who asked for 32 or 64 bits. 64-bit codes get
// the cell; 32-bit codes get the low half of a value that fits 32 bits.
bool fromCell(Kind kind, uint64_t cell, bool wide, uint64_t& bits);
void writeBits(void* value, uint64_t bits, bool wide);

struct NativeValue {
    const Parameter* parameter = nullptr;
    int32_t id = 0;
    Kind kind = Kind::U32;
    std::vector<uint64_t> cells;  // integer kinds, one per element
    std::vector<double> doubles;  // Double
    std::string text;             // String
};

template <class T>
T clampTo(int64_t v) {
    if (v < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
    if (v > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
    return static_cast<T>(v);
}

} // namespace qoro::sim::rt
