/*
 * Answers an applet's information queries by number. answerInfo picks the source: the applet's
 * constants, its embedded resources, the process-wide handles, the symbol table or a short list of
 * fixed numbers. Results leave by three ways, depending on the query: the return value, the memory
 * at value, or an address placed in data.
 */
#include "qoro/framework/info.h"

#include <cstring>
#include <string_view>

#include "qoro/framework/error_codes.h"
#include "qoro/framework/host_context.h"

namespace qoro {

bool InfoSymbolTable::lookup(const char* symbol, int32_t& value) {
    // The table is filled on the first look-up. call_once makes other threads wait until that is
    // done, after which the table is only read here and needs no lock.
    std::call_once(filled_, [this] {
        for (const InfoSymbol& s : symbols_) table_.emplace(s.symbol, s.value);
    });
    const auto found = table_.find(std::string_view(symbol));
    if (found == table_.end()) return false;
    value = found->second;
    return true;
}

namespace {

// Writes eight bytes even for a small number, so value has to point to that much room. Query 0x900
// differs and writes four.
void putNumber(void* value, uint64_t number) {
    if (value) std::memcpy(value, &number, sizeof(number));
}

void putPointer(void* value, const void* pointer) {
    if (value) std::memcpy(value, &pointer, sizeof(pointer));
}

// Hands out the address itself, not a copy. The const is cast away only to fit the interface; the
// data still must not be written through it.
void putData(void** data, const void* address) {
    if (data) *data = const_cast<void*>(address);
}

// The queries every applet answers with the same number and nothing else.
struct FixedInfoAnswer {
    int32_t query;
    int32_t answer;
};
constexpr FixedInfoAnswer kFixedInfoAnswers[] = {
    {INFO_QUERY_350, 0}, {INFO_QUERY_410, 0}, {0x700, 1},   {0x750, 1},      {0x760, 1},
    {0x800, 0x30000},    {0x870, 0},          {0x880, 2648}, {0x890, 0},     {0xA00, 0},
    {0xC00, 0},          {0x1200, 1},
};

} // namespace

int32_t answerInfo(const InfoConstants& info, const InfoResources& resources,
                   InfoSymbolTable& symbols, int32_t query, int32_t arg1, int32_t arg2, void* value,
                   void** data) {
    switch (query) {
    case INFO_ICON:
        putNumber(value, resources.iconSize);
        putData(data, resources.icon);
        return 0;
    case INFO_HAP_IMAGE:
        putNumber(value, resources.hapImageSize);
        putData(data, resources.hapImage);
        return 0;
    case INFO_FIRST_GUID:
        putData(data, info.firstGuid);
        return 0;
    case INFO_SECOND_GUID:
        putData(data, info.secondGuid);
        return 0;
    case 0x415:
        return info.answer0x415;
    case 0x900:
        if (value) {
            const int32_t zero = 0;
            std::memcpy(value, &zero, sizeof(zero));
        }
        return 0;
    case 0xB00:
        return info.answer0xB00;
    case 0xD00:
        return info.answer0xD00;
    case INFO_DESCRIPTION:
        putData(data, info.description);
        return 0;
    case INFO_CATEGORY:
        putData(data, info.category);
        return 0;
    case INFO_CLASS:
        putData(data, info.classString);
        return 0;
    // The null argument reads the current handle without replacing it.
    case INFO_BOARD_HANDLE:
        putPointer(value, currentBoardHandle(nullptr));
        return 0;
    case INFO_HAP_HANDLE:
        putPointer(value, currentHapHandle(nullptr));
        return 0;
    case INFO_NAME:
        putData(data, info.name);
        return 0;
    case INFO_VERSION:
        putData(data, info.version);
        return 0;
    case INFO_BUILD:
        putData(data, info.build);
        return 0;
    // Here value is an input, the symbol's text, and the number found comes back as the return
    // value. The null test must precede the look-up, which builds a string view from the pointer.
    case INFO_SYMBOL_VALUE: {
        if (!value) return FG_INVALID_ARGUMENT;
        int32_t result = 0;
        return symbols.lookup(static_cast<const char*>(value), result) ? result : FG_INVALID_ARGUMENT;
    }
    case 0x1210:
    case 0x1220:
    case 0x1250:
        return arg1 == 0 ? 1 : FG_INVALID_ARGUMENT;
    case 0x1230:
    case 0x1240:
        return arg1 == 0 && arg2 == 0 ? 0 : FG_INVALID_ARGUMENT;
    case 0x1260:
        // Only index 0 is answered, and an empty list counts as an invalid argument, so numbers[0]
        // is never read from an empty list.
        return arg1 == 0 && !info.numbers.empty() ? info.numbers[0] : FG_INVALID_ARGUMENT;
    default:
        // Queries without a case of their own end here: 0x880 returns 2648, while a number not in
        // the list gives FG_NOT_SUPPORTED.
        for (const FixedInfoAnswer& fixed : kFixedInfoAnswers)
            if (fixed.query == query) return fixed.answer;
        return FG_NOT_SUPPORTED;
    }
}

} // namespace qoro
