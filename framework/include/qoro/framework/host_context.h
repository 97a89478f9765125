// The tie between an applet object, its board and the host runtime: the
// runtime's functions bound by name, the handles, the description trees and
// the object's last error.
#pragma once

#include <atomic>
#include <cstdint>

#include "qoro/applet_api.h"
#include "qoro/hostrt5_types.h"
#include "qoro/platform/platform.h"

typedef struct HapImage HapImage;

namespace qoro {

class ParameterInfoTree;

// The runtime's functions, one entry each, in the runtime's table order.
// An entry is null when the runtime lacks the function.
struct HostFunctionTable {
    Fg_getAppletId_t Fg_getAppletId = nullptr;
    HostUnusedFunction_t Fg_setParameter = nullptr;
    Fg_setParameterWithType_t Fg_setParameterWithType = nullptr;
    HostUnusedFunction_t Fg_getParameter = nullptr;
    Fg_getParameterWithType_t Fg_getParameterWithType = nullptr;
    HostUnusedFunction_t Fg_saveConfig = nullptr;
    HostUnusedFunction_t Fg_loadConfig = nullptr;
    HostUnusedFunction_t Fg_Acquire = nullptr;
    HostUnusedFunction_t Fg_stopAcquire = nullptr;
    Fg_getLastPicNumberEx_t Fg_getLastPicNumberEx = nullptr;
    Fg_getLastPicNumberBlockingEx_t Fg_getLastPicNumberBlockingEx = nullptr;
    Fg_FreeGrabber_t Fg_FreeGrabber = nullptr;
    Fg_getLastErrorNumber_t Fg_getLastErrorNumber = nullptr;
    Fg_getStatusEx_t Fg_getStatusEx = nullptr;
    Fg_AcquireEx_t Fg_AcquireEx = nullptr;
    Fg_stopAcquireEx_t Fg_stopAcquireEx = nullptr;
    Fg_getParameterInfo_t Fg_getParameterInfo = nullptr;
    HostUnusedFunction_t Fg_AllocShading = nullptr;
    HostUnusedFunction_t Fg_FreeShading = nullptr;
    HostUnusedFunction_t Shad_GetMaxLine = nullptr;
    HostUnusedFunction_t Shad_SetSubValueLine = nullptr;
    HostUnusedFunction_t Shad_SetMultValueLine = nullptr;
    HostUnusedFunction_t Shad_SetFixedPatternNoiseLine = nullptr;
    HostUnusedFunction_t Shad_GetAccess = nullptr;
    HostUnusedFunction_t Shad_FreeAccess = nullptr;
    HostUnusedFunction_t Shad_WriteActLine = nullptr;
};
static_assert(sizeof(HostFunctionTable) == 26 * sizeof(void*), "26 runtime entries");

// The names the table binds, in table order.
extern const char* const kHostFunctionNames[26];

// One error code per applet object; the last finishing operation wins.
class LastError {
public:
    int32_t set(int32_t code) {
        code_.store(code, std::memory_order_relaxed);
        return code;
    }
    int32_t get() const { return code_.load(std::memory_order_relaxed); }

private:
    std::atomic<int32_t> code_{0};
};

struct HostContext {
    HostContext();
    ~HostContext();
    HostContext(const HostContext&) = delete;
    HostContext& operator=(const HostContext&) = delete;

    HostFunctionTable* functions;
    FgHostHandle* fgHandle = nullptr;
    void* boardHandle = nullptr;
    HapImage* hapHandle = nullptr;
    platform::LibraryHandle hostModule = nullptr;
    Fg_InitHandleSlaveAware_t initHandleSlaveAware = nullptr;
    Fg_InitHandle_t initHandle = nullptr;
    Fg_getParameterIdByName_t getParameterIdByName = nullptr;
    Fg_getLastErrorNumber_t getLastErrorNumber = nullptr;
    ParameterInfoTree* parameterInfo;
    LastError lastError;
};

// The board and HAP handles of the last successful start-up in the process.
// A non-null argument stores it; every call returns the cell's content.
void* currentBoardHandle(void* handle);
HapImage* currentHapHandle(HapImage* handle);

// Element and block copies between a table and the records of value types
// 4098 and 4096. Indices are the caller's to check; a null record is ignored.
void putArrayElement32(uint32_t* table, const ArrayElement32* element);
void getArrayElement32(const uint32_t* table, ArrayElement32* element);
void putArrayElement64(uint64_t* table, const ArrayElement64* element);
void getArrayElement64(const uint64_t* table, ArrayElement64* element);
void putArrayBlock(void* table, const ArrayBlock* block);
void getArrayBlock(const void* table, ArrayBlock* block);

} // namespace qoro
