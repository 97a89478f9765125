// The records of the line-scan parameters both line-scan applets share,
// each defined once: a standard parameter's name and id, its description,
// its node, its configuration key, its start value and its handler, named
// by the line-scan layer's own features (LineScan, ImageTrigger) and the
// shadow member its setter keeps (shadows.h). The plain settings are rows
// of the area layer's simple setters made from their record's node
// (qoro/area/setter_row_handler.h), run by LineScan. The area layer's
// records that the line-scan applets take as they are stand there; these
// are the line-scan parameters, and the three whose line-scan record
// differs from the area layer's (FG_SENDSOFTWARETRIGGER: its own record;
// FG_DIGIO_INPUT: an override with another text, category and key;
// FG_CAMERASIMULATOR_SELECT_MODE: an override with another start value).
// Ids do not name one parameter across the layers: 8116 is the area
// layer's FG_TRIGGERIN_POLARITY and FG_IMGTRIGGERINPOLARITY here, so an
// applet takes this set before the area layer's. The texts stand exactly
// as published, spelling slips included ("shadt", "foreward", "genarator",
// "externaly", "the the"); the unit "\xB5s" is the micro sign of code
// page 1252 followed by 's'.
#pragma once

#include <cstdint>
#include <tuple>

#include "qoro/area/enum_tables.h"
#include "qoro/area/image_select_status.h"
#include "qoro/area/records.h"
#include "qoro/area/setter_row_handler.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/parameter_record.h"
#include "qoro/framework/standard_ids.h"
#include "qoro/line_scan/enum_tables.h"
#include "qoro/line_scan/image_trigger.h"
#include "qoro/line_scan/line_scan.h"
#include "qoro/line_scan/shadows.h"

namespace qoro::line_scan {

namespace records {

using N = LineScanNative;

// clang-format off

inline constexpr auto kReverseX = record({
        QORO_PARAMETER(FG_REVERSE_X),
        .description = "Set mirroring for ROI in x-direction.",
        .node = {.parent = "Mirroring", .text = "ReverseX", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kFalseTrueTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kFalseTrueTable, "FG_FALSE"), .written = true},
    },
    area::writes<N::MirrorEnable, LineScan>,
    keeps<&MirrorShadows::reverseX>);

// The mode goes through LineScan's own set, get and range methods instead of a plain row, so what
// is accepted and written is decided there and not by this node alone. At the start value
// GRABBER_CONTROLLED the internal generator paces the lines, using the period and exposure started
// further down. A new record of this kind must also be added to kRecords at the end of the
// namespace, or the set does not contain it.
inline constexpr auto kLineTriggerMode = record({
        QORO_PARAMETER(FG_LINETRIGGERMODE),
        .description = "This parameter selects the operation mode for the ExSync signal generation. The source for the external trigger input can be selected via the parameters SourceA and SourceB. Grabber_Controlled: ExSync is generated periodically by the internal signal generator. ASync_Trigger: Each external trigger signal from a peripheral device is used to generate an ExSync based on the defined exposure time. Grabber_Controlled_Gated: ExSync is generated periodically by the internal signal generator during the acquisition of a frame. Extern_Trigger_Gated: An external trigger signal from a peripheral device is used to generate the ExSync during the acquisition of a frame only.",
        .node = {.parent = "Line Trigger / ExSync", .text = "Line Trigger Mode", .type = NodeType::Enumeration,
                 .access = kAccessReadWrite, .attribute = kAttribute1, .entries = kLineTriggerModeTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kLineTriggerModeTable, "GRABBER_CONTROLLED"), .written = true},
    },
    handler<&LineScan::setLineTriggerMode, &LineScan::getLineTriggerMode, &LineScan::lineTriggerModeRange>,
    keeps<&LineTriggerShadows::lineTriggerMode>);

// A plain row: the entry table that the node shows is also what the setter checks against, and the
// accepted value goes to ExsyncEnable without a code table. The start value is looked up by name
// in that same table, so it is always an accepted entry. Changing the table therefore changes the
// display, the check and possibly the start value together.
inline constexpr auto kExSyncOn = record({
        QORO_PARAMETER(FG_EXSYNCON),
        .description = "Enables or disables the ExSync output to the camera.",
        .node = {.parent = "Line Trigger / ExSync", .text = "ExSync Enable", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kOnOffTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kOnOffTable, "FG_ON"), .written = true},
    },
    area::writes<N::ExsyncEnable, LineScan>,
    keeps<&LineTriggerShadows::exSyncOn>);

// An input number is not always its native source code, which is why this row takes a code table.
// By sourceCode in mapped_setting.h, input 3 stays 3 but input 4 becomes 5, because 4 stands for
// the software trigger. A start at TRGINSRC_1 keeps source A apart from source B (TRGINSRC_2) and
// the image trigger (TRGINSRC_0).
inline constexpr auto kLineTriggerInSrc = record({
        QORO_PARAMETER(FG_LINETRIGGERINSRC),
        .description = "Trigger input signal source for the ExSync generation. This signal is also interpreted as source A when using a shaft encoder. This is only relevant if the TriggerMode is set to ASync_Trigger.",
        .node = {.parent = "Line Trigger / ExSync > Line Trigger Input", .text = "Source A", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kTriggerInputSourceTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kTriggerInputSourceTable, "TRGINSRC_1"), .written = true},
    },
    area::writesCodes<N::LineTrgInSourceA, kLineSourceCodes, LineScan>,
    keeps<&LineTriggerShadows::lineTriggerInSrc>);

// One native polarity serves both source A and source B, so there is no separate setting for the
// second encoder signal. The value is written as it stands, unlike the ExSync output polarity,
// which passes through kInvertedCodes. Do not copy the handler of one polarity record to another
// without checking this.
inline constexpr auto kLineTriggerInPolarity = record({
        QORO_PARAMETER(FG_LINETRIGGERINPOLARITY),
        .description = "Defines the polarity of the external input trigger signal SourceA and SourceB. It defines if the the ExSync pulse generation starts on a falling edge or on a rising edge. This is only relevant if the TriggerMode is set to ASync_Trigger.",
        .node = {.parent = "Line Trigger / ExSync > Line Trigger Input", .text = "Input Polarity", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kInputPolarityTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kInputPolarityTable, "HIGH_ON_ZERO_HIGH"), .written = true},
    },
    area::writes<N::LineTrgInPolarity, LineScan>,
    keeps<&LineTriggerShadows::lineTriggerInPolarity>);

// The lower limit is one time step, not zero, so debouncing can be made short but not set to 0
// here. The value stays a double in microseconds on its way through the row. The start value has
// to lie between kTimeStep and kDebouncingMaximum, so check it again if either constant changes.
// The image trigger has its own debouncing record with the same limits.
inline constexpr auto kLineTriggerDebouncing = record({
        QORO_PARAMETER(FG_LINETRIGGERDEBOUNCING),
        .description = "This parameter specifies the debouncing time of the input line trigger. Signals must keep the same state during the debounce time to be detected as such. Fast signal changes within the debounce time will be filtered out.",
        .node = {.parent = "Line Trigger / ExSync > Line Trigger Input", .text = "Debouncing Time", .type = NodeType::Double,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .unit = "\xB5s",
                 .minimum = kTimeStep, .maximum = kDebouncingMaximum, .increment = kTimeStep},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 0.112, .written = true},
    },
    area::writes<N::LineTrgDebouncingTime, LineScan>,
    keeps<&LineTriggerShadows::lineTriggerDebouncing>);

// Counts external pulses per ExSync: with 4, pulses 1 to 4 give one ExSync and pulses 5 to 8 the
// next. The start value 1 passes every pulse on. Zero is outside the range, as no ExSync could
// come from a count of zero pulses, and 255 is the largest value that fits in 8 bits.
inline constexpr auto kLineDownscale = record({
        QORO_PARAMETER(FG_LINE_DOWNSCALE),
        .description = "Downscale factor of the trigger input signal. Specifies the number of external input trigger signals, which are needed to generate a single ExSync. This is only relevant if the TriggerMode is set to an external ASync_trigger mode.",
        .node = {.parent = "Line Trigger / ExSync > Line Trigger Input > Downscale", .text = "Downscale", .type = NodeType::Uint32,
                 .access = kAccessReadWrite, .attribute = kAttribute1, .unit = "pulses",
                 .minimum = 1u, .maximum = 255u, .increment = 1u},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 1, .written = true},
    },
    area::writes<N::LineTrgDownscaler, LineScan>,
    keeps<&LineTriggerShadows::lineDownscale>);

// Sets how many pulses the first ExSync of a frame needs, while kLineDownscale sets how many each
// later one needs. With a downscale of 3, a phase of 1 gives an ExSync at pulses 1, 4 and 7, and a
// phase of 3 at pulses 3, 6 and 9. Each of the two rows checks only its own range of 1 to 255, and
// with both at their start value of 1 every pulse counts.
inline constexpr auto kLineDownscaleInit = record({
        QORO_PARAMETER(FG_LINE_DOWNSCALEINIT),
        .description = "Phase of the downscaling with respect to the image gate. Specifies the number of external input trigger signals, which are needed to generate the first ExSync of a frame. This is only relevant if the TriggerMode is set to ASync_Trigger_Gated.",
        .node = {.parent = "Line Trigger / ExSync > Line Trigger Input > Downscale", .text = "Phase", .type = NodeType::Uint32,
                 .access = kAccessReadWrite, .attribute = kAttribute1, .unit = "pulses",
                 .minimum = 1u, .maximum = 255u, .increment = 1u},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 1, .written = true},
    },
    area::writes<N::LineTrgPhase, LineScan>,
    keeps<&LineTriggerShadows::lineDownscaleInit>);

// Switching the filter is left to LineScan's own methods, as is the filter mode below, while the
// encoder's source B, leading signal and compensation are plain rows. Keep the pair together when
// changing either, and look at both setters first. It starts off, so source A alone drives the
// external line trigger and the start value of source B has no effect until the filter is switched
// on.
inline constexpr auto kShaftEncoderOn = record({
        QORO_PARAMETER(FG_SHAFTENCODERON),
        .description = "Switch shaft encoder filter enable switch. Specifies whether a single trigger input (off = A only) is used for the ExSync generation, or the signals A and B (on).",
        .node = {.parent = "Line Trigger / ExSync > Shaft Encoder A/B Filter", .text = "Enable", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kOnOffTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kOnOffTable, "FG_OFF"), .written = true},
    },
    handler<&LineScan::setShaftEncoderOn, &LineScan::getShaftEncoderOn, &LineScan::shaftEncoderOnRange>,
    keeps<&ShaftEncoderShadows::shaftEncoderOn>);

// The modes differ in how many edges count in a full cycle of A and B: one for x1 (A rising), two
// for x2 (A and B rising) and four for x4 (both edges of both). An encoder with 1000 cycles per
// turn thus gives 1000, 2000 or 4000 triggers per turn before any downscaling. When changing the
// mode, the downscale has to be adapted to keep the same line distance.
inline constexpr auto kShaftEncoderMode = record({
        QORO_PARAMETER(FG_SHAFTENCODERMODE),
        .description = "Select the shaft encoder mode. Filter_x1: ExSync is generated for a forward rotation of the shaft encoder in single resolution, i.e., a trigger pulse for a rising edge of LineTrgInSourceA. Filter_x2: ExSync is generated for a forward rotation of the shaft encoder in double resolution, i.e., a trigger pulse for a rising edge of LineTrgInSourceA and a rising edge of LineTrgInSourceB. Filter_x4: ExSync is generated for a forward rotation of the shaft encoder in quad resolution, i.e., a trigger pulse for a rising and a falling edge of LineTrgInSourceA and a rising and a falling edge of LineTrgInSourceB.",
        .node = {.parent = "Line Trigger / ExSync > Shaft Encoder A/B Filter", .text = "Shaft Encoder Mode", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kShaftEncoderModeTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kShaftEncoderModeTable, "FILTER_X1"), .written = true},
    },
    handler<&LineScan::setShaftEncoderMode, &LineScan::getShaftEncoderMode, &LineScan::shaftEncoderModeRange>,
    keeps<&ShaftEncoderShadows::shaftEncoderMode>);

// Takes the same entry table and the same source codes as source A, so both encoder signals accept
// the same inputs and are coded alike. Only the native role, LineTrgInSourceB, and the shadow
// member differ. The start value TRGINSRC_2 differs from that of source A, since an encoder filter
// fed the same input twice could not tell the direction.
inline constexpr auto kShaftEncoderInSrc = record({
        QORO_PARAMETER(FG_SHAFTENCODERINSRC),
        .description = "Trigger input signal source for the ExSync generation. This signal is also interpreted as source B when using a shaft encoder. This is only relevant if the TriggerMode is set to ASync_Trigger.",
        .node = {.parent = "Line Trigger / ExSync > Shaft Encoder A/B Filter", .text = "Source B", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kTriggerInputSourceTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kTriggerInputSourceTable, "TRGINSRC_2"), .written = true},
    },
    area::writesCodes<N::LineTrgInSourceB, kLineSourceCodes, LineScan>,
    keeps<&ShaftEncoderShadows::shaftEncoderInSrc>);

// Swaps which direction counts as forward without rewiring the encoder. The x1, x2 and x4 modes
// and the rollback compensation both depend on that direction, so a wrong choice makes the real
// forward movement count as backward and holds its triggers back. The value goes to EncoderABLead
// unchanged.
inline constexpr auto kShaftEncoderLeading = record({
        QORO_PARAMETER(FG_SHAFTENCODERLEADING),
        .description = "Defines the leading signal / direction for the shadt encoder. A foreward movement is defined by a rising edge of signal A before signal B if the parameter is set to Signal_AB. Source_A: Forward is defined by A before B. Source_B: Forward is defined by B before A.",
        .node = {.parent = "Line Trigger / ExSync > Shaft Encoder A/B Filter", .text = "Leading Signal", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kShaftEncoderLeadingTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kShaftEncoderLeadingTable, "SOURCE_A"), .written = true},
    },
    area::writes<N::EncoderABLead, LineScan>,
    keeps<&ShaftEncoderShadows::shaftEncoderLeading>);

// With compensation on, 5 steps back followed by 8 steps forward give 3 triggers, as the first 5
// only make up for the way back. With it off, the same movement gives 8, because only the backward
// steps are dropped. It starts on, which keeps a belt position from being scanned twice, but it
// matters only while the A/B filter is in use.
inline constexpr auto kShaftEncoderCompensationEnable = record({
        QORO_PARAMETER(FG_SHAFTENCODER_COMPENSATION_ENABLE),
        .description = "Enables or disables the shaft encoder rollback compensation. Is relevant in case of a shaft encoder AB configuration. If switched to ON, in case of shaft encoder backward movement the operator counts how many shaft encoder steps the shaft encoder moves backwards. When the shaft encoder moves forwards again, this number of shaft encoder steps (now forward direction) is not transmitted as external trigger signals. Only after the transportation belt is back to the place where the backward movement started, the shaft encoder steps (forward direction) are transmitted as external trigger signals again. If switched to OFF, the operator simply doesn't transmit any trigger signals as long as the transportation belt moves backwards. As soon as the transport belt starts to move forwards again, the operator transmits the shaft encoder steps (forward direction) as trigger signals.",
        .node = {.parent = "Line Trigger / ExSync > Shaft Encoder A/B Filter", .text = "Compensation Enable", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kOnOffTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kOnOffTable, "FG_ON"), .written = true},
    },
    area::writes<N::EncoderCompensation, LineScan>,
    keeps<&ShaftEncoderShadows::compensationEnable>);

// The hardware changes this count by itself as the encoder moves, so the last value written says
// nothing about the present one. That is why the row pairs its plain write with
// LineScan::getCompensationCount for reading, instead of relying on the write alone. The start
// value 0 is written, which also resets the compensator. The upper limit comes from
// kCompensationCountMaximum, not from the number in the description.
inline constexpr auto kShaftEncoderCompensationCount = record({
        QORO_PARAMETER(FG_SHAFTENCODER_COMPENSATION_COUNT),
        .description = "Read or write the current compensation count. Value 0 refers to no compensation. You can reset the compensator by writing 0 to the parameter. Is based on a 20bit counter enabling a backward movement of up to 1048576 steps.",
        .node = {.parent = "Line Trigger / ExSync > Shaft Encoder A/B Filter", .text = "Compensation Count", .type = NodeType::Uint32,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .unit = "pulses",
                 .minimum = 0u, .maximum = kCompensationCountMaximum, .increment = 1u},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 0, .written = true},
    },
    area::writesAndGets<N::EncoderCompensationCount, &LineScan::getCompensationCount>,
    keeps<&ShaftEncoderShadows::compensationCount>);

// The start value of 200 microseconds means 5000 lines per second in the grabber-controlled mode.
// Period, exposure and delay describe the same pulse, so a change here can affect what is sensible
// for the other two; the period goes through LineScan's own setter and range method instead of a
// plain row. At start the period lies well above the exposure of 19 and the delay of 0.
inline constexpr auto kLinePeriode = record({
        QORO_PARAMETER(FG_LINEPERIODE),
        .description = "Length of the ExSync period. It defines the line frequency when using the grabber controlled mode to send a trigger signal to the connected camera. Note that the value of the line period needs to be greater than the line delay.",
        .node = {.parent = "Line Trigger / ExSync > ExSync Output", .text = "Period", .type = NodeType::Double,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .unit = "\xB5s",
                 .minimum = kPeriodMinimum, .maximum = kPeriodMaximum, .increment = kTimeStep},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 200.0, .written = true},
    },
    handler<&LineScan::setLinePeriode, &LineScan::getLinePeriode, &LineScan::linePeriodeRange>,
    keeps<&LineTriggerShadows::linePeriode>);

// The only record here whose handler names five methods: besides set, get and range it passes a
// rule and a limits method, so the allowed exposure is not fully described by the node's fixed
// minimum and maximum. Keep their order, as they are passed by position. At the start values the
// pulse is 19 of 200 microseconds, or 9.5 percent of the period. It is also the only one with
// kAttribute2.
inline constexpr auto kLineExposure = record({
        QORO_PARAMETER(FG_LINEEXPOSURE),
        .description = "Length of the ExSync signal pulse. This parameter specifies the pulse width of the ExSync signal, which can be used by many cameras as externaly defined exposure time. By this it is possible to adjust the exposure time during runtime via software, even while grabbing.",
        .node = {.parent = "Line Trigger / ExSync > ExSync Output", .text = "Exposure Time", .type = NodeType::Double,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute2, .unit = "\xB5s",
                 .minimum = kExposureMinimum, .maximum = 1048.0, .increment = kTimeStep},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 19.0, .written = true},
    },
    handler<&LineScan::setLineExposure, &LineScan::getLineExposure, &LineScan::lineExposureRange,
            &LineScan::lineExposureRule, &LineScan::lineExposureLimits>,
    keeps<&LineTriggerShadows::lineExposure>);

// Uses the same FG_LOW and FG_HIGH entries as the software trigger state, but the native counts
// the other way round, so the value passes through kInvertedCodes. Writing it directly would turn
// the pulse over, and a camera would then expose on the wrong edge. The shadow still holds the
// parameter's own value, not the native code.
inline constexpr auto kExSyncPolarity = record({
        QORO_PARAMETER(FG_EXSYNCPOLARITY),
        .description = "Polarity of the ExSync output signal. Adjusts the polarity of the ExSync signal genarator to the polarity accepted by the connected camera. Use LowActive, if the camera starts exposure on a falling edge, otherwise use HighActive.",
        .node = {.parent = "Line Trigger / ExSync > ExSync Output", .text = "Polarity", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kLowHighTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kLowHighTable, "FG_HIGH"), .written = true},
    },
    area::writesCodes<N::ExsyncPolarity, kInvertedCodes, LineScan>,
    keeps<&LineTriggerShadows::exSyncPolarity>);

// Zero is allowed here, unlike for the debouncing times, and means that the second ExSync
// coincides with the first. The row has a fixed range from 0 to kDelayMaximum to check against,
// and writes the value as a double. The delay moves the copy called ExSync2 and leaves the first
// signal, its width and its period as they are.
inline constexpr auto kLineTriggerDelay = record({
        QORO_PARAMETER(FG_LINETRIGGERDELAY),
        .description = "Delay of the ExSync signal with respect to the trigger input signal. Specifies the delay of the generated ExSync signal, with respect to an external trigger input. The resulting ExSync2 signal is a delayed clone of the ExSync. Polarity, period, etc. are the same as for ExSync. Note that the line delay needs to be less than the line period even for external trigger modes where the internal line period is not used.",
        .node = {.parent = "Line Trigger / ExSync > ExSync Output", .text = "Delay->ExSync", .type = NodeType::Double,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .unit = "\xB5s",
                 .minimum = 0.0, .maximum = kDelayMaximum, .increment = kTimeStep},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 0.0, .written = true},
    },
    area::writes<N::Exsync2Delay, LineScan>,
    keeps<&LineTriggerShadows::lineTriggerDelay>);

// Image trigger modes are run by ImageTrigger, while most of the other image trigger records below
// are plain rows run by LineScan on LineScanNative roles. A change to the mode logic belongs in
// that class. FREE_RUN as start value means frames are cut from the incoming lines by height
// alone, so acquisition works with no trigger signal connected.
inline constexpr auto kImgTriggerMode = record({
        QORO_PARAMETER(FG_IMGTRIGGERMODE),
        .description = "Trigger mode to the image generation. An image trigger can define the start and length of an image. FreeRun: All incoming lines received from camera are accepted. Image size is defined by ROI. ASync_External_Trigger: At the rising edge of an accepted image trigger input signal, a new frame is started and incoming lines are appended to an image up to ROI-Height. A new rising edge of the image trigger is only accepted after the current frame is finished. Gated_External_Trigger: In gated mode, the input signal active state defines the height of the resulting frame. ROI-Height is the maximum height. _Multibuffer modes can handle a certain number of lines for multiple frames of ROI size.",
        .node = {.parent = "Image Trigger / Flash", .text = "Mode", .type = NodeType::Enumeration,
                 .access = kAccessReadWrite, .attribute = kAttribute1, .entries = kImageTriggerModeTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kImageTriggerModeTable, "FREE_RUN"), .written = true},
    },
    handler<&ImageTrigger::setImgTriggerMode, &ImageTrigger::getImgTriggerMode, &ImageTrigger::imgTriggerModeRange>,
    keeps<&ImageTriggerShadows::imgTriggerMode>);

// Enables the module as a whole, separately from the mode. Both start values work together: the
// module is on but the mode is FREE_RUN, so no trigger is awaited, and selecting an external mode
// is enough to use one. Although the setting belongs to the image trigger, its native is a
// LineScanNative role and LineScan runs the row.
inline constexpr auto kImgTriggerOn = record({
        QORO_PARAMETER(FG_IMGTRIGGERON),
        .description = "Enable or disable the image trigger module. The off state corresponds to FreeRun.",
        .node = {.parent = "Image Trigger / Flash", .text = "Image Trigger Enable", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kOnOffTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kOnOffTable, "FG_ON"), .written = true},
    },
    area::writes<N::ImgTriggerEnable, LineScan>,
    keeps<&ImageTriggerShadows::imgTriggerOn>);

// The flash pulse has no width setting of its own, since it lasts from one ExSync to the next.
// With the start period of 200 microseconds it is 200 microseconds long, and changing the line
// period changes the flash with it. One pulse is given per frame, shifted by the line count in
// kStrobePulseDelay.
inline constexpr auto kFlashOn = record({
        QORO_PARAMETER(FG_FLASHON),
        .description = "Switch the flash signal on or off. The pulse width of the flash signal is equal to one line period. This will give a signal between the first ExSync rising edge and the following. A single Trigger is fired for a full frame. Flash Delay->Image Trigger will delay this by a given number of ExSync's.",
        .node = {.parent = "Image Trigger / Flash", .text = "Flash Enable", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kOnOffTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kOnOffTable, "FG_ON"), .written = true},
    },
    area::writes<N::FlashEnable, LineScan>,
    keeps<&ImageTriggerShadows::flashOn>);

// The minimum is left out on purpose, so this record is not complete until an applet adds its own.
// The start value of 1024 lines must lie at or above every such minimum and at or below
// kAsyncHeightMaximum. The setter, getter and range come from ImageTrigger, the class that also
// runs the trigger mode this height belongs to.
inline constexpr auto kImgTriggerAsyncHeight = record({
        QORO_PARAMETER(FG_IMGTRIGGER_ASYNC_HEIGHT),
        .description = "Total image height in lines in case of multi buffer mode. Only relevant if a Multibuffer image trigger mode is used.",
        // Each applet states its smallest height (.with({.node = {.minimum = ...}})).
        .node = {.parent = "Image Trigger / Flash", .text = "Async Image Trigger Height", .type = NodeType::Uint32,
                 .access = kAccessReadWrite, .attribute = kAttribute1, .unit = "lines",
                 .maximum = kAsyncHeightMaximum, .increment = 1u},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 1024, .written = true},
    },
    handler<&ImageTrigger::setImgTriggerAsyncHeight, &ImageTrigger::getImgTriggerAsyncHeight,
            &ImageTrigger::imgTriggerAsyncHeightRange>,
    keeps<&ImageTriggerShadows::imgTriggerAsyncHeight>);

// A state that only the hardware knows, so the record has a getter and no setter, start value,
// configuration key or shadow. Adding any of these would suggest a stored value where each read
// has to ask for the current one. The getter belongs to LineScan, not to ImageTrigger, in spite of
// the node's category.
inline constexpr auto kImgTriggerIsBusy = record({
        QORO_PARAMETER(FG_IMGTRIGGER_IS_BUSY),
        .description = "Using this readonly value it is possible to check if the image trigger is busy. This means that a image is currently acquired. During this time an additional image trigger will be ignored.",
        .node = {.parent = "Image Trigger / Flash", .text = "Image Trigger is Busy", .type = NodeType::Enumeration,
                 .access = kAccessRead, .attribute = kAttribute1, .entries = kBusyFlagTable},
    },
    getter<&LineScan::getImgTriggerIsBusy>);

// Has its own entry and code tables, since an image trigger can also come from software, which is
// not an input. In mapped_setting.h sourceCode gives a negative value the code 4 for it, and input
// 4 therefore moves up to 5. The software trigger records below have an effect on frames only when
// this source selects them.
inline constexpr auto kImgTriggerInSrc = record({
        QORO_PARAMETER(FG_IMGTRIGGERINSRC),
        .description = "Image trigger input signal source. Specifies the signal source which is used to trigger the image acquisition. This is only relevant if the Image Trigger Mode is set to Extern/Gate.",
        .node = {.parent = "Image Trigger / Flash > Image Trigger Input", .text = "Source", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kImageTriggerSourceTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kImageTriggerSourceTable, "TRGINSRC_0"), .written = true},
    },
    area::writesCodes<N::ImgTrgInSource, kImageSourceCodes, LineScan>,
    keeps<&ImageTriggerShadows::imgTriggerInSrc>);

// The id of this record is the one that the area layer uses for another parameter, so looking it
// up gives the right record only when this set is searched first. The value is written unchanged,
// as for the line trigger's input polarity, and both share kInputPolarityTable.
inline constexpr auto kImgTriggerInPolarity = record({
        QORO_PARAMETER(FG_IMGTRIGGERINPOLARITY),
        .description = "Polarity of the image trigger input.",
        .node = {.parent = "Image Trigger / Flash > Image Trigger Input", .text = "Polarity", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kInputPolarityTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kInputPolarityTable, "HIGH_ON_ZERO_HIGH"), .written = true},
    },
    area::writes<N::ImgTrgInPolarity, LineScan>,
    keeps<&ImageTriggerShadows::imgTriggerInPolarity>);

// Counted in lines, not in time, so the same value gives a different delay when the line rate
// changes. At the start period of 200 microseconds, 10 lines are 2 milliseconds and the largest
// value, 65535, is about 13.1 seconds. That maximum is the largest 16-bit value.
inline constexpr auto kImgTriggerGateDelay = record({
        QORO_PARAMETER(FG_IMGTRIGGERGATEDELAY),
        .description = "Delay of the image gate in lines with respect to ExSync. The image trigger will be delayed by a defined number of lines.",
        .node = {.parent = "Image Trigger / Flash > Image Trigger Input", .text = "Gate Delay", .type = NodeType::Uint32,
                 .access = kAccessReadWrite, .attribute = kAttribute1, .unit = "lines",
                 .minimum = 0u, .maximum = 65535u, .increment = 1u},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 0, .written = true},
    },
    area::writes<N::ImgTrgDelay, LineScan>,
    keeps<&ImageTriggerShadows::imgTriggerGateDelay>);

// Separate from the line trigger's debouncing time, with its own native and shadow, so the two
// inputs can be filtered differently although their limits and start values are the same. A
// trigger pulse shorter than this time is dropped, so it must stay below the shortest pulse that
// the sensor gives.
inline constexpr auto kImgTriggerDebouncing = record({
        QORO_PARAMETER(FG_IMGTRIGGERDEBOUNCING),
        .description = "This parameter specifies the debouncing time of the input image trigger. Signals must keep the same state during the debounce time to be detected as such. Fast signal changes within the debounce time will be filtered out.",
        .node = {.parent = "Image Trigger / Flash > Image Trigger Input", .text = "Debouncing Time", .type = NodeType::Double,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .unit = "\xB5s",
                 .minimum = kTimeStep, .maximum = kDebouncingMaximum, .increment = kTimeStep},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 0.112, .written = true},
    },
    area::writes<N::ImgTrgDebouncingTime, LineScan>,
    keeps<&ImageTriggerShadows::imgTriggerDebouncing>);

// Passes through kInvertedCodes as the ExSync polarity does, since both outputs share
// kLowHighTable with natives that count the other way round. The two input polarities use another
// table and are written directly. The category is one level deeper than that of the flash delay
// below, so the two flash settings appear in different branches of the tree.
inline constexpr auto kFlashPolarity = record({
        QORO_PARAMETER(FG_FLASH_POLARITY),
        .description = "Defines the generated Flash signal polarity.",
        .node = {.parent = "Image Trigger / Flash > Image Trigger Input > Flash", .text = "Flash Polarity", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kLowHighTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kLowHighTable, "FG_HIGH"), .written = true},
    },
    area::writesCodes<N::FlashPolarity, kInvertedCodes, LineScan>,
    keeps<&ImageTriggerShadows::flashPolarity>);

// Moves the flash against the image trigger by whole lines, with 0 giving no shift. Like the gate
// delay it follows the line rate: 5 lines are 1 millisecond at a period of 200 microseconds and
// 0.5 milliseconds at 100. The two delays have separate natives, so changing the gate delay does
// not rewrite this one.
inline constexpr auto kStrobePulseDelay = record({
        QORO_PARAMETER(FG_STROBEPULSEDELAY),
        .description = "Delay of the flash signal in lines with respect to the image trigger input signal with respect to ExSync.",
        .node = {.parent = "Image Trigger / Flash > Image Trigger Input", .text = "Flash Delay->Image Trigger", .type = NodeType::Uint32,
                 .access = kAccessReadWrite, .attribute = kAttribute1, .unit = "lines",
                 .minimum = 0u, .maximum = 65535u, .increment = 1u},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 0, .written = true},
    },
    area::writes<N::FlashDelay, LineScan>,
    keeps<&ImageTriggerShadows::strobePulseDelay>);

// Setting this is an action, not a state: each write of FG_APPLY asks for one pulse. For that
// reason the record names no configuration key and does not mark its start value as written,
// unlike nearly all the settings around it. Adding either would send a trigger at start-up or when
// a configuration is loaded, and so could begin a frame that nobody asked for.
inline constexpr auto kSendSoftwareTrigger = record({
        QORO_PARAMETER(FG_SENDSOFTWARETRIGGER),
        .description = "Generates a software trigger pulse when applied (=1). Setting this parameter to 1 will generate a software trigger. This is only relevant if the TriggerMode is set to an external trigger mode and Image Trigger Source is set to SoftwareTrigger.",
        .node = {.parent = "Image Trigger / Flash > Image Trigger Input > Software Trigger", .text = "Software Trigger Pulse", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kApplyTable},
        .start = {.value = enumValue(kApplyTable, "FG_APPLY")},
    },
    area::writes<N::SoftwareTrgPulse, LineScan>,
    keeps<&ImageTriggerShadows::sendSoftwareTrigger>);

// The lasting counterpart of the pulse above: the level stays until it is written again, so high
// and then low opens and closes a gate of any length. It starts low and that value is written,
// which leaves the gate closed at the beginning. It shares kLowHighTable with the output
// polarities but is written without kInvertedCodes, so high really means 1 here.
inline constexpr auto kSetSoftwareTrigger = record({
        QORO_PARAMETER(FG_SETSOFTWARETRIGGER),
        .description = "Turn software trigger signal on or off. With this parameter a software gate can be produced in case of an extern gated image trigger mode.",
        .node = {.parent = "Image Trigger / Flash > Image Trigger Input > Software Trigger", .text = "Software Trigger State", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kLowHighTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kLowHighTable, "FG_LOW"), .written = true},
    },
    area::writes<N::SoftwareTrgInput, LineScan>,
    keeps<&ImageTriggerShadows::setSoftwareTrigger>);

// Splits one number over two outputs: 2 is binary 10, so output 3 gets 0 and output 7 gets 1, and
// the start value 3 sets both. The row names only SetOut3 and the width 2, so the role for the
// second bit has to follow from the first. Check writesBits before moving roles in LineScanNative.
// A wider value would need a larger maximum as well as a larger width.
inline constexpr auto kDigIoOutput = record({
        QORO_PARAMETER(FG_DIGIO_OUTPUT),
        .description = "Set the output values on output number 3 and 7. This is a 2 bit value. One bit for each output. Bit 0 of the parameter refers to the value at output 3, while bit 1 refers to output 7.",
        .node = {.parent = "Digital I/O", .text = "Digital Output", .type = NodeType::Uint32,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1,
                 .minimum = 0u, .maximum = 3u, .increment = 1u},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = 3, .written = true},
    },
    area::writesBits<N::SetOut3, 2, LineScan>,
    keeps<&OutputShadows::digIoOutput>);

// The area layer's record, under a category of its own here and not read
// from a configuration file.
inline constexpr auto kDigIoInput = area::kDigIoInput.with({
    .description = "Read the current state of all digital inputs. You can read the current state of these inputs using this parameter. LSB Bit 0 of the read value represents input 0, bit 1 represents input 1 and so on.",
    .node = {.parent = "Digital I/O"},
    .key = KeyLoad::NotRead,
});

// The camera simulator's speed mode starts at the line rate in every
// line-scan applet (the area layer's record starts it at the frame rate).
inline constexpr auto kCameraSimulatorSelectMode = area::kCameraSimulatorSelectMode.with({
    .start = {.value = enumValue(area::kSimulatorSpeedModeTable, "FG_LINERATE")},
});

// Parameter names count from 0 while the lines and their natives count from 1, so FG_CCSEL0 drives
// CC 1 through Cc1Output. Signal values and output codes are numbered differently, hence the code
// table; kCcNativeCodes in mapped_setting.h pairs 6 with 1 and 1 with 2, for example. This is the
// one CC line that starts with the ExSync signal, so a camera triggered by CC 1 works with the
// start values.
inline constexpr auto kCcSel0 = record({
        QORO_PARAMETER(FG_CCSEL0),
        .description = "CC 1 signal mapping",
        .node = {.parent = "CC Signal Mapping", .text = "CC 1", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kCcSignalTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kCcSignalTable, "CC_EXSYNC"), .written = true},
    },
    area::writesCodes<N::Cc1Output, kCcSignalCodes, LineScan>,
    keeps<&OutputShadows::ccSel0>);

// Starts at the constant level CC_VCC instead of a signal, as do CC 3 and CC 4, so that only CC 1
// carries pulses until the user maps another line. The line can take any entry of kCcSignalTable,
// including the one that CC 1 already uses, as each row checks only its own value.
inline constexpr auto kCcSel1 = record({
        QORO_PARAMETER(FG_CCSEL1),
        .description = "CC 2 signal mapping",
        .node = {.parent = "CC Signal Mapping", .text = "CC 2", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kCcSignalTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kCcSignalTable, "CC_VCC"), .written = true},
    },
    area::writesCodes<N::Cc2Output, kCcSignalCodes, LineScan>,
    keeps<&OutputShadows::ccSel1>);

// The four CC records share their entry table and code table and differ only in name, native,
// shadow and start value. A signal added to kCcSignalTable needs its code in kCcSignalCodes too,
// and then becomes available on all four lines at once. Here the pair to keep matched is Cc3Output
// with ccSel2.
inline constexpr auto kCcSel2 = record({
        QORO_PARAMETER(FG_CCSEL2),
        .description = "CC 3 signal mapping",
        .node = {.parent = "CC Signal Mapping", .text = "CC 3", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kCcSignalTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kCcSignalTable, "CC_VCC"), .written = true},
    },
    area::writesCodes<N::Cc3Output, kCcSignalCodes, LineScan>,
    keeps<&OutputShadows::ccSel2>);

// The last of the four mappings, where index 3 belongs to CC 4. Native, shadow and displayed text
// must name the same line: a mismatch would still compile, since the roles and the shadow members
// have the same types across the four records, and would then drive or remember the wrong line.
inline constexpr auto kCcSel3 = record({
        QORO_PARAMETER(FG_CCSEL3),
        .description = "CC 4 signal mapping",
        .node = {.parent = "CC Signal Mapping", .text = "CC 4", .type = NodeType::Enumeration,
                 .access = kAccessReadWriteFlag2, .attribute = kAttribute1, .entries = kCcSignalTable},
        .key = KeyLoad::StoredThenSet,
        .start = {.value = enumValue(kCcSignalTable, "CC_VCC"), .written = true},
    },
    area::writesCodes<N::Cc4Output, kCcSignalCodes, LineScan>,
    keeps<&OutputShadows::ccSel3>);

// clang-format on

} // namespace records

using namespace records;

// The line-scan layer's records, in any order.
inline constexpr auto kRecords = recordSet(
    kReverseX, kLineTriggerMode, kExSyncOn, kLineTriggerInSrc, kLineTriggerInPolarity, kLineTriggerDebouncing, kLineDownscale, kLineDownscaleInit, kShaftEncoderOn, kShaftEncoderMode, kShaftEncoderInSrc, kShaftEncoderLeading, kShaftEncoderCompensationEnable, kShaftEncoderCompensationCount, kLinePeriode, kLineExposure, kExSyncPolarity, kLineTriggerDelay, kImgTriggerMode, kImgTriggerOn, kFlashOn, kImgTriggerAsyncHeight, kImgTriggerIsBusy, kImgTriggerInSrc, kImgTriggerInPolarity, kImgTriggerGateDelay, kImgTriggerDebouncing, kFlashPolarity, kStrobePulseDelay, kSendSoftwareTrigger, kSetSoftwareTrigger, kDigIoOutput, kDigIoInput, kCameraSimulatorSelectMode, kCcSel0, kCcSel1, kCcSel2, kCcSel3);

} // namespace qoro::line_scan
