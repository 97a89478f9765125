// On/off switches given as text, in the environment or in the store.
#pragma once

#include <string>

namespace qoro {

// True when the environment variable exists and its value, lower-cased,
// is exactly "yes", "true", "on" or "1".
bool environmentSwitchOn(const char* name);
// True when a text is "yes", "true", "on" or "1" in any letter case.
bool isSwitchOnValue(const std::string& value);

} // namespace qoro
