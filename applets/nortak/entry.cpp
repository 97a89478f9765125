// Nortak's Std_entry and Info.
#include "nortak/info_constants.h"
#include "nortak/nortak_applet.h"
#include "qoro/applet_api.h"
#include "qoro/framework/info.h"
#include "qoro/framework/startup.h"

extern "C" const unsigned char Nortak_hapImage[];
extern "C" const unsigned char Nortak_icon[];

namespace {

qoro::InfoSymbolTable symbols(qoro::nortak::kInfo.symbols);

} // namespace

extern "C" {

FgApplet* Std_entry(void* boardHandle, int32_t* error, uint32_t flags) {
    return qoro::startApplet<qoro::nortak::FgWevWrapperImpl>(boardHandle, error, flags,
                                                             Nortak_hapImage,
                                                             qoro::nortak::kHapImageSize);
}

int32_t Info(int32_t query, int32_t arg1, int32_t arg2, void* value, void** data) {
    const qoro::InfoResources resources{Nortak_hapImage, qoro::nortak::kHapImageSize, Nortak_icon,
                                        qoro::nortak::kIconSize};
    return qoro::answerInfo(qoro::nortak::kInfo, resources, symbols, query, arg1, arg2, value, data);
}

} // extern "C"
