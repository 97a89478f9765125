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
#include "qoro/area/lut.h"
#include "qoro/framework/tabled_applet.h"

namespace qoro::ambrel {

class FgWevWrapperImpl : public TabledApplet<FgWevWrapperImpl, area::AreaScanApplet> {
public:
    FgWevWrapperImpl();

    // The load's own step: the simulator's (the area layer's) and the
    // look-up table's.
    void applyLoadedValues() override {
        area::AreaScanApplet::applyLoadedValues();
        lut.applyLoadedSettings();
    }

    int32_t nativeIdOf(Native native) const { return nativeId(static_cast<std::size_t>(native)); }

    const area::BayerShadows& bayerShadows() const { return bayerShadow; }
    // The Bayer members the setters keep, for the stored-value bindings.
    area::BayerShadows& storedBayerValues() { return bayerShadow; }

protected:
    void bindFeatures() override;
    // The design starts from RedFollowedByGreen.
    void initAppliedPattern() override;

    area::BayerShadows bayerShadow{};

public:
    area::BayerWhiteBalance bayer;
    // Red, green and blue tables.
    area::Lut lut{*this, shadow, 3};

    using Homes = area::AreaScanApplet::Homes::with<&FgWevWrapperImpl::lut, &FgWevWrapperImpl::bayer,
                                                    &FgWevWrapperImpl::storedBayerValues>;
};

} // namespace qoro::ambrel
