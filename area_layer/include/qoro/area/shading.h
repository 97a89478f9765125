// Shading correction: the design corrects each pixel with an offset and a
// gain from two coefficient tables of 8192 x 8192 16-bit entries. The
// applet computes them from a black and a gray reference image, writes
// them to two temporary image files and makes the design load these.
//
// Coefficient formats: offset = black level x 256 in 8-bit pixel units;
// gain = factor x 4096 (4096 is 1.0, 65535 the largest gain).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "qoro/area/bayer_white_balance.h"
#include "qoro/area/setter_contract.h"
#include "qoro/area/shadows.h"
#include "qoro/framework/design_writes.h"
#include "qoro/framework/fg_wev_wrapper_common.h"
#include "qoro/framework/native_access.h"

namespace qoro::area {

enum class ShadingNative {
    CoefficientFile0,
    CoefficientFile1,
    LoadCoefficients,
    EnableSelectSource,
    VirtualTrashEnable,
    Count
};

inline constexpr NativeRoleNames<ShadingNative> kShadingNativeNames = {{
    "Device1_Process0_Shading_ShadingBuffer_CoefficientFile 0",
    "Device1_Process0_Shading_ShadingBuffer_CoefficientFile 1",
    "Device1_Process0_Shading_ShadingBuffer_LoadCoefficients",
    "Device1_Process0_Shading_EnableShading_SelectSource",
    "Device1_Process0_Shading_VirtualTrash_Enable_Value",
}};

// The tables' geometry and neutral values.
inline constexpr std::size_t kShadingSide = 8192;
inline constexpr std::size_t kShadingEntries = kShadingSide * kShadingSide;
inline constexpr uint16_t kNeutralOffset = 0;
inline constexpr uint16_t kNeutralGain = 4096;
inline constexpr uint16_t kMaxCoefficient = 65535;

// A table goes to the design as an 8-bit one-sample image of its bytes.
inline constexpr int kCoefficientImageWidth = 2 * static_cast<int>(kShadingSide);
inline constexpr int kCoefficientImageHeight = static_cast<int>(kShadingSide);

// A reference image as the image-file layer delivers it: rows of width
// pixels, each of samplesPerPixel interleaved samples of 8 or 16 bits
// (three samples in memory order blue, green, red). Absent: no pixels.
struct ShadingImage {
    const void* pixels = nullptr;
    int width = 0;
    int height = 0;
    int bitsPerSample = 0;
    int samplesPerPixel = 0;

    bool present() const { return pixels != nullptr; }
};

// ---- the computation (no state; the tables are the caller's) ----

// The normalisation of the gains by mode: the largest normalised difference
// (gray minus black) over the whole gray image, its mean, 1.0, or
// customValue / 255. The mean sums in row order in one double.
double shadingNormalization(const ShadingImage& gray, const ShadingImage& black, int32_t mode,
                            double customValue, int32_t bayerPattern);
// Both at once, reading the black image once where it lies under the gray
// one: the normalisation (as above; 0 without a gray image) and the whole
// offset table (as below).
double shadingNormalizationWithOffsets(const ShadingImage& gray, const ShadingImage& black, int32_t mode,
                                       double customValue, int32_t bayerPattern, uint16_t* offsets);
// Fills the whole offset table: black samples where the black image lies
// (by Bayer colour for three-sample images), 0 elsewhere.
void fillShadingOffsets(const ShadingImage& black, int32_t bayerPattern, uint16_t* offsets);
// Fills the whole gain table: n / d x 4096 + 0.5 where the gray image lies
// (d its normalised difference to the black image), 4096 elsewhere.
void fillShadingGains(const ShadingImage& gray, const ShadingImage& black, double normalization,
                      int32_t bayerPattern, uint16_t* gains);
// One gain entry: 65535 for a result that is not finite, negative (below
// -1 before truncation) or above 65535.
inline uint16_t shadingGainEntry(double normalization, double difference) {
    const double x = normalization / difference * 4096.0 + 0.5;
    return (x > -1.0 && x < 65536.0) ? static_cast<uint16_t>(static_cast<int32_t>(x))
                                      : kMaxCoefficient;
}

// ---- scope holders of the hand-over ----

// Releases a pixel buffer of the image-file layer.
class ImageDataGuard {
public:
    ImageDataGuard() = default;
    ~ImageDataGuard() { reset(); }
    ImageDataGuard(const ImageDataGuard&) = delete;
    ImageDataGuard& operator=(const ImageDataGuard&) = delete;
    void** slot() { return &pixels_; }
    void* get() const { return pixels_; }
    // Releases the buffer now.
    void reset() noexcept;

private:
    void* pixels_ = nullptr;
};

// Deletes a temporary file.
class TempFileGuard {
public:
    explicit TempFileGuard(std::string path) : path_(std::move(path)) {}
    ~TempFileGuard();
    TempFileGuard(const TempFileGuard&) = delete;
    TempFileGuard& operator=(const TempFileGuard&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// What an applet adds to the coefficient computation (a gray applet's
// one-sample images and dead-pixel marks).
class ShadingComputationHooks {
public:
    // Refuses a reference image the applet cannot use (throws -2076).
    virtual void checkReferenceImage(const ShadingImage& image) const = 0;
    // Runs once the offsets are filled, before the gains.
    virtual void finishOffsets(const ShadingImage& black, const ShadingImage& gray, uint16_t* offsets) const = 0;

protected:
    ~ShadingComputationHooks() = default;
};

class Shading : public ShadingCoefficientSource {
public:
    // The normalization value's maximum, which its setter checks and its
    // node shows.
    static constexpr double kMaximumGainNormalizationValue = 255.0;

    Shading(FgWevWrapperCommon& applet, ShadingShadows& shadow,
            std::unique_ptr<uint16_t[]>& offsetTable, std::unique_ptr<uint16_t[]>& gainTable);
    virtual ~Shading() = default;
    Shading(const Shading&) = delete;
    Shading& operator=(const Shading&) = delete;

    // Binds the roles to the ids the applet resolved for its table.
    void bind(const NativeRoles<ShadingNative>& roles) { natives.bind(applet, roles); }

    // The applet's FG_BAYERINIT value, whose value in effect picks the
    // sample of a three-sample reference pixel; null: the first sample
    // (blue).
    const Kept<int32_t>* bayerPattern = nullptr;
    // The applet's additions to the computation; none in a colour applet.
    const ShadingComputationHooks* hooks = nullptr;

    // ---- setters (value, throwOnError) ----
    void setShadingBlackFileName(const char* name, bool throwOnError);
    void setShadingGrayFileName(const char* name, bool throwOnError);
    void setShadingGainCorrectionMode(int32_t mode, bool throwOnError);
    void setShadingGainNormalizationValue(double value, bool throwOnError);
    void setShadingApplySettings(int32_t value, bool throwOnError);
    void setShadingEnable(int32_t value, bool throwOnError);
    // Their own ranges (the records name them as their rules).
    CheckResult fileNameRange(const char* name) const { return name ? kAccepted : FG_OUT_OF_RANGE; }
    CheckResult gainCorrectionModeRange(int32_t mode) const { return checkGainCorrectionMode(mode); }
    CheckResult gainNormalizationValueRange(double value) const { return checkGainNormalizationValue(value); }
    CheckResult applySettingsRange(int32_t value) const { return value == kApply ? kAccepted : FG_OUT_OF_RANGE; }
    CheckResult enableRange(int32_t value) const {
        return (value == kOff || value == kOn) ? kAccepted : FG_OUT_OF_RANGE;
    }

    // ---- getters ----
    void getShadingBlackFileName(void* out) const;
    void getShadingGrayFileName(void* out) const;
    void getShadingGainCorrectionMode(void* out) const;
    void getShadingGainNormalizationValue(void* out) const;
    void getShadingApplySettings(void* out) const;
    void getShadingEnable(void* out) const;

    // A configuration load's own step: the normalisation value's node shows
    // the access the loaded gain correction mode gives it.
    void applyLoadedSettings() noexcept;

    // ---- operations ----
    // The shading step of a set that has no further writes (the apply, the
    // Bayer pattern): runShadingStep without any.
    void calculateShadingCoefficients() override;
    // The shading step: computes both tables from the reference images,
    // hands them to the design, runs `writes` (the setter's own writes that
    // go with the new coefficients; they may throw a code), and only then
    // makes the tables the applet's and shows the normalisation used. When
    // both names are empty, or a configuration load has them pending, only
    // `writes` runs. -2076 for a reference image that cannot be read or has
    // the wrong format; -2020 when a table cannot be allocated; -6000 for a
    // normalisation outside 0..255; the hand-over's codes; the codes of
    // `writes`.
    //
    // A failure leaves the applet's tables (contents and addresses) and the
    // normalisation value as they were. One that comes after the design
    // took the new coefficients (in `writes`, or in keeping them) puts back
    // what `writes` wrote, in reverse order, and then hands the applet's
    // tables to the design again; where the runtime refuses any of that,
    // the step fails with FG_DESIGN_NOT_RESTORED. The hand-over's
    // LoadCoefficients is written outside the set's log: writing it back
    // would make the design load files that are gone.
    //
    // Memory: besides the applet's tables and the reference images, one
    // table of the step's own while it computes, released before the
    // design loads the files; the applet's tables take the new values by a
    // second computation from the images held, once the writes succeeded.
    template <class Writes>
    void runShadingStep(Writes&& writes);
    // Writes both tables to temporary image files and makes the design load
    // them; both files are deleted on every path. -2070 without a temporary
    // name, -1 when a file cannot be written, a runtime code.
    void loadShadingCoefficients();
    // Allocate the table on first use (-2020 on failure) and fill it with
    // the neutral value.
    void resetShadingOffsetBuffer();
    void resetShadingGainBuffer();

    uint16_t* offsetTable() const { return offsetTable_.get(); }
    uint16_t* gainTable() const { return gainTable_.get(); }

protected:
    // Reads a reference image (-2076 on failure or a wrong format).
    static ShadingImage readReferenceImage(const std::string& path, ImageDataGuard& guard);
    // Allocates a table on first use; -2020 on failure.
    static uint16_t* ensureTable(std::unique_ptr<uint16_t[]>& table);
    // As ensureTable, and a table allocated here is filled with the neutral
    // value (a table that exists keeps its contents).
    static void ensureFilledTable(std::unique_ptr<uint16_t[]>& table, uint16_t neutral);
    // A table of its own for a computation; -2020 on failure.
    static std::unique_ptr<uint16_t[]> newTable();

    // What a step computes from, held until its tables are the applet's:
    // the reference images, the Bayer pattern and the normalisation.
    struct StepInputs {
        ImageDataGuard blackPixels, grayPixels;
        ShadingImage black, gray;
        int32_t pattern = -1;
        double normalization = 1.0;  // the gains' n
        bool showsNormalization = false;
    };
    // The steps of runShadingStep up to the design's load of the new
    // coefficients, computed in a table of the step's own and written to
    // their files one after the other. False when there is nothing to
    // compute. A failure leaves the design's coefficients as they were.
    bool computeAndHandOver(StepInputs& step);
    // The tables the design loaded become the applet's: computed again
    // from the same inputs into its tables in place (a shading object
    // hands their addresses out), and the normalisation value shows the
    // value used. -2020 when the gains' pass cannot allocate, before it
    // changes an entry; nothing after that can fail.
    void keep(const StepInputs& step);
    // After the design took a step's coefficients and the step failed:
    // hands the applet's tables to the design again. Answers `code`, or
    // FG_DESIGN_NOT_RESTORED where that fails.
    int32_t handBack(StepInputs& step, int32_t code) noexcept;
    // Writes the two tables to temporary image files and makes the design
    // load them (the steps of loadShadingCoefficients).
    void handOverCoefficients(const uint16_t* offsets, const uint16_t* gains);
    // Writes a table to a new temporary image file: -2070 without a
    // temporary name, -1 when the file cannot be written.
    static void writeCoefficientImage(const uint16_t* table, std::unique_ptr<TempFileGuard>& file);
    // Names both files to the design and makes it load them. The load is
    // written outside the set's log (see runShadingStep).
    void loadCoefficientFiles(const TempFileGuard& offsets, const TempFileGuard& gains);
    int32_t currentBayerPattern() const { return bayerPattern ? bayerPattern->partner() : -1; }
    static void setFileName(Kept<std::string>& shadowName, const char* name, bool throwOnError);
    // The normalisation value's node access under a gain correction mode.
    void showNormalizationAccess(int32_t mode) const noexcept;
    static CheckResult checkGainCorrectionMode(int32_t mode);
    static CheckResult checkGainNormalizationValue(double value);

    FgWevWrapperCommon& applet;
    ShadingShadows& shadow;
    NativeBinding<ShadingNative> natives;
    std::unique_ptr<uint16_t[]>& offsetTable_;
    std::unique_ptr<uint16_t[]>& gainTable_;
};

template <class Writes>
void Shading::runShadingStep(Writes&& writes) {
    StepInputs step;
    if (!computeAndHandOver(step)) {
        writes();
        return;
    }
    // The design holds the new coefficients from here on: the writes run
    // in a scope of their own, put back before the coefficients are.
    DesignWrites::SetScope scope(applet);
    try {
        writes();
        if (const int32_t refused = scope.refusal()) throw static_cast<int>(refused);
        keep(step);
    } catch (int code) {
        throw static_cast<int>(handBack(step, scope.putBack(code)));
    } catch (...) {
        handBack(step, scope.putBack(FG_DESIGN_NOT_RESTORED));
        throw;
    }
}

} // namespace qoro::area
