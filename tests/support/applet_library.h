// Loads an applet library the way a host does (dlopen by path) and
// resolves its exports; an AppletSession starts one applet object on a
// simulated board and frees it again.
#pragma once

#include <dlfcn.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "qoro/applet_api.h"

namespace qoro::test {

struct AppletExports {
#define QORO_APPLET_EXPORT(name) decltype(&::name) name = nullptr;
#include "applet_export_list.h"
#undef QORO_APPLET_EXPORT
};

class AppletLibrary {
public:
    explicit AppletLibrary(const std::string& path) {
        handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle_) throw std::runtime_error("cannot load " + path + ": " + dlerror());
#define QORO_APPLET_EXPORT(name)                                                            \
    exports_.name = reinterpret_cast<decltype(&::name)>(dlsym(handle_, #name));             \
    if (!exports_.name) throw std::runtime_error(path + " does not export " #name);
#include "applet_export_list.h"
#undef QORO_APPLET_EXPORT
    }
    ~AppletLibrary() { dlclose(handle_); }
    AppletLibrary(const AppletLibrary&) = delete;
    AppletLibrary& operator=(const AppletLibrary&) = delete;

    const AppletExports& operator*() const { return exports_; }
    const AppletExports* operator->() const { return &exports_; }

private:
    void* handle_ = nullptr;
    AppletExports exports_;
};

// A board handle the simulated stack accepts: any non-null pointer.
inline void* fakeBoard(int n = 1) {
    static char boards[16];
    return &boards[n % 16];
}

// One applet object, started in the constructor and freed in the
// destructor (unless the test freed it itself).
class AppletSession {
public:
    AppletSession(const AppletLibrary& library, void* board = fakeBoard(), uint32_t flags = 0)
        : library_(library) {
        applet_ = library_->Std_entry(board, &startError_, flags);
    }
    ~AppletSession() {
        if (applet_) library_->Fg_FreeGrabber(&applet_);
    }
    AppletSession(const AppletSession&) = delete;
    AppletSession& operator=(const AppletSession&) = delete;

    bool started() const { return applet_ != nullptr; }
    int32_t startError() const { return startError_; }
    FgApplet** handle() { return &applet_; }
    const AppletExports& operator*() const { return *library_; }
    const AppletExports* operator->() const { return &*library_; }

    int32_t setInt(int32_t id, int32_t value, uint32_t dma = 0, int32_t type = FG_VALUE_TYPE_UINT32) {
        return library_->Fg_setParameterWithType(&applet_, id, &value, dma, type);
    }
    int32_t getInt(int32_t id, int32_t& value, uint32_t dma = 0, int32_t type = FG_VALUE_TYPE_UINT32) {
        return library_->Fg_getParameterWithType(&applet_, id, &value, dma, type);
    }
    int32_t lastError() { return library_->Fg_getLastErrorNumber(&applet_); }

private:
    const AppletLibrary& library_;
    FgApplet* applet_ = nullptr;
    int32_t startError_ = 12345;
};

} // namespace qoro::test
