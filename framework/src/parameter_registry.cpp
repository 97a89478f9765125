/*
 * Fills the tables that turn parameter names into ids, indices into names, and event names into
 * masks and back. The build method takes standard parameters from the description, registers from
 * the hap image and native parameters from the store, then calls addEvents for the events. The
 * order of its steps matters: switches are entered in the store before they are read, and names
 * are numbered once all three groups are known.
 */
#include "qoro/framework/parameter_registry.h"

#include <cstring>
#include <string>
#include <vector>

#include "qoro/framework/fg_wev_wrapper.h"
#include "qoro/framework/key_value_store.h"
#include "qoro/framework/parameter_info_walk.h"
#include "qoro/framework/switches.h"

namespace qoro {

// Judges the type alone, not the node's listed field; categories and the array kinds give false,
// so build does not enter them in the store.
bool isListedNativeType(int32_t type) {
    switch (type) {
    case PARAMETER_INFO_UINT32:
    case PARAMETER_INFO_ENUMERATION:
    case PARAMETER_INFO_STRING:
    case PARAMETER_INFO_DOUBLE:
    case PARAMETER_INFO_UINT64:
    case PARAMETER_INFO_INT32:
    case PARAMETER_INFO_INT64:
        return true;
    default:
        return false;
    }
}

void ParameterRegistry::build(FgWevWrapper& applet, const AppletDescription& description,
                              KeyValueStore& store, const std::string& libraryName, bool registers) {
    const std::string sectionPrefix = libraryName + "::";

    // 1. With QORO_ENABLE_DPXA on, every listed native parameter of the
    //    design is entered in the library's section of the store.
    if (environmentSwitchOn("QORO_ENABLE_DPXA")) {
        forEachNode(static_cast<const ParameterInfoNode*>(applet.hostGetParameterInfo()),
                    [&](const ParameterInfoNode* node, const ParameterInfoNode* parent) {
                        if (parent && isListedNativeType(node->type) && node->name)
                            store.set(sectionPrefix + node->name, "On");
                    });
    }

    // 2. The single DMA port feeds process 0.
    dmaPorts_[0] = 0;

    // 3. Standard ids.
    for (const StandardParameter& p : description.parameters) ids_[p.name] = p.id;

    // 4. Register names while direct register access is on.
    HapImage* hap = applet.getHapHandle();
    // Kept aside because the standard names must take their indices first; it stays empty when
    // registers is false.
    std::vector<std::string> registerNames;
    if (registers) {
        const int32_t count = hapRegisterCount(hap);
        // Register indices run from 1 to count inclusive.
        for (int32_t i = 1; i <= count; ++i) {
            const char* name = hapRegisterName(hap, i);
            if (!name) continue;
            ids_[std::string(kRegisterPrefix) + name] = hapRegisterId(hap, name) + kRegisterIdBase;
            registerNames.emplace_back(name);
        }
    }

    // 5. Native parameters selected in the library's section.
    std::vector<std::string> nativeNames;
    for (const std::string& name : store.keysOfSection(libraryName)) {
        if (!isSwitchOnValue(store.get(sectionPrefix + name))) continue;
        const int32_t id = applet.hostGetParameterIdByName(name.c_str());
        // An id of 0 is taken as no such parameter, so the key gets neither an id nor an index.
        if (id == 0) continue;
        dpxaIds_[std::string(kNativePrefix) + name] = id + kNativeIdBase;
        nativeNames.push_back(name);
    }

    // 6.-8. Indices: standard names, then register names, then native names.
    int32_t index = 0;
    // One counter runs through the three loops, so the indices have no gaps: 3 standard, 2
    // register and 1 native names take 0 to 2, 3 to 4 and 5.
    for (const StandardParameter& p : description.parameters) names_[index++] = p.name;
    for (const std::string& name : registerNames) names_[index++] = std::string(kRegisterPrefix) + name;
    for (const std::string& name : nativeNames) names_[index++] = std::string(kNativePrefix) + name;

    // 9. Descriptions of the standard names.
    for (const StandardParameter& p : description.parameters) descriptions_[p.name] = p.description;

    // 10.-12. Events.
    addEvents(hap, description);
}

void ParameterRegistry::addEvents(HapImage* hap, const AppletDescription& description) {
    // Published events by index, at most 64.
    int32_t eventCount = 0;
    while (eventCount < kMaxEvents && hapEventDescriptor(hap, eventCount)) ++eventCount;
    for (int32_t j = 0; j < eventCount; ++j) {
        const HapEventDescriptor* event = hapEventDescriptor(hap, j);
        if (!event || !event->name || event->kind != kPublishedEventKind) continue;
        // The bit is the event's own index, not its rank among the published ones: index 5 gives
        // mask 32 even if earlier events were skipped.
        const uint64_t mask = uint64_t{1} << j;
        eventMasks_[event->name] = mask;
        eventNames_[mask] = event->name;
    }

    // Aliases: the alias shares the design name's mask and names it.
    for (const EventAlias& alias : description.eventAliases) {
        for (int32_t j = 0; j < eventCount; ++j) {
            const HapEventDescriptor* event = hapEventDescriptor(hap, j);
            if (!event || !event->name || std::strcmp(event->name, alias.designName) != 0) continue;
            const uint64_t mask = uint64_t{1} << j;
            eventMasks_[alias.alias] = mask;
            // Replaces a design name stored under this mask, so the mask now reads back as the
            // alias, while the design name's own entry in eventMasks_ stays.
            eventNames_[mask] = alias.alias;
            break;
        }
    }
}

} // namespace qoro
