/*
 * The value type codes of a parameter get or set and the records that
 * travel with the array codes. The applet and the host runtime exchange
 * them in the same form, so the layout is fixed byte for byte (64-bit,
 * little-endian) and checked below.
 */
#ifndef QORO_VALUE_RECORDS_H
#define QORO_VALUE_RECORDS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Value type codes of the parameter interface. */
enum {
    FG_VALUE_TYPE_INT32 = 1,
    FG_VALUE_TYPE_UINT32 = 2,
    FG_VALUE_TYPE_INT64 = 3,
    FG_VALUE_TYPE_UINT64 = 4,
    FG_VALUE_TYPE_DOUBLE = 5,
    FG_VALUE_TYPE_STRING = 6,
    FG_VALUE_TYPE_BLOCK = 4096,
    FG_VALUE_TYPE_ELEMENT = 4098
};

/* One element of an array parameter (value type 4098). */
typedef struct ArrayElement32 {
    uint32_t value;
    uint32_t index;
} ArrayElement32;

typedef struct ArrayElement64 {
    uint64_t value;
    uint32_t index;
    uint32_t padding;
} ArrayElement64;

/* A run of elements of an array parameter (value type 4096). valueType 1 or
 * 2: 32-bit elements; 3, 4 or 5: 64-bit elements (5: doubles). */
typedef struct ArrayBlock {
    int32_t valueType;
    uint32_t firstIndex;
    uint32_t count;
    uint32_t padding;
    void* values;
} ArrayBlock;

#ifdef __cplusplus
} /* extern "C" */

#include <cstddef>
static_assert(sizeof(ArrayElement32) == 8 && offsetof(ArrayElement32, index) == 4, "ArrayElement32");
static_assert(sizeof(ArrayElement64) == 16 && offsetof(ArrayElement64, index) == 8, "ArrayElement64");
static_assert(sizeof(ArrayBlock) == 24 && offsetof(ArrayBlock, firstIndex) == 4 &&
                  offsetof(ArrayBlock, count) == 8 && offsetof(ArrayBlock, values) == 16,
              "ArrayBlock");
#endif

#endif
