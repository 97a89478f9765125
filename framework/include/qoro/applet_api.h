/*
 * The C boundary of an applet library: the 31 exported functions and the
 * records that travel through them. Every applet library exports exactly
 * these names; a host loads the library and calls Std_entry first. The
 * result codes and the Info query codes come with it (qoro/applet_codes.h).
 */
#ifndef QORO_APPLET_API_H
#define QORO_APPLET_API_H

#include <stdint.h>
#ifndef __cplusplus
#include <stdbool.h>
#endif

#include "qoro/applet_codes.h"
#include "qoro/parameter_info_node.h"
#include "qoro/value_records.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The applet object, opaque to the host. The host keeps the pointer that
 * Std_entry returns and passes its address (the applet handle) to every
 * other export. */
typedef struct FgApplet FgApplet;

/* One entry of the shading line buffer, per pixel and component: offset
 * (in 8-bit pixel units) and gain factor, and which of them were given
 * since the last line write. */
typedef struct ShadingLineEntry {
    float sub;
    float mult;
    bool fixedPatternNoise;
    bool subSet;
    bool multSet;
    bool fpnSet;
} ShadingLineEntry;

/* The shading object handed out by Fg_AllocShading. It is the caller's
 * memory until Fg_FreeShading; the applet reads maxWidth, maxLines,
 * components and accessTaken from it. The line buffer holds the entries of
 * one line, the components of a pixel in reverse order (entry
 * components x (x + 1) - c - 1). */
typedef struct ShadingHandle {
    int32_t maxWidth;    /* 8192 */
    int32_t maxLines;    /* 8192 */
    int32_t components;  /* 1 */
    int32_t reserved[3]; /* 16, 8, 16; read by no operation */
    int32_t entrySize;   /* sizeof(ShadingLineEntry) */
    uint16_t* offsetTable;
    uint16_t* gainTable;
    ShadingLineEntry* lineBuffer;
    /* The operation run on giving up access, as a member pointer (function
     * and object adjustment); kept for the layout, never called. */
    uintptr_t writeBack[2];
    int32_t unused;
    bool accessTaken;
} ShadingHandle;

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

#include <cstddef>
static_assert(sizeof(ShadingLineEntry) == 12 && offsetof(ShadingLineEntry, mult) == 4 &&
                  offsetof(ShadingLineEntry, fixedPatternNoise) == 8 &&
                  offsetof(ShadingLineEntry, subSet) == 9 && offsetof(ShadingLineEntry, multSet) == 10 &&
                  offsetof(ShadingLineEntry, fpnSet) == 11,
              "ShadingLineEntry");
static_assert(offsetof(ShadingHandle, maxLines) == 4 && offsetof(ShadingHandle, components) == 8 &&
                  offsetof(ShadingHandle, reserved) == 12 && offsetof(ShadingHandle, entrySize) == 24 &&
                  offsetof(ShadingHandle, offsetTable) == 32 && offsetof(ShadingHandle, gainTable) == 40 &&
                  offsetof(ShadingHandle, lineBuffer) == 48 && offsetof(ShadingHandle, writeBack) == 56 &&
                  offsetof(ShadingHandle, unused) == 72 && offsetof(ShadingHandle, accessTaken) == 76 &&
                  sizeof(ShadingHandle) == 80,
              "ShadingHandle");
#endif

#endif
