// The applet's parameter registry: the names, ids and indices of its
// standard parameters, of the design's registers ("DRA_" names, while
// direct register access is on) and of the design's native parameters that
// the library's section selects ("DPXA_" names), the descriptions of the
// standard names, the published events and the DMA ports. Filled once at
// start-up, read by the lookups afterwards.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "designrt.h"
#include "qoro/framework/applet_tables.h"

namespace qoro {

class FgWevWrapper;
class KeyValueStore;

// First ids of the two id ranges beyond the standard parameters.
inline constexpr int32_t kRegisterIdBase = 1000000;
inline constexpr int32_t kNativeIdBase = 2000000;

// Name prefixes of the register and native-parameter entries.
inline constexpr std::string_view kRegisterPrefix = "DRA_";
inline constexpr std::string_view kNativePrefix = "DPXA_";

// The design can describe at most this many events (one mask bit each).
inline constexpr int32_t kMaxEvents = 64;
// Kind of a design event that the applet publishes.
inline constexpr int32_t kPublishedEventKind = 1;

// True for the node types of native parameters that the registry lists
// (every type but categories and arrays).
bool isListedNativeType(int32_t type);

class ParameterRegistry {
public:
    using NameMap = std::map<std::string, int32_t, std::less<>>;

    // Fills the registry from the applet's tables, the design (through the
    // applet's host binding) and the library's section of the store, which
    // QORO_ENABLE_DPXA fills first with every listed native parameter.
    void build(FgWevWrapper& applet, const AppletDescription& description, KeyValueStore& store,
               const std::string& libraryName, bool registers);

    // Lookups: the entry, or null. Inline: they sit on the lookup exports' path.
    const int32_t* findId(std::string_view name) const { return findIn(ids_, name); }
    const std::string* findName(int32_t index) const { return findIn(names_, index); }
    int32_t count() const { return static_cast<int32_t>(names_.size()); }
    const uint64_t* findEventMask(std::string_view name) const { return findIn(eventMasks_, name); }
    const std::string* findEventName(uint64_t mask) const { return findIn(eventNames_, mask); }
    // The process index of a DMA port.
    const int32_t* findDmaPort(int32_t port) const { return findIn(dmaPorts_, port); }
    // The description text of a standard name.
    const std::string* findDescription(std::string_view name) const {
        return findIn(descriptions_, name);
    }
    // "DPXA_" names and their ids.
    const NameMap& nativeIds() const { return dpxaIds_; }

private:
    template <class Map, class Key>
    static const typename Map::mapped_type* findIn(const Map& map, const Key& key) {
        const auto found = map.find(key);
        return found == map.end() ? nullptr : &found->second;
    }
    void addEvents(HapImage* hap, const AppletDescription& description);

    std::map<int32_t, int32_t> dmaPorts_;
    NameMap ids_;
    NameMap dpxaIds_;
    std::map<int32_t, std::string> names_;
    std::map<std::string, std::string, std::less<>> descriptions_;
    std::map<std::string, uint64_t, std::less<>> eventMasks_;
    std::map<uint64_t, std::string> eventNames_;
};

} // namespace qoro
