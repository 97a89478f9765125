/*
 * Reads on/off switches from the environment: yes, true, on and 1 count as on in any letter case,
 * other text as off.
 */
#include "qoro/framework/switches.h"

#include <boost/algorithm/string/predicate.hpp>

#include "qoro/platform/platform.h"

namespace qoro {

bool isSwitchOnValue(const std::string& value) {
    for (const char* on : {"yes", "true", "on", "1"})
        if (boost::algorithm::iequals(value, on)) return true;
    return false;
}

bool environmentSwitchOn(const char* name) {
    std::string value;
    return platform::getEnvironment(name, value) && isSwitchOnValue(value);
}

} // namespace qoro
