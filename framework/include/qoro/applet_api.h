/*
 * The C boundary of an applet library: the 31 exported functions and the
 * records that travel through them. Every applet library exports exactly
 * these names; a host loads the library and calls Std_entry first. The
 * result codes and the Info query codes come with it (qoro/applet_codes.h):
 * in C as plain constants, in C++ in namespace qoro.
 *
 * Threads: Fg_setParameterWithType, Fg_getParameterWithType, Fg_saveConfig,
 * Fg_loadConfig, Fg_getParameterInfoXML, Fg_AllocShading, Fg_FreeShading
 * and the Shad_ functions take the applet object's lock for their call, so
 * they run one at a time on one object; the lock is not held between
 * calls (not from Shad_GetAccess to Shad_FreeAccess either). The other
 * exports take no lock. The nodes Fg_getParameterInfo hands out change in
 * place when a set changes a parameter's limits or access: a host reading
 * them while another thread sets parameters serialises the two itself, as
 * it does Fg_FreeGrabber with every other call on the object.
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

/* The size of the value buffer a get of a text (FG_VALUE_TYPE_STRING)
 * needs: the call passes no size, and the applet copies the text with its
 * terminating zero, at most this many bytes. A text parameter of the
 * applet takes at most QORO_TEXT_VALUE_SIZE - 1 characters, without a
 * carriage return or line feed. */
#define QORO_TEXT_VALUE_SIZE 4096

#define QORO_EXPORT __attribute__((visibility("default")))

/* Creates the applet object on a board and starts it. boardHandle is the
 * handle of the board the host runtime opened and must not be null: the
 * applet hands it to the runtime's board initialisation. flags is 0, or
 * bits the runtime's initialisation takes; bit 0 set fails with
 * FG_INVALID_ARGUMENT. error, when not null, receives FG_OK or the code of
 * the failure. A null answer means that no applet object exists: nothing
 * is to be freed. Otherwise keep the pointer, pass its address (the applet
 * handle) to every other export and end with Fg_FreeGrabber. */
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
/* The GenICam description of a port as text. size must not be null. With
 * a null buffer, *size receives the size the text needs (its length plus
 * the terminating zero). With a buffer, *size is the buffer's size in
 * bytes: the text and its zero are copied, the rest of the buffer is
 * zeroed and *size receives the size used; a buffer not larger than the
 * text's length answers FG_BUFFER_TOO_SMALL and a port without a
 * description FG_NO_COUNTERPART, both leaving *size as it was. */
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
