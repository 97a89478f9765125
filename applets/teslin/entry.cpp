// Teslin's Std_entry and Info.
#include "qoro/applet_api.h"
#include "qoro/framework/info.h"
#include "qoro/framework/startup.h"
#include "teslin/info_constants.h"
#include "teslin/teslin_applet.h"

extern "C" const unsigned char Teslin_hapImage[];
extern "C" const unsigned char Teslin_icon[];

namespace {

qoro::InfoSymbolTable symbols(qoro::teslin::kInfo.symbols);

} // namespace

extern "C" {

FgApplet* Std_entry(void* boardHandle, int32_t* error, uint32_t flags) {
    return qoro::startApplet<qoro::teslin::FgWevWrapperImpl>(boardHandle, error, flags, Teslin_hapImage,
                                                             qoro::teslin::kHapImageSize);
}

int32_t Info(int32_t query, int32_t arg1, int32_t arg2, void* value, void** data) {
    const qoro::InfoResources resources{Teslin_hapImage, qoro::teslin::kHapImageSize, Teslin_icon,
                                        qoro::teslin::kIconSize};
    return qoro::answerInfo(qoro::teslin::kInfo, resources, symbols, query, arg1, arg2, value, data);
}

} // extern "C"
