// Ambrel's Std_entry and Info.
#include "ambrel/ambrel_applet.h"
#include "ambrel/info_constants.h"
#include "qoro/applet_api.h"
#include "qoro/framework/info.h"
#include "qoro/framework/startup.h"

extern "C" const unsigned char Ambrel_hapImage[];
extern "C" const unsigned char Ambrel_icon[];

namespace {

qoro::InfoSymbolTable symbols(qoro::ambrel::kInfo.symbols);

} // namespace

extern "C" {

FgApplet* Std_entry(void* boardHandle, int32_t* error, uint32_t flags) {
    return qoro::startApplet<qoro::ambrel::FgWevWrapperImpl>(boardHandle, error, flags,
                                                             Ambrel_hapImage,
                                                             qoro::ambrel::kHapImageSize);
}

int32_t Info(int32_t query, int32_t arg1, int32_t arg2, void* value, void** data) {
    const qoro::InfoResources resources{Ambrel_hapImage, qoro::ambrel::kHapImageSize, Ambrel_icon,
                                        qoro::ambrel::kIconSize};
    return qoro::answerInfo(qoro::ambrel::kInfo, resources, symbols, query, arg1, arg2, value, data);
}

} // extern "C"
