// Nortak's Std_entry and Info.
#include "nortak/info_constants.h"
#include "nortak/nortak_applet.h"
#include "qoro/applet_api.h"
#include "qoro/framework/info.h"
#include "qoro/framework/startup.h"

// The embedded design image and icon, marked by the build (cmake/Applet.cmake).
extern "C" const unsigned char Nortak_hapImage[];
// Only the address of this marker matters: it is one past the image's last byte, so subtracting
// the start gives the size.
extern "C" const unsigned char Nortak_hapImageEnd[];
extern "C" const unsigned char Nortak_icon[];
extern "C" const unsigned char Nortak_iconEnd[];

namespace {

// One table for all calls of Info, built from the 30 enumeration symbols when the library loads,
// before either entry point can run.
qoro::InfoSymbolTable symbols(qoro::nortak::kInfo.symbols);

// A difference of byte pointers, hence the length in bytes: a start at 0x1000 and an end at 0x1400
// give 1024.
uint64_t imageSize() { return static_cast<uint64_t>(Nortak_hapImageEnd - Nortak_hapImage); }
uint64_t iconSize() { return static_cast<uint64_t>(Nortak_iconEnd - Nortak_icon); }

} // namespace

extern "C" {

FgApplet* Std_entry(void* boardHandle, int32_t* error, uint32_t flags) {
    return qoro::startApplet<qoro::nortak::FgWevWrapperImpl>(boardHandle, error, flags,
                                                             Nortak_hapImage, imageSize());
}

int32_t Info(int32_t query, int32_t arg1, int32_t arg2, void* value, void** data) {
    const qoro::InfoResources resources{Nortak_hapImage, imageSize(), Nortak_icon, iconSize()};
    return qoro::answerInfo(qoro::nortak::kInfo, resources, symbols, query, arg1, arg2, value, data);
}

} // extern "C"
