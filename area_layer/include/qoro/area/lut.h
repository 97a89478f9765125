// Look-up tables: the 256-entry tables the design passes each pixel
// component through, filled either from a processing curve (offset, gain,
// gamma, inversion) or from a LUT data file, written and read entry by
// entry or in blocks, and saved to a LUT data file.
//
// Which tables an applet has is its own choice (the table set): a colour
// applet has red, green and blue, a gray applet one table bound to the
// first role. The processing, file and value operations are shared.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "qoro/applet_api.h"
#include "qoro/area/setter_contract.h"
#include "qoro/area/shadows.h"
#include "qoro/framework/fg_wev_wrapper_common.h"
#include "qoro/framework/native_access.h"

namespace qoro::area {

// The tables' natives, by role. A gray applet binds only the first.
enum class LutNative { Red, Green, Blue, Count, Gray = Red };

inline constexpr NativeRoleNames<LutNative> kLutNativeNames = {{
    "Device1_Process0_LookupTable_R_LUTcontent",
    "Device1_Process0_LookupTable_G_LUTcontent",
    "Device1_Process0_LookupTable_B_LUTcontent",
}};

// A gray applet's one table, in the first role.
inline constexpr NativeRoleNames<LutNative> kGrayLutNativeNames = {{
    "Device1_Process0_LookupTable_LookupTable_LUTcontent",
    nullptr,
    nullptr,
}};

// The id of a LUT data file's one "[gray]" section.
inline constexpr int32_t kGrayLutSectionId = 3;

// 8 bits in, 8 bits out.
inline constexpr std::size_t kLutEntries = 256;
inline constexpr int32_t kLutMaxValue = 255;

using LutTable = std::array<uint32_t, kLutEntries>;

// The curve of the processing LUT: entry i is
// trunc(((i / 255 + offset) x gain) ^ (1 / gamma) x 255 + 0.5), 0 where the
// base is negative, inverted (255 - entry) when invert is 1, and limited to
// 0..255. An entry that is not finite or would not fit an int counts as
// above 255 (before the inversion).
void computeLutCurve(double offset, double gain, double gamma, int32_t invert, LutTable& table);

class Lut {
public:
    // The processor's limits, which the setters check and the nodes show.
    static constexpr double kMinimumProcessingOffset = -1.0;
    static constexpr double kMaximumProcessingOffset = 1.0;
    static constexpr double kMinimumProcessingGain = 0.0;
    static constexpr double kMaximumProcessingGain = 256.0;
    static constexpr double kMinimumProcessingGamma = -1000.0;
    static constexpr double kMaximumProcessingGamma = 1000.0;

    // channelCount: 3 for red, green and blue, 1 for a single gray table
    // (role Red).
    Lut(FgWevWrapperCommon& applet, LutShadows& shadow, std::size_t channelCount = 3);

    // Binds the roles to the ids the applet resolved for its table.
    void bind(const NativeRoles<LutNative>& roles) { natives.bind(applet, roles); }

    // ---- setters (value, throwOnError) ----
    void setLutType(int32_t type, bool throwOnError);
    void setLutCustomFile(const char* path, bool throwOnError);
    void setLutSaveFile(const char* path, bool throwOnError);
    void setProcessingOffset(double value, bool throwOnError);
    void setProcessingGain(double value, bool throwOnError);
    void setProcessingGamma(double value, bool throwOnError);
    void setProcessingInvert(int32_t value, bool throwOnError);

    // ---- getters ----
    void getLutType(void* out) const;
    void getLutCustomFile(void* out) const;
    void getLutSaveFile(void* out) const;
    void getProcessingOffset(void* out) const;
    void getProcessingGain(void* out) const;
    void getProcessingGamma(void* out) const;
    void getProcessingInvert(void* out) const;

    // ---- values of one table: element record (4098) or block (4096) ----
    void setLutValue(LutNative channel, const ArrayElement32* element, bool throwOnError);
    void setLutValueBlock(LutNative channel, const ArrayBlock* block, bool throwOnError);
    void getLutValue(LutNative channel, ArrayElement32* element) const;
    void getLutValueBlock(LutNative channel, ArrayBlock* block) const;

    // Named forms the dispatch rows bind to: element record or block
    // descriptor, by the caller's type code.
    void setLutValueRed(const ArrayElement32* e, bool t) { setLutValue(LutNative::Red, e, t); }
    void setLutValueGreen(const ArrayElement32* e, bool t) { setLutValue(LutNative::Green, e, t); }
    void setLutValueBlue(const ArrayElement32* e, bool t) { setLutValue(LutNative::Blue, e, t); }
    void setLutValueRedBlock(const ArrayBlock* b, bool t) { setLutValueBlock(LutNative::Red, b, t); }
    void setLutValueGreenBlock(const ArrayBlock* b, bool t) { setLutValueBlock(LutNative::Green, b, t); }
    void setLutValueBlueBlock(const ArrayBlock* b, bool t) { setLutValueBlock(LutNative::Blue, b, t); }
    void getLutValueRed(void* out) const { getLutValue(LutNative::Red, static_cast<ArrayElement32*>(out)); }
    void getLutValueGreen(void* out) const { getLutValue(LutNative::Green, static_cast<ArrayElement32*>(out)); }
    void getLutValueBlue(void* out) const { getLutValue(LutNative::Blue, static_cast<ArrayElement32*>(out)); }
    void getLutValueRedBlock(void* out) const { getLutValueBlock(LutNative::Red, static_cast<ArrayBlock*>(out)); }
    void getLutValueGreenBlock(void* out) const {
        getLutValueBlock(LutNative::Green, static_cast<ArrayBlock*>(out));
    }
    void getLutValueBlueBlock(void* out) const { getLutValueBlock(LutNative::Blue, static_cast<ArrayBlock*>(out)); }

    // Constant answers: a full table of 8 bits in and out.
    void getLutImplementationType(void* out) const;
    void getLutInBits(void* out) const;
    void getLutOutBits(void* out) const;

    // ---- rules (the records name them) ----
    CheckResult lutTypeRange(int32_t type) const;
    CheckResult processingOffsetRange(double value) const { return checkOffset(value); }
    CheckResult processingGainRange(double value) const { return checkGain(value); }
    CheckResult processingGammaRange(double value) const { return checkGamma(value); }
    CheckResult processingInvertRange(int32_t value) const { return checkInvert(value); }
    // A file name: any text (the dispatch refuses one a file cannot hold).
    CheckResult fileNameRange(const char* path) const { return path ? kAccepted : FG_OUT_OF_RANGE; }

    // ---- operations ----
    // Computes the curve into every table and writes each to the design
    // (processing type only). A table is changed only once its native
    // write succeeded; tables written before a failure keep their values.
    // The curve's values are those in effect: a value a load stored that
    // waits for the table type (or a load has pending) takes effect here
    // where its setter's check accepts it, and is refused otherwise.
    void applyProcessingLut();
    // A configuration load's own step: under the processing type, the
    // processing values the load stored and no type set applied take
    // effect (the curve is computed again); under the user-file type they
    // wait for the type's setter.
    void applyLoadedSettings();
    // Reads the tables from a LUT data file and writes them (custom type
    // and a non-empty path only); -2076 for a missing file, -5001 for one
    // that lacks the section of one of the tables ("[gray]", or each of
    // "[red]", "[green]" and "[blue]"), cannot be parsed, is larger than
    // any LUT file or holds a value outside 0..255. Nothing reaches a
    // table or the design from a refused file.
    void loadCustomLutFile(const std::string& path);
    // Writes the tables to a LUT data file (nothing for an empty path);
    // -5001 when it cannot be written.
    void saveLutFile(const std::string& path) const;

    const LutTable& table(LutNative channel) const { return tables_[index(channel)]; }
    std::size_t channelCount() const { return channelCount_; }

private:
    std::size_t index(LutNative channel) const;
    // Writes a whole table to its native as a block of 32-bit values.
    void writeTable(LutNative channel, const LutTable& values);
    // Writes every channel's table and keeps them; where the runtime refuses
    // one, the design and the kept tables stay as they were (the refusal,
    // or FG_DESIGN_NOT_RESTORED, is thrown).
    void writeTables(const std::array<LutTable, 3>& next);
    void updateAccess() const;
    template <class T>
    void setProcessingValue(Kept<T>& field, T value, int check, bool throwOnError);
    static CheckResult checkOffset(double value);
    static CheckResult checkGain(double value);
    static CheckResult checkGamma(double value);
    static CheckResult checkInvert(int32_t value);

    FgWevWrapperCommon& applet;
    LutShadows& shadow;
    NativeBinding<LutNative> natives;
    std::array<LutTable, 3> tables_{};
    std::size_t channelCount_;
};

} // namespace qoro::area
