// The int code a call throws, or 0: how the unit tests of inner handlers
// (which report failures by throwing the host's codes) read their outcome.
#pragma once

#include <functional>

namespace qoro::test {

inline int thrownCode(const std::function<void()>& f) {
    try {
        f();
    } catch (int code) {
        return code;
    }
    return 0;
}

} // namespace qoro::test
