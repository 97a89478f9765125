/*
 * Controls and journal of the simulated host runtime (libhostrt5.so).
 *
 * The runtime records every call of its Fg_ functions, in order, so that a
 * test sees what reached the design. The controls set what the design
 * reports and inject failures. All of them are plain C exports of the
 * runtime library; a test that loads applets by name resolves them with
 * dlopen/dlsym (see RuntimeControl below) so that it shares the one runtime
 * instance the applet loads.
 */
#ifndef QORO_SIM_HOSTRT5_CONTROL_H
#define QORO_SIM_HOSTRT5_CONTROL_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Results of the runtime's own checks. */
enum {
    SIMRT_ERR_INVALID_PARAMETER = -2070, /* unknown id or null value pointer */
    SIMRT_ERR_INVALID_TYPE = -2071,      /* type code does not fit the parameter */
    SIMRT_ERR_OUTSIDE_LIMITS = -2072,    /* a value below the min or above the max the design declares */
    SIMRT_ERR_OUT_OF_RANGE = -6000,      /* array index or block outside the array */
    SIMRT_ERR_NO_HANDLE = -2001,         /* null or unknown host handle */
    SIMRT_ERR_COEFFICIENT_FILE = -2090   /* a shading coefficient file missing or malformed */
};

/* Native ids are assigned by the runtime in the design's order, starting
 * here, so that they never meet the standard ids the runtime answers. */
#define SIMRT_FIRST_NATIVE_ID 100001

/* A write of a native (Fg_setParameterWithType) holds it to the min and max
 * its design declares, as a board does: a value outside them (for an array
 * write, any element outside them) is refused with SIMRT_ERR_OUTSIDE_LIMITS,
 * stored as the handle's last error, and leaves the native as it was. A
 * value that does not fit the native's type is refused with
 * SIMRT_ERR_OUT_OF_RANGE before the limits are looked at. */

/* A string parameter holds at most this many characters: a longer set is
 * refused with SIMRT_ERR_OUT_OF_RANGE, so a get (type 6) never copies more
 * than SIMRT_MAX_STRING_LENGTH + 1 bytes into the caller's buffer. */
#define SIMRT_MAX_STRING_LENGTH 1023

/* One recorded call. Texts stay valid until simrt_reset. */
typedef struct SimJournalEntry {
    const char* function; /* "Fg_setParameterWithType", "Fg_InitHandle", ... */
    void* fgHandle;       /* host handle the call received (null for init) */
    int32_t id;           /* parameter id, or 0 */
    uint32_t dmaPort;
    int32_t type;         /* value type code, or 0 */
    int32_t result;       /* the call's result (pointer results: 0 null, 1 non-null) */
    int64_t intValue;     /* integer value written or read (types 1 to 4; element value for 4098) */
    double doubleValue;   /* double value written or read (type 5) */
    uint32_t index;       /* array element index (4098) or first index (4096) */
    uint32_t count;       /* element count of a block (4096) */
    const char* text;     /* name looked up, string value, or HAP file name at init */
    void* boardHandle;    /* init only */
    void* hapHandle;      /* init only */
    uint32_t flags;       /* init only (slave-aware variant) */
} SimJournalEntry;
/* Fields of the calls that are not parameter accesses:
 * - Fg_getParameterIdByName: text = the name, id = result = the id found.
 * - Fg_getParameterInfo: dmaPort = the port.
 * - pass-through functions: dmaPort = the DMA index, intValue = the 64-bit
 *   argument (picture count, picture number or status data), id = the
 *   status parameter (Fg_getStatusEx) or flag (Fg_AcquireEx,
 *   Fg_stopAcquireEx), count = the timeout (Fg_getLastPicNumberBlockingEx);
 *   result = the call's result, saturated to 32 bits.
 * - Fg_getLastErrorNumber, Fg_FreeGrabber: fgHandle and result.
 * A set records the value it was given (also when it fails); a get records
 * the value it delivered (nothing when it fails). Blocks (4096) record
 * index and count only. */

/* Forget journal, faults, overrides and every open host handle's state. */
void simrt_reset(void);

size_t simrt_journalSize(void);
/* null past the end */
const SimJournalEntry* simrt_journalEntry(size_t index);
void simrt_clearJournal(void);
/* Journaling on (the default, also after simrt_reset) or off; benchmarks
 * switch it off so that the journal does not grow. */
void simrt_setJournaling(int32_t on);

/* The next initialisations return no handle; Fg_getLastErrorNumber(NULL)
 * then answers errorNumber (0 included). Lasts until simrt_reset. */
void simrt_failInit(int32_t errorNumber);

/* Make reads or writes of a native parameter (by design name) or of any id
 * fail with code. Lasts until simrt_reset; code 0 removes the failure. */
void simrt_failNativeWrite(const char* name, int32_t code);
void simrt_failNativeRead(const char* name, int32_t code);
void simrt_failIdWrite(int32_t id, int32_t code);
void simrt_failIdRead(int32_t id, int32_t code);

/* The n-th Fg_setParameterWithType from now on a live handle fails once
 * with code, whatever it writes (a native, the runtime's own timeout, an
 * unknown id). Every such write counts, a refused one too, but one that a
 * fault by name or id above fails: with no such fault, the n-th write the
 * journal shows from now is the one that fails. n 1 is the next write
 * (simrt_failNextWrite); n 0 or code 0 withdraws the fault, and a later
 * call replaces it. Pending reports 1 while it has not fired. */
void simrt_failWriteAt(uint32_t n, int32_t code);
void simrt_failNextWrite(int32_t code);
int32_t simrt_nextWriteFaultPending(void);

/* The native id the runtime assigned to a name in the design of the most
 * recently initialised handle; 0 for an unknown name. */
int32_t simrt_nativeId(const char* name);

/* Set the value a native parameter holds (what the design reports) and read
 * it back (what reached the design), for the most recently initialised
 * handle. Type codes as for Fg_setParameterWithType: 1-4 integers, 5
 * double, 6 text; 4098 with an ArrayElement32 for one array element. The
 * set is not held to the design's limits: it stands for the design itself.
 * Return 0 or the runtime's error code. */
int32_t simrt_setNativeValue(const char* name, const void* value, int32_t type);
int32_t simrt_getNativeValue(const char* name, void* value, int32_t type);

/* The natives of the design of the most recently initialised handle, by
 * index from 0 in the design's order (the native id less
 * SIMRT_FIRST_NATIVE_ID), so that a test can read every value the design
 * holds: their number (0 without a handle), and one's name, the type code
 * simrt_getNativeValue reads it by (1 int32 and enumerations, 2 uint32, 3
 * int64, 4 uint64, 5 double, 6 text; an array's elements by a block, 4096,
 * of that value type) and its element count (1 for a scalar). The name
 * stays valid while the handle lives. Return 0, SIMRT_ERR_NO_HANDLE, or
 * SIMRT_ERR_OUT_OF_RANGE for an index past the end (nothing written). */
size_t simrt_nativeCount(void);
int32_t simrt_nativeAt(size_t index, const char** name, int32_t* type, uint32_t* count);

/* Value of a standard id the runtime answers itself (24092, 2050 (default
 * 0) and the ids the applets leave to the runtime: 601, 3050, 3060, 3070,
 * 3080, 3090, 5210). The runtime also takes a set of its own timeout, id
 * 600 (integer types, journaled), and answers it afterwards.
 * Any other id below SIMRT_FIRST_NATIVE_ID becomes a standard id the
 * runtime answers until simrt_reset; native ids are ignored. */
void simrt_setStandardValue(int32_t id, int64_t value);
/* The value the runtime answers for a standard id (set as above, by a
 * host's set of id 600, or a default): 0, or SIMRT_ERR_INVALID_PARAMETER
 * for an id it answers no value for (and a null value). */
int32_t simrt_standardValue(int32_t id, int64_t* value);

/* Result of a pass-through function ("Fg_AcquireEx", "Fg_stopAcquireEx",
 * "Fg_getLastPicNumberEx", "Fg_getLastPicNumberBlockingEx",
 * "Fg_getStatusEx", "Fg_getAppletId", "Fg_FreeGrabber"); 0 by default. */
void simrt_setResult(const char* function, int64_t result);
/* What Fg_getLastErrorNumber answers for a live handle after a failure. */
void simrt_setHandleErrorNumber(int32_t code);

/* Number of host handles initialised and not yet freed. */
int32_t simrt_liveHandles(void);

/* Shading coefficients. A write of
 * "Device1_Process0_Shading_ShadingBuffer_LoadCoefficients" makes the design
 * read the files last named in "..._CoefficientFile 0" (offsets) and
 * "..._CoefficientFile 1" (gains) through the image-file layer: each must be
 * 16384 x 8192 with 8-bit samples and one sample per pixel, holding 8192 x
 * 8192 little-endian 16-bit entries, row by row. A missing or malformed file
 * fails that write with SIMRT_ERR_COEFFICIENT_FILE. To spare memory only the
 * entries asked for are kept, unless a full copy is asked for. All of it is
 * forgotten by simrt_reset. Tables: 0 offsets, 1 gains. */
void simrt_keepAllCoefficients(int32_t on);
/* Keep entry (row, column) of a table at the following loads; 0, or
 * SIMRT_ERR_OUT_OF_RANGE. */
int32_t simrt_watchCoefficient(int32_t table, uint32_t row, uint32_t column);
/* The entry as the last successful load decoded it: 0, or
 * SIMRT_ERR_INVALID_PARAMETER when it was not kept (or nothing was loaded),
 * SIMRT_ERR_OUT_OF_RANGE for a position outside the table or a null value. */
int32_t simrt_coefficient(int32_t table, uint32_t row, uint32_t column, uint16_t* value);
/* Number of successful loads. */
int32_t simrt_coefficientLoads(void);

#ifdef __cplusplus
} /* extern "C" */

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace qoro::sim {

/* Resolves the runtime's controls in the runtime instance the process uses
 * (loading it by name, as the applet does). */
class RuntimeControl {
public:
    RuntimeControl() {
        handle_ = dlopen("libhostrt5.so", RTLD_NOW);
        if (!handle_) throw std::runtime_error(std::string("cannot load libhostrt5.so: ") + dlerror());
        resolve(reset, "simrt_reset");
        resolve(journalSize, "simrt_journalSize");
        resolve(journalEntry, "simrt_journalEntry");
        resolve(clearJournal, "simrt_clearJournal");
        resolve(failInit, "simrt_failInit");
        resolve(failNativeWrite, "simrt_failNativeWrite");
        resolve(failNativeRead, "simrt_failNativeRead");
        resolve(failIdWrite, "simrt_failIdWrite");
        resolve(failIdRead, "simrt_failIdRead");
        resolve(failWriteAt, "simrt_failWriteAt");
        resolve(failNextWrite, "simrt_failNextWrite");
        resolve(nextWriteFaultPending, "simrt_nextWriteFaultPending");
        resolve(nativeId, "simrt_nativeId");
        resolve(setNativeValue, "simrt_setNativeValue");
        resolve(getNativeValue, "simrt_getNativeValue");
        resolve(nativeCount, "simrt_nativeCount");
        resolve(nativeAt, "simrt_nativeAt");
        resolve(setStandardValue, "simrt_setStandardValue");
        resolve(standardValue, "simrt_standardValue");
        resolve(setResult, "simrt_setResult");
        resolve(setHandleErrorNumber, "simrt_setHandleErrorNumber");
        resolve(liveHandles, "simrt_liveHandles");
        resolve(keepAllCoefficients, "simrt_keepAllCoefficients");
        resolve(watchCoefficient, "simrt_watchCoefficient");
        resolve(coefficient, "simrt_coefficient");
        resolve(coefficientLoads, "simrt_coefficientLoads");
    }
    ~RuntimeControl() { if (handle_) dlclose(handle_); }
    RuntimeControl(const RuntimeControl&) = delete;
    RuntimeControl& operator=(const RuntimeControl&) = delete;

    /* A function of the runtime by name, or null when this runtime lacks it. */
    void* symbol(const char* name) const { return dlsym(handle_, name); }

    decltype(&simrt_reset) reset = nullptr;
    decltype(&simrt_journalSize) journalSize = nullptr;
    decltype(&simrt_journalEntry) journalEntry = nullptr;
    decltype(&simrt_clearJournal) clearJournal = nullptr;
    decltype(&simrt_failInit) failInit = nullptr;
    decltype(&simrt_failNativeWrite) failNativeWrite = nullptr;
    decltype(&simrt_failNativeRead) failNativeRead = nullptr;
    decltype(&simrt_failIdWrite) failIdWrite = nullptr;
    decltype(&simrt_failIdRead) failIdRead = nullptr;
    decltype(&simrt_failWriteAt) failWriteAt = nullptr;
    decltype(&simrt_failNextWrite) failNextWrite = nullptr;
    decltype(&simrt_nextWriteFaultPending) nextWriteFaultPending = nullptr;
    decltype(&simrt_nativeId) nativeId = nullptr;
    decltype(&simrt_setNativeValue) setNativeValue = nullptr;
    decltype(&simrt_getNativeValue) getNativeValue = nullptr;
    decltype(&simrt_nativeCount) nativeCount = nullptr;
    decltype(&simrt_nativeAt) nativeAt = nullptr;
    decltype(&simrt_setStandardValue) setStandardValue = nullptr;
    decltype(&simrt_standardValue) standardValue = nullptr;
    decltype(&simrt_setResult) setResult = nullptr;
    decltype(&simrt_setHandleErrorNumber) setHandleErrorNumber = nullptr;
    decltype(&simrt_liveHandles) liveHandles = nullptr;
    decltype(&simrt_keepAllCoefficients) keepAllCoefficients = nullptr;
    decltype(&simrt_watchCoefficient) watchCoefficient = nullptr;
    decltype(&simrt_coefficient) coefficient = nullptr;
    decltype(&simrt_coefficientLoads) coefficientLoads = nullptr;

private:
    template <class F>
    void resolve(F& f, const char* name) {
        f = reinterpret_cast<F>(dlsym(handle_, name));
        if (!f) throw std::runtime_error(std::string("runtime lacks control ") + name);
    }
    void* handle_ = nullptr;
};

} // namespace qoro::sim
#endif

#endif
