// Info: an applet's properties by query code, answered from the applet's
// constants and the handles of the last successful start-up, without an
// applet object.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "qoro/framework/applet_tables.h"

namespace qoro {

// The embedded blocks Info hands out.
struct InfoResources {
    const void* hapImage;
    uint64_t hapImageSize;
    const void* icon;
    uint64_t iconSize;
};

// Enumeration symbols to values for query 0x1100, filled once on first use
// (safe when several threads ask at once).
class InfoSymbolTable {
public:
    explicit InfoSymbolTable(Table<InfoSymbol> symbols) : symbols_(symbols) {}
    // The value of a symbol; false when the table lacks it.
    bool lookup(const char* symbol, int32_t& value);

private:
    Table<InfoSymbol> symbols_;
    std::once_flag filled_;
    std::map<std::string, int32_t, std::less<>> table_;
};

// Query codes.
enum InfoQuery : int32_t {
    INFO_QUERY_350 = 0x350,
    INFO_QUERY_410 = 0x410,
    INFO_ICON = 0x411,
    INFO_HAP_IMAGE = 0x412,
    INFO_FIRST_GUID = 0x413,
    INFO_SECOND_GUID = 0x414,
    INFO_DESCRIPTION = 0x1000,
    INFO_CATEGORY = 0x1010,
    INFO_CLASS = 0x1020,
    INFO_BOARD_HANDLE = 0x1030,
    INFO_HAP_HANDLE = 0x1040,
    INFO_NAME = 0x1050,
    INFO_VERSION = 0x1060,
    INFO_BUILD = 0x1070,
    INFO_SYMBOL_VALUE = 0x1100,
};

int32_t answerInfo(const InfoConstants& info, const InfoResources& resources,
                   InfoSymbolTable& symbols, int32_t query, int32_t arg1, int32_t arg2, void* value,
                   void** data);

} // namespace qoro
