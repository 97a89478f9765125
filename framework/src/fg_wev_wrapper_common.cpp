#include "qoro/framework/fg_wev_wrapper_common.h"

#include <stdexcept>
#include <string>

#include "qoro/framework/description_tree_builder.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/parameter_info_tree.h"

namespace qoro {

namespace {

// An address inside this library, to find the library's own file.
void ownModuleMarker() {}

} // namespace

FgWevWrapperCommon::FgWevWrapperCommon(const AppletDescription& description)
    : description_(description),
      store(true, false),
      nativeIds(description.nativeNames.size(), 0),
      frontEnds(*this, lock) {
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

// ---- start-up ----

void FgWevWrapperCommon::initParameterRegistry() {
    registry.build(*this, description_, store, appletName, directRegisterAccess);
}

void FgWevWrapperCommon::resolveNativeParameterIds() {
    for (std::size_t i = 0; i < description_.nativeNames.size(); ++i)
        nativeIds[i] = hostGetParameterIdByName(description_.nativeNames[i]);
    identityNatives.bind(*this, description_.identityNatives);
}

void FgWevWrapperCommon::buildParameterInfoTree() {
    DescriptionTreeBuilder builder(*context->parameterInfo, parameterInfoNodes[0]);
    builder.addCatalogue(description_.catalogue);
    if (directRegisterAccess) builder.addRegisterSubtree(context->hapHandle);
    if (!registry.nativeIds().empty()) builder.addNativeSubtree(hostGetParameterInfo(), registry.nativeIds());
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

int32_t FgWevWrapperCommon::setParameterWithType(int32_t id, const void* value, uint32_t dmaPort,
                                                 int32_t type) {
    return frontEnds.set(*this, id, value, dmaPort, type);
}

int32_t FgWevWrapperCommon::getParameterWithType(int32_t id, void* value, uint32_t dmaPort,
                                                 int32_t type) {
    return frontEnds.get(*this, id, value, dmaPort, type);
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

// ---- the GenICam description ----
// The tree's shape is fixed at start-up; only the limits and access of its
// nodes change later, always in a handler under the applet lock. The
// rendering walks every node, so it holds the lock for its whole run.

int32_t FgWevWrapperCommon::getParameterInfoXML(FgApplet** handle, int32_t port, char* buffer,
                                                uint64_t* size) {
    templates::platform::CriticalSectionGuard guard(&lock);
    return FgWevWrapper::getParameterInfoXML(handle, port, buffer, size);
}

// ---- lookups: the registry's answers, with the last error ----

int32_t FgWevWrapperCommon::getParameterIdByName(const char* name) {
    if (!name || !*name) return setLastError(FG_INVALID_ARGUMENT);
    const int32_t* id = registry.findId(name);
    if (!id) return setLastError(FG_INVALID_ARGUMENT);
    setLastError(FG_OK);
    return *id;
}

const char* FgWevWrapperCommon::getParameterName(int32_t index) {
    const std::string* name = registry.findName(index);
    if (!name) {
        setLastError(FG_INVALID_ARGUMENT);
        return nullptr;
    }
    setLastError(FG_OK);
    return name->c_str();
}

int32_t FgWevWrapperCommon::getParameterId(int32_t index) {
    const std::string* name = registry.findName(index);
    if (!name) return setLastError(FG_INVALID_ARGUMENT);
    const int32_t* id = registry.findId(*name);
    if (!id) return setLastError(FG_INVALID_ARGUMENT);
    setLastError(FG_OK);
    return *id;
}

int32_t FgWevWrapperCommon::getNrOfParameter() { return registry.count(); }

uint64_t FgWevWrapperCommon::getEventMask(const char* name) {
    const uint64_t* mask = name ? registry.findEventMask(name) : nullptr;
    if (!mask) {
        setLastError(FG_INVALID_ARGUMENT);
        return 0;
    }
    setLastError(FG_OK);
    return *mask;
}

const char* FgWevWrapperCommon::getEventName(uint64_t mask) {
    const std::string* name = registry.findEventName(mask);
    if (!name) {
        setLastError(FG_INVALID_ARGUMENT);
        return nullptr;
    }
    setLastError(FG_OK);
    return name->c_str();
}

int32_t FgWevWrapperCommon::lookupDmaPort(int32_t port) const {
    const int32_t* index = registry.findDmaPort(port);
    if (!index) throw static_cast<int>(FG_INVALID_ARGUMENT);
    return *index;
}

const std::string* FgWevWrapperCommon::findParameterDescription(std::string_view name) const {
    return registry.findDescription(name);
}

} // namespace qoro
