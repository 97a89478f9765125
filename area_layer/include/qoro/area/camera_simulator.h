// The camera simulator of the design: every FG_CAMERASIMULATOR_ parameter.
//
// The simulator runs on a 125 MHz clock (8 ns per tick) and emits 8 pixels
// per active tick, so line lengths are kept in units of 8 pixels. Its speed
// is set by one of three parameters, chosen by the select mode: a pixel
// frequency (active ticks of a 2000-tick sequence), a line rate or a frame
// rate (one active tick per sequence, the sequence as long as a line or a
// frame). Geometry and speed bound each other through the pixel-clock
// limit L.
//
// The settings that bound each other are one value, State: the select
// mode, the geometry as requested and one stored value per speed. The
// natives the design runs with, the answers of the getters and the limits
// of the description nodes are functions of it. A set computes the next
// state by its own step, judges it whole (judge: the line fits, the frame
// fits, the rate of the select mode lies within its limits, each rule one
// function), and only then writes the natives that differ from what the
// design holds, in its own order, and takes the next state; a refused set
// writes nothing, and a write the runtime refuses leaves the state as it
// was (the set's scope puts the design back: design_writes.h).
//
// Each speed is one stored value, which its getter in its own mode, a
// save, a load and a switch to its mode read. The pixel frequency and the
// line rate are stored as the design runs them (half the active ticks; the
// rate of the line's whole ticks, or a limit a set of which writes the
// same ticks), which their getters read back from the design: their ticks
// do not depend on the geometry. The frame rate is stored as set and
// answered so: its ticks are a frame's, and a height set in its mode runs
// it again over the new frame. A speed set in another select mode is kept, as set, for the
// mode that applies it, judged when it is set by the step that will apply
// it: the pixel frequency by its node's range, the line rate by its own
// range (the switch applies it no faster than the width allows), the frame
// rate by the frame-rate setter's bounds in the geometry of the moment
// (the switch applies it as it is). Only its own set replaces it. So is a
// line gap set outside pixel-frequency mode (judged by that mode's line),
// which the line has there only. A set of a value that is already the
// answer changes nothing.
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
    // The pixel-clock limit the post-initialisation sets.
    static constexpr double kPixelClockLimit = 999999999.9999999;  // pixels per second

    // The settings that bound each other.
    struct State {
        int32_t mode = 0;          // the select mode
        uint32_t width = 0;        // as requested
        uint32_t lineGap = 0;      // as requested
        uint32_t height = 0;
        uint32_t frameGap = 0;     // as requested
        double pixelFrequency = 0;  // MHz
        double lineRate = 0;        // Hz
        double frameRate = 0;       // Hz
    };

    CameraSimulator(FgWevWrapperCommon& applet, SimulatorShadows& shadow, SimulatorWorkingValues& work)
        : applet_(applet), shadow_(shadow), work_(work) {}

    // Binds the roles to the ids the applet resolved for its table.
    void bind(const NativeRoles<SimulatorNative>& roles) { natives.bind(applet_, roles); }

    // The post-initialisation: the pixel-clock limit, the pixel frequency's
    // description maximum, and the speeds the object starts with (what a
    // load keeps for a mode its file does not run).
    void initRuntimeState();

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
    // A load stores the width, the gaps, the height and the speeds; the
    // select mode applies them. Each value is judged as its set would be
    // in the state the file's values give, as the select mode applies it
    // (the line rate brought within the width's bound). A speed of another
    // mode, and a gap the file's mode has none of, that is the answer the
    // file's state gives (as a file keeps a double) is what a save of such
    // a state writes: it is taken as holding no kept value, and the object
    // keeps its start-up value for that mode.
    CheckResult widthRange(uint32_t width) const;
    CheckResult widthRule(uint32_t width) const;
    CheckResult lineGapRange(uint32_t gap) const;
    CheckResult lineGapRule(uint32_t gap) const;
    CheckResult heightRange(uint32_t height) const;
    CheckResult heightRule(uint32_t height) const;
    CheckResult frameGapRange(uint32_t gap) const;
    CheckResult frameGapRule(uint32_t gap) const;
    CheckResult pixelFrequencyRange(double megahertz) const;
    CheckResult lineRateRange(double hertz) const;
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

    // A configuration load's own step: where no select-mode set of the
    // load applied the file's geometry and speeds (the file's select mode
    // was refused), the select mode in effect applies them, or they are
    // refused where it cannot; then the nodes follow the state.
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

    SimulatorRules rules;
    NativeBinding<SimulatorNative> natives;

private:
    // The natives a state runs with: every geometry native, the select
    // mode's, and the speed counters of the select mode (the repeat
    // divisor in pixel-frequency mode only).
    struct Design {
        uint32_t value[static_cast<int>(SimulatorNative::Count)] = {};
        bool runs[static_cast<int>(SimulatorNative::Count)] = {};
        uint32_t& operator[](SimulatorNative n) { return value[static_cast<int>(n)]; }
        uint32_t operator[](SimulatorNative n) const { return value[static_cast<int>(n)]; }
    };
    // A state with the speed of its select mode as the design runs it, and
    // the natives it runs with.
    struct Settled {
        State state;
        Design design;
    };
    using Order = Table<SimulatorNative>;

    // The state in effect, and the state as it stands (the file's values
    // while a load has them pending).
    State inEffect() const;
    State asStands() const;

    // ---- functions of a state ----
    static uint32_t effectiveWidth(const State& s);
    static uint32_t effectiveLineGap(const State& s);
    static uint32_t effectiveFrameGap(const State& s);
    double lineRateLimit(uint64_t line) const;
    double frameRateLimit(uint64_t height, uint64_t line) const;
    bool frameRateFits(double hertz, uint64_t height, uint64_t line) const;
    Settled settle(const State& s) const;
    // The rules the state runs by: each one function.
    static bool lineFits(const State& s);
    static bool frameFits(const State& s);
    CheckResult rateWithinLimits(const Settled& n) const;
    CheckResult judge(const Settled& n) const;
    // The state a select mode applies: the line rate no faster than the
    // width allows; in a load, the speeds of other modes resolved. A
    // load's values are judged in the state its select mode applies.
    State switched(State s, int32_t mode) const;
    State asLoaded() const;
    // The answers of the getters, for the natives a state runs with.
    static double pixelFrequencyOf(uint32_t activeTicks);
    static double answeredPixelFrequency(uint32_t activeTicks);
    double lineRateAnswer(const State& s, const Design& d) const;
    double frameRateAnswer(const State& s, const Design& d) const;
    // The ticks of a rate, and the rates of ticks.
    static uint32_t activeTicks(double megahertz);
    static uint32_t lineRateTicks(double hertz);
    static uint32_t frameRateTicks(double hertz, uint32_t height);
    static double lineRateOfTicks(uint32_t ticks);
    // The line rate of its own select mode, as the design runs it: the rate
    // its ticks run, or a limit it lies past where a set of that limit
    // writes the same ticks.
    double answeredLineRate(uint32_t ticks, uint32_t width) const;

    // ---- each set's check of its next state ----
    static CheckResult checkPixelFrequency(double megahertz);
    CheckResult checkWidth(const State& s, uint32_t width) const;
    CheckResult checkLineGap(const State& s, uint32_t gap, bool& unchanged) const;
    CheckResult checkHeight(const State& s, uint32_t height) const;
    CheckResult checkFrameGap(const State& s, uint32_t gap, bool& unchanged) const;
    CheckResult checkFrameRate(const State& s, double hertz, bool& unchanged, bool fromFile) const;
    CheckResult checkSelectMode(const State& s, int32_t mode) const;

    // Writes the natives of `next` that differ from what the design holds,
    // `order` first, and takes the next state; answers whether the value
    // was taken (the contract of setter_contract.h, with `own` the
    // setter's member).
    template <class T>
    bool change(bool throwOnError, CheckResult check, Kept<T>& own, const State& next, Order order);
    void writeDesign(const Design& design, Order order);
    void take(const State& next);
    void showLimits() noexcept;
    void showAccess(int32_t mode) noexcept;

    uint32_t widthMaximum(const State& s) const;
    uint32_t lineGapMaximum(const State& s) const;
    uint32_t heightMaximum(const State& s) const;
    static uint32_t frameGapMaximum(const State& s);

    uint32_t read(SimulatorNative role) { return readUint32(applet_, natives, role); }

    FgWevWrapperCommon& applet_;
    SimulatorShadows& shadow_;
    SimulatorWorkingValues& work_;
};

} // namespace qoro::area
