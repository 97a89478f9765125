// The lookups by name of every applet, through its exports: the input, as
// a zero-terminated text, goes to Fg_getParameterIdByName and
// Fg_getEventMask, and its first bytes make a mask for Fg_getEventName.
// The applets start once, with the design's registers ("DRA_") and native
// parameters ("DPXA_") among the names. A name found must lead back: the
// mask of an event name found names that event again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "applet_library.h"
#include "fuzz_applets.h"
#include "fuzz_support.h"

namespace {

using qoro::test::AppletLibrary;
using qoro::test::AppletSession;

struct StartedApplet {
    std::unique_ptr<AppletLibrary> library;
    std::unique_ptr<AppletSession> session;
};

std::vector<StartedApplet>& startedApplets() {
    static std::vector<StartedApplet> applets = [] {
        ::setenv("QORO_ENABLE_DRA", "1", 1);
        ::setenv("QORO_ENABLE_DPXA", "1", 1);
        std::vector<StartedApplet> started;
        for (const char* path : qoro::fuzz::kApplets) {
            StartedApplet a;
            a.library = std::make_unique<AppletLibrary>(path);
            a.session = std::make_unique<AppletSession>(*a.library);
            if (!a.session->started()) std::abort();
            started.push_back(std::move(a));
        }
        ::unsetenv("QORO_ENABLE_DRA");
        ::unsetenv("QORO_ENABLE_DPXA");
        return started;
    }();
    return applets;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string name = qoro::fuzz::textOf(data, size);
    uint64_t mask = 0;
    std::memcpy(&mask, data, size < sizeof mask ? size : sizeof mask);
    // A mask of one bit, as event masks are, more often than not.
    if (size > 0 && data[0] < 0xC0) mask = uint64_t{1} << (data[0] % 64);

    for (StartedApplet& applet : startedApplets()) {
        AppletSession& s = *applet.session;
        s->Fg_getParameterIdByName(s.handle(), name.c_str());
        const uint64_t found = s->Fg_getEventMask(s.handle(), name.c_str());
        if (found != 0) {
            const char* back = s->Fg_getEventName(s.handle(), found);
            if (!back || s->Fg_getEventMask(s.handle(), back) != found) std::abort();
        }
        if (const char* event = s->Fg_getEventName(s.handle(), mask)) {
            if (s->Fg_getEventMask(s.handle(), event) != mask) std::abort();
        }
    }
    return 0;
}
