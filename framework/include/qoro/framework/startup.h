// The start-up sequence every applet's Std_entry follows: create the
// applet object, bind the host runtime, open the HAP image, initialise the
// board, then run the applet's own start-up steps.
#pragma once

#include <cstdint>
#include <new>

#include "qoro/applet_api.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/fg_wev_wrapper_common.h"

namespace qoro {

// The constants start-up passes to the HAP runtime.
inline constexpr int32_t kHapLoadMode = 2648;
inline constexpr int32_t kHapLoadFlags = 1;

// Result of a start-up step that failed with something other than a code.
inline constexpr int32_t kStartupFailed = FG_HAP_NOT_OPENED;

// Runs the sequence on a freshly created applet object, which it owns:
// on failure the object is destroyed and null returned. No exception
// leaves it.
FgApplet* runStartup(FgWevWrapperCommon* applet, void* boardHandle, int32_t& error,
                     uint32_t flags, const void* image, uint64_t imageSize) noexcept;

// Std_entry's body for applet class Impl (default-constructible).
template <class Impl>
FgApplet* startApplet(void* boardHandle, int32_t* errorOut, uint32_t flags, const void* image,
                      uint64_t imageSize) noexcept {
    int32_t localError = 0;
    int32_t& error = errorOut ? *errorOut : localError;
    if (flags & 1u) {
        error = FG_INVALID_ARGUMENT;
        return nullptr;
    }
    Impl* applet = nullptr;
    try {
        applet = new Impl();
    } catch (int code) {
        error = code;
        return nullptr;
    } catch (...) {
        error = kStartupFailed;
        return nullptr;
    }
    return runStartup(applet, boardHandle, error, flags, image, imageSize);
}

} // namespace qoro
