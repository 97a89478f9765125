/*
 * The numbers of the applet interface a host compares and passes: the
 * result codes the exports return, and the query codes of Info. Each list
 * is written once, as an X-macro of (name, number) entries, and made into
 * enumeration constants below: in C plain constants (FG_OK, INFO_NAME), in
 * C++ the enumerations qoro::ErrorCode and qoro::InfoQuery (qoro::FG_OK,
 * qoro::INFO_NAME), which the applets use too. C++ also gets the names of
 * each result code, made from the same list: qoro::errorCodeNames(code)
 * and the table qoro::kErrorCodeNames.
 */
#ifndef QORO_APPLET_CODES_H
#define QORO_APPLET_CODES_H

/* Result codes. Where two meanings share a number, each has an entry. The
 * list also names the codes of the host runtime that an export answers as
 * the runtime gave them (a native write or read, a runtime check). */
#define QORO_ERROR_CODES(X) \
    X(FG_OK, 0) \
    X(FG_NO_SHADING_OBJECT, -1) \
    X(FG_COEFFICIENT_FILE_NOT_WRITTEN, -1)  /* a shading coefficient file */ \
    X(FG_CONFIG_KEY_UNREADABLE, -1)         /* a configuration number key missing or unreadable */ \
    X(FG_LUT_FILE_FAILED, -1)               /* a LUT file not read or not written */ \
    X(FG_HOST_FUNCTION_MISSING, -12) \
    X(FG_PARAMETER_READ_ONLY, -12)          /* a set of a read-only parameter */ \
    X(FG_TRIGGER_BUSY, -60) \
    X(FG_HAP_NOT_OPENED, -100) \
    X(FG_BUFFER_TOO_SMALL, -500) \
    X(FG_NO_APPLET, -2001) \
    X(FG_SHADING_ALLOCATION, -2020) \
    X(FG_HOST_RUNTIME_MISSING, -2031) \
    X(FG_INVALID_ARGUMENT, -2070) \
    X(FG_INVALID_TYPE, -2071)               /* the runtime's: a type code that does not fit the parameter */ \
    X(FG_OUTSIDE_LIMITS, -2072)             /* the runtime's: a value outside the design's min and max */ \
    X(FG_NO_COUNTERPART, -2075) \
    X(FG_FILE_UNREADABLE, -2076) \
    X(FG_DOWNSCALE_REJECTED, -2078) \
    X(FG_TIMING_REJECTED, -2079) \
    X(FG_COEFFICIENT_FILE_UNREADABLE, -2090) /* the runtime's: a shading coefficient file missing or malformed */ \
    X(FG_NOT_SUPPORTED, -2130) \
    X(FG_SOFTWARE_TRIGGER_MODE, -2140) \
    X(FG_SOFTWARE_TRIGGER_STATE, -2141) \
    X(FG_DESIGN_NOT_RESTORED, -2150)        /* a set failed and the design could not be put back whole */ \
    X(FG_CONFIG_LOAD_FAILED, -5000) \
    X(FG_FILE_NOT_WRITTEN, -5001) \
    X(FG_OUT_OF_RANGE, -6000) \
    X(FG_STEP_MISMATCH, -7080) \
    X(FG_CONFIG_TEXT_KEY_MISSING, -8000)

/* Query codes of Info with a name. The value and data arguments of each:
 * INFO_ICON, INFO_HAP_IMAGE: the size (uint64_t) into value, the block
 * into data; INFO_FIRST_GUID, INFO_SECOND_GUID, INFO_DESCRIPTION,
 * INFO_CATEGORY, INFO_CLASS, INFO_NAME, INFO_VERSION, INFO_BUILD: a text
 * into data; INFO_BOARD_HANDLE, INFO_HAP_HANDLE: a pointer into value;
 * INFO_SYMBOL_VALUE: value is an enumeration symbol's name, the result
 * its value. */
#define QORO_INFO_QUERIES(X) \
    X(INFO_QUERY_350, 0x350) \
    X(INFO_QUERY_410, 0x410) \
    X(INFO_ICON, 0x411) \
    X(INFO_HAP_IMAGE, 0x412) \
    X(INFO_FIRST_GUID, 0x413) \
    X(INFO_SECOND_GUID, 0x414) \
    X(INFO_DESCRIPTION, 0x1000) \
    X(INFO_CATEGORY, 0x1010) \
    X(INFO_CLASS, 0x1020) \
    X(INFO_BOARD_HANDLE, 0x1030) \
    X(INFO_HAP_HANDLE, 0x1040) \
    X(INFO_NAME, 0x1050) \
    X(INFO_VERSION, 0x1060) \
    X(INFO_BUILD, 0x1070) \
    X(INFO_SYMBOL_VALUE, 0x1100)

#define QORO_CODE_ENUMERATOR(name, number) name = number,
#ifdef __cplusplus
#include <stdint.h>

#include <array>
#include <cstddef>
#include <utility>

namespace qoro {

/* Plain enumerations with a 32-bit underlying type: an enumerator mixes
 * with int32_t results without a cast. */
enum ErrorCode : int32_t { QORO_ERROR_CODES(QORO_CODE_ENUMERATOR) };
enum InfoQuery : int32_t { QORO_INFO_QUERIES(QORO_CODE_ENUMERATOR) };

/* A result code and its names: every name the list gives its number, in
 * list order, joined by '|' ("FG_HOST_FUNCTION_MISSING|FG_PARAMETER_READ_ONLY"
 * for -12). Several meanings share a number, so a switch over ErrorCode
 * cannot name them; this can. */
struct ErrorCodeNames {
    int32_t code;
    const char* names;
};

namespace codes_detail {

struct Entry {
    int32_t code;
    const char* name;
};
#define QORO_CODE_ENTRY(name, number) {number, #name},
inline constexpr Entry kEntries[] = {QORO_ERROR_CODES(QORO_CODE_ENTRY)};
#undef QORO_CODE_ENTRY
inline constexpr std::size_t kEntryCount = sizeof kEntries / sizeof kEntries[0];

constexpr std::size_t length(const char* text) {
    std::size_t n = 0;
    while (text[n]) ++n;
    return n;
}

/* Whether an earlier entry of the list has the same number. */
constexpr bool numberSeenBefore(std::size_t entry) {
    for (std::size_t i = 0; i < entry; ++i)
        if (kEntries[i].code == kEntries[entry].code) return true;
    return false;
}

constexpr std::size_t numberCount() {
    std::size_t n = 0;
    for (std::size_t i = 0; i < kEntryCount; ++i) n += numberSeenBefore(i) ? 0 : 1;
    return n;
}

/* Every name followed by a '|' or by the zero that ends its number's text. */
constexpr std::size_t textSize() {
    std::size_t n = 0;
    for (const Entry& entry : kEntries) n += length(entry.name) + 1;
    return n;
}

/* The joined names of every number, one after the other, each ending in a
 * zero; codes[n] is the n-th number in list order, starts[n] where its
 * names start. */
struct JoinedNames {
    char text[textSize()];
    int32_t codes[numberCount()];
    std::size_t starts[numberCount()];
};

constexpr JoinedNames joinNames() {
    JoinedNames joined{};
    std::size_t at = 0, number = 0;
    for (std::size_t i = 0; i < kEntryCount; ++i) {
        if (numberSeenBefore(i)) continue;
        joined.codes[number] = kEntries[i].code;
        joined.starts[number] = at;
        ++number;
        for (std::size_t k = i; k < kEntryCount; ++k) {
            if (kEntries[k].code != kEntries[i].code) continue;
            if (k != i) joined.text[at++] = '|';
            for (const char* c = kEntries[k].name; *c; ++c) joined.text[at++] = *c;
        }
        joined.text[at++] = '\0';
    }
    return joined;
}
inline constexpr JoinedNames kJoinedNames = joinNames();

template <std::size_t... Number>
constexpr std::array<ErrorCodeNames, sizeof...(Number)> namesTable(std::index_sequence<Number...>) {
    return {{{kJoinedNames.codes[Number], kJoinedNames.text + kJoinedNames.starts[Number]}...}};
}

} /* namespace codes_detail */

/* Every result code of the list once, in list order, with its names. */
inline constexpr std::array<ErrorCodeNames, codes_detail::numberCount()> kErrorCodeNames =
    codes_detail::namesTable(std::make_index_sequence<codes_detail::numberCount()>{});

/* The names of a result code, joined by '|' as in kErrorCodeNames; null
 * for a number the list does not define. */
constexpr const char* errorCodeNames(int32_t code) {
    for (const ErrorCodeNames& entry : kErrorCodeNames)
        if (entry.code == code) return entry.names;
    return nullptr;
}

} /* namespace qoro */
#else
enum { QORO_ERROR_CODES(QORO_CODE_ENUMERATOR) };
enum { QORO_INFO_QUERIES(QORO_CODE_ENUMERATOR) };
#endif
#undef QORO_CODE_ENUMERATOR

#endif
