// The registry rows the line-scan applets share, each defined once: a
// standard parameter's name, its id and the description the description
// query hands out. An applet's registry table lists the shared rows it
// has, in its index order, next to the area layer's rows and its own:
//
//   /*  70 */ line_scan::registryRow(FG_LINETRIGGERMODE),
//
// The rows of the area layer that the line-scan applets take as they are
// stand there; these are the line-scan parameters, and the two whose
// line-scan row differs from the area layer's (FG_SENDSOFTWARETRIGGER and
// FG_DIGIO_INPUT carry other texts here). The name and the id come from
// one standard id, so they cannot part: FG_IMGTRIGGERINPOLARITY shares its
// id with the area layer's FG_TRIGGERIN_POLARITY, and each layer's row
// names its own parameter. The texts stand exactly as published, spelling
// slips included ("shadt", "foreward", "genarator", "externaly", "the
// the"). An id without a shared row stops the compilation.
#pragma once

#include "qoro/area/registry_rows.h"
#include "qoro/framework/applet_tables.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::line_scan {

namespace registry_rows {

// clang-format off
inline constexpr StandardParameter kShared[] = {
    QORO_REGISTRY_ROW(FG_REVERSE_X,
        "Set mirroring for ROI in x-direction."),
    QORO_REGISTRY_ROW(FG_LINETRIGGERMODE,
        "This parameter selects the operation mode for the ExSync signal generation. The source for the external trigger input can be selected via the parameters SourceA and SourceB. Grabber_Controlled: ExSync is generated periodically by the internal signal generator. ASync_Trigger: Each external trigger signal from a peripheral device is used to generate an ExSync based on the defined exposure time. Grabber_Controlled_Gated: ExSync is generated periodically by the internal signal generator during the acquisition of a frame. Extern_Trigger_Gated: An external trigger signal from a peripheral device is used to generate the ExSync during the acquisition of a frame only."),
    QORO_REGISTRY_ROW(FG_EXSYNCON,
        "Enables or disables the ExSync output to the camera."),
    QORO_REGISTRY_ROW(FG_LINETRIGGERINSRC,
        "Trigger input signal source for the ExSync generation. This signal is also interpreted as source A when using a shaft encoder. This is only relevant if the TriggerMode is set to ASync_Trigger."),
    QORO_REGISTRY_ROW(FG_LINETRIGGERINPOLARITY,
        "Defines the polarity of the external input trigger signal SourceA and SourceB. It defines if the the ExSync pulse generation starts on a falling edge or on a rising edge. This is only relevant if the TriggerMode is set to ASync_Trigger."),
    QORO_REGISTRY_ROW(FG_LINETRIGGERDEBOUNCING,
        "This parameter specifies the debouncing time of the input line trigger. Signals must keep the same state during the debounce time to be detected as such. Fast signal changes within the debounce time will be filtered out."),
    QORO_REGISTRY_ROW(FG_LINE_DOWNSCALE,
        "Downscale factor of the trigger input signal. Specifies the number of external input trigger signals, which are needed to generate a single ExSync. This is only relevant if the TriggerMode is set to an external ASync_trigger mode."),
    QORO_REGISTRY_ROW(FG_LINE_DOWNSCALEINIT,
        "Phase of the downscaling with respect to the image gate. Specifies the number of external input trigger signals, which are needed to generate the first ExSync of a frame. This is only relevant if the TriggerMode is set to ASync_Trigger_Gated."),
    QORO_REGISTRY_ROW(FG_SHAFTENCODERON,
        "Switch shaft encoder filter enable switch. Specifies whether a single trigger input (off = A only) is used for the ExSync generation, or the signals A and B (on)."),
    QORO_REGISTRY_ROW(FG_SHAFTENCODERMODE,
        "Select the shaft encoder mode. Filter_x1: ExSync is generated for a forward rotation of the shaft encoder in single resolution, i.e., a trigger pulse for a rising edge of LineTrgInSourceA. Filter_x2: ExSync is generated for a forward rotation of the shaft encoder in double resolution, i.e., a trigger pulse for a rising edge of LineTrgInSourceA and a rising edge of LineTrgInSourceB. Filter_x4: ExSync is generated for a forward rotation of the shaft encoder in quad resolution, i.e., a trigger pulse for a rising and a falling edge of LineTrgInSourceA and a rising and a falling edge of LineTrgInSourceB."),
    QORO_REGISTRY_ROW(FG_SHAFTENCODERINSRC,
        "Trigger input signal source for the ExSync generation. This signal is also interpreted as source B when using a shaft encoder. This is only relevant if the TriggerMode is set to ASync_Trigger."),
    QORO_REGISTRY_ROW(FG_SHAFTENCODERLEADING,
        "Defines the leading signal / direction for the shadt encoder. A foreward movement is defined by a rising edge of signal A before signal B if the parameter is set to Signal_AB. Source_A: Forward is defined by A before B. Source_B: Forward is defined by B before A."),
    QORO_REGISTRY_ROW(FG_SHAFTENCODER_COMPENSATION_ENABLE,
        "Enables or disables the shaft encoder rollback compensation. Is relevant in case of a shaft encoder AB configuration. If switched to ON, in case of shaft encoder backward movement the operator counts how many shaft encoder steps the shaft encoder moves backwards. When the shaft encoder moves forwards again, this number of shaft encoder steps (now forward direction) is not transmitted as external trigger signals. Only after the transportation belt is back to the place where the backward movement started, the shaft encoder steps (forward direction) are transmitted as external trigger signals again. If switched to OFF, the operator simply doesn't transmit any trigger signals as long as the transportation belt moves backwards. As soon as the transport belt starts to move forwards again, the operator transmits the shaft encoder steps (forward direction) as trigger signals."),
    QORO_REGISTRY_ROW(FG_SHAFTENCODER_COMPENSATION_COUNT,
        "Read or write the current compensation count. Value 0 refers to no compensation. You can reset the compensator by writing 0 to the parameter. Is based on a 20bit counter enabling a backward movement of up to 1048576 steps."),
    QORO_REGISTRY_ROW(FG_LINEPERIODE,
        "Length of the ExSync period. It defines the line frequency when using the grabber controlled mode to send a trigger signal to the connected camera. Note that the value of the line period needs to be greater than the line delay."),
    QORO_REGISTRY_ROW(FG_LINEEXPOSURE,
        "Length of the ExSync signal pulse. This parameter specifies the pulse width of the ExSync signal, which can be used by many cameras as externaly defined exposure time. By this it is possible to adjust the exposure time during runtime via software, even while grabbing."),
    QORO_REGISTRY_ROW(FG_EXSYNCPOLARITY,
        "Polarity of the ExSync output signal. Adjusts the polarity of the ExSync signal genarator to the polarity accepted by the connected camera. Use LowActive, if the camera starts exposure on a falling edge, otherwise use HighActive."),
    QORO_REGISTRY_ROW(FG_LINETRIGGERDELAY,
        "Delay of the ExSync signal with respect to the trigger input signal. Specifies the delay of the generated ExSync signal, with respect to an external trigger input. The resulting ExSync2 signal is a delayed clone of the ExSync. Polarity, period, etc. are the same as for ExSync. Note that the line delay needs to be less than the line period even for external trigger modes where the internal line period is not used."),
    QORO_REGISTRY_ROW(FG_IMGTRIGGERMODE,
        "Trigger mode to the image generation. An image trigger can define the start and length of an image. FreeRun: All incoming lines received from camera are accepted. Image size is defined by ROI. ASync_External_Trigger: At the rising edge of an accepted image trigger input signal, a new frame is started and incoming lines are appended to an image up to ROI-Height. A new rising edge of the image trigger is only accepted after the current frame is finished. Gated_External_Trigger: In gated mode, the input signal active state defines the height of the resulting frame. ROI-Height is the maximum height. _Multibuffer modes can handle a certain number of lines for multiple frames of ROI size."),
    QORO_REGISTRY_ROW(FG_IMGTRIGGERON,
        "Enable or disable the image trigger module. The off state corresponds to FreeRun."),
    QORO_REGISTRY_ROW(FG_FLASHON,
        "Switch the flash signal on or off. The pulse width of the flash signal is equal to one line period. This will give a signal between the first ExSync rising edge and the following. A single Trigger is fired for a full frame. Flash Delay->Image Trigger will delay this by a given number of ExSync's."),
    QORO_REGISTRY_ROW(FG_IMGTRIGGER_ASYNC_HEIGHT,
        "Total image height in lines in case of multi buffer mode. Only relevant if a Multibuffer image trigger mode is used."),
    QORO_REGISTRY_ROW(FG_IMGTRIGGER_IS_BUSY,
        "Using this readonly value it is possible to check if the image trigger is busy. This means that a image is currently acquired. During this time an additional image trigger will be ignored."),
    QORO_REGISTRY_ROW(FG_IMGTRIGGERINSRC,
        "Image trigger input signal source. Specifies the signal source which is used to trigger the image acquisition. This is only relevant if the Image Trigger Mode is set to Extern/Gate."),
    QORO_REGISTRY_ROW(FG_IMGTRIGGERINPOLARITY,
        "Polarity of the image trigger input."),
    QORO_REGISTRY_ROW(FG_IMGTRIGGERGATEDELAY,
        "Delay of the image gate in lines with respect to ExSync. The image trigger will be delayed by a defined number of lines."),
    QORO_REGISTRY_ROW(FG_IMGTRIGGERDEBOUNCING,
        "This parameter specifies the debouncing time of the input image trigger. Signals must keep the same state during the debounce time to be detected as such. Fast signal changes within the debounce time will be filtered out."),
    QORO_REGISTRY_ROW(FG_FLASH_POLARITY,
        "Defines the generated Flash signal polarity."),
    QORO_REGISTRY_ROW(FG_STROBEPULSEDELAY,
        "Delay of the flash signal in lines with respect to the image trigger input signal with respect to ExSync."),
    QORO_REGISTRY_ROW(FG_SENDSOFTWARETRIGGER,
        "Generates a software trigger pulse when applied (=1). Setting this parameter to 1 will generate a software trigger. This is only relevant if the TriggerMode is set to an external trigger mode and Image Trigger Source is set to SoftwareTrigger."),
    QORO_REGISTRY_ROW(FG_SETSOFTWARETRIGGER,
        "Turn software trigger signal on or off. With this parameter a software gate can be produced in case of an extern gated image trigger mode."),
    QORO_REGISTRY_ROW(FG_DIGIO_OUTPUT,
        "Set the output values on output number 3 and 7. This is a 2 bit value. One bit for each output. Bit 0 of the parameter refers to the value at output 3, while bit 1 refers to output 7."),
    QORO_REGISTRY_ROW(FG_DIGIO_INPUT,
        "Read the current state of all digital inputs. You can read the current state of these inputs using this parameter. LSB Bit 0 of the read value represents input 0, bit 1 represents input 1 and so on."),
    QORO_REGISTRY_ROW(FG_CCSEL0,
        "CC 1 signal mapping"),
    QORO_REGISTRY_ROW(FG_CCSEL1,
        "CC 2 signal mapping"),
    QORO_REGISTRY_ROW(FG_CCSEL2,
        "CC 3 signal mapping"),
    QORO_REGISTRY_ROW(FG_CCSEL3,
        "CC 4 signal mapping"),
};
// clang-format on

} // namespace registry_rows

// The shared row of an id, found at compile time.
constexpr StandardParameter registryRow(int32_t id) { return rowWithId(registry_rows::kShared, id); }

} // namespace qoro::line_scan
