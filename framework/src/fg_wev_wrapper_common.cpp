#include "qoro/framework/fg_wev_wrapper_common.h"

#include <boost/algorithm/string/predicate.hpp>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "designrt.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/parameter_info_tree.h"
#include "qoro_hw.h"

namespace qoro {

bool isSwitchOnValue(const std::string& value) {
    for (const char* on : {"yes", "true", "on", "1"})
        if (boost::algorithm::iequals(value, on)) return true;
    return false;
}

bool environmentSwitchOn(const char* name) {
    std::string value;
    if (!platform::getEnvironment(name, value)) return false;
    for (auto& c : value)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return value == "yes" || value == "true" || value == "on" || value == "1";
}

namespace {

// An address inside this library, to find the library's own file.
void ownModuleMarker() {}

} // namespace

FgWevWrapperCommon::FgWevWrapperCommon(const AppletDescription& description)
    : description_(description),
      store(true, false),
      nativeIds(description.nativeNames.size(), 0) {
    directRegisterAccess = environmentSwitchOn("QORO_ENABLE_DRA");
    appletName = "none";
    store.setSections(true);
    store.setCaseSensitive(true);

    const std::string path = platform::moduleFileNameOf(reinterpret_cast<const void*>(&ownModuleMarker));
    if (path.empty()) return;
    const auto slash = path.find_last_of("/\\");
    const std::string directory = slash == std::string::npos ? std::string() : path.substr(0, slash);
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    const auto dot = file.rfind('.');
    if (dot != std::string::npos) file.erase(dot);
    if (directory.empty() || file.empty()) return;
    appletName = file;
    store.load(directory + "/inspect.conf", true, true);
}

FgWevWrapperCommon::~FgWevWrapperCommon() noexcept(false) = default;

// ---- start-up: registry ----

namespace {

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

} // namespace

void FgWevWrapperCommon::initParameterRegistry() {
    // 1. With QORO_ENABLE_DPXA on, every non-array native parameter of the
    //    design is entered in the library's section of the store.
    if (environmentSwitchOn("QORO_ENABLE_DPXA")) {
        std::vector<const ParameterInfoNode*> stack;
        if (const ParameterInfoNode* root = hostGetParameterInfo()) stack.push_back(root);
        while (!stack.empty()) {
            const ParameterInfoNode* node = stack.back();
            stack.pop_back();
            if (node->type != PARAMETER_INFO_CATEGORY) continue;
            for (int32_t i = 0; i < node->u.category.childCount; ++i) {
                const ParameterInfoNode* child =
                    node->u.category.children ? node->u.category.children[i] : nullptr;
                if (!child) continue;
                if (child->type == PARAMETER_INFO_CATEGORY)
                    stack.push_back(child);
                else if (isListedNativeType(child->type) && child->name)
                    store.set(appletName + "::" + child->name, "On");
            }
            if (node->olderRoot && node->olderRoot->type == PARAMETER_INFO_CATEGORY)
                stack.push_back(node->olderRoot);
        }
    }

    // 2. The single DMA port feeds process 0.
    dmaPorts[0] = 0;

    // 3. Standard ids.
    for (const StandardParameter& p : description_.parameters) parameterIds[p.name] = p.id;

    // 4. Register names while direct register access is on.
    std::vector<std::string> registerNames;
    if (directRegisterAccess) {
        HapImage* hap = context->hapHandle;
        const int32_t count = hapRegisterCount(hap);
        for (int32_t i = 1; i <= count; ++i) {
            const char* name = hapRegisterName(hap, i);
            if (!name) continue;
            parameterIds[std::string("DRA_") + name] = hapRegisterId(hap, name) + kRegisterIdBase;
            registerNames.emplace_back(name);
        }
    }

    // 5. Native parameters selected in the library's section.
    std::vector<std::string> nativeNames;
    for (const std::string& name : store.keysOfSection(appletName)) {
        if (!isSwitchOnValue(store.get(appletName + "::" + name))) continue;
        const int32_t id = hostGetParameterIdByName(name.c_str());
        if (id == 0) continue;
        dpxaParameterIds["DPXA_" + name] = id + kNativeIdBase;
        nativeNames.push_back(name);
    }

    // 6.-8. Indices: standard names, then register names, then native names.
    int32_t index = 0;
    for (const StandardParameter& p : description_.parameters) parameterNames[index++] = p.name;
    for (const std::string& name : registerNames) parameterNames[index++] = "DRA_" + name;
    for (const std::string& name : nativeNames) parameterNames[index++] = "DPXA_" + name;

    // 9. Descriptions of the standard names.
    for (const StandardParameter& p : description_.parameters)
        parameterDescriptions[p.name] = p.description;

    // 10.-11. Events of kind 1 by index, at most 64.
    HapImage* hap = context->hapHandle;
    int32_t eventCount = 0;
    while (eventCount < 64 && hapEventDescriptor(hap, eventCount)) ++eventCount;
    for (int32_t j = 0; j < eventCount; ++j) {
        const HapEventDescriptor* event = hapEventDescriptor(hap, j);
        if (!event || !event->name || event->kind != 1) continue;
        const uint64_t mask = uint64_t{1} << j;
        eventMasks[event->name] = mask;
        eventNames[mask] = event->name;
    }

    // 12. Aliases: the alias shares the design name's mask and names it.
    for (const EventAlias& alias : description_.eventAliases) {
        for (int32_t j = 0; j < eventCount; ++j) {
            const HapEventDescriptor* event = hapEventDescriptor(hap, j);
            if (!event || !event->name || std::strcmp(event->name, alias.designName) != 0) continue;
            const uint64_t mask = uint64_t{1} << j;
            eventMasks[alias.alias] = mask;
            eventNames[mask] = alias.alias;
            break;
        }
    }
}

// ---- start-up: native ids ----

void FgWevWrapperCommon::resolveNativeParameterIds() {
    for (std::size_t i = 0; i < description_.nativeNames.size(); ++i)
        nativeIds[i] = hostGetParameterIdByName(description_.nativeNames[i]);
}

// ---- start-up: description tree ----

void FgWevWrapperCommon::buildParameterInfoTree() {
    ParameterInfoTree& tree = *context->parameterInfo;
    auto& index = parameterInfoNodes[0];
    std::map<std::string, ParameterInfoNode*, std::less<>> categories;

    for (const CatalogueRow& row : description_.catalogue) {
        ParameterInfoNode* parent = nullptr;
        if (row.parent) {
            const auto found = categories.find(std::string_view(row.parent));
            parent = found == categories.end() ? nullptr : found->second;
        }
        if (row.type == PARAMETER_INFO_CATEGORY) {
            ParameterInfoNode* node = tree.addCategory(0, parent, row.text);
            std::string path = row.parent ? std::string(row.parent) + kCataloguePathSeparator : std::string();
            path += row.text;
            categories[path] = node;
            continue;
        }
        ParameterInfoNode* node = nullptr;
        switch (row.type) {
        case PARAMETER_INFO_UINT32:
            node = tree.addUInt32(parent, row.text, row.name, static_cast<uint32_t>(row.minimum),
                                  static_cast<uint32_t>(row.maximum),
                                  static_cast<uint32_t>(row.increment), row.access, row.attribute,
                                  1, row.unit, row.id, 0);
            break;
        case PARAMETER_INFO_UINT64:
            node = tree.addUInt64(parent, row.text, row.name, row.minimum, row.maximum,
                                  row.increment, row.access, row.attribute, 1, row.unit, row.id, 0);
            break;
        case PARAMETER_INFO_DOUBLE:
            node = tree.addDouble(parent, row.text, row.name, row.minimumDouble, row.maximumDouble,
                                  row.incrementDouble, row.access, row.attribute, 1, row.unit,
                                  row.id, 0);
            break;
        case PARAMETER_INFO_STRING:
            node = tree.addString(parent, row.text, row.name, row.value, row.access, row.attribute,
                                  1, row.unit, row.id, 0);
            break;
        case PARAMETER_INFO_INT_ARRAY:
            node = tree.addIntArray(parent, row.text, row.name, row.elements,
                                    static_cast<int32_t>(row.minimum),
                                    static_cast<int32_t>(row.maximum),
                                    static_cast<int32_t>(row.increment), row.access, row.attribute,
                                    1, row.unit, row.id, 0);
            break;
        case PARAMETER_INFO_ENUMERATION:
            node = tree.addEnumeration(parent, row.text, row.name,
                                       static_cast<int32_t>(row.entries.size()), row.access,
                                       row.attribute, 1, row.unit, row.id, 0);
            for (std::size_t i = 0; node && i < row.entries.size(); ++i)
                tree.setEnumEntry(node, static_cast<int32_t>(i), row.entries[i].text,
                                  row.entries[i].value, row.entries[i].name);
            break;
        default:
            break;
        }
        if (node) index[row.id] = node;
    }

    if (directRegisterAccess) addRegisterSubtree();
    if (!dpxaParameterIds.empty()) addNativeSubtree();
}

void FgWevWrapperCommon::addRegisterSubtree() {
    ParameterInfoTree& tree = *context->parameterInfo;
    HapImage* hap = context->hapHandle;
    ParameterInfoNode* category = tree.addCategory(0, nullptr, "Direct Register Access");
    const int32_t count = hapRegisterCount(hap);
    if (!category) return;
    auto& index = parameterInfoNodes[0];
    for (int32_t i = 1; i <= count; ++i) {
        const char* name = hapRegisterName(hap, i);
        if (!name) continue;
        const int32_t id = hapRegisterId(hap, name);
        const int32_t width = hapRegisterWidth(hap, id);
        const bool writable = hapRegisterWritable(hap, id) != 0;
        const std::string nodeName = std::string("DRA_") + name;
        const std::string text = std::string(name) + " (" + std::to_string(width) + ")";
        // The largest value the width holds, without shifting by 64.
        const uint64_t maximum = width <= 0    ? 0
                                 : width >= 64 ? UINT64_MAX
                                               : (uint64_t{1} << width) - 1;
        const int32_t access = writable ? 7 : 1;
        ParameterInfoNode* node =
            width <= 32 ? tree.addUInt32(category, text.c_str(), nodeName.c_str(), 0,
                                         static_cast<uint32_t>(maximum), 1, access, 1, 1, nullptr,
                                         id + kRegisterIdBase, 0)
                        : tree.addUInt64(category, text.c_str(), nodeName.c_str(), 0, maximum, 1,
                                         access, 1, 1, nullptr, id + kRegisterIdBase, 0);
        if (node) index[id + kRegisterIdBase] = node;
    }
}

void FgWevWrapperCommon::addNativeSubtree() {
    ParameterInfoTree& tree = *context->parameterInfo;
    ParameterInfoNode* top = tree.addCategory(0, nullptr, "Direct WEV Access");
    ParameterInfoNode* designRoot = hostGetParameterInfo();
    if (!top || !designRoot) return;
    auto& index = parameterInfoNodes[0];
    std::map<const ParameterInfoNode*, ParameterInfoNode*> copies;

    for (const auto& [dpxaName, value] : dpxaParameterIds) {
        // Depth-first search of the design's tree, remembering parents.
        std::map<const ParameterInfoNode*, const ParameterInfoNode*> parents;
        std::vector<const ParameterInfoNode*> stack{designRoot};
        parents[designRoot] = nullptr;
        const ParameterInfoNode* match = nullptr;
        while (!stack.empty() && !match) {
            const ParameterInfoNode* category = stack.back();
            stack.pop_back();
            for (int32_t i = 0; i < category->u.category.childCount; ++i) {
                const ParameterInfoNode* child =
                    category->u.category.children ? category->u.category.children[i] : nullptr;
                if (!child) continue;
                if (child->type != PARAMETER_INFO_CATEGORY) {
                    if (child->id + kNativeIdBase == value) {
                        match = child;
                        parents[child] = category;
                        break;
                    }
                } else {
                    parents[child] = category;
                    stack.push_back(child);
                }
            }
            if (!match && category->olderRoot &&
                category->olderRoot->type == PARAMETER_INFO_CATEGORY) {
                parents[category->olderRoot] = parents[category];
                stack.push_back(category->olderRoot);
            }
        }
        if (!match || !isListedNativeType(match->type) || !match->name) continue;

        // Copy the chain of design categories above the match (top first).
        std::vector<const ParameterInfoNode*> chain;
        for (const ParameterInfoNode* p = parents[match]; p; p = parents[p]) chain.push_back(p);
        ParameterInfoNode* parent = top;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            auto copy = copies.find(*it);
            if (copy != copies.end()) {
                parent = copy->second;
                continue;
            }
            ParameterInfoNode* created = tree.addCategory(0, parent, (*it)->text ? (*it)->text : "");
            if (!created) break;
            tree.setNodeName(created, (*it)->name);
            copies[*it] = created;
            parent = created;
        }

        const std::string name = std::string("DPXA_") + match->name;
        const char* text = match->text ? match->text : "";
        ParameterInfoNode* node = nullptr;
        const auto& m = *match;
        switch (m.type) {
        case PARAMETER_INFO_UINT32:
            node = tree.addUInt32(parent, text, name.c_str(), m.u.u32.minimum, m.u.u32.maximum,
                                  m.u.u32.increment, m.access, m.attribute, m.listed, m.unit, value, 0);
            break;
        case PARAMETER_INFO_INT32:
            node = tree.addInt32(parent, text, name.c_str(), m.u.i32.minimum, m.u.i32.maximum,
                                 m.u.i32.increment, m.access, m.attribute, m.listed, m.unit, value, 0);
            break;
        case PARAMETER_INFO_UINT64:
            node = tree.addUInt64(parent, text, name.c_str(), m.u.u64.minimum, m.u.u64.maximum,
                                  m.u.u64.increment, m.access, m.attribute, m.listed, m.unit, value, 0);
            break;
        case PARAMETER_INFO_INT64:
            node = tree.addInt64(parent, text, name.c_str(), m.u.i64.minimum, m.u.i64.maximum,
                                 m.u.i64.increment, m.access, m.attribute, m.listed, m.unit, value, 0);
            break;
        case PARAMETER_INFO_DOUBLE:
            node = tree.addDouble(parent, text, name.c_str(), m.u.dbl.minimum, m.u.dbl.maximum,
                                  m.u.dbl.increment, m.access, m.attribute, m.listed, m.unit, value, 0);
            break;
        case PARAMETER_INFO_STRING:
            node = tree.addString(parent, text, name.c_str(), m.u.string.value, m.access,
                                  m.attribute, m.listed, m.unit, value, 0);
            break;
        case PARAMETER_INFO_ENUMERATION:
            node = tree.addEnumeration(parent, text, name.c_str(), m.u.enumeration.entryCount,
                                       m.access, m.attribute, m.listed, m.unit, value, 0);
            for (int32_t i = 0; node && i < m.u.enumeration.entryCount; ++i)
                tree.setEnumEntry(node, i,
                                  m.u.enumeration.entryTexts ? m.u.enumeration.entryTexts[i] : nullptr,
                                  m.u.enumeration.entryValues ? m.u.enumeration.entryValues[i] : 0,
                                  m.u.enumeration.entryNames ? m.u.enumeration.entryNames[i] : nullptr);
            break;
        default:
            break;
        }
        if (node) index[value] = node;
    }
}

// ---- refusing operations ----

void FgWevWrapperCommon::processChannelToDma() {
    throw std::runtime_error("processChannelToDma() is not implemented.");
}
void FgWevWrapperCommon::mapDmaToFormat() {
    throw std::runtime_error("mapDmaToFormat() is not implemented.");
}
void FgWevWrapperCommon::setDmaAlignment() {
    throw std::runtime_error("setDmaAlignment() is not implemented.");
}
void FgWevWrapperCommon::getDmaAlignment() {
    throw std::runtime_error("getDmaAlignment() is not implemented.");
}

// ---- front ends ----

namespace {

// A register wider than 32 bits moves 8 bytes; a caller who names a 32-bit
// value type has a 4-byte buffer, so the access is refused untouched.
bool isThirtyTwoBitType(int32_t type) {
    return type == FG_VALUE_TYPE_INT32 || type == FG_VALUE_TYPE_UINT32;
}

} // namespace

int32_t FgWevWrapperCommon::writeRegister(int32_t registerId, const void* value, int32_t type) {
    const int32_t width = hapRegisterWidth(context->hapHandle, registerId);
    if (width > 32 && isThirtyTwoBitType(type)) return FG_INVALID_ARGUMENT;
    uint64_t v;
    if (width > 32) {
        std::memcpy(&v, value, sizeof(uint64_t));
    } else {
        uint32_t low;
        std::memcpy(&low, value, sizeof(uint32_t));
        v = low;
    }
    return boardWriteRegister(context->boardHandle, registerId, v);
}

int32_t FgWevWrapperCommon::readRegister(int32_t registerId, void* value, int32_t type) {
    const int32_t width = hapRegisterWidth(context->hapHandle, registerId);
    if (width > 32 && isThirtyTwoBitType(type)) return FG_INVALID_ARGUMENT;
    uint64_t cell = 0;
    const int32_t result = boardReadRegister(context->boardHandle, registerId, &cell);
    if (result != 0) return result;
    if (width > 32) {
        std::memcpy(value, &cell, sizeof(uint64_t));
    } else {
        const uint32_t low = static_cast<uint32_t>(cell);
        std::memcpy(value, &low, sizeof(uint32_t));
    }
    return FG_OK;
}

int32_t FgWevWrapperCommon::setParameterWithType(int32_t id, const void* value, uint32_t dmaPort,
                                                 int32_t type) {
    if (!value) return setLastError(FG_INVALID_ARGUMENT);
    templates::platform::CriticalSectionGuard guard(&lock);
    int32_t result;
    if (id > kNativeIdBase) {
        result = hostSetParameterWithType(id - kNativeIdBase, value, dmaPort, type);
    } else if (directRegisterAccess && id > kRegisterIdBase) {
        result = writeRegister(id - kRegisterIdBase, value, type);
    } else {
        try {
            dispatchSet(id, value, dmaPort, type);
            result = FG_OK;
        } catch (int code) {
            result = code;
        }
    }
    return setLastError(result);
}

int32_t FgWevWrapperCommon::getParameterWithType(int32_t id, void* value, uint32_t dmaPort,
                                                 int32_t type) {
    if (!value) return setLastError(FG_INVALID_ARGUMENT);
    templates::platform::CriticalSectionGuard guard(&lock);
    int32_t result;
    if (id > kNativeIdBase) {
        result = hostGetParameterWithType(id - kNativeIdBase, value, dmaPort, type);
    } else if (directRegisterAccess && id > kRegisterIdBase) {
        result = readRegister(id - kRegisterIdBase, value, type);
    } else {
        try {
            dispatchGet(id, value, dmaPort, type);
            result = FG_OK;
        } catch (int code) {
            result = code;
        }
    }
    return setLastError(result);
}

// ---- configuration files ----
// Saving and loading hold the applet lock for their whole run, so that a
// set on another thread cannot change a value (or free a text) while it is
// being written or read back. The loads call the handlers directly, never
// the front ends, so the lock is not entered twice.

int32_t FgWevWrapperCommon::saveConfig(FgHostHandle* fg, const char* fileName) {
    templates::platform::CriticalSectionGuard guard(&lock);
    return FgWevWrapper::saveConfig(fg, fileName);
}

int32_t FgWevWrapperCommon::loadConfig(FgHostHandle* fg, const char* fileName) {
    templates::platform::CriticalSectionGuard guard(&lock);
    return FgWevWrapper::loadConfig(fg, fileName);
}

// ---- lookups ----

int32_t FgWevWrapperCommon::getParameterIdByName(const char* name) {
    if (!name || !*name) return setLastError(FG_INVALID_ARGUMENT);
    const auto found = parameterIds.find(std::string_view(name));
    if (found == parameterIds.end()) return setLastError(FG_INVALID_ARGUMENT);
    setLastError(FG_OK);
    return found->second;
}

const char* FgWevWrapperCommon::getParameterName(int32_t index) {
    const auto found = parameterNames.find(index);
    if (found == parameterNames.end()) {
        setLastError(FG_INVALID_ARGUMENT);
        return nullptr;
    }
    setLastError(FG_OK);
    return found->second.c_str();
}

int32_t FgWevWrapperCommon::getParameterId(int32_t index) {
    const auto name = parameterNames.find(index);
    if (name == parameterNames.end()) return setLastError(FG_INVALID_ARGUMENT);
    const auto id = parameterIds.find(name->second);
    if (id == parameterIds.end()) return setLastError(FG_INVALID_ARGUMENT);
    setLastError(FG_OK);
    return id->second;
}

int32_t FgWevWrapperCommon::getNrOfParameter() {
    return static_cast<int32_t>(parameterNames.size());
}

uint64_t FgWevWrapperCommon::getEventMask(const char* name) {
    if (!name) {
        setLastError(FG_INVALID_ARGUMENT);
        return 0;
    }
    const auto found = eventMasks.find(std::string_view(name));
    if (found == eventMasks.end()) {
        setLastError(FG_INVALID_ARGUMENT);
        return 0;
    }
    setLastError(FG_OK);
    return found->second;
}

const char* FgWevWrapperCommon::getEventName(uint64_t mask) {
    const auto found = eventNames.find(mask);
    if (found == eventNames.end()) {
        setLastError(FG_INVALID_ARGUMENT);
        return nullptr;
    }
    setLastError(FG_OK);
    return found->second.c_str();
}

int32_t FgWevWrapperCommon::lookupDmaPort(int32_t port) const {
    const auto found = dmaPorts.find(port);
    if (found == dmaPorts.end()) throw static_cast<int>(FG_INVALID_ARGUMENT);
    return found->second;
}

const std::string* FgWevWrapperCommon::findParameterDescription(std::string_view name) const {
    const auto found = parameterDescriptions.find(name);
    return found == parameterDescriptions.end() ? nullptr : &found->second;
}

} // namespace qoro
