/*
 * A small host built against the installed development files: it starts
 * each applet library it is given on a board, sets FG_WIDTH to a value
 * every applet refuses and goes on, sets FG_TIMEOUT, reads it back and
 * frees the object. The install tests build it with the address and the
 * thread sanitizers, whose dlopen stands between the applet and the loader,
 * and run it without LD_LIBRARY_PATH: the applets must still find the host
 * runtime. They build it as C and as C++ (as C with the address sanitizer
 * linking the C++ runtime, which that sanitizer needs to see the applets'
 * C++ exceptions through).
 *   start_host <applet library>...
 * One line per applet on the standard output; exit code 0 when every step
 * of every applet succeeded, 1 otherwise (the failure on the standard
 * error, with the loader's message where Std_entry could not load the
 * host runtime).
 */
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#include <qoro/applet_api.h>

#ifdef __cplusplus
/* C++ finds the result codes in namespace qoro. */
using qoro::FG_OK;
using qoro::FG_OUT_OF_RANGE;
#endif

typedef FgApplet* StdEntryFunction(void* boardHandle, int32_t* error, uint32_t flags);
typedef int32_t IdByNameFunction(FgApplet** handle, const char* name);
typedef int32_t SetFunction(FgApplet** handle, int32_t id, const void* value, uint32_t dmaPort,
                            int32_t type);
typedef int32_t GetFunction(FgApplet** handle, int32_t id, void* value, uint32_t dmaPort,
                            int32_t type);
typedef int32_t FreeFunction(FgApplet** handle);

/* The simulated board reads nothing through the board handle; any
 * non-null pointer will do. */
static char board[64];

/* The function of that name, or null (with a message). */
static void* symbol(void* library, const char* file, const char* name) {
    void* found = dlsym(library, name);
    if (!found) fprintf(stderr, "%s exports no %s\n", file, name);
    return found;
}

/* The id of a parameter, or -1 (with a message). */
static int32_t idOf(IdByNameFunction* idByName, FgApplet** applet, const char* file, const char* name) {
    int32_t id = idByName(applet, name);
    if (id < 0) {
        fprintf(stderr, "%s: no %s (%d)\n", file, name, id);
        return -1;
    }
    return id;
}

static int run(const char* file) {
    StdEntryFunction* start = NULL;
    IdByNameFunction* idByName = NULL;
    SetFunction* set = NULL;
    GetFunction* get = NULL;
    FreeFunction* release = NULL;
    void* found[5];
    FgApplet* applet = NULL;
    const char* loaderMessage = NULL;
    int32_t error = 1;
    int32_t width = -1;
    int32_t timeout = -1;
    int32_t result = 0;
    uint32_t refused = 99999;
    uint32_t value = 1234;
    uint32_t read = 0;
    int ok = 1;
    void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        fprintf(stderr, "cannot load %s: %s\n", file, dlerror());
        return 0;
    }
    found[0] = symbol(library, file, "Std_entry");
    found[1] = symbol(library, file, "Fg_getParameterIdByName");
    found[2] = symbol(library, file, "Fg_setParameterWithType");
    found[3] = symbol(library, file, "Fg_getParameterWithType");
    found[4] = symbol(library, file, "Fg_FreeGrabber");
    if (!found[0] || !found[1] || !found[2] || !found[3] || !found[4]) {
        dlclose(library);
        return 0;
    }
    /* A function pointer from dlsym's object pointer, as ISO C allows. */
    memcpy(&start, &found[0], sizeof(start));
    memcpy(&idByName, &found[1], sizeof(idByName));
    memcpy(&set, &found[2], sizeof(set));
    memcpy(&get, &found[3], sizeof(get));
    memcpy(&release, &found[4], sizeof(release));

    applet = start(board, &error, 0);
    if (!applet) {
        /* Read before any other call to the loader. */
        loaderMessage = dlerror();
        fprintf(stderr, "%s: Std_entry failed with %d: %s\n", file, error,
                loaderMessage ? loaderMessage : "no loader message");
        dlclose(library);
        return 0;
    }
    width = idOf(idByName, &applet, file, "FG_WIDTH");
    timeout = idOf(idByName, &applet, file, "FG_TIMEOUT");
    if (width < 0 || timeout < 0) ok = 0;
    if (ok && (result = set(&applet, width, &refused, 0, FG_VALUE_TYPE_UINT32)) != FG_OUT_OF_RANGE) {
        fprintf(stderr, "%s: set FG_WIDTH = %u answered %d, not %d\n", file, refused, result,
                FG_OUT_OF_RANGE);
        ok = 0;
    }
    if (ok && (result = set(&applet, timeout, &value, 0, FG_VALUE_TYPE_UINT32)) != FG_OK) {
        fprintf(stderr, "%s: set FG_TIMEOUT = %u failed with %d\n", file, value, result);
        ok = 0;
    }
    if (ok && (result = get(&applet, timeout, &read, 0, FG_VALUE_TYPE_UINT32)) != FG_OK) {
        fprintf(stderr, "%s: get FG_TIMEOUT failed with %d\n", file, result);
        ok = 0;
    }
    if (ok && read != value) {
        fprintf(stderr, "%s: FG_TIMEOUT reads %u after a set of %u\n", file, read, value);
        ok = 0;
    }
    result = release(&applet);
    if (result != FG_OK || applet) {
        fprintf(stderr, "%s: Fg_FreeGrabber answered %d\n", file, result);
        ok = 0;
    }
    if (dlclose(library) != 0) {
        fprintf(stderr, "%s: dlclose failed: %s\n", file, dlerror());
        ok = 0;
    }
    if (ok) printf("%s: started, FG_WIDTH = %u refused, FG_TIMEOUT = %u, freed\n", file, refused, read);
    return ok;
}

int main(int argc, char** argv) {
    int failed = 0;
    int i;
    for (i = 1; i < argc; ++i)
        if (!run(argv[i])) failed = 1;
    return failed;
}
