// Ambrel's applet class: the area-scan state plus what is Ambrel's own
// (colour look-up tables, Bayer pattern and white balance), over Ambrel's
// constant tables.
#pragma once

#include <array>
#include <cstdint>

#include "ambrel/applet_description.h"
#include "ambrel/native_parameters.h"
#include "qoro/area/area_scan_applet.h"
#include "qoro/area/lut.h"

namespace qoro::ambrel {

class FgWevWrapperImpl : public area::AreaScanApplet {
public:
    FgWevWrapperImpl();

    void dispatchSet(int32_t id, const void* value, uint32_t dmaPort, int32_t type) override;
    void dispatchGet(int32_t id, void* value, uint32_t dmaPort, int32_t type) override;
    bool loadParameters(Fg_ConfigFileParser& parser) override;
    bool saveParameters(Fg_ConfigFileParser& parser) override;

    int32_t nativeIdOf(Native native) const { return nativeId(static_cast<std::size_t>(native)); }

protected:
    void bindFeatures() override {
        AreaScanApplet::bindFeatures();
        lut.bind();
    }

public:
    // Red, green and blue tables.
    area::Lut lut{*this, shadow, 3};

protected:
    int32_t bayerInit = 2;  // RedFollowedByGreen
    double scalingFactorGreen = 1.0;
    double scalingFactorRed = 1.0;
    double scalingFactorBlue = 1.0;
    int32_t appliedBayerPattern = 0;  // set by the post-initialisation
};

} // namespace qoro::ambrel
