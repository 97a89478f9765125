/*
 * Moves values between a caller's untyped buffer and a native parameter's storage, which is 64-bit
 * cells for integers, doubles, or a text. The type code says how to read the buffer, and a native
 * declared as an array takes only single elements or blocks. Writes go through type and range
 * checks, then the design's limits if these are enforced, and only then reach storage; reads
 * convert first and write the buffer last. Separate helpers fill journal entries, look up injected
 * error codes and keep the handle's last error.
 */
#include "native_access.h"

#include <cstring>

namespace qoro::sim::rt {

// A width of 0 means the type code can't be a block element, which checkBlock turns into a type
// error.
std::size_t blockElementWidth(int32_t valueType) {
    switch (valueType) {
    case kInt32:
    case kUInt32: return 4;
    case kInt64:
    case kUInt64:
    case kDouble: return 8;
    default: return 0;
    }
}

// Checks a block against an array of count elements of kind.
int32_t checkBlock(const NativeValue& v, const ArrayBlock& block) {
    const std::size_t width = blockElementWidth(block.valueType);
    if (width == 0) return SIMRT_ERR_INVALID_TYPE;
    // Doubles and integers never convert into each other: a double array takes only kDouble
    // blocks, and a kDouble block fits no other kind.
    if ((block.valueType == kDouble) != (v.kind == Kind::Double)) return SIMRT_ERR_INVALID_TYPE;
    // The sum is made in 64 bits because in 32 bits a first index of 4294967295 plus a count of 2
    // would wrap to 1 and pass. An empty block may start right at the end, such as index 8 in an
    // array of 8.
    if (static_cast<uint64_t>(block.firstIndex) + block.count > v.parameter->count) return SIMRT_ERR_OUT_OF_RANGE;
    if (block.count > 0 && !block.values) return SIMRT_ERR_INVALID_PARAMETER;
    return 0;
}

namespace {

// An integer cell of the native's kind within the design's limits (none
// declared: every value the kind holds).
bool withinLimits(const NativeValue& v, uint64_t cell) {
    const Parameter& p = *v.parameter;
    if (isSignedKind(v.kind)) {
        // A signed cell keeps its value as 64-bit two's complement, so -1 is stored as
        // 18446744073709551615. Without the cast back it would compare as larger than a maximum of
        // 10.
        const auto value = static_cast<int64_t>(cell);
        return (!p.minimum || value >= p.minimum->i) && (!p.maximum || value <= p.maximum->i);
    }
    return (!p.minimum || cell >= p.minimum->u) && (!p.maximum || cell <= p.maximum->u);
}

// A double within the design's limits; where limits are declared a NaN lies
// within none.
bool withinLimits(const NativeValue& v, double value) {
    const Parameter& p = *v.parameter;
    // Keep the tests in this accepting form: a rejecting test such as value < minimum is false for
    // a NaN and would let it in.
    return (!p.minimum || value >= p.minimum->d) && (!p.maximum || value <= p.maximum->d);
}

} // namespace

// Writes the caller's value into a native parameter; nothing changes on
// failure.
int32_t setNative(NativeValue& v, const void* value, int32_t type, Limits limits) {
    // Limits::Ignored drops only the design's limits; type, index and range checks still apply.
    const bool bounded = limits == Limits::Enforced;
    if (v.parameter->isArray()) {
        if (type == kElement) {
            if (!isInteger(v.kind)) return SIMRT_ERR_INVALID_TYPE;
            ArrayElement32 element;
            std::memcpy(&element, value, sizeof element);
            if (element.index >= v.cells.size()) return SIMRT_ERR_OUT_OF_RANGE;
            uint64_t cell = 0;
            // The element's value is taken as an unsigned 32-bit number, whatever the native's
            // kind.
            if (!toCell(v.kind, Integer{element.value, false, false}, cell)) return SIMRT_ERR_OUT_OF_RANGE;
            if (bounded && !withinLimits(v, cell)) return SIMRT_ERR_OUTSIDE_LIMITS;
            v.cells[element.index] = cell;
            return 0;
        }
        if (type != kBlock) return SIMRT_ERR_INVALID_TYPE;
        ArrayBlock block;
        std::memcpy(&block, value, sizeof block);
        if (const int32_t rc = checkBlock(v, block)) return rc;
        if (v.kind == Kind::Double) {
            // All elements are checked before the copy, so a bad last element leaves the array as
            // it was. Each is read with memcpy because the caller's buffer need not be aligned for
            // doubles.
            if (bounded) {
                for (uint32_t i = 0; i < block.count; ++i) {
                    double element;
                    std::memcpy(&element, static_cast<const char*>(block.values) + i * sizeof element, sizeof element);
                    if (!withinLimits(v, element)) return SIMRT_ERR_OUTSIDE_LIMITS;
                }
            }
            std::memcpy(v.doubles.data() + block.firstIndex, block.values, block.count * sizeof(double));
            return 0;
        }
        const std::size_t width = blockElementWidth(block.valueType);
        // Converted elements wait here until the whole block has passed; if the third of five
        // fails, none of the five is stored.
        std::vector<uint64_t> cells(block.count);
        for (uint32_t i = 0; i < block.count; ++i) {
            const Integer element = readInteger(static_cast<const char*>(block.values) + i * width, block.valueType);
            if (!toCell(v.kind, element, cells[i])) return SIMRT_ERR_OUT_OF_RANGE;
        }
        // Limits come after every conversion, so a block with element 0 outside the limits and
        // element 3 unrepresentable answers SIMRT_ERR_OUT_OF_RANGE.
        if (bounded) {
            for (const uint64_t cell : cells)
                if (!withinLimits(v, cell)) return SIMRT_ERR_OUTSIDE_LIMITS;
        }
        std::copy(cells.begin(), cells.end(), v.cells.begin() + block.firstIndex);
        return 0;
    }
    switch (v.kind) {
    case Kind::Double: {
        if (type != kDouble) return SIMRT_ERR_INVALID_TYPE;
        double d;
        std::memcpy(&d, value, sizeof d);
        if (bounded && !withinLimits(v, d)) return SIMRT_ERR_OUTSIDE_LIMITS;
        v.doubles[0] = d;
        return 0;
    }
    case Kind::String: {
        if (type != kString) return SIMRT_ERR_INVALID_TYPE;
        const char* text = static_cast<const char*>(value);
        // Looking one character past the maximum tells a text of exactly the maximum length, which
        // is accepted, from a longer one, which is refused and not cut. The scan stops there even
        // if no terminator follows.
        const std::size_t length = strnlen(text, SIMRT_MAX_STRING_LENGTH + 1);
        if (length > SIMRT_MAX_STRING_LENGTH) return SIMRT_ERR_OUT_OF_RANGE;
        v.text.assign(text, length);
        return 0;
    }
    default: {
        // This range test stands for the four integer codes, so they must stay consecutive, with
        // kInt32 lowest and kUInt64 highest.
        if (type < kInt32 || type > kUInt64) return SIMRT_ERR_INVALID_TYPE;
        uint64_t cell = 0;
        if (!toCell(v.kind, readInteger(value, type), cell)) return SIMRT_ERR_OUT_OF_RANGE;
        if (bounded && !withinLimits(v, cell)) return SIMRT_ERR_OUTSIDE_LIMITS;
        v.cells[0] = cell;
        return 0;
    }
    }
}

// Reads a native parameter into the caller's buffer; the buffer is written
// only on success. e, when given, records the value delivered.
int32_t getNative(const NativeValue& v, void* value, int32_t type, SimJournalEntry* e) {
    if (v.parameter->isArray()) {
        if (type == kElement) {
            if (!isInteger(v.kind)) return SIMRT_ERR_INVALID_TYPE;
            ArrayElement32 element;
            // The buffer serves both ways: the caller puts the index in, and the same struct goes
            // back with the value filled in.
            std::memcpy(&element, value, sizeof element);
            if (element.index >= v.cells.size()) return SIMRT_ERR_OUT_OF_RANGE;
            uint64_t bits = 0;
            if (!fromCell(v.kind, v.cells[element.index], false, bits)) return SIMRT_ERR_OUT_OF_RANGE;
            element.value = static_cast<uint32_t>(bits);
            std::memcpy(value, &element, sizeof element);
            if (e) {
                e->intValue = element.value;
                e->index = element.index;
            }
            return 0;
        }
        if (type != kBlock) return SIMRT_ERR_INVALID_TYPE;
        ArrayBlock block;
        std::memcpy(&block, value, sizeof block);
        if (const int32_t rc = checkBlock(v, block)) return rc;
        if (v.kind == Kind::Double) {
            std::memcpy(block.values, v.doubles.data() + block.firstIndex, block.count * sizeof(double));
            return 0;
        }
        const std::size_t width = blockElementWidth(block.valueType);
        const bool wide = width == 8;
        // Conversion and writing are separate passes, so a cell that doesn't fit the requested
        // width fails the call before the caller's buffer is touched.
        std::vector<uint64_t> out(block.count);
        for (uint32_t i = 0; i < block.count; ++i)
            if (!fromCell(v.kind, v.cells[block.firstIndex + i], wide, out[i])) return SIMRT_ERR_OUT_OF_RANGE;
        for (uint32_t i = 0; i < block.count; ++i) writeBits(static_cast<char*>(block.values) + i * width, out[i], wide);
        return 0;
    }
    switch (v.kind) {
    case Kind::Double:
        if (type != kDouble) return SIMRT_ERR_INVALID_TYPE;
        std::memcpy(value, v.doubles.data(), sizeof(double));
        if (e) e->doubleValue = v.doubles[0];
        return 0;
    case Kind::String:
        if (type != kString) return SIMRT_ERR_INVALID_TYPE;
        // The copy includes the terminator. No buffer size is passed, so the caller must provide
        // room for the whole text plus one character.
        std::memcpy(value, v.text.c_str(), v.text.size() + 1);
        return 0;
    default: {
        if (type < kInt32 || type > kUInt64) return SIMRT_ERR_INVALID_TYPE;
        const bool wide = type == kInt64 || type == kUInt64;
        uint64_t bits = 0;
        if (!fromCell(v.kind, v.cells[0], wide, bits)) return SIMRT_ERR_OUT_OF_RANGE;
        writeBits(value, bits, wide);
        // The journal reads the bits by the signedness and width of the requested type, not by the
        // native's kind.
        if (e) e->intValue = Integer{bits, type == kInt32 || type == kInt64, wide}.asInt64();
        return 0;
    }
    }
}

void recordValue(Runtime& r, SimJournalEntry& e, const void* value, int32_t type) {
    if (!value) return;
    switch (type) {
    case kInt32:
    case kUInt32:
    case kInt64:
    case kUInt64: e.intValue = readInteger(value, type).asInt64(); break;
    case kDouble: std::memcpy(&e.doubleValue, value, sizeof(double)); break;
    case kString: {
        const char* text = static_cast<const char*>(value);
        // Text is kept up to one character past the maximum, so an overlong one still shows as
        // overlong in the journal.
        e.text = r.keep(std::string(text, strnlen(text, SIMRT_MAX_STRING_LENGTH + 1)).c_str());
        break;
    }
    case kElement: {
        ArrayElement32 element;
        std::memcpy(&element, value, sizeof element);
        e.intValue = element.value;
        e.index = element.index;
        break;
    }
    case kBlock: {
        ArrayBlock block;
        std::memcpy(&block, value, sizeof block);
        // Only the block's range is recorded, not its elements.
        e.index = block.firstIndex;
        e.count = block.count;
        break;
    }
    default: break;
    }
}

int32_t injected(const std::map<int32_t, int32_t>& byId, const std::map<std::string, int32_t>& byName,
                 FgHostHandle* fg, int32_t id) {
    // An entry for the id wins even when its code is 0, which then hides a fault set for the same
    // native's name.
    auto it = byId.find(id);
    if (it != byId.end()) return it->second;
    if (const NativeValue* v = nativeById(fg, id)) {
        auto named = byName.find(v->parameter->name);
        if (named != byName.end()) return named->second;
    }
    return 0;
}

// Success leaves an earlier error in place, so lastError tells of the latest failure, not the
// latest call.
int32_t failOn(FgHostHandle* fg, int32_t code) {
    if (code != 0) fg->lastError = code;
    return code;
}

} // namespace qoro::sim::rt
