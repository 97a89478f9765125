/*
 * Fills an applet's lookup tables, one for gray or three for colour, and mirrors in tables_ what
 * the design was given. Tables come from a computed offset, gain, gamma and invert curve, from a
 * LUT file, or from direct element and block writes; the type in the shadow decides between curve
 * and file. Whole-table changes go through writeTables, which updates tables_ after the design has
 * accepted them, while direct writes change one channel's copy first and undo it if the native
 * write throws. Table reads and file saves use tables_ and do not ask the design.
 */
#include "qoro/area/lut.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "qoro/area/node_limits.h"
#include "qoro/area/setter_contract.h"
#include "qoro/framework/error_codes.h"
#include "qoro/framework/host_context.h"
#include "qoro/framework/lut_file.h"
#include "qoro/framework/native_access.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::area {

namespace {

// The section lines of a LUT data file, by table: a gray applet's one
// table, a colour applet's red, green and blue.
constexpr std::array<const char*, 3> kGraySectionLines = {"[gray]", nullptr, nullptr};
// The order must match the channel numbers, since loading and saving pair section c with
// tables_[c].
constexpr std::array<const char*, 3> kColourSectionLines = {"[red]", "[green]", "[blue]"};

// Element types of a block that carry 32-bit values: the host's two 32-bit
// kinds, and the element code, whose values are read as 32-bit numbers too.
bool holds32BitValues(int32_t valueType) {
    return valueType == FG_VALUE_TYPE_INT32 || valueType == FG_VALUE_TYPE_UINT32 ||
           valueType == FG_VALUE_TYPE_ELEMENT;
}

// A block that lies inside the table.
bool blockInTable(const ArrayBlock& block) {
    return block.firstIndex < kLutEntries && block.count <= kLutEntries &&
           block.firstIndex <= kLutEntries - block.count;
}

// Without throwOnError the refusal is silent: the caller returns and the code is dropped.
void fail(int code, bool throwOnError) {
    if (throwOnError) throw code;
}

bool isOnOff(int32_t v) { return v == kOff || v == kOn; }

// No length is passed in, so the caller's buffer must have room for the text and its terminating
// zero.
void copyText(const std::string& text, void* out) {
    if (!out) throw static_cast<int>(FG_INVALID_ARGUMENT);
    std::memcpy(out, text.c_str(), text.size() + 1);
}

} // namespace

// Each index is scaled to 0..1, shifted by the offset, multiplied by the gain and raised to
// 1/gamma. With 256 entries, a maximum of 255, offset 0, gain 1 and gamma 1, index 128 gives 128,
// or 127 inverted.
void computeLutCurve(double offset, double gain, double gamma, int32_t invert, LutTable& table) {
    const double inMax = static_cast<double>(kLutEntries - 1);
    const double outMax = kLutMaxValue;
    for (std::size_t i = 0; i < kLutEntries; ++i) {
        const double v = (static_cast<double>(i) / inMax + offset) * gain;
        int32_t entry = 0;
        // A negative base with a fractional exponent has no real power, so such inputs skip pow
        // and keep entry 0, which inversion turns into the maximum.
        if (v >= 0) {
            // Adding 0.5 before the truncating cast rounds to the nearest entry.
            const double r = std::pow(v, 1.0 / gamma) * outMax + 0.5;
            // Above the output range (infinite or too large for an int
            // included) the clamping below gives the maximum; a value that
            // is not a number counts the same.
            entry = (r < outMax + 1) ? static_cast<int32_t>(r) : kLutMaxValue + 1;
        }
        // An over-range entry is the maximum plus one here, so inverting it gives -1; the lower
        // clamp then brings it to 0.
        if (invert == 1) entry = kLutMaxValue - entry;
        if (entry < 0) entry = 0;
        if (entry > kLutMaxValue) entry = kLutMaxValue;
        table[i] = static_cast<uint32_t>(entry);
    }
}

Lut::Lut(FgWevWrapperCommon& applet, LutShadows& shadow, std::size_t channelCount)
    : applet(applet), shadow(shadow), channelCount_(channelCount == 1 ? 1 : 3) {}

// Turns a channel into an index for tables_. A gray applet accepts channel 0 alone, and a refusal
// throws whatever the caller's throwOnError says.
std::size_t Lut::index(LutNative channel) const {
    const auto i = static_cast<std::size_t>(channel);
    if (i >= channelCount_) throw static_cast<int>(FG_INVALID_ARGUMENT);
    return i;
}

// Sends a full table as one block and leaves tables_ alone, so writeTables can use it both for new
// tables and for putting old ones back.
void Lut::writeTable(LutNative channel, const LutTable& values) {
    ArrayBlock block{};
    block.valueType = FG_VALUE_TYPE_UINT32;
    block.firstIndex = 0;
    block.count = static_cast<uint32_t>(kLutEntries);
    // The block's pointer is not const because the same type also receives values in
    // getLutValueBlock.
    block.values = const_cast<uint32_t*>(values.data());
    writeNativeId(applet, natives.id(channel), &block, FG_VALUE_TYPE_BLOCK);
}

CheckResult Lut::checkOffset(double value) {
    return checkRange(value, kMinimumProcessingOffset, kMaximumProcessingOffset);
}

CheckResult Lut::checkGain(double value) { return checkRange(value, kMinimumProcessingGain, kMaximumProcessingGain); }

CheckResult Lut::checkGamma(double value) {
    return checkRange(value, kMinimumProcessingGamma, kMaximumProcessingGamma);
}

CheckResult Lut::checkInvert(int32_t value) { return isOnOff(value) ? kAccepted : FG_OUT_OF_RANGE; }

CheckResult Lut::lutTypeRange(int32_t type) const {
    return (type == kLutTypeProcessing || type == kLutTypeCustom) ? kAccepted : FG_OUT_OF_RANGE;
}

// Does nothing unless the type is the processing one, so processing values set under the custom
// type leave the loaded tables alone.
void Lut::applyProcessingLut() {
    if (shadow.lutType.partner() != kLutTypeProcessing) return;
    // Wraps a setter's check as the yes/no test that applied() takes, so a value is judged here by
    // the same limits as in its setter.
    const auto accepts = [](auto check) { return [check](auto value) { return check(value) == kAccepted; }; };
    LutTable curve;
    computeLutCurve(shadow.processingOffset.applied(accepts(checkOffset)),
                    shadow.processingGain.applied(accepts(checkGain)),
                    shadow.processingGamma.applied(accepts(checkGamma)),
                    shadow.processingInvert.applied(accepts(checkInvert)), curve);
    // Every channel gets the same curve; a gray applet uses the first copy, as writeTables stops
    // at channelCount_.
    writeTables({curve, curve, curve});
}

void Lut::writeTables(const std::array<LutTable, 3>& next) {
    // The applet's tables hold what the design holds until every channel is
    // written: where the runtime refuses one, the channels written before it
    // get their tables back, in reverse order.
    std::size_t written = 0;
    try {
        // The counter advances after a write succeeds, so on a throw it holds the number of
        // channels to put back. If blue is refused it is 2, and green then red are rewritten; if
        // red is refused nothing needs restoring.
        for (; written < channelCount_; ++written) writeTable(static_cast<LutNative>(written), next[written]);
    } catch (int code) {
        bool restored = true;
        while (written > 0) {
            --written;
            try {
                writeTable(static_cast<LutNative>(written), tables_[written]);
            } catch (int) {
                // One failed put-back does not stop the others, but the caller then gets
                // FG_DESIGN_NOT_RESTORED in place of the original code.
                restored = false;
            }
        }
        throw restored ? code : static_cast<int>(FG_DESIGN_NOT_RESTORED);
    }
    // Updated last, because until here tables_ is the source for the put-back.
    for (std::size_t c = 0; c < channelCount_; ++c) tables_[c] = next[c];
}

void Lut::applyLoadedSettings() {
    // Under the custom type the tables come from a file, so there is no curve to refresh here.
    if (shadow.lutType.inEffect() != kLutTypeProcessing) return;
    // Values equal to those in effect change no curve: they take effect
    // without a write. Any other takes effect through the curve.
    const auto unchanged = [](const auto& kept) { return !kept.pending() || kept.answer() == kept.inEffect(); };
    // One changed value is enough to recompute the whole curve, since all four feed it.
    if (unchanged(shadow.processingOffset) && unchanged(shadow.processingGain) && unchanged(shadow.processingGamma) &&
        unchanged(shadow.processingInvert)) {
        shadow.processingOffset.takeAnswer();
        shadow.processingGain.takeAnswer();
        shadow.processingGamma.takeAnswer();
        shadow.processingInvert.takeAnswer();
        return;
    }
    try {
        applyProcessingLut();
    } catch (int) {
        // A failed write leaves the tables as they were; the values stay in
        // effect, as a failed set of the type leaves them.
    }
}

// Loads in stages: existence, reading, sections, value range, then the write. A throw in any stage
// before writeTables leaves both the design and tables_ untouched. An empty path is no error and
// loads nothing.
void Lut::loadCustomLutFile(const std::string& path) {
    if (shadow.lutType.partner() != kLutTypeCustom || path.empty()) return;
    if (!LutFile::checkFileExist(path.c_str())) throw static_cast<int>(FG_FILE_UNREADABLE);

    // The file is read once; the reader takes a missing section as all
    // zeros, so a table loads only from a file that has every section the
    // applet's tables need.
    LutFile file;
    if (file.readFile(path.c_str()) != 0) throw static_cast<int>(FG_FILE_NOT_WRITTEN);
    const std::array<const char*, 3>& sectionLines =
        channelCount_ == 1 ? kGraySectionLines : kColourSectionLines;
    for (std::size_t c = 0; c < channelCount_; ++c)
        if (!file.hasSection(sectionLines[c])) throw static_cast<int>(FG_FILE_NOT_WRITTEN);

    std::array<LutSection, 3> sections;
    for (std::size_t c = 0; c < channelCount_; ++c)
        if (file.readSection(sections[c], sectionLines[c]) != 0)
            throw static_cast<int>(FG_FILE_NOT_WRITTEN);

    // The whole file is checked before anything reaches a table: the
    // tables hold 8-bit values.
    std::array<std::size_t, 3> counts{};
    for (std::size_t c = 0; c < channelCount_; ++c) {
        const LutSection& s = sections[c];
        // Takes the smallest of the values read, the count the section declares and the table
        // size, so neither a short nor an overlong section leads to access outside either array.
        counts[c] = std::min<std::size_t>({s.values.size(), s.nrOfElements, kLutEntries});
        for (std::size_t i = 0; i < counts[c]; ++i)
            if (s.values[i] < 0 || s.values[i] > kLutMaxValue)
                throw static_cast<int>(FG_FILE_NOT_WRITTEN);
    }
    // Starting from the current tables lets a short section replace just its leading entries: with
    // 100 values, entries 0 to 99 change and the rest stay.
    std::array<LutTable, 3> next = tables_;
    for (std::size_t c = 0; c < channelCount_; ++c)
        for (std::size_t i = 0; i < counts[c]; ++i) next[c][i] = static_cast<uint32_t>(sections[c].values[i]);
    writeTables(next);
}

// Writes the contents of tables_, so single elements and blocks set since the last load or curve
// are saved too. An empty path writes nothing and is not an error.
void Lut::saveLutFile(const std::string& path) const {
    if (path.empty()) return;
    std::array<LutSection, 3> sections;
    for (std::size_t c = 0; c < channelCount_; ++c) {
        LutSection& s = sections[c];
        s.values.assign(tables_[c].begin(), tables_[c].end());
        // Colour sections are numbered by channel, 0 to 2, in the order writeRgbLut receives them;
        // the gray table has an id of its own.
        s.id = channelCount_ == 1 ? kGrayLutSectionId : static_cast<int32_t>(c);
        s.nrOfElements = kLutEntries;
    }
    LutFile file;
    const int32_t result = channelCount_ == 1
                               ? file.writeGrayLut(path.c_str(), sections[0])
                               : file.writeRgbLut(path.c_str(), sections[0], sections[1], sections[2]);
    if (result != 0) throw static_cast<int>(FG_FILE_NOT_WRITTEN);
}

// ---- setters ----

void Lut::updateAccess() const {
    // The two sources exclude each other: under the custom type the file name is writable and the
    // four processing values are read-only, and otherwise the reverse.
    const bool custom = shadow.lutType.inEffect() == kLutTypeCustom;
    setNodeAccess(applet, FG_LUT_CUSTOM_FILE, custom ? kAccessReadWriteFlag2 : kAccessRead);
    for (int32_t id : {FG_PROCESSING_GAIN, FG_PROCESSING_GAMMA, FG_PROCESSING_OFFSET, FG_PROCESSING_INVERT})
        setNodeAccess(applet, id, custom ? kAccessRead : kAccessReadWriteFlag2);
}

void Lut::setLutType(int32_t type, bool throwOnError) {
    // When the setter does not succeed, the return skips updateAccess and the nodes keep their
    // access.
    if (!applySetter(throwOnError, lutTypeRange(type), shadow.lutType, type, [&] {
            if (type == kLutTypeCustom) {
                // A name a load stored takes effect once its tables are
                // loaded; otherwise the name in effect is loaded again.
                Kept<std::string>& file = shadow.lutCustomFile;
                loadCustomLutFile(file.awaitsEffect() ? file.answer() : file.inEffect());
                // Reached only if the load did not throw, so a name whose file fails is not taken
                // here.
                file.takeAnswer();
            } else {
                applyProcessingLut();
            }
        }))
        return;
    updateAccess();
}

// Under any type but custom, the load returns at once without opening the file. The name is
// checked before the std::string is built, which needs a non-null pointer.
void Lut::setLutCustomFile(const char* path, bool throwOnError) {
    if (fileNameRange(path) != kAccepted) return fail(FG_OUT_OF_RANGE, throwOnError);
    applySetter(throwOnError, kAccepted, shadow.lutCustomFile, std::string(path),
                [&] { loadCustomLutFile(shadow.lutCustomFile.inEffect()); });
}

// Setting the name is itself the save command: the file is written during the call, from the
// tables as they are then.
void Lut::setLutSaveFile(const char* path, bool throwOnError) {
    if (fileNameRange(path) != kAccepted) return fail(FG_OUT_OF_RANGE, throwOnError);
    applySetter(throwOnError, kAccepted, shadow.lutSaveFile, std::string(path),
                [&] { saveLutFile(shadow.lutSaveFile.inEffect()); });
}

// Shared path of the four processing setters: the caller passes its check's result, and the action
// rebuilds the curve from all four values, not just the new one.
template <class T>
void Lut::setProcessingValue(Kept<T>& field, T value, int check, bool throwOnError) {
    applySetter(throwOnError, check, field, value, [&] { applyProcessingLut(); });
}

void Lut::setProcessingOffset(double value, bool throwOnError) {
    setProcessingValue(shadow.processingOffset, value, checkOffset(value), throwOnError);
}

void Lut::setProcessingGain(double value, bool throwOnError) {
    setProcessingValue(shadow.processingGain, value, checkGain(value), throwOnError);
}

void Lut::setProcessingGamma(double value, bool throwOnError) {
    setProcessingValue(shadow.processingGamma, value, checkGamma(value), throwOnError);
}

void Lut::setProcessingInvert(int32_t value, bool throwOnError) {
    setProcessingValue(shadow.processingInvert, value, checkInvert(value), throwOnError);
}

// ---- getters ----

void Lut::getLutType(void* out) const { getCached(shadow.lutType.answer(), out); }
// Getters report answer(), which can differ from inEffect() while a loaded value is pending.
void Lut::getLutCustomFile(void* out) const { copyText(shadow.lutCustomFile.answer(), out); }
void Lut::getLutSaveFile(void* out) const { copyText(shadow.lutSaveFile.answer(), out); }
void Lut::getProcessingOffset(void* out) const { getCached(shadow.processingOffset.answer(), out); }
void Lut::getProcessingGain(void* out) const { getCached(shadow.processingGain.answer(), out); }
void Lut::getProcessingGamma(void* out) const { getCached(shadow.processingGamma.answer(), out); }
void Lut::getProcessingInvert(void* out) const { getCached(shadow.processingInvert.answer(), out); }
void Lut::getLutImplementationType(void* out) const { getConstant<0>(out); }  // LUT_IMPLEMENTATION_FULL_LUT
void Lut::getLutInBits(void* out) const { getConstant<8>(out); }
void Lut::getLutOutBits(void* out) const { getConstant<8>(out); }

// ---- table values ----

void Lut::setLutValue(LutNative channel, const ArrayElement32* element, bool throwOnError) {
    // The value is compared unsigned, so a negative number stored in the element appears huge and
    // is refused.
    if (!element || element->index >= kLutEntries || element->value > static_cast<uint32_t>(kLutMaxValue))
        return fail(FG_OUT_OF_RANGE, throwOnError);
    LutTable& table = tables_[index(channel)];
    const uint32_t old = table[element->index];
    putArrayElement32(table.data(), element);
    try {
        // The table keeps the element's old value: the set's one write needs
        // no log.
        const DesignWrites::Unlogged own(applet.designWrites());
        writeNativeId(applet, natives.id(channel), element, FG_VALUE_TYPE_ELEMENT);
    } catch (int code) {
        // The old value goes back before fail, which may throw and leave the function.
        table[element->index] = old;
        fail(code, throwOnError);
    }
}

void Lut::setLutValueBlock(LutNative channel, const ArrayBlock* block, bool throwOnError) {
    if (!block || !blockInTable(*block)) return fail(FG_OUT_OF_RANGE, throwOnError);
    // The type must be settled before the values are looked at, because the range loop reads them
    // as 32-bit numbers. An int32 of -1 reads as 4294967295 and is refused there.
    if (!holds32BitValues(block->valueType)) return fail(FG_INVALID_ARGUMENT, throwOnError);
    if (block->count > 0 && !block->values) return fail(FG_OUT_OF_RANGE, throwOnError);
    const auto* values = static_cast<const uint32_t*>(block->values);
    for (uint32_t i = 0; i < block->count; ++i)
        if (values[i] > static_cast<uint32_t>(kLutMaxValue)) return fail(FG_OUT_OF_RANGE, throwOnError);

    LutTable& table = tables_[index(channel)];
    // A copy of the whole table is the undo state if the native write throws.
    const LutTable kept = table;
    // Element-coded blocks are copied as plain 32-bit numbers, matching how getLutValueBlock
    // returns them.
    if (block->valueType == FG_VALUE_TYPE_ELEMENT)
        std::memcpy(table.data() + block->firstIndex, values, block->count * sizeof(uint32_t));
    else
        putArrayBlock(table.data(), block);
    try {
        writeNativeId(applet, natives.id(channel), block, FG_VALUE_TYPE_BLOCK);
    } catch (int code) {
        table = kept;
        fail(code, throwOnError);
    }
}

void Lut::getLutValue(LutNative channel, ArrayElement32* element) const {
    if (!element || element->index >= kLutEntries) throw static_cast<int>(FG_INVALID_ARGUMENT);
    getArrayElement32(tables_[index(channel)].data(), element);
}

// Accepts more types than the block setter: 64-bit integers and doubles are converted one by one,
// so the caller's buffer must hold count items of the type it names.
void Lut::getLutValueBlock(LutNative channel, ArrayBlock* block) const {
    if (!block || !blockInTable(*block) || (block->count > 0 && !block->values))
        throw static_cast<int>(FG_INVALID_ARGUMENT);
    const LutTable& table = tables_[index(channel)];
    const uint32_t* from = table.data() + block->firstIndex;
    switch (block->valueType) {
    case FG_VALUE_TYPE_INT32:
    case FG_VALUE_TYPE_UINT32:
        getArrayBlock(table.data(), block);
        return;
    case FG_VALUE_TYPE_ELEMENT:
        std::memcpy(block->values, from, block->count * sizeof(uint32_t));
        return;
    case FG_VALUE_TYPE_INT64:
    case FG_VALUE_TYPE_UINT64:
        // One loop serves both 64-bit kinds, since a widened 32-bit unsigned value has the same
        // bits in either.
        for (uint32_t i = 0; i < block->count; ++i) static_cast<uint64_t*>(block->values)[i] = from[i];
        return;
    case FG_VALUE_TYPE_DOUBLE:
        for (uint32_t i = 0; i < block->count; ++i) static_cast<double*>(block->values)[i] = from[i];
        return;
    default:
        throw static_cast<int>(FG_INVALID_ARGUMENT);
    }
}

} // namespace qoro::area
