/*
 * Controls of the simulated board: the register store behind qoro_hw and
 * the bookkeeping of designrt's handles. Tests link libqoro_hw.so and
 * libdesignrt.so directly (the applet links the same libraries).
 */
#ifndef QORO_SIM_BOARD_CONTROL_H
#define QORO_SIM_BOARD_CONTROL_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* --- register store (libqoro_hw.so) --- */
/* Results of boardWriteRegister/boardReadRegister besides 0 and injected codes. */
enum {
    QOROHW_SIM_ERR_NO_BOARD = -2001,        /* null board handle */
    QOROHW_SIM_ERR_INVALID_ARGUMENT = -2070 /* null value pointer on a read */
};
/* Forget every register value, injected failure and the write count. */
void qorohw_sim_reset(void);
/* Reads or writes of registerId on boardHandle fail with code (non-zero;
 * code 0 removes the failure) until reset. */
void qorohw_sim_failRead(void* boardHandle, int32_t registerId, int32_t code);
void qorohw_sim_failWrite(void* boardHandle, int32_t registerId, int32_t code);
/* 1 and the value when the register was written or poked, else 0 */
int32_t qorohw_sim_peek(void* boardHandle, int32_t registerId, uint64_t* value);
void qorohw_sim_poke(void* boardHandle, int32_t registerId, uint64_t value);
/* Number of boardWriteRegister calls since the last reset (failed ones too) */
int32_t qorohw_sim_writeCount(void);

/* --- HAP runtime bookkeeping (libdesignrt.so) --- */
typedef struct HapImage HapImage;
/* Handles opened and not yet released */
int32_t designrt_sim_liveHandles(void);
/* Total successful opens and releases since the process started or the last reset */
int32_t designrt_sim_openCount(void);
int32_t designrt_sim_releaseCount(void);
/* Releases of a null, unknown or already released handle */
int32_t designrt_sim_badReleaseCount(void);
/* The address and size the last hapLoadImage call received */
const void* designrt_sim_lastImageAddress(void);
uint64_t designrt_sim_lastImageSize(void);
/* The file name the last hapLoadFile call received (empty before any);
 * valid until the next hapLoadFile or reset. */
const char* designrt_sim_lastFileName(void);
/* Zeroes the three counts and forgets the last image and file name; live
 * handles stay open. */
void designrt_sim_resetCounters(void);

#ifdef __cplusplus
}
#endif

#endif
