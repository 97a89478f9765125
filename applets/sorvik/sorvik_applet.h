// Sorvik's applet class: the area-scan state plus what is Sorvik's own
// (the gray output format and noise filter, one gray look-up table, dead
// pixel marking in the shading), over Sorvik's constant tables.
#pragma once

#include <cstdint>

#include "qoro/area/area_scan_applet.h"
#include "qoro/area/gray_processing.h"
#include "sorvik/applet_description.h"
#include "sorvik/native_parameters.h"

namespace qoro::sorvik {

class FgWevWrapperImpl : public area::AreaScanApplet {
public:
    FgWevWrapperImpl();

    void dispatchSet(int32_t id, const void* value, uint32_t dmaPort, int32_t type) override;
    void dispatchGet(int32_t id, void* value, uint32_t dmaPort, int32_t type) override;
    bool loadParameters(Fg_ConfigFileParser& parser) override;
    bool saveParameters(Fg_ConfigFileParser& parser) override;

    int32_t nativeIdOf(Native native) const { return nativeId(static_cast<std::size_t>(native)); }

    // The post-initialisation: the simulator's working values and two
    // description adjustments; it stops silently at the first failure.
    void initRuntimeState() override;

    const area::GrayShadows& grayShadows() const { return grayShadow; }

protected:
    void bindFeatures() override;

    area::GrayShadows grayShadow;

public:
    area::GrayProcessing gray;
};

} // namespace qoro::sorvik
