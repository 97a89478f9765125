// Ambrel's Std_entry and Info.
#include "ambrel/ambrel_applet.h"
#include "ambrel/info_constants.h"
#include "qoro/applet_api.h"
#include "qoro/framework/info.h"
#include "qoro/framework/startup.h"

// The embedded design image and icon, marked by the build (cmake/Applet.cmake).
extern "C" const unsigned char Ambrel_hapImage[];
// Marks the end of the image: only its address matters, because the size is taken as the distance
// from Ambrel_hapImage to here. No byte is read through this name.
extern "C" const unsigned char Ambrel_hapImageEnd[];
// The icon follows the same scheme as the image, a start symbol and an end symbol whose distance
// is its length in bytes.
extern "C" const unsigned char Ambrel_icon[];
extern "C" const unsigned char Ambrel_iconEnd[];

namespace {

// Built once from the symbols in kInfo and kept for the life of the loaded library, so every Info
// call is answered from this same table rather than from one built per query.
qoro::InfoSymbolTable symbols(qoro::ambrel::kInfo.symbols);

// The arrays are declared without a bound, so sizeof cannot give their length and the two
// addresses are subtracted instead. With the end symbol 4096 bytes after the start, the result is
// 4096. The pair must come from the same embedded block, or the difference means nothing.
uint64_t imageSize() { return static_cast<uint64_t>(Ambrel_hapImageEnd - Ambrel_hapImage); }
uint64_t iconSize() { return static_cast<uint64_t>(Ambrel_iconEnd - Ambrel_icon); }

} // namespace

extern "C" {

// C linkage keeps the exported name unmangled, so it can be looked up by this exact text. The
// template argument is what ties the framework's common start-up to Ambrel's class; the board
// handle, error pointer and flags go through untouched.
FgApplet* Std_entry(void* boardHandle, int32_t* error, uint32_t flags) {
    return qoro::startApplet<qoro::ambrel::FgWevWrapperImpl>(boardHandle, error, flags,
                                                             Ambrel_hapImage, imageSize());
}

// Packs the embedded blocks into a local resources object for each call. That costs little, since
// it is given only pointers and sizes, and then hands the query on with Ambrel's constants.
int32_t Info(int32_t query, int32_t arg1, int32_t arg2, void* value, void** data) {
    const qoro::InfoResources resources{Ambrel_hapImage, imageSize(), Ambrel_icon, iconSize()};
    return qoro::answerInfo(qoro::ambrel::kInfo, resources, symbols, query, arg1, arg2, value, data);
}

} // extern "C"
