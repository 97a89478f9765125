/*
 * Brings an already constructed applet up on a board: bind the host library, open the HAP,
 * initialise the host handle, then build the parameter data. The applet belongs to this function
 * from the call on. A failing step deletes it and returns null with the reason in error, while
 * success hands it to the caller.
 */
#include "qoro/framework/startup.h"

#include <string>

#include "designrt.h"

namespace qoro {

namespace {

// Destroys an applet object whose start-up failed; its destructor must not
// take the process down with it.
void discard(FgWevWrapperCommon* applet) noexcept {
    try {
        delete applet;
    } catch (...) {
    }
}

} // namespace

FgApplet* runStartup(FgWevWrapperCommon* applet, void* boardHandle, int32_t& error,
                     uint32_t flags, const void* image, uint64_t imageSize) noexcept {
    error = applet->bindHostLibrary("hostrt5.dll");
    if (error != FG_OK) {
        discard(applet);
        return nullptr;
    }

    const char* hapFileName = applet->description().hapFileName;
    std::string forced;
    HapImage* hap = platform::getEnvironment("__QORO_FORCE_EXTERNAL_HAP", forced)
                        ? hapLoadFile(hapFileName, kHapLoadMode, kHapLoadFlags)
                        : hapLoadImage(image, imageSize, kHapLoadFlags);
    if (!hap) {
        error = FG_HAP_NOT_OPENED;
        discard(applet);
        return nullptr;
    }

    error = applet->initHostHandle(hapFileName, boardHandle, hap, flags);
    if (error != FG_OK) {
        // Until setHandles runs, the HAP must be released here by hand; the catch block below
        // leaves that to the applet.
        hapRelease(hap);
        discard(applet);
        return nullptr;
    }
    applet->setHandles(boardHandle, hap);

    try {
        applet->initParameterRegistry();
        applet->resolveNativeParameterIds();
        applet->buildParameterInfoTree();
        applet->initRuntimeState();
        applet->applyDefaults();
    } catch (...) {
        // Give the board back before the object (and with it the HAP
        // handle) goes.
        try {
            throw;
        } catch (int code) {
            // A thrown FG_OK becomes kStartupFailed, so a null result is not paired with success.
            error = code != FG_OK ? code : kStartupFailed;
        } catch (...) {
            error = kStartupFailed;
        }
        const HostFunctionTable* table = applet->getHostFunctionTable();
        if (table->Fg_FreeGrabber && applet->getFgHandle()) table->Fg_FreeGrabber(applet->getFgHandle());
        discard(applet);
        return nullptr;
    }

    error = FG_OK;
    // The static_cast comes first because reinterpret_cast keeps the address it is given.
    return reinterpret_cast<FgApplet*>(static_cast<FgWevWrapper*>(applet));
}

} // namespace qoro
