// The tie between an applet object, its board and the host runtime: the
// runtime's functions bound by name, the handles, the description trees and
// the object's last error.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "qoro/applet_api.h"
#include "qoro/hostrt5_types.h"
#include "qoro/platform/platform.h"

typedef struct HapImage HapImage;

namespace qoro {

class ParameterInfoTree;

// The runtime's functions as (type, name) pairs, in the runtime's table
// order: the one list the table's members, their names and the binding
// are made from.
#define QORO_HOST_FUNCTIONS(X) \
    X(Fg_getAppletId_t, Fg_getAppletId) \
    X(HostUnusedFunction_t, Fg_setParameter) \
    X(Fg_setParameterWithType_t, Fg_setParameterWithType) \
    X(HostUnusedFunction_t, Fg_getParameter) \
    X(Fg_getParameterWithType_t, Fg_getParameterWithType) \
    X(HostUnusedFunction_t, Fg_saveConfig) \
    X(HostUnusedFunction_t, Fg_loadConfig) \
    X(HostUnusedFunction_t, Fg_Acquire) \
    X(HostUnusedFunction_t, Fg_stopAcquire) \
    X(Fg_getLastPicNumberEx_t, Fg_getLastPicNumberEx) \
    X(Fg_getLastPicNumberBlockingEx_t, Fg_getLastPicNumberBlockingEx) \
    X(Fg_FreeGrabber_t, Fg_FreeGrabber) \
    X(Fg_getLastErrorNumber_t, Fg_getLastErrorNumber) \
    X(Fg_getStatusEx_t, Fg_getStatusEx) \
    X(Fg_AcquireEx_t, Fg_AcquireEx) \
    X(Fg_stopAcquireEx_t, Fg_stopAcquireEx) \
    X(Fg_getParameterInfo_t, Fg_getParameterInfo) \
    X(HostUnusedFunction_t, Fg_AllocShading) \
    X(HostUnusedFunction_t, Fg_FreeShading) \
    X(HostUnusedFunction_t, Shad_GetMaxLine) \
    X(HostUnusedFunction_t, Shad_SetSubValueLine) \
    X(HostUnusedFunction_t, Shad_SetMultValueLine) \
    X(HostUnusedFunction_t, Shad_SetFixedPatternNoiseLine) \
    X(HostUnusedFunction_t, Shad_GetAccess) \
    X(HostUnusedFunction_t, Shad_FreeAccess) \
    X(HostUnusedFunction_t, Shad_WriteActLine)

// The runtime's functions, one entry each. An entry is null when the
// runtime lacks the function.
struct HostFunctionTable {
#define QORO_HOST_FUNCTION_MEMBER(type, name) type name = nullptr;
    QORO_HOST_FUNCTIONS(QORO_HOST_FUNCTION_MEMBER)
#undef QORO_HOST_FUNCTION_MEMBER
};

// The number of entries, and their names in table order.
inline constexpr std::size_t kHostFunctionCount = 0
#define QORO_HOST_FUNCTION_COUNT(type, name) +1
    QORO_HOST_FUNCTIONS(QORO_HOST_FUNCTION_COUNT);
#undef QORO_HOST_FUNCTION_COUNT
static_assert(kHostFunctionCount == 26, "26 runtime entries");
inline constexpr const char* kHostFunctionNames[kHostFunctionCount] = {
#define QORO_HOST_FUNCTION_NAME(type, name) #name,
    QORO_HOST_FUNCTIONS(QORO_HOST_FUNCTION_NAME)
#undef QORO_HOST_FUNCTION_NAME
};

// Binds every entry of the table by name from a loaded runtime.
void bindHostFunctions(HostFunctionTable& table, platform::LibraryHandle module);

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
