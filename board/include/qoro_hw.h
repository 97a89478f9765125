/* Board access: reads and writes of the design's registers by id. */
#ifndef QORO_QORO_HW_H
#define QORO_QORO_HW_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

int32_t boardWriteRegister(void* boardHandle, int32_t registerId, uint64_t value);
/* 0 on success with the value in *value; any other result leaves *value alone */
int32_t boardReadRegister(void* boardHandle, int32_t registerId, uint64_t* value);

#ifdef __cplusplus
}
#endif

#endif
