// Sorvik's applet class: the area-scan state plus what is Sorvik's own
// (the gray output format and noise filter, one gray look-up table, dead
// pixel marking in the shading and its gray line write), over Sorvik's
// constant tables. The post-initialisation and the teardown are the
// area-scan base's; a gray design has no Bayer pattern to start from.
#pragma once

#include <cstdint>

#include "qoro/area/area_scan_applet.h"
#include "qoro/area/gray_processing.h"
#include "qoro/area/lut.h"
#include "qoro/framework/tabled_applet.h"
#include "sorvik/applet_description.h"
#include "sorvik/dead_pixel_shading.h"
#include "sorvik/native_parameters.h"

namespace qoro::sorvik {

class FgWevWrapperImpl : public TabledApplet<FgWevWrapperImpl, area::AreaScanApplet> {
public:
    FgWevWrapperImpl();

    // The load's own step: the simulator's (the area layer's) and the
    // look-up table's.
    void applyLoadedValues() override {
        area::AreaScanApplet::applyLoadedValues();
        lut.applyLoadedSettings();
    }

    // The gray line write: one component, the fixed-pattern-noise mark.
    int32_t shadWriteActLine(ShadingHandle* handle, int32_t line) override {
        return deadPixels.writeActLine(handle, line);
    }

    int32_t nativeIdOf(Native native) const { return nativeId(static_cast<std::size_t>(native)); }

    const area::GrayShadows& grayShadows() const { return grayShadow; }
    // The members the gray setters keep, for the stored-value bindings.
    area::GrayShadows& storedGrayValues() { return grayShadow; }
    DeadPixelShadows& storedDeadPixelValues() { return deadPixelShadow; }

protected:
    void bindFeatures() override;

    area::GrayShadows grayShadow;
    DeadPixelShadows deadPixelShadow{};

public:
    // One gray table.
    area::Lut lut{*this, shadow, 1};
    area::GrayProcessing gray{*this, shadow.format, grayShadow, lut};
    DeadPixelShading deadPixels{*this, deadPixelShadow, shading, shadingAccess};

    using Homes = area::AreaScanApplet::Homes::with<&FgWevWrapperImpl::lut, &FgWevWrapperImpl::gray,
                                                    &FgWevWrapperImpl::deadPixels, &FgWevWrapperImpl::storedGrayValues,
                                                    &FgWevWrapperImpl::storedDeadPixelValues>;
};

} // namespace qoro::sorvik
