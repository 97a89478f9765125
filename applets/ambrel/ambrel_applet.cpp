#include "ambrel/ambrel_applet.h"

#include "qoro/framework/error_codes.h"

namespace qoro::ambrel {

FgWevWrapperImpl::FgWevWrapperImpl() : AreaScanApplet(kDescription) {}

// The parameter handlers come with the dispatch tables; until then every
// standard id is refused after the DMA port check.
void FgWevWrapperImpl::dispatchSet(int32_t, const void*, uint32_t dmaPort, int32_t) {
    lookupDmaPort(static_cast<int32_t>(dmaPort));
    throw static_cast<int>(FG_INVALID_ARGUMENT);
}

void FgWevWrapperImpl::dispatchGet(int32_t, void*, uint32_t dmaPort, int32_t) {
    lookupDmaPort(static_cast<int32_t>(dmaPort));
    throw static_cast<int>(FG_INVALID_ARGUMENT);
}

bool FgWevWrapperImpl::loadParameters(Fg_ConfigFileParser&) { return false; }

bool FgWevWrapperImpl::saveParameters(Fg_ConfigFileParser&) { return false; }

} // namespace qoro::ambrel
