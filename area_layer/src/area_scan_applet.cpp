#include "qoro/area/area_scan_applet.h"

#include "qoro/area/node_limits.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::area {

void AreaScanApplet::initRuntimeState() {
    try {
        // 1 to 4: the simulator's pixel-clock limit, the pixel frequency's
        // described maximum and the speeds it starts with.
        cameraSimulator.initRuntimeState();
        // 5: the applet's own starting pattern, if it has one.
        initAppliedPattern();
        // 6: described as read only, though a set is still accepted.
        setNodeAccess(*this, FG_SHADING_GAIN_NORMALIZATION_VALUE, kAccessRead);
        // 7 to 9: the twelve output lines forced to the constant level, the
        // generator held, then the selections in effect written again
        // (throwing).
        triggerModes.holdGeneratorWithOutputsApplied();
    } catch (...) {
        // Start-up goes on with the defaults.
    }
}

} // namespace qoro::area
