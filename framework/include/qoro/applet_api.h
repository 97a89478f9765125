/*
 * The C boundary of an applet library: the 31 exported functions and the
 * records that travel through them. Every applet library exports exactly
 * these names; a host loads the library and calls Std_entry first. The
 * result codes and the Info query codes come with it (qoro/applet_codes.h):
 * in C as constants of unnamed enumerations (of type int), in C++ as those
 * of the enumerations qoro::ErrorCode and qoro::InfoQuery.
 *
 * Threads and objects: each applet object has a lock of its own, and no
 * lock spans objects, so calls on different objects never wait for each
 * other in the applet; several objects may live and be used at once, each
 * from any thread. Std_entry takes no lock (each call makes an object of
 * its own) and Info needs no object. On one object:
 *   - Fg_setParameterWithType, Fg_getParameterWithType, Fg_saveConfig,
 *     Fg_loadConfig, Fg_getParameterInfoXML, Fg_AllocShading,
 *     Fg_FreeShading and the Shad_ functions take the object's lock for
 *     their call, so they may be called from several threads at once and
 *     run one at a time; the lock is not held between calls (not from
 *     Shad_GetAccess to Shad_FreeAccess either).
 *   - The look-ups (Fg_getNrOfParameter, Fg_getParameterName,
 *     Fg_getParameterId, Fg_getParameterIdByName, Fg_getEventMask,
 *     Fg_getEventName), Fg_getLastErrorNumber, Fg_getParameterInfo and the
 *     calls passed to the host runtime (Fg_AcquireEx and the others) take
 *     no lock; the look-ups read tables fixed at start-up and may run
 *     beside any other call.
 *   - The last error is the object's, one for all its threads: another
 *     thread's call may replace it before a thread reads its own.
 *   - The nodes Fg_getParameterInfo hands out change in place when a set
 *     changes a parameter's limits or access: a host reading them while
 *     another thread sets parameters serialises the two itself.
 *   - Fg_FreeGrabber must not overlap any other call on the object.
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

/* The shading object handed out by Fg_AllocShading. The applet object
 * allocates it and frees it in Fg_FreeShading, or in Fg_FreeGrabber for
 * one still held; the host never frees it. The applet reads maxWidth,
 * maxLines, components and accessTaken from it. The line buffer holds the entries of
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
 * handle) to every other export and end with Fg_FreeGrabber. Where the
 * host runtime could not be loaded (FG_HOST_RUNTIME_MISSING), dlerror()
 * called next on the same thread, before any other call to the loader,
 * gives the loader's message; it gives null where the runtime loaded but
 * lacks a function the applet needs. */
QORO_EXPORT FgApplet* Std_entry(void* boardHandle, int32_t* error, uint32_t flags);
/* A property of the applet library by its query code (qoro/applet_codes.h
 * says what each named query writes). It needs no applet object, takes no
 * lock and stores no last error; where a query writes through value or
 * data, a null one is skipped. index and subIndex choose an entry where a
 * query has entries (0x1210, 0x1220, 0x1250 and 0x1260 read index, 0x1230
 * and 0x1240 both): the applet has entry 0 only and answers
 * FG_INVALID_ARGUMENT for another. Every other query ignores them. The
 * named queries answer FG_OK; INFO_SYMBOL_VALUE answers the symbol's value
 * (0 among them) or FG_INVALID_ARGUMENT; the queries without a name answer
 * the applet's fixed number, 0 among them, which is no result code; an
 * unknown query answers FG_NOT_SUPPORTED. The texts and blocks handed out
 * through data are the library's constants: valid while the library stays
 * loaded, never to be written or freed. */
QORO_EXPORT int32_t Info(int32_t query, int32_t index, int32_t subIndex, void* value, void** data);

/* A set reads, and a get writes, the parameter's own type, whatever type
 * code the caller passes: an integer or enumeration parameter 4 bytes
 * (int32_t or uint32_t), a double or a 64-bit parameter 8 bytes, a text
 * its characters and the terminating zero (a get: at most
 * QORO_TEXT_VALUE_SIZE bytes). So a get of a double into a 4-byte
 * variable overruns it: give the buffer the type of the parameter's node
 * (PARAMETER_INFO_DOUBLE: double, PARAMETER_INFO_UINT64: uint64_t,
 * PARAMETER_INFO_STRING: char[QORO_TEXT_VALUE_SIZE]). A get with the type
 * code FG_VALUE_TYPE_INT64 or FG_VALUE_TYPE_UINT64 first zeroes 8 bytes of
 * the buffer. The type code chooses only where the parameter has more
 * than one form or is not the applet's own:
 *   - an array parameter (PARAMETER_INFO_INT_ARRAY): FG_VALUE_TYPE_BLOCK
 *     passes an ArrayBlock, any other code one ArrayElement32;
 *   - an id the registry lists with an empty description and the tree
 *     does not show (FG_TRANSFER_LEN, FG_NR_OF_DMAS and the like): the host
 *     runtime reads it by the caller's type code; a set answers
 *     FG_PARAMETER_READ_ONLY;
 *   - a "DPXA_" parameter (id above 2000000): the host runtime reads and
 *     writes it by the caller's type code;
 *   - a "DRA_" register (id above 1000000, with QORO_ENABLE_DRA on): a
 *     register of up to 32 bits moves 4 bytes, a wider one 8, and a 32-bit
 *     type code (FG_VALUE_TYPE_INT32, FG_VALUE_TYPE_UINT32) on a wider
 *     register answers FG_INVALID_ARGUMENT, the buffer untouched.
 * A null value answers FG_INVALID_ARGUMENT, and so, for the applet's own
 * parameters, do an id it does not have and a dmaPort other than 0. A set
 * of a read-only parameter answers FG_PARAMETER_READ_ONLY, a refused value
 * its code (FG_OUT_OF_RANGE, FG_STEP_MISMATCH, ...). A set of the applet's
 * own parameter whose native write the host runtime refuses answers the
 * runtime's code, after putting back the old value and the natives it had
 * written; FG_DESIGN_NOT_RESTORED where the runtime refuses that too. Each
 * answer is also stored as the last error. */
QORO_EXPORT int32_t Fg_setParameterWithType(FgApplet** handle, int32_t id, const void* value,
                                            uint32_t dmaPort, int32_t type);
QORO_EXPORT int32_t Fg_getParameterWithType(FgApplet** handle, int32_t id, void* value,
                                            uint32_t dmaPort, int32_t type);
/* Finding ids. The registry lists the standard parameters, then the
 * "DRA_" registers (with QORO_ENABLE_DRA on), then the "DPXA_" native
 * parameters (with QORO_ENABLE_DPXA on, or as inspect.conf selects them):
 * Fg_getNrOfParameter answers how many, Fg_getParameterName the name at an
 * index (null for an index out of range), storing FG_OK or
 * FG_INVALID_ARGUMENT. The list is made at start-up and never changes; a
 * name is the applet object's, valid until Fg_FreeGrabber, never to be
 * written or freed. Find an id by its name:
 * Fg_getParameterIdByName, or Fg_getParameterId by index, answers the id
 * (never negative), or FG_INVALID_ARGUMENT for a name the registry does
 * not know, a null or empty name or an index out of range, and stores the
 * answer's code as the last error (FG_OK on success). The look-ups do not
 * give the id of a "DPXA_" name, which answers FG_INVALID_ARGUMENT too:
 * its id is that of the node of the same name in the description tree. */
QORO_EXPORT int32_t Fg_getNrOfParameter(FgApplet** handle);
QORO_EXPORT const char* Fg_getParameterName(FgApplet** handle, int32_t index);
QORO_EXPORT int32_t Fg_getParameterId(FgApplet** handle, int32_t index);
QORO_EXPORT int32_t Fg_getParameterIdByName(FgApplet** handle, const char* name);
/* The description tree of a port (0; other ports have none and answer
 * null). Each top-level category is a root; the roots form a chain,
 * newest first: the answer is the root made last, its olderRoot the one
 * made before it, and so on to the first, whose olderRoot is null
 * (newerRoot leads back). Only a root has olderRoot and newerRoot; a
 * category's children are u.category.children[0 .. childCount - 1].
 * Every node's tree is the port it belongs to, its depth 0 for a root and
 * one more than its parent's below, its index its place among its
 * parent's children (0 for a root). listed is 1 on a parameter node and 0
 * on a category; the GenICam description shows only listed nodes. A
 * parameter node's id and name are those the registry and the gets and
 * sets use. The tree's shape is fixed at start-up; the applet owns the
 * nodes and frees them with the object. */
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

/* Configuration files; the name must contain ".mcf" (in lower case,
 * anywhere in it). A save answers FG_OK or FG_FILE_NOT_WRITTEN (a null or
 * empty name, a name without ".mcf", one that names a folder, a file that
 * cannot be written whole), stored as the last error; a failed save leaves
 * the file as it was. A load answers
 * FG_OK, FG_FILE_UNREADABLE (-2076) for a null name, a name without ".mcf"
 * or one that names no regular file it can open, with FG_CONFIG_LOAD_FAILED
 * (-5000) stored as the last error, and FG_CONFIG_LOAD_FAILED for a file
 * it cannot take (a header of another applet, a missing or unreadable
 * key), stored alike. A load answers FG_OK also where it refuses values of
 * the file (out of range, or not fitting the file's other values): such a
 * value does not take effect, the design goes on with the value in effect
 * before the load, yet it becomes the parameter's answer (its get answers
 * it, a save writes it) until a set of the parameter succeeds. A load that
 * fails on a missing or unreadable key takes none of the file's values
 * into effect and may leave values read before that key answered so. */
QORO_EXPORT int32_t Fg_saveConfig(FgApplet** handle, const char* fileName);
QORO_EXPORT int32_t Fg_loadConfig(FgApplet** handle, const char* fileName);

/* Passed to the host runtime's function of the same name with the host
 * handle; its answer comes back unchanged. The last error becomes FG_OK
 * after an answer of 0 or more and the runtime's error number for the host
 * handle after a negative one. Where the runtime lacks the function, or the
 * board gave no host handle: FG_HOST_FUNCTION_MISSING, answered and
 * stored. */
QORO_EXPORT int32_t Fg_AcquireEx(FgApplet** handle, int32_t dmaIndex, int64_t pictureCount,
                                 int32_t flag, void* memory);
QORO_EXPORT int32_t Fg_stopAcquireEx(FgApplet** handle, int32_t dmaIndex, void* memory, int32_t flag);
QORO_EXPORT int64_t Fg_getLastPicNumberEx(FgApplet** handle, int32_t dmaIndex, void* memory);
QORO_EXPORT int64_t Fg_getLastPicNumberBlockingEx(FgApplet** handle, int64_t pictureNumber,
                                                  int32_t dmaIndex, int32_t timeout, void* memory);
QORO_EXPORT int64_t Fg_getStatusEx(FgApplet** handle, int32_t parameter, int64_t data,
                                   int32_t dmaIndex, void* memory);
QORO_EXPORT int32_t Fg_getAppletId(FgApplet** handle, const char* ignored);

/* The events of the design, fixed at start-up: the mask of an event's
 * name, 0 for a null name or one the design lacks; the name of a mask,
 * null for a mask no event has. Each stores FG_OK, or FG_INVALID_ARGUMENT
 * for the 0 or null answer. The name is the applet object's: valid until
 * Fg_FreeGrabber, never to be written or freed. */
QORO_EXPORT uint64_t Fg_getEventMask(FgApplet** handle, const char* name);
QORO_EXPORT const char* Fg_getEventName(FgApplet** handle, uint64_t mask);
/* The object's last error, one for all its threads. Fg_getNrOfParameter,
 * Fg_getParameterInfo and Fg_getLastErrorNumber leave it as it was. */
QORO_EXPORT int32_t Fg_getLastErrorNumber(FgApplet** handle);
/* Ends the object: gives the board back to the host runtime, frees the
 * object and sets the caller's pointer (*handle) to null, so a later call
 * with the same handle answers FG_NO_APPLET. Answers the runtime's result
 * of giving the board back (FG_OK on the simulated board). */
QORO_EXPORT int32_t Fg_FreeGrabber(FgApplet** handle);

/* Shading. Fg_AllocShading answers the shading object, or null, and
 * stores FG_OK or FG_NO_SHADING_OBJECT; the others store their answer as
 * the last error, Shad_GetMaxLine's number of lines too. */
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
