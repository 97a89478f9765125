// The part of every applet's class that is the same in all applets. It
// composes the parts that each live in a file pair of their own:
//   - the parameter registry (parameter_registry.h): names, ids, indices,
//     events, DMA ports, the "DRA_" and "DPXA_" listings;
//   - the description-tree builder (description_tree_builder.h);
//   - the set and get front ends with their routing (parameter_front_ends.h);
// and holds the key-value store, the library name and the native-id table,
// with the start-up steps that fill them from the applet's constant tables.
// The front ends, the configuration save and load and the GenICam
// description hold the applet lock of FgWevWrapper.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qoro/framework/applet_tables.h"
#include "qoro/framework/fg_wev_wrapper.h"
#include "qoro/framework/key_value_store.h"
#include "qoro/framework/locks.h"
#include "qoro/framework/parameter_front_ends.h"
#include "qoro/framework/parameter_registry.h"
#include "qoro/framework/switches.h"

namespace qoro {

// Text of the maker, written as "Hersteller" into configuration files.
inline constexpr const char* kVendorName = "Varnholt";

// What the last configuration load that read every key did with the
// file's values: the keys (by parameter id) whose values its judgement
// refused before any setter ran, and those whose values it let stand that
// were refused afterwards (by their setter, by the applet's own step or by
// the setter they waited for). A file the applet saved refuses none; a
// value the judgement lets stand no setter refuses, so the second list
// stays empty for any file.
struct LoadTally {
    std::vector<int32_t> refusedByJudgement;
    std::vector<int32_t> refusedAfterJudgement;
};

class FgWevWrapperCommon : public FgWevWrapper {
public:
    explicit FgWevWrapperCommon(const AppletDescription& description);
    ~FgWevWrapperCommon() noexcept(false) override;

    // ---- the applet's own parts: an applet class deriving from
    // TabledApplet (tabled_applet.h) has them carried out over its tables ----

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

    // A configuration load's own step, after its second pass: values the
    // file holds that take effect through setters bounding each other.
    // Setters run with throwOnError clear.
    virtual void applyLoadedValues() {}

    // The tally of the last load that read every key of its file.
    const LoadTally& lastLoadTally() const { return lastLoad_; }
    void recordLoadTally(LoadTally tally) { lastLoad_ = std::move(tally); }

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

    // ---- configuration files, under the applet lock ----
    // loadParameters must call the handlers (dispatchSet), not the front
    // ends: the lock is already held.
    int32_t saveConfig(FgHostHandle* fg, const char* fileName) override;
    int32_t loadConfig(FgHostHandle* fg, const char* fileName) override;

    // ---- the GenICam description, under the applet lock ----
    // The handlers change node limits and access under the lock, so the
    // document is rendered under it too: whole, and of one state.
    int32_t getParameterInfoXML(FgApplet** handle, int32_t port, char* buffer,
                                uint64_t* size) override;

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
    const std::string& libraryName() const { return appletName; }
    KeyValueStore& keyValueStore() { return store; }
    int32_t nativeId(std::size_t index) const { return nativeIds[index]; }
    const std::map<std::string, int32_t, std::less<>>& dpxaIds() const { return registry.nativeIds(); }
    const ParameterRegistry& parameterRegistry() const { return registry; }

protected:
    const AppletDescription& description_;

    KeyValueStore store;
    std::string appletName;  // the library name, "none" when unknown
    std::vector<int32_t> nativeIds;  // one per native name, in table order
    ParameterRegistry registry;
    ParameterFrontEnds frontEnds;

private:
    // The design natives behind the identity and monitor values, bound
    // from the resolved native table by the roles the description gives.
    void readIdentityNative(IdentityNative native, void* out, int32_t type);
    NativeBinding<IdentityNative> identityNatives;
    LoadTally lastLoad_;
};

} // namespace qoro
