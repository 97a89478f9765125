// Sorvik's Std_entry and Info.
#include "qoro/applet_api.h"
#include "qoro/framework/info.h"
#include "qoro/framework/startup.h"
#include "sorvik/info_constants.h"
#include "sorvik/sorvik_applet.h"

extern "C" const unsigned char Sorvik_hapImage[];
extern "C" const unsigned char Sorvik_icon[];

namespace {

qoro::InfoSymbolTable symbols(qoro::sorvik::kInfo.symbols);

} // namespace

extern "C" {

FgApplet* Std_entry(void* boardHandle, int32_t* error, uint32_t flags) {
    return qoro::startApplet<qoro::sorvik::FgWevWrapperImpl>(boardHandle, error, flags,
                                                             Sorvik_hapImage,
                                                             qoro::sorvik::kHapImageSize);
}

int32_t Info(int32_t query, int32_t arg1, int32_t arg2, void* value, void** data) {
    const qoro::InfoResources resources{Sorvik_hapImage, qoro::sorvik::kHapImageSize, Sorvik_icon,
                                        qoro::sorvik::kIconSize};
    return qoro::answerInfo(qoro::sorvik::kInfo, resources, symbols, query, arg1, arg2, value, data);
}

} // extern "C"
