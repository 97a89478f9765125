// The part of every applet's class that is the same in all applets: the
// applet lock, the key-value store, the library name, the registry maps
// and their lookups, the parameter get and set front ends (with the routing
// of register and native-parameter ids), the native-id table and the
// start-up steps that walk the applet's constant tables.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "qoro/framework/applet_tables.h"
#include "qoro/framework/fg_wev_wrapper.h"
#include "qoro/framework/key_value_store.h"
#include "qoro/framework/locks.h"

namespace qoro {

// Text of the maker, written as "Hersteller" into configuration files.
inline constexpr const char* kVendorName = "Varnholt";

// First ids of the two id ranges beyond the standard parameters.
inline constexpr int32_t kRegisterIdBase = 1000000;
inline constexpr int32_t kNativeIdBase = 2000000;

// True when the environment variable exists and its value, lower-cased,
// is exactly "yes", "true", "on" or "1".
bool environmentSwitchOn(const char* name);
// True when a text is "yes", "true", "on" or "1" in any letter case.
bool isSwitchOnValue(const std::string& value);

class FgWevWrapperCommon : public FgWevWrapper {
public:
    explicit FgWevWrapperCommon(const AppletDescription& description);
    ~FgWevWrapperCommon() noexcept(false) override;

    // ---- the applet's own parts ----

    // Carries out a set of a standard parameter; throws an int code on
    // failure. Called under the applet lock.
    virtual void dispatchSet(int32_t id, const void* value, uint32_t dmaPort, int32_t type) = 0;
    // Carries out a get of a standard parameter; throws an int code.
    virtual void dispatchGet(int32_t id, void* value, uint32_t dmaPort, int32_t type) = 0;

    // ---- start-up steps, in the order start-up runs them ----
    virtual void initParameterRegistry();
    virtual void resolveNativeParameterIds();
    void buildParameterInfoTree() override;
    virtual void initRuntimeState() {}
    virtual void applyDefaults() {}

    // ---- identity and monitor values, the same in every applet ----
    // Each writes the caller's buffer; a null buffer or a runtime failure
    // is thrown as an int code. Natives are read with their own type code
    // on DMA 0, whatever the caller asked for.
    void getAppletVersion(void* out);
    void getAppletRevision(void* out);
    void getAppletId(void* out);
    void getAppletBuildTime(void* out);
    void getHapFile(void* out);
    void getDmaStatus(void* out);
    void getSystemMonitorFpgaTemperature(void* out);
    void getSystemMonitorFpgaVccInt(void* out);
    void getSystemMonitorFpgaVccAux(void* out);
    void getSystemMonitorBoardPower(void* out);
    void getSystemMonitorFpgaDna(void* out);

    // ---- operations that no applet supports ----
    void processChannelToDma() override;
    void mapDmaToFormat() override;
    void setDmaAlignment() override;
    void getDmaAlignment() override;

    // ---- front ends ----
    int32_t setParameterWithType(int32_t id, const void* value, uint32_t dmaPort,
                                 int32_t type) override;
    int32_t getParameterWithType(int32_t id, void* value, uint32_t dmaPort, int32_t type) override;

    // ---- lookups ----
    int32_t getParameterIdByName(const char* name) override;
    const char* getParameterName(int32_t index) override;
    int32_t getParameterId(int32_t index) override;
    int32_t getNrOfParameter() override;
    uint64_t getEventMask(const char* name) override;
    const char* getEventName(uint64_t mask) override;
    // The process index of a DMA port; throws -2070 for a port it lacks.
    int32_t lookupDmaPort(int32_t port) const;
    // The description text of a standard name, or null.
    const std::string* findParameterDescription(std::string_view name) const;

    // ---- identity ----
    const char* getVendorName() override { return kVendorName; }
    const char* getAppletName() override { return description_.appletName; }
    const char* getVersionString() override { return description_.versionString; }
    int32_t getLoadAppletId() override { return description_.loadAppletId; }

    const AppletDescription& description() const { return description_; }
    // The lock the front ends hold; the configuration walkers hold it too.
    templates::platform::CriticalSection& appletLock() { return lock; }
    const std::string& libraryName() const { return appletName; }
    KeyValueStore& keyValueStore() { return store; }
    int32_t nativeId(std::size_t index) const { return nativeIds[index]; }
    const std::map<std::string, int32_t, std::less<>>& dpxaIds() const { return dpxaParameterIds; }

protected:
    const AppletDescription& description_;

    templates::platform::CriticalSection lock;
    KeyValueStore store;
    std::string appletName;  // the library name, "none" when unknown
    const int32_t zeroValue = 0;
    const int32_t oneValue = 1;
    std::vector<int32_t> nativeIds;  // one per native name, in table order

    std::map<int32_t, int32_t> dmaPorts;
    std::map<std::string, int32_t, std::less<>> parameterIds;
    std::map<std::string, int32_t, std::less<>> dpxaParameterIds;
    std::map<int32_t, std::string> parameterNames;
    std::map<std::string, std::string, std::less<>> parameterDescriptions;
    std::map<std::string, uint64_t, std::less<>> eventMasks;
    std::map<uint64_t, std::string> eventNames;

private:
    // The design natives behind the identity and monitor values, taken
    // from the resolved native table by name.
    enum IdentityNative : std::size_t {
        kAppletUid,
        kBuildTime,
        kFpgaTemperature,
        kFpgaVccInt,
        kFpgaVccAux,
        kBoardPower,
        kFpgaDna,
        kIdentityNativeCount
    };
    static const char* const kIdentityNativeNames[kIdentityNativeCount];
    void bindIdentityNatives();
    void readIdentityNative(IdentityNative native, void* out, int32_t type);
    int32_t identityNativeIds[kIdentityNativeCount] = {};

    int32_t writeRegister(int32_t registerId, const void* value);
    int32_t readRegister(int32_t registerId, void* value);
    void addRegisterSubtree();
    void addNativeSubtree();
};

} // namespace qoro
