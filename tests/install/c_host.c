/*
 * A C host built against the installed development files alone: it prints
 * result and Info query codes by name and, given an applet library, loads
 * it and asks Info for the applet's name and for a query no applet
 * answers.
 *   c_host [<applet library>]
 */
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#include <qoro/applet_api.h>

/* The type of the Info export; redeclaring Info with it fails to compile
 * where the header declares another. */
typedef int32_t InfoFunction(int32_t query, int32_t arg1, int32_t arg2, void* value, void** data);
extern InfoFunction Info;

int main(int argc, char** argv) {
    InfoFunction* info = NULL;
    void* library = NULL;
    void* symbol = NULL;
    void* data = NULL;
    int32_t result = 0;

    printf("FG_OK = %d\n", FG_OK);
    printf("FG_NOT_SUPPORTED = %d\n", FG_NOT_SUPPORTED);
    printf("INFO_NAME = 0x%X\n", (unsigned)INFO_NAME);
    if (argc < 2) return 0;

    library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        fprintf(stderr, "cannot load %s: %s\n", argv[1], dlerror());
        return 1;
    }
    symbol = dlsym(library, "Info");
    if (!symbol) {
        fprintf(stderr, "%s exports no Info\n", argv[1]);
        return 1;
    }
    memcpy(&info, &symbol, sizeof(info));

    result = info(INFO_NAME, 0, 0, NULL, &data);
    if (result != FG_OK || !data) {
        fprintf(stderr, "Info(INFO_NAME) returned %d\n", result);
        return 1;
    }
    printf("name: %s\n", (const char*)data);
    result = info(0x7FFF, 0, 0, NULL, NULL);
    printf("query 0x7FFF: %s\n", result == FG_NOT_SUPPORTED ? "FG_NOT_SUPPORTED" : "another result");
    return dlclose(library) == 0 ? 0 : 1;
}
