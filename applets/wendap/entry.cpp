// Wendap's Std_entry and Info.
#include "qoro/applet_api.h"
#include "qoro/framework/info.h"
#include "qoro/framework/startup.h"
#include "wendap/info_constants.h"
#include "wendap/wendap_applet.h"

// The embedded design image and icon, marked by the build (cmake/Applet.cmake).
extern "C" const unsigned char Wendap_hapImage[];
extern "C" const unsigned char Wendap_hapImageEnd[];
extern "C" const unsigned char Wendap_icon[];
extern "C" const unsigned char Wendap_iconEnd[];

namespace {

// One table for the whole module, handed to answerInfo on each Info call.
qoro::InfoSymbolTable symbols(qoro::wendap::kInfo.symbols);

// The end symbol marks one past the last byte, so the difference is the size in bytes: 0x1000 to
// 0x1400 gives 1024.
uint64_t imageSize() { return static_cast<uint64_t>(Wendap_hapImageEnd - Wendap_hapImage); }
uint64_t iconSize() { return static_cast<uint64_t>(Wendap_iconEnd - Wendap_icon); }

} // namespace

extern "C" {

FgApplet* Std_entry(void* boardHandle, int32_t* error, uint32_t flags) {
    return qoro::startApplet<qoro::wendap::FgWevWrapperImpl>(boardHandle, error, flags, Wendap_hapImage,
                                                             imageSize());
}

// Needs no applet object: the answers draw on constants and the embedded image and icon, whose
// arrays outlive the local resources struct.
int32_t Info(int32_t query, int32_t arg1, int32_t arg2, void* value, void** data) {
    const qoro::InfoResources resources{Wendap_hapImage, imageSize(), Wendap_icon, iconSize()};
    return qoro::answerInfo(qoro::wendap::kInfo, resources, symbols, query, arg1, arg2, value, data);
}

} // extern "C"
