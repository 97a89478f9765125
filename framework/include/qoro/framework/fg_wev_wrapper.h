// The abstract applet object. The exports reach an applet through these
// virtual operations; the base class owns the tie to the host runtime
// (HostContext), the node index of the description tree, the switch for
// direct register access and the applet lock.
#pragma once

#include <cstdint>
#include <map>

#include "qoro/applet_api.h"
#include "qoro/framework/design_writes.h"
#include "qoro/framework/host_context.h"
#include "qoro/framework/locks.h"

namespace qoro {

class Fg_ConfigFileParser;
class ParameterInfoTree;

class FgWevWrapper {
public:
    FgWevWrapper();
    FgWevWrapper(const FgWevWrapper&) = delete;
    FgWevWrapper& operator=(const FgWevWrapper&) = delete;

    // ---- virtual operations, in slot order ----

    // Reads the applet's keys from the port section and applies them;
    // false when a key is missing.
    virtual bool loadParameters(Fg_ConfigFileParser& parser) = 0;
    // Writes the applet's port section; false when any key could not be
    // read or written.
    virtual bool saveParameters(Fg_ConfigFileParser& parser) = 0;
    // Not supported by any applet: each throws std::runtime_error.
    virtual void processChannelToDma() = 0;
    virtual void mapDmaToFormat() = 0;
    virtual void setDmaAlignment() = 0;
    virtual void getDmaAlignment() = 0;
    // May throw when an applet lock is destroyed while held (a misuse).
    virtual ~FgWevWrapper() noexcept(false);
    virtual void buildParameterInfoTree() = 0;
    virtual int32_t setParameterWithType(int32_t id, const void* value, uint32_t dmaPort,
                                         int32_t type) = 0;
    virtual int32_t getParameterWithType(int32_t id, void* value, uint32_t dmaPort,
                                         int32_t type) = 0;
    virtual int32_t getParameterIdByName(const char* name) = 0;
    virtual const char* getParameterName(int32_t index) = 0;
    virtual int32_t getParameterId(int32_t index) = 0;
    virtual int32_t getNrOfParameter() = 0;
    virtual int32_t saveConfig(FgHostHandle* fg, const char* fileName);
    virtual int32_t loadConfig(FgHostHandle* fg, const char* fileName);
    virtual int32_t getParameterInfoXML(FgApplet** handle, int32_t port, char* buffer,
                                        uint64_t* size);
    virtual ShadingHandle* allocShading(int32_t set, int32_t dmaPort);
    virtual int32_t freeShading(ShadingHandle* shading);
    virtual int32_t shadSetSubValueLine(ShadingHandle* shading, int32_t x, int32_t channel, float sub);
    virtual int32_t shadSetMultValueLine(ShadingHandle* shading, int32_t x, int32_t channel,
                                         float mult);
    virtual int32_t shadSetFixedPatternNoiseLine(ShadingHandle* shading, int32_t x,
                                                 int32_t channel, int32_t on);
    virtual int32_t shadGetMaxLine(ShadingHandle* shading);
    virtual int32_t shadGetAccess(ShadingHandle* shading);
    virtual int32_t shadFreeAccess(ShadingHandle* shading);
    virtual int32_t shadWriteActLine(ShadingHandle* shading, int32_t line);
    virtual uint64_t getEventMask(const char* name);
    virtual const char* getEventName(uint64_t mask);
    virtual const char* getVendorName() = 0;
    virtual const char* getAppletName() = 0;
    virtual const char* getVersionString() = 0;
    virtual int32_t getLoadAppletId() = 0;

    // ---- host binding and start-up ----

    // Loads the runtime by name and binds its functions. 0, or -2031 (also
    // stored as last error) when the library cannot be loaded or lacks one
    // of the functions every applet needs.
    int32_t bindHostLibrary(const char* libraryName);
    // Initialises the board through the runtime. 0, or the error code
    // (stored as last error).
    int32_t initHostHandle(const char* hapFileName, void* boardHandle, HapImage* hapHandle,
                           uint32_t flags);
    void setHandles(void* boardHandle, HapImage* hapHandle);

    // ---- forwarders to the runtime ----
    // Without a host handle (start-up went on without one) they answer -12
    // (0 for the id lookup, null for the description) without calling it.

    int32_t hostGetParameterIdByName(const char* name);
    int32_t hostGetParameterWithType(int32_t id, void* value, uint32_t dmaPort, int32_t type);
    // A set's plain native writes are logged for their put-back, and every
    // plain value written or read is noted as the design's
    // (design_writes.h).
    int32_t hostSetParameterWithType(int32_t id, const void* value, uint32_t dmaPort, int32_t type);
    ParameterInfoNode* hostGetParameterInfo();
    int32_t hostGetLastErrorNumber();

    int32_t setLastError(int32_t code) { return context->lastError.set(code); }
    int32_t getLastError() const { return context->lastError.get(); }

    HostFunctionTable* getHostFunctionTable() const { return context->functions; }
    FgHostHandle* getFgHandle() const { return context->fgHandle; }
    void* getBoardHandle() const { return context->boardHandle; }
    HapImage* getHapHandle() const { return context->hapHandle; }
    LastError* getLastErrorCell() const { return &context->lastError; }
    ParameterInfoTree* getParameterInfoTree() const { return context->parameterInfo; }
    ParameterInfoNode* getParameterInfoRoot(int32_t port) const;
    bool getDirectRegisterAccess() const { return directRegisterAccess; }

    // The description node of a parameter id in port 0's tree, or null.
    ParameterInfoNode* findParameterInfoNode(int32_t id) const;

    // The applet lock. Held for a whole call by the set and get front ends,
    // the configuration save and load and the GenICam description of the
    // common applet part, and by the shading exports around the applet's
    // shading operations, so that these run one at a time on one object.
    templates::platform::CriticalSection& appletLock() { return lock; }

    // What the applet knows of the design's values, and the log of the set
    // that runs.
    DesignWrites& designWrites() { return designWrites_; }
    const DesignWrites& designWrites() const { return designWrites_; }

protected:
    templates::platform::CriticalSection lock;
    HostContext* context;
    std::map<int32_t, std::map<int32_t, ParameterInfoNode*>> parameterInfoNodes;
    bool directRegisterAccess = false;

private:
    friend class DesignWrites::SetScope;
    // A write that is noted but not logged: a put-back's.
    int32_t hostSetUnlogged(int32_t id, const void* value, int32_t type);
    // The set path's rarer steps, out of its way.
    bool logUnknownBefore(int32_t id, DesignWrites::Slot* slot, int32_t type);
    int32_t hostSetUnplain(int32_t id, const void* value, uint32_t dmaPort, int32_t type);
    DesignWrites designWrites_;
};

// The applet object behind an applet handle, or null.
inline FgWevWrapper* appletOf(FgApplet** handle) {
    return handle && *handle ? reinterpret_cast<FgWevWrapper*>(*handle) : nullptr;
}

} // namespace qoro
