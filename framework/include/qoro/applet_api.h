/*
 * The C boundary of an applet library: the 31 exported functions and the
 * records that travel through them. Every applet library exports exactly
 * these names; a host loads the library and calls Std_entry first.
 */
#ifndef QORO_APPLET_API_H
#define QORO_APPLET_API_H

#include <stdint.h>

#include "qoro/parameter_info_node.h"
#include "qoro/value_records.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The applet object, opaque to the host. The host keeps the pointer that
 * Std_entry returns and passes its address (the applet handle) to every
 * other export. */
typedef struct FgApplet FgApplet;

/* The shading object handed out by Fg_AllocShading. */
typedef struct ShadingHandle ShadingHandle;

/* The value type codes and array records: qoro/value_records.h. */

#define QORO_EXPORT __attribute__((visibility("default")))

QORO_EXPORT FgApplet* Std_entry(void* boardHandle, int32_t* error, uint32_t flags);
QORO_EXPORT int32_t Info(int32_t query, int32_t arg1, int32_t arg2, void* value, void** data);

QORO_EXPORT int32_t Fg_setParameterWithType(FgApplet** handle, int32_t id, const void* value,
                                            uint32_t dmaPort, int32_t type);
QORO_EXPORT int32_t Fg_getParameterWithType(FgApplet** handle, int32_t id, void* value,
                                            uint32_t dmaPort, int32_t type);
QORO_EXPORT int32_t Fg_getNrOfParameter(FgApplet** handle);
QORO_EXPORT const char* Fg_getParameterName(FgApplet** handle, int32_t index);
QORO_EXPORT int32_t Fg_getParameterId(FgApplet** handle, int32_t index);
QORO_EXPORT int32_t Fg_getParameterIdByName(FgApplet** handle, const char* name);
QORO_EXPORT ParameterInfoNode* Fg_getParameterInfo(FgApplet** handle, int32_t port);
QORO_EXPORT int32_t Fg_getParameterInfoXML(FgApplet** handle, int32_t port, char* buffer,
                                           uint64_t* size);

QORO_EXPORT int32_t Fg_saveConfig(FgApplet** handle, const char* fileName);
QORO_EXPORT int32_t Fg_loadConfig(FgApplet** handle, const char* fileName);

QORO_EXPORT int32_t Fg_AcquireEx(FgApplet** handle, int32_t dmaIndex, int64_t pictureCount,
                                 int32_t flag, void* memory);
QORO_EXPORT int32_t Fg_stopAcquireEx(FgApplet** handle, int32_t dmaIndex, void* memory, int32_t flag);
QORO_EXPORT int64_t Fg_getLastPicNumberEx(FgApplet** handle, int32_t dmaIndex, void* memory);
QORO_EXPORT int64_t Fg_getLastPicNumberBlockingEx(FgApplet** handle, int64_t pictureNumber,
                                                  int32_t dmaIndex, int32_t timeout, void* memory);
QORO_EXPORT int64_t Fg_getStatusEx(FgApplet** handle, int32_t parameter, int64_t data,
                                   int32_t dmaIndex, void* memory);
QORO_EXPORT int32_t Fg_getAppletId(FgApplet** handle, const char* ignored);

QORO_EXPORT uint64_t Fg_getEventMask(FgApplet** handle, const char* name);
QORO_EXPORT const char* Fg_getEventName(FgApplet** handle, uint64_t mask);
QORO_EXPORT int32_t Fg_getLastErrorNumber(FgApplet** handle);
QORO_EXPORT int32_t Fg_FreeGrabber(FgApplet** handle);

QORO_EXPORT ShadingHandle* Fg_AllocShading(FgApplet** handle, int32_t set, int32_t dmaPort);
QORO_EXPORT int32_t Fg_FreeShading(FgApplet** handle, ShadingHandle* shading);
QORO_EXPORT int32_t Shad_SetSubValueLine(FgApplet** handle, ShadingHandle* shading, int32_t x,
                                         int32_t channel, float sub);
QORO_EXPORT int32_t Shad_SetMultValueLine(FgApplet** handle, ShadingHandle* shading, int32_t x,
                                          int32_t channel, float mult);
QORO_EXPORT int32_t Shad_SetFixedPatternNoiseLine(FgApplet** handle, ShadingHandle* shading,
                                                  int32_t x, int32_t channel, int32_t on);
QORO_EXPORT int32_t Shad_GetMaxLine(FgApplet** handle, ShadingHandle* shading);
QORO_EXPORT int32_t Shad_GetAccess(FgApplet** handle, ShadingHandle* shading);
QORO_EXPORT int32_t Shad_FreeAccess(FgApplet** handle, ShadingHandle* shading);
QORO_EXPORT int32_t Shad_WriteActLine(FgApplet** handle, ShadingHandle* shading, int32_t line);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif
