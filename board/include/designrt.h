/*
 * HAP runtime: opens a design image (our own text format, see
 * sim/hapformat/README.md) and answers questions about its registers and
 * events.
 */
#ifndef QORO_DESIGNRT_H
#define QORO_DESIGNRT_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct HapImage HapImage;

/* An event of the design. The applet relies on the name pointer at offset 8
 * and the kind at offset 20 (kind 1 marks an event the applet publishes). */
typedef struct HapEventDescriptor {
    uint64_t reserved;
    const char* name;
    int32_t index;
    int32_t kind;
} HapEventDescriptor;

HapImage* hapLoadFile(const char* fileName, int32_t mode, int32_t flags);
HapImage* hapLoadImage(const void* image, uint64_t size, int32_t flags);
void hapRelease(HapImage* hap);
int32_t hapRegisterCount(HapImage* hap);
/* index counts from 1 to hapRegisterCount; null for any other index */
const char* hapRegisterName(HapImage* hap, int32_t index);
/* -1 for a name the design does not have */
int32_t hapRegisterId(HapImage* hap, const char* name);
/* 0 for an id the design does not have */
int32_t hapRegisterWidth(HapImage* hap, int32_t id);
int32_t hapRegisterWritable(HapImage* hap, int32_t id);
/* null for an index past the last event */
const HapEventDescriptor* hapEventDescriptor(HapImage* hap, int32_t index);

#ifdef __cplusplus
}
#include <cstddef>
static_assert(offsetof(HapEventDescriptor, name) == 8, "event name at offset 8");
static_assert(offsetof(HapEventDescriptor, kind) == 20, "event kind at offset 20");
#endif

#endif
