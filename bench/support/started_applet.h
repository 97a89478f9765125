// What the benchmark programs of the applets share: the simulated host
// runtime, loaded once by path; an applet library loaded and one applet
// object started on it, with the host handle the runtime gave that object;
// and the loop that times a whole start-up and release.
//
// The runtime is loaded by path before any applet, so that an applet's load
// of it by name finds this instance whatever the loader's search path
// holds. Its journal is off while a benchmark runs, so that it does not
// grow; it is on only while a StartedApplet starts, to find the host handle.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "applet_library.h"
#include "qoro/hostrt5_types.h"
#include "sim/hostrt5_control.h"

namespace qoro::bench {

class BenchRuntime {
public:
    BenchRuntime(const BenchRuntime&) = delete;
    BenchRuntime& operator=(const BenchRuntime&) = delete;

    qoro::sim::RuntimeControl& control() { return control_; }
    void journaling(bool on) const { setJournaling_(on ? 1 : 0); }
    // Forgets every handle's state and the journal; the journal stays off.
    void reset();

    // The runtime's own parameter access, as the applet calls it.
    Fg_setParameterWithType_t set = nullptr;
    Fg_getParameterWithType_t get = nullptr;

private:
    friend BenchRuntime& runtime();
    BenchRuntime();

    void* handle_;  // the load by path, first, so that control_ finds it
    qoro::sim::RuntimeControl control_;
    void (*setJournaling_)(int32_t) = nullptr;
};

// The one runtime of the program: loaded, reset and its journal off at the
// first call. Throws when the runtime cannot be loaded or lacks a function.
BenchRuntime& runtime();

// An applet library loaded and one applet object started. Throws when the
// library does not load, the object does not start or the journal shows no
// host handle.
class StartedApplet {
public:
    explicit StartedApplet(const char* libraryPath);
    StartedApplet(const StartedApplet&) = delete;
    StartedApplet& operator=(const StartedApplet&) = delete;

    const qoro::test::AppletLibrary& library() const { return library_; }
    qoro::test::AppletSession& session() { return session_; }
    FgHostHandle* hostHandle() const { return fg_; }

    // The id the runtime gave a native of this applet's design; only right
    // while this applet is the one started last. Throws for an unknown name.
    int32_t nativeId(const char* name) const;

    // A parameter through the applet's exports (port 0).
    int32_t set(int32_t id, const void* value, int32_t type) {
        return library_->Fg_setParameterWithType(session_.handle(), id, value, 0, type);
    }
    int32_t get(int32_t id, void* value, int32_t type) {
        return library_->Fg_getParameterWithType(session_.handle(), id, value, 0, type);
    }
    // The same id straight through the runtime's own functions on this
    // object's host handle (port 0), as the applet would pass it on.
    int32_t runtimeSet(int32_t id, const void* value, int32_t type) const {
        return runtime_.set(fg_, id, value, 0, type);
    }
    int32_t runtimeGet(int32_t id, void* value, int32_t type) const {
        return runtime_.get(fg_, id, value, 0, type);
    }

private:
    BenchRuntime& runtime_;
    qoro::test::AppletLibrary library_;
    qoro::test::AppletSession session_;
    FgHostHandle* fg_ = nullptr;
};

// Times Std_entry with everything the applet does at start-up, then
// Fg_FreeGrabber, of one applet object a round.
void startAndFree(benchmark::State& state, const qoro::test::AppletLibrary& library);

} // namespace qoro::bench
