// Sorvik's Std_entry and Info.
#include "sorvik/sorvik_applet.h"
#include "sorvik/info_constants.h"
#include "qoro/applet_api.h"
#include "qoro/framework/info.h"
#include "qoro/framework/startup.h"

// The embedded design image and icon, marked by the build (cmake/Applet.cmake).
extern "C" const unsigned char Sorvik_hapImage[];
// The end symbols stand one past the last byte and only their addresses are used. The arrays are
// declared without a bound, so sizeof cannot give their size.
extern "C" const unsigned char Sorvik_hapImageEnd[];
extern "C" const unsigned char Sorvik_icon[];
extern "C" const unsigned char Sorvik_iconEnd[];

namespace {

// One table for the whole module, built from kInfo's symbols and handed to every Info call.
qoro::InfoSymbolTable symbols(qoro::sorvik::kInfo.symbols);

// The size is the distance between the two symbols in bytes: an end 4096 bytes after the start
// gives 4096. Both must come from the same embedded blob, with the end behind the start.
uint64_t imageSize() { return static_cast<uint64_t>(Sorvik_hapImageEnd - Sorvik_hapImage); }
uint64_t iconSize() { return static_cast<uint64_t>(Sorvik_iconEnd - Sorvik_icon); }

} // namespace

extern "C" {

// C linkage keeps the exported name free of C++ mangling, so it can be looked up as plain text.
// The template argument is what ties the shared start-up to Sorvik's applet class.
FgApplet* Std_entry(void* boardHandle, int32_t* error, uint32_t flags) {
    return qoro::startApplet<qoro::sorvik::FgWevWrapperImpl>(boardHandle, error, flags,
                                                             Sorvik_hapImage, imageSize());
}

// The resources are put together on each call from link-time addresses and sizes, so nothing has
// to be set up by Std_entry before a query. The answer itself comes from kInfo, these resources
// and the symbol table.
int32_t Info(int32_t query, int32_t arg1, int32_t arg2, void* value, void** data) {
    const qoro::InfoResources resources{Sorvik_hapImage, imageSize(), Sorvik_icon, iconSize()};
    return qoro::answerInfo(qoro::sorvik::kInfo, resources, symbols, query, arg1, arg2, value, data);
}

} // extern "C"
