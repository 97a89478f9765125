/*
 * Image files: read, write and release pixel buffers. Pixels are rows of
 * width pixels, each of samplesPerPixel interleaved samples of 8 bits
 * (bitsPerSample 8) or 16 bits (bitsPerSample 16). Three-sample pixels are
 * ordered blue, green, red in memory.
 */
#ifndef QORO_IMAGERT_H
#define QORO_IMAGERT_H

#ifdef __cplusplus
extern "C" {
#endif

/* Non-null on success (the pixel buffer, also stored in *pixels). */
void* imageReadFile(const char* path, void** pixels, int* width, int* height, int* bitsPerSample,
                    int* samplesPerPixel);
/* Releases a buffer returned by imageReadFile; null is ignored. */
void imageFree(void* pixels);
/* 0 on success; the file is complete when the call returns. */
int imageWriteFile(const char* path, const void* pixels, int width, int height, int bitsPerSample,
                   int samplesPerPixel);

#ifdef __cplusplus
}
#endif

#endif
