// The camera simulator of the design: every FG_CAMERASIMULATOR_ parameter.
//
// The simulator runs on a 125 MHz clock (8 ns per tick) and emits 8 pixels
// per active tick, so line lengths are kept in units of 8 pixels. Its speed
// is set by one of three parameters, chosen by the select mode: a pixel
// frequency (active ticks of a 2000-tick sequence), a line rate or a frame
// rate (one active tick per sequence, the sequence as long as a line or a
// frame). Geometry and speed bound each other through the pixel-clock
// limit L; every successful set moves the dependent description limits.
#pragma once

#include <cstdint>

#include "qoro/area/area_values.h"
#include "qoro/area/setter_contract.h"
#include "qoro/area/shadows.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/native_access.h"

namespace qoro::area {

enum class SimulatorNative {
    SizeImageWidth,
    LineGapNumber,
    SizeImageHeight,
    FrameGapNumber,
    ActivePixelNumber,
    SequenceLength,
    EnableSelectSource,
    EnableXValue,
    YDivisor,
    OffsetValue,
    FrameDivisor,
    ControlPixelClockMode,
    RepeatPatDivisor,
    FreeRunSelect,
    TriggerValveMode,
    Count
};

inline constexpr NativeRoleNames<SimulatorNative> kSimulatorNativeNames = {{
    "Device1_Process0_CameraSimulator_Size_ImageWidth",
    "Device1_Process0_CameraSimulator_LineGap_Number",
    "Device1_Process0_CameraSimulator_Size_ImageHeight",
    "Device1_Process0_CameraSimulator_FrameGap_Number",
    "Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number",
    "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth",
    "Device1_Process0_CameraSimulator_Enable_SelectSource",
    "Device1_Process0_CameraSimulator_EnableX_Enable_Value",
    "Device1_Process0_CameraSimulator_Y_Divisor",
    "Device1_Process0_CameraSimulator_Offset_Value",
    "Device1_Process0_CameraSimulator_Frame_Divisor",
    "Device1_Process0_CameraSimulator_ControlPixelClock_Mode",
    "Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor",
    "Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select",
    "Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode",
}};

// The accepted values of the enumerated simulator parameters, from the
// applet's enumeration tables.
struct SimulatorRules {
    EnumTable sources;       // FG_CAMERASIMULATOR_ENABLE
    EnumTable patterns;      // FG_CAMERASIMULATOR_PATTERN
    EnumTable roll;          // FG_CAMERASIMULATOR_ROLL
    EnumTable selectModes;   // FG_CAMERASIMULATOR_SELECT_MODE
    EnumTable triggerModes;  // FG_CAMERASIMULATOR_TRIGGER_MODE
};

class CameraSimulator {
public:
    // Select modes.
    static constexpr int32_t kPixelFrequencyMode = 0;
    static constexpr int32_t kLineRateMode = 1;
    static constexpr int32_t kFrameRateMode = 2;
    // Pattern and trigger-mode values.
    static constexpr int32_t kHorizontal = 1;
    static constexpr int32_t kVertical = 2;
    static constexpr int32_t kDiagonal = 3;
    static constexpr int32_t kFreeRun = 0;
    static constexpr int32_t kLineTrigger = 8;
    // Geometry.
    static constexpr uint32_t kPixelsPerTick = 8;
    static constexpr int64_t kMaximumLine = 65536;   // width + line gap, height + frame gap
    static constexpr uint32_t kSequenceTicks = 2000;  // of the pixel-frequency sequence
    static constexpr uint32_t kMaximumPatternOffset = 255;
    static constexpr double kTickSeconds = 8e-9;
    static constexpr double kMinimumRate = 0.1;                       // Hz
    // The lowest pixel frequency with an active tick, in MHz.
    static constexpr double kMinimumPixelFrequency = 0.25;
    // The values the post-initialisation gives the working values.
    static constexpr double kPixelClockLimit = 999999999.9999999;  // pixels per second
    static constexpr double kInitialFrameRate = 10.0;
    static constexpr int32_t kInitialSize = 1024;

    CameraSimulator(FgWevWrapperCommon& applet, SimulatorShadows& shadow, SimulatorWorkingValues& work)
        : applet_(applet), shadow_(shadow), work_(work) {}

    // Binds the roles to the ids the applet resolved for its table.
    void bind(const NativeRoles<SimulatorNative>& roles) { natives.bind(applet_, roles); }

    // The post-initialisation: working geometry (gaps 0), pixel-clock limit
    // and cached frame rate, and the pixel frequency's description maximum.
    void initWorkingGeometry(int32_t width = kInitialSize, int32_t height = kInitialSize);
    void initPixelClockLimit();
    void initPixelFrequencyMaximum() const noexcept;
    void initCachedFrameRate();

    void setEnable(int32_t source, bool throwOnError);
    void setPattern(int32_t pattern, bool throwOnError);
    void setPatternOffset(uint32_t offset, bool throwOnError);
    void setRoll(int32_t roll, bool throwOnError);
    void setTriggerMode(int32_t mode, bool throwOnError);
    void setWidth(uint32_t width, bool throwOnError);
    void setLineGap(uint32_t gap, bool throwOnError);
    void setHeight(uint32_t height, bool throwOnError);
    void setFrameGap(uint32_t gap, bool throwOnError);
    void setPixelFrequency(double megahertz, bool throwOnError);
    void setLineRate(double hertz, bool throwOnError);
    void setFrameRate(double hertz, bool throwOnError);
    void setSelectMode(int32_t mode, bool throwOnError);

    // ---- the rules a configuration load judges the simulator by ----
    // A load only stores the width, the gaps, the height and the speeds:
    // the select mode applies them, so they are judged by its rules (the
    // records name them), against the values as they stand in the load.
    // Own ranges: a width or height of 1 to 65536, a gap of 0 to 65536,
    // the speeds' own ranges (a frame rate any positive rate: another
    // mode derives rates below the setter's minimum, which a file holds).
    // As the select mode applies them: the width and the line gap fit the
    // line, the height and the frame gap the frame, and the line or frame
    // rate of its own select mode is within the rate the geometry allows
    // (its limits); a speed of another mode is kept as the file holds it.
    // The select mode's rule, its setter's whole rule: a mode of its table
    // whose requested gaps fit and whose speed, as the mode applies it,
    // its setter takes.
    CheckResult widthRange(uint32_t width) const;
    CheckResult widthAsSelected(uint32_t width) const;
    CheckResult lineGapRange(uint32_t gap) const;
    CheckResult lineGapAsSelected(uint32_t gap) const;
    CheckResult heightRange(uint32_t height) const;
    CheckResult heightAsSelected(uint32_t height) const;
    CheckResult frameGapRange(uint32_t gap) const;
    CheckResult frameGapAsSelected(uint32_t gap) const;
    CheckResult pixelFrequencyRange(double megahertz) const;
    CheckResult lineRateRange(double hertz) const;
    CheckResult lineRateRule(double hertz) const;
    bool lineRateLimits(double& minimum, double& maximum) const;
    CheckResult frameRateRange(double hertz) const;
    CheckResult frameRateRule(double hertz) const;
    bool frameRateLimits(double& minimum, double& maximum) const;
    CheckResult selectModeRange(int32_t mode) const;
    CheckResult selectModeRule(int32_t mode) const;
    // The settings' own ranges (their whole rules).
    CheckResult enableRange(int32_t source) const { return checkMember(rules.sources, source); }
    CheckResult patternRange(int32_t pattern) const { return checkMember(rules.patterns, pattern); }
    CheckResult patternOffsetRange(uint32_t offset) const {
        return checkRangeUnsigned(offset, 0, kMaximumPatternOffset);
    }
    CheckResult rollRange(int32_t roll) const { return checkMember(rules.roll, roll); }
    CheckResult triggerModeRange(int32_t mode) const { return checkMember(rules.triggerModes, mode); }

    // A configuration load's own step. The width, gaps, height and the
    // speed of the select mode in effect that no select-mode set of the
    // load applied (the file's select mode was refused) take effect
    // through the select mode in effect, or are refused where it fails;
    // the other modes' speeds, as the file holds them (the rates the
    // design derived when it was saved), take effect without a write (the
    // select mode applies them when it changes). The rate nodes' maxima
    // then follow the geometry the load left.
    void applyLoadedSettings();

    void getEnable(void* out) const;
    void getPattern(void* out) const;
    void getPatternOffset(void* out) const;
    void getRoll(void* out) const;
    void getTriggerMode(void* out) const;
    void getSelectMode(void* out) const;
    void getWidth(void* out) const;
    void getLineGap(void* out) const;
    void getHeight(void* out) const;
    void getFrameGap(void* out) const;
    void getPixelFrequency(void* out);
    void getLineRate(void* out);
    void getFrameRate(void* out);
    void getActive(void* out);
    void getPassive(void* out);

    // Speeds as the design runs them, in MHz and Hz.
    double pixelFrequency(bool maximum);
    double lineRate(int32_t mode);
    double frameRate(int32_t mode);

    // Description limits; each swallows its own failures.
    void updateWidthMaximum() noexcept;
    void updateLineGapMaximum() noexcept;
    void updateHeightMaximum() noexcept;
    void updateFrameGapMaximum() noexcept;
    void updateLineRateMaximum() noexcept;
    void updateFrameRateMaximum() noexcept;

    SimulatorRules rules;
    NativeBinding<SimulatorNative> natives;

private:
    // The select mode as it stands (the file's while a load has it
    // pending).
    int32_t mode() const;
    // Gap terms: the line gap counts in pixel-frequency mode only, the
    // frame gap in every mode but frame-rate mode.
    uint32_t lineGapTerm() const;
    uint32_t frameGapTerm() const;
    // The applied geometry: what every speed, limit and write derives from;
    // while a load has the file's width, gap or height pending, the value
    // the select mode will apply. The effective height is never 0 (the
    // height setter refuses 0, and a load judges a height of 0 refused).
    uint32_t effectiveWidth() const;
    uint32_t effectiveLineGap() const;
    uint32_t effectiveHeight() const;
    uint32_t effectiveFrameGap() const;
    static bool fitsLine(uint32_t width, uint32_t gap);
    static bool fitsFrame(uint32_t height, uint32_t gap);
    // The frame rate the frame-rate mode applies: the file's while a load
    // has it pending, else the cached rate (brought within its limits where
    // only the tick rounding of the mode that derived it put it past one).
    double frameRateToApply() const;
    double frameRateToApply(uint32_t height) const;
    // The select mode's writes and the geometry and speed it applies
    // (setSelectMode's, and the load's own step's); throws.
    void applySelectMode(int32_t mode);

    // The speed setters' checks; active ticks of a pixel frequency.
    static uint32_t activeTicks(double megahertz);
    static CheckResult checkPixelFrequency(double megahertz);
    CheckResult checkFrameRate(double hertz) const;
    CheckResult checkLineRate(double hertz) const;

    void applyLineSize(uint32_t width, uint32_t gap);
    void applyFrameSize(uint32_t height, uint32_t gap);

    // The fastest line and frame rates a line of `line` pixels (and a
    // frame of `height` lines) allows: every rate check and every geometry
    // bound a rate sets compares with these.
    double lineRateLimit(uint64_t line) const;
    double frameRateLimit(uint64_t height, uint64_t line) const;
    // Largest accepted values of the geometry parameters: in line-rate and
    // frame-rate mode the largest the rate in effect still fits (found from
    // the rate the design runs, which they read).
    uint32_t widthMaximum();
    uint32_t lineGapMaximum();
    uint32_t heightMaximum();
    uint32_t frameGapMaximum() const;
    double lineRateMaximum() const;
    double frameRateMaximum() const;
    // The sequence ticks a set of a line rate, or of a frame rate for a
    // frame of `height` lines, writes, and the rates that whole ticks run.
    static uint32_t lineRateTicks(double hertz);
    static uint32_t frameRateTicks(double hertz, uint32_t height);
    static double lineRateOfTicks(uint32_t ticks);
    static double frameRateOfTicks(uint32_t ticks, uint32_t height);
    // A line or frame rate of its own select mode, as its get answers it
    // for the sequence ticks the design holds (and a line of `width`
    // pixels, a frame of `height` lines): the rate the ticks run, or a
    // limit it lies past where a set of that limit writes the same ticks.
    double answeredLineRate(uint32_t ticks, uint32_t width) const;
    double answeredFrameRate(uint32_t ticks, uint32_t height, uint32_t width) const;

    void write(SimulatorNative role, uint32_t value) { writeUint32(applet_, natives, role, value); }
    uint32_t read(SimulatorNative role) { return readUint32(applet_, natives, role); }

    // Saves and puts back the applied geometry around a failed set.
    struct Geometry {
        int32_t width, lineGap, height, frameGap;
    };
    Geometry geometry() const { return {work_.width, work_.lineGap, work_.height, work_.frameGap}; }
    void restore(const Geometry& g);

    FgWevWrapperCommon& applet_;
    SimulatorShadows& shadow_;
    SimulatorWorkingValues& work_;
};

} // namespace qoro::area
