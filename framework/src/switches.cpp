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
    if (!platform::getEnvironment(name, value)) return false;
    for (auto& c : value)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return value == "yes" || value == "true" || value == "on" || value == "1";
}

} // namespace qoro
