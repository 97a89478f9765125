#include "ambrel/ambrel_applet.h"

#include "ambrel/dispatch_table.h"
#include "ambrel/enum_tables.h"

namespace qoro::ambrel {

FgWevWrapperImpl::FgWevWrapperImpl() : AreaScanApplet(kDescription) {
    image.rules = area::ImageFormatRules{kOutputFormatTable, kBitAlignmentTable, kYesNoTable,
                                         kCameraLinkTypeTable, 65535};
    // Three-sample reference images and the line write take each pixel's
    // sample by its Bayer colour.
    shading.bayerPattern = &bayerInit;
}

void FgWevWrapperImpl::dispatchSet(int32_t id, const void* value, uint32_t dmaPort, int32_t type) {
    dispatchSetParameter<FgWevWrapperImpl>(*this, kDispatchTable, id, value, dmaPort, type);
}

void FgWevWrapperImpl::dispatchGet(int32_t id, void* value, uint32_t dmaPort, int32_t type) {
    dispatchGetParameter<FgWevWrapperImpl>(*this, kDispatchTable, id, value, dmaPort, type);
}

bool FgWevWrapperImpl::loadParameters(Fg_ConfigFileParser&) { return false; }

bool FgWevWrapperImpl::saveParameters(Fg_ConfigFileParser&) { return false; }

} // namespace qoro::ambrel
