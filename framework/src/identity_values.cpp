// The identity and monitor values every applet answers: applet version,
// revision, id, build time, HAP file name, DMA status and five values of
// the board's system monitor.
#include <cstring>

#include "qoro/framework/error_codes.h"
#include "qoro/framework/fg_wev_wrapper_common.h"
#include "qoro/framework/standard_ids.h"

namespace qoro {

namespace {

// The applet's version and revision, the same for every applet.
constexpr uint32_t kAppletVersion = 3;
constexpr uint32_t kAppletRevision = 0;

// Errors in these readers leave as a thrown int holding the error code, since the readers
// themselves return nothing.
void requireOutput(const void* out) {
    if (!out) throw static_cast<int>(FG_INVALID_ARGUMENT);
}

} // namespace

// The id comes from identityNatives, which resolveNativeParameterIds binds, so that has to run
// first. The given type decides what the runtime writes to out, and the caller's buffer must suit
// it. Host errors, a missing handle among them, are thrown as ints.
void FgWevWrapperCommon::readIdentityNative(IdentityNative native, void* out, int32_t type) {
    requireOutput(out);
    const int32_t result = hostGetParameterWithType(identityNatives.id(native), out, 0, type);
    if (result != 0) throw static_cast<int>(result);
}

// Answered from a constant without the runtime; out must have room for four bytes.
void FgWevWrapperCommon::getAppletVersion(void* out) {
    requireOutput(out);
    std::memcpy(out, &kAppletVersion, sizeof kAppletVersion);
}

void FgWevWrapperCommon::getAppletRevision(void* out) {
    requireOutput(out);
    std::memcpy(out, &kAppletRevision, sizeof kAppletRevision);
}

void FgWevWrapperCommon::getAppletId(void* out) {
    readIdentityNative(IdentityNative::AppletUid, out, FG_VALUE_TYPE_STRING);
}

void FgWevWrapperCommon::getAppletBuildTime(void* out) {
    readIdentityNative(IdentityNative::BuildTime, out, FG_VALUE_TYPE_STRING);
}

// The terminating zero is copied too, so a name of 9 characters needs a buffer of 10 bytes.
void FgWevWrapperCommon::getHapFile(void* out) {
    requireOutput(out);
    std::memcpy(out, description_.hapFileName, std::strlen(description_.hapFileName) + 1);
}

// Uses the fixed id FG_DMASTATUS instead of a resolved one, so it does not depend on
// identityNatives, and always asks for DMA 0.
void FgWevWrapperCommon::getDmaStatus(void* out) {
    requireOutput(out);
    const int32_t result = hostGetParameterWithType(FG_DMASTATUS, out, 0, FG_VALUE_TYPE_UINT32);
    if (result != 0) throw static_cast<int>(result);
}

void FgWevWrapperCommon::getSystemMonitorFpgaTemperature(void* out) {
    readIdentityNative(IdentityNative::FpgaTemperature, out, FG_VALUE_TYPE_DOUBLE);
}

void FgWevWrapperCommon::getSystemMonitorFpgaVccInt(void* out) {
    readIdentityNative(IdentityNative::FpgaVccInt, out, FG_VALUE_TYPE_DOUBLE);
}

void FgWevWrapperCommon::getSystemMonitorFpgaVccAux(void* out) {
    readIdentityNative(IdentityNative::FpgaVccAux, out, FG_VALUE_TYPE_DOUBLE);
}

void FgWevWrapperCommon::getSystemMonitorBoardPower(void* out) {
    readIdentityNative(IdentityNative::BoardPower, out, FG_VALUE_TYPE_DOUBLE);
}

// Read as a 64-bit integer, unlike the four monitor values above, which are doubles.
void FgWevWrapperCommon::getSystemMonitorFpgaDna(void* out) {
    readIdentityNative(IdentityNative::FpgaDna, out, FG_VALUE_TYPE_UINT64);
}

} // namespace qoro
