// Catalogue helpers Nortak's tables use: named access and attribute values
// and rows that take a parameter's id from the registry table by name.
// They belong with the framework's table records and move there.
#pragma once

#include <cstdint>

#include "qoro/framework/applet_tables.h"
#include "qoro/parameter_info_node.h"

namespace qoro {

inline constexpr int32_t kAccessRead = PARAMETER_ACCESS_READ;                                 // 1
inline constexpr int32_t kAccessReadWrite = PARAMETER_ACCESS_READ | PARAMETER_ACCESS_WRITE;  // 3
// Adds the flag bit to the read and write bits: 3 | 4 = 7. The values are bit masks, so a reader
// of the tree should test single bits rather than compare with 3, which would miss these nodes.
inline constexpr int32_t kAccessReadWriteFlag2 = kAccessReadWrite | PARAMETER_ACCESS_FLAG2;  // 7

inline constexpr int32_t kAttribute1 = 1;
inline constexpr int32_t kAttribute2 = 2;

// Keeps a parameter's name and id together, so that a tree row cannot pair the name of one
// parameter with the id of another. The name is a borrowed pointer and must outlive each row built
// from it; parameterIn fills it with the registry's own text.
struct ParameterRef {
    const char* name;
    int32_t id;
};

// Compares two texts during constant evaluation, where strcmp cannot be relied on. The loop stops
// at the first difference or at the end of a, and the last comparison then decides. Neither
// pointer may be null.
constexpr bool sameText(const char* a, const char* b) {
    while (*a && *a == *b) ++a, ++b;
    // True only if both texts ended together. For "FG_CCSEL" against "FG_CCSEL0" the loop stops at
    // the terminator of the first, which differs from '0', so a mere prefix does not match.
    return *a == *b;
}

// Looks a parameter up by its exact, case-sensitive name, so tables can name parameters without
// repeating their ids.
constexpr ParameterRef parameterIn(Table<StandardParameter> registry, const char* name) {
    // A linear scan in registry order: if a name stood there twice, the first entry would win.
    for (const StandardParameter& p : registry)
        if (sameText(p.name, name)) return ParameterRef{p.name, p.id};
    // Reaching a throw ends constant evaluation, so a misspelled name in a constexpr table stops
    // the build instead of producing a row with a wrong id. A call made at run time would throw
    // this text as a const char*.
    throw "the registry has no parameter of this name";
}

// Each of the row builders from here on unpacks a ParameterRef into the separate name and id that
// the framework's builder of the same name takes.
constexpr CatalogueRow uint32Row(const char* parent, const char* text, ParameterRef p, int32_t access,
                                 int32_t attribute, const char* unit, uint32_t minimum,
                                 uint32_t maximum, uint32_t increment) {
    // This is no recursion: the call passes ten arguments where this overload takes nine, so it
    // resolves to the framework's overload.
    return uint32Row(parent, text, p.name, p.id, access, attribute, unit, minimum, maximum, increment);
}

// The limits stay 64 bits wide all the way through, so a range above 4294967295 is not cut as it
// would be in uint32Row.
constexpr CatalogueRow uint64Row(const char* parent, const char* text, ParameterRef p, int32_t access,
                                 int32_t attribute, const char* unit, uint64_t minimum,
                                 uint64_t maximum, uint64_t increment) {
    return uint64Row(parent, text, p.name, p.id, access, attribute, unit, minimum, maximum, increment);
}

// Minimum, maximum and increment are doubles here, which lets a row state fractional steps such as
// the 8e-09 of Nortak's frame rate.
constexpr CatalogueRow doubleRow(const char* parent, const char* text, ParameterRef p, int32_t access,
                                 int32_t attribute, const char* unit, double minimum, double maximum,
                                 double increment) {
    return doubleRow(parent, text, p.name, p.id, access, attribute, unit, minimum, maximum, increment);
}

// Takes no minimum, maximum or increment: the allowed values are the rows of the entries table.
constexpr CatalogueRow enumRow(const char* parent, const char* text, ParameterRef p, int32_t access,
                               int32_t attribute, const char* unit, EnumTable entries) {
    return enumRow(parent, text, p.name, p.id, access, attribute, unit, entries);
}

// Takes one text in place of a numeric range. The pointer is passed on as it is, so give it text
// with static lifetime, such as a literal, when the row goes into a constant table.
constexpr CatalogueRow stringRow(const char* parent, const char* text, ParameterRef p, int32_t access,
                                 int32_t attribute, const char* unit, const char* value) {
    return stringRow(parent, text, p.name, p.id, access, attribute, unit, value);
}

} // namespace qoro
