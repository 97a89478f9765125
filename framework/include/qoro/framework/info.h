// Info: an applet's properties by query code, answered from the applet's
// constants and the handles of the last successful start-up, without an
// applet object. The query codes (qoro::InfoQuery) are those of
// qoro/applet_codes.h.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "qoro/applet_codes.h"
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

int32_t answerInfo(const InfoConstants& info, const InfoResources& resources,
                   InfoSymbolTable& symbols, int32_t query, int32_t arg1, int32_t arg2, void* value,
                   void** data);

} // namespace qoro
