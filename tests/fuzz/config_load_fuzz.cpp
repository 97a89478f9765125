// The ".mcf" configuration loader of one applet (kConfigApplet, the path
// of its built library, which each target defines in a source of its own),
// through its exported Fg_loadConfig: the input is the file. Each run
// starts a fresh applet object on the simulated board, as a host would, so
// an input's effect does not depend on the runs before it; a load reads
// the header, stores the stored keys (pass 1) and gives the set keys to
// their setters (pass 2). A save afterwards reads back whatever the load
// left behind; it may fail (pass 1 stores values as read, and a value that
// a rejecting setter left stored may not be obtainable), but must answer,
// and the file of a save that succeeds must load again with 0: no value a
// load leaves behind makes a file its own load refuses.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "applet_library.h"
#include "fuzz_support.h"

namespace qoro::fuzz {
extern const char* const kConfigApplet;
} // namespace qoro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace qoro;
    static test::AppletLibrary library(fuzz::kConfigApplet);
    static fuzz::InputFile input(".mcf");
    static fuzz::InputFile output(".mcf");

    test::AppletSession session(library);
    static fuzz::QuietRuntime runtime;
    if (!session.started()) std::abort();

    const char* file = input.write(data, size);
    if (!file) std::abort();
    if (session->Fg_loadConfig(session.handle(), file) != 0) return 0;
    if (session->Fg_saveConfig(session.handle(), output.name()) != 0) return 0;
    if (session->Fg_loadConfig(session.handle(), output.name()) != 0) {
        std::fprintf(stderr, "the file saved after the load does not load: %s\n", output.name());
        std::abort();
    }
    return 0;
}
