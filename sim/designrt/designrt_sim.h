// What the HAP runtime offers the simulated host runtime beyond designrt.h:
// the parsed design behind a live handle. Not for applets.
#pragma once

#include "designrt.h"
#include "design.h"

// The design of a live handle, or null for a null, unknown or released
// handle. The object stays valid until the handle is released.
extern "C" __attribute__((visibility("default"))) const qoro::sim::Design*
designrt_sim_design(HapImage* hap);
