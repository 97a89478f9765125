// Ambrel's applet class: the area-scan state plus what is Ambrel's own
// (colour look-up tables, Bayer pattern and white balance), over Ambrel's
// constant tables.
#pragma once

#include <array>
#include <cstdint>

#include "ambrel/applet_description.h"
#include "ambrel/native_parameters.h"
#include "qoro/area/area_scan_applet.h"
#include "qoro/area/bayer_white_balance.h"

namespace qoro::ambrel {

class FgWevWrapperImpl : public area::AreaScanApplet {
public:
    FgWevWrapperImpl();

    void dispatchSet(int32_t id, const void* value, uint32_t dmaPort, int32_t type) override;
    void dispatchGet(int32_t id, void* value, uint32_t dmaPort, int32_t type) override;
    bool loadParameters(Fg_ConfigFileParser& parser) override;
    bool saveParameters(Fg_ConfigFileParser& parser) override;

    int32_t nativeIdOf(Native native) const { return nativeId(static_cast<std::size_t>(native)); }

    // The post-initialisation: the simulator's working values, the applied
    // Bayer pattern, two description adjustments and the trigger held with
    // its outputs applied; it stops silently at the first failure.
    void initRuntimeState() override;

    const area::BayerShadows& bayerShadows() const { return bayerShadow; }

protected:
    void bindFeatures() override;

    std::array<uint32_t, 256> lutRed{};
    std::array<uint32_t, 256> lutGreen{};
    std::array<uint32_t, 256> lutBlue{};
    area::BayerShadows bayerShadow;

public:
    area::BayerWhiteBalance bayer;
};

} // namespace qoro::ambrel
