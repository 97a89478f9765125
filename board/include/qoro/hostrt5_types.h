/*
 * The host runtime's functions as the applet calls them. The applet loads
 * the runtime by name at start-up and binds these functions by name; this
 * header only names their types, so it can sit beside the applet's own
 * exports, which carry some of the same names.
 */
#ifndef QORO_HOSTRT5_TYPES_H
#define QORO_HOSTRT5_TYPES_H

#include <stdint.h>

#include "qoro/parameter_info_node.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The handle that board initialisation returns; opaque. */
typedef struct FgHostHandle FgHostHandle;

typedef FgHostHandle* (*Fg_InitHandleSlaveAware_t)(const char* hapFile, void* boardHandle,
                                                    void* hapHandle, uint32_t flags);
typedef FgHostHandle* (*Fg_InitHandle_t)(const char* hapFile, void* boardHandle, void* hapHandle);
typedef int32_t (*Fg_getLastErrorNumber_t)(FgHostHandle* fg);
typedef int32_t (*Fg_getParameterIdByName_t)(FgHostHandle* fg, const char* name);
typedef int32_t (*Fg_setParameterWithType_t)(FgHostHandle* fg, int32_t id, const void* value,
                                             uint32_t dmaPort, int32_t type);
typedef int32_t (*Fg_getParameterWithType_t)(FgHostHandle* fg, int32_t id, void* value,
                                             uint32_t dmaPort, int32_t type);
typedef ParameterInfoNode* (*Fg_getParameterInfo_t)(FgHostHandle* fg, int32_t port);
typedef int32_t (*Fg_getAppletId_t)(FgHostHandle* fg, const char* ignored);
typedef int32_t (*Fg_AcquireEx_t)(FgHostHandle* fg, int32_t dmaIndex, int64_t pictureCount,
                                  int32_t flag, void* memory);
typedef int32_t (*Fg_stopAcquireEx_t)(FgHostHandle* fg, int32_t dmaIndex, void* memory, int32_t flag);
typedef int64_t (*Fg_getLastPicNumberEx_t)(FgHostHandle* fg, int32_t dmaIndex, void* memory);
typedef int64_t (*Fg_getLastPicNumberBlockingEx_t)(FgHostHandle* fg, int64_t pictureNumber,
                                                   int32_t dmaIndex, int32_t timeout, void* memory);
typedef int64_t (*Fg_getStatusEx_t)(FgHostHandle* fg, int32_t parameter, int64_t data,
                                    int32_t dmaIndex, void* memory);
typedef int32_t (*Fg_FreeGrabber_t)(FgHostHandle* fg);

/* Entries that are bound but never called keep an untyped pointer. */
typedef void (*HostUnusedFunction_t)(void);

#ifdef __cplusplus
}
#endif

#endif
