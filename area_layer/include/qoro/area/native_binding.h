// To be removed once the line-scan applets and their layer take the
// framework's native helpers (qoro/framework/native_access.h) by their
// own names: the names under which Teslin, Wendap and the line-scan
// features still reach them. The area layer's own code includes the
// framework's header.
#pragma once

#include "qoro/framework/native_access.h"

namespace qoro::area {

template <class Role>
using NativeBinding = qoro::NativeBinding<Role>;

using qoro::readDouble;
using qoro::readNativeId;
using qoro::readUint32;
using qoro::writeDouble;
using qoro::writeNativeId;
using qoro::writeUint32;

} // namespace qoro::area
