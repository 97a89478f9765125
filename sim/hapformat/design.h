// The design model of a HAP image and the parser of our HAP text format
// (README.md beside this file). Used by the HAP runtime, the host runtime
// and the packing tool; nothing here prints or throws.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qoro::sim {

enum class ParameterType { UInt32, Int32, UInt64, Int64, Double, String, Enum };

// A number of a parameter's own type: the field that matches the type is
// the one in use (u for the unsigned types, i for the signed ones and for
// enumerations, d for doubles).
struct Scalar {
    uint64_t u = 0;
    int64_t i = 0;
    double d = 0.0;
};

struct EnumEntry {
    std::string text;
    int32_t value = 0;
    std::optional<std::string> symbol;
};

struct Parameter {
    std::string name;
    ParameterType type = ParameterType::UInt32;
    uint32_t count = 1;                  // 1: scalar; above 1: array
    std::vector<std::string> category;   // path from the top
    std::string initialText;             // as written; the value of a string parameter
    Scalar initial;                      // numeric types
    std::string text;                    // display text (the name when not given)
    std::optional<Scalar> minimum, maximum, increment;
    int32_t access = 3;
    std::optional<std::string> unit;
    std::vector<EnumEntry> entries;

    bool isArray() const { return count > 1; }
};

struct Register {
    std::string name;
    int32_t id = 0;
    int32_t width = 0;
    bool writable = false;
};

struct Event {
    int32_t index = 0;
    std::string name;
    int32_t kind = 0;
};

struct Design {
    std::string name;
    std::array<std::string, 2> guids;
    std::vector<Parameter> parameters;
    std::vector<Register> registers; // file order
    std::vector<Event> events;       // sorted by index, 0 .. n-1
};

// Largest element count of an array parameter the format accepts.
constexpr uint32_t kMaxArrayCount = 1u << 24;
// Longest value (in bytes, without the terminating zero) of a string parameter.
constexpr std::size_t kMaxStringLength = 1023;

// Parses an image held in memory. Reads at most size bytes, stops at the
// `end` line (whatever follows is padding). On success fills design and,
// when consumed is given, the number of bytes up to and including the end
// line. On failure returns false with a message naming the line.
bool parseDesign(const void* data, std::size_t size, Design& design, std::string& error,
                 std::size_t* consumed = nullptr);

// Reads a whole file and parses it as above; a name that is not a regular
// file (a directory, a FIFO, a device) fails at once.
bool loadDesignFile(const std::string& path, Design& design, std::string& error,
                    std::string* content = nullptr, std::size_t* consumed = nullptr);

const char* parameterTypeName(ParameterType type);

} // namespace qoro::sim
