// Teslin's Std_entry and Info.
#include "qoro/applet_api.h"
#include "qoro/framework/info.h"
#include "qoro/framework/startup.h"
#include "teslin/info_constants.h"
#include "teslin/teslin_applet.h"

// The embedded design image and icon, marked by the build (cmake/Applet.cmake).
extern "C" const unsigned char Teslin_hapImage[];
extern "C" const unsigned char Teslin_hapImageEnd[];
extern "C" const unsigned char Teslin_icon[];
extern "C" const unsigned char Teslin_iconEnd[];

namespace {

// One table with static storage serves every Info call; it is built from constexpr data, so it
// does not depend on another file's initialisation order.
qoro::InfoSymbolTable symbols(qoro::teslin::kInfo.symbols);

// The end symbol stands just past the last byte, so the pointer difference is the byte count;
// sizeof cannot be used on arrays declared without a bound.
uint64_t imageSize() { return static_cast<uint64_t>(Teslin_hapImageEnd - Teslin_hapImage); }
uint64_t iconSize() { return static_cast<uint64_t>(Teslin_iconEnd - Teslin_icon); }

} // namespace

extern "C" {

FgApplet* Std_entry(void* boardHandle, int32_t* error, uint32_t flags) {
    return qoro::startApplet<qoro::teslin::FgWevWrapperImpl>(boardHandle, error, flags, Teslin_hapImage,
                                                             imageSize());
}

int32_t Info(int32_t query, int32_t arg1, int32_t arg2, void* value, void** data) {
    // Info is given the same image and length that Std_entry starts the applet from.
    const qoro::InfoResources resources{Teslin_hapImage, imageSize(), Teslin_icon, iconSize()};
    return qoro::answerInfo(qoro::teslin::kInfo, resources, symbols, query, arg1, arg2, value, data);
}

} // extern "C"
