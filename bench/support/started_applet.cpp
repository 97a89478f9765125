/*
 * Loads the host runtime once, starts applet objects on it and times start-up with release.
 * Starting an object turns the runtime's journal on, opens the session, takes the host handle from
 * the newest journal entry that has one, then clears the journal and turns it off. Direct runtime
 * calls later use that handle. Loading and starting report failure by throwing, the timing loop
 * through the benchmark state.
 */
#include "started_applet.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace qoro::bench {

namespace {

void* loadRuntimeByPath() {
    void* handle = dlopen(QORO_HOSTRT_FULL, RTLD_NOW);
    if (!handle) throw std::runtime_error(std::string("cannot load the host runtime: ") + dlerror());
    return handle;
}

template <class F>
F resolve(void* handle, const char* name) {
    auto f = reinterpret_cast<F>(dlsym(handle, name));
    if (!f) throw std::runtime_error(std::string("the host runtime lacks ") + name);
    return f;
}

// The runtime with its journal on, for a start-up whose host handle is
// looked up there.
BenchRuntime& journaledRuntime() {
    BenchRuntime& r = runtime();
    r.journaling(true);
    return r;
}

// The host handle of the applet object started last: the last one the
// journal shows.
FgHostHandle* lastHostHandle(qoro::sim::RuntimeControl& control) {
    // Counting down to 1 and reading i - 1 keeps the unsigned index from wrapping; an empty
    // journal gives null.
    for (std::size_t i = control.journalSize(); i > 0; --i)
        if (void* fg = control.journalEntry(i - 1)->fgHandle) return static_cast<FgHostHandle*>(fg);
    return nullptr;
}

} // namespace

BenchRuntime::BenchRuntime() : handle_(loadRuntimeByPath()) {
    set = resolve<Fg_setParameterWithType_t>(handle_, "Fg_setParameterWithType");
    get = resolve<Fg_getParameterWithType_t>(handle_, "Fg_getParameterWithType");
    setJournaling_ = resolve<void (*)(int32_t)>(handle_, "simrt_setJournaling");
    // Must follow the lookup of setJournaling_, which reset calls.
    reset();
}

void BenchRuntime::reset() {
    control_.reset();
    journaling(false);
}

BenchRuntime& runtime() {
    static BenchRuntime r;
    return r;
}

// runtime_ is initialised first, so the journal is already on when the session starts.
StartedApplet::StartedApplet(const char* libraryPath)
    : runtime_(journaledRuntime()), library_(libraryPath), session_(library_) {
    if (!session_.started()) {
        runtime_.journaling(false);
        throw std::runtime_error(std::string(libraryPath) + " did not start (error " +
                                 std::to_string(session_.startError()) + ")");
    }
    // The handle has to be read before the journal is cleared.
    fg_ = lastHostHandle(runtime_.control());
    runtime_.control().clearJournal();
    runtime_.journaling(false);
    if (!fg_) throw std::runtime_error(std::string(libraryPath) + " started without a host handle in the journal");
}

int32_t StartedApplet::nativeId(const char* name) const {
    const int32_t id = runtime_.control().nativeId(name);
    if (id == 0) throw std::runtime_error(std::string("the design has no native ") + name);
    return id;
}

void startAndFree(benchmark::State& state, const qoro::test::AppletLibrary& library) {
    for (auto _ : state) {
        // Starts nonzero, so a start-up that leaves it unwritten counts as failed.
        int32_t error = -1;
        FgApplet* applet = library->Std_entry(qoro::test::fakeBoard(), &error, 0);
        if (!applet || error != 0) {
            // An object returned together with an error is still released.
            if (applet) library->Fg_FreeGrabber(&applet);
            state.SkipWithError("start-up failed");
            break;
        }
        benchmark::DoNotOptimize(library->Fg_FreeGrabber(&applet));
    }
}

} // namespace qoro::bench
