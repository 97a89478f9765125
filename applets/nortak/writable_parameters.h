// How Nortak's writable parameters are set: each is a simple setter of the
// area layer (setter_rows.h), run through the one setter contract. A
// record names the setter's handler form, what reaches the design (the
// natives written and how), and the member it keeps; what the setter
// accepts is the record's node: the entries of an enumeration node, the
// range of a number node and, for an integer node, its increment as the
// grid when it is above 1. So the limits the tree shows are the limits the
// setter enforces.
//
//   writes<Native::Gpo>                       the value to one native
//   writesEach<Native::Led0Source, 4>         the value to four natives
//   writesRowIndex<Native::PixelFormat>       the member's row index
//   writesCodes<Native::X, kCodes>            each member's code
//   writesAndReadsBack<Native::X>             a double to one native; its get reads the native
//   kKeptOnly, kToRuntime                     kept only; to the runtime's parameter of its id
#pragma once

#include <cstdint>

#include "nortak/native_parameters.h"
#include "qoro/area/setter_rows.h"
#include "qoro/framework/parameter_record.h"

namespace qoro::nortak {

// The values the setters keep. The framework's start values of the
// records fill them when the object is made.
struct NortakShadows {
    int32_t outputSelect;
    int32_t width;
    int32_t height;
    int32_t dmaPerformanceOutputMode;
    double dmaPerformanceFramerate;
    int32_t cameraLinkCamType;
    int32_t cameraPort;
    int32_t ccSel0;
    int32_t ccSel1;
    int32_t ccSel2;
    int32_t ccSel3;
    int32_t format;
    int32_t enableRam0;
    int32_t enableRam1;
    int32_t enableRam2;
    int32_t enableRam3;
    int32_t injectErrorsRam0;
    int32_t injectErrorsRam1;
    int32_t injectErrorsRam2;
    int32_t injectErrorsRam3;
    int32_t gpo;
    int32_t frontGpo;
    int32_t ledMode;
    int32_t ledPattern;
    int32_t generateTestEvent;
    int32_t timeout;
};

inline constexpr Table<area::NativeCode> kNoCodes{};

// The handler form of a writable parameter: the setter row's design write,
// without what it accepts.
template <area::DesignWrite Write, Native First = Native{}, uint8_t Count = 0, const auto& Codes = kNoCodes,
          bool ReadsBack = false>
struct SetterRowHandler {
    static constexpr Native kFirstNative = First;
    static constexpr bool kReadsBack = ReadsBack;

    // The setter row of a record: what it accepts from the record's node,
    // what reaches the design from this form.
    static constexpr area::SetterRow<Native> rowOf(const ParameterFacts& f) {
        const NodeFacts& n = f.node;
        area::SetterRow<Native> row{
            .id = f.id,
            .members = {},
            .minimum = 0.0,
            .maximum = 0.0,
            .step = 0,
            .write = Write,
            .codes = Table<area::NativeCode>(Codes),
            .native = First,
            .nativeCount = Count,
        };
        if (n.type == NodeType::Enumeration) {
            row.members = n.entries;
        } else if (n.type == NodeType::Double) {
            row.minimum = n.minimum.real;
            row.maximum = n.maximum.real;
        } else if (n.type == NodeType::Uint32) {
            row.minimum = static_cast<double>(n.minimum.integer);
            row.maximum = static_cast<double>(n.maximum.integer);
            if (n.increment.integer > 1) row.step = static_cast<int32_t>(n.increment.integer);
        } else {
            throw "a setter row takes an enumeration, a uint32 or a double node";
        }
        if (!area::setterRowWellFormed(row)) throw "the record's setter row is not in its form";
        if (n.type == NodeType::Double && !area::setterRowTakesDouble(row))
            throw "a double is set through a range written as it is";
        if (ReadsBack && (n.type != NodeType::Double || Count != 1))
            throw "a get that reads back reads the one native of a double";
        return row;
    }
};

template <class Handler>
inline constexpr bool kIsSetterRowHandler = false;
template <area::DesignWrite Write, Native First, uint8_t Count, const auto& Codes, bool ReadsBack>
inline constexpr bool kIsSetterRowHandler<SetterRowHandler<Write, First, Count, Codes, ReadsBack>> = true;

template <Native N>
inline constexpr SetterRowHandler<area::DesignWrite::Value, N, 1> writes{};
template <Native N, uint8_t Count>
inline constexpr SetterRowHandler<area::DesignWrite::Value, N, Count> writesEach{};
template <Native N>
inline constexpr SetterRowHandler<area::DesignWrite::RowIndex, N, 1> writesRowIndex{};
template <Native N, const auto& Codes>
inline constexpr SetterRowHandler<area::DesignWrite::Value, N, 1, Codes> writesCodes{};
template <Native N>
inline constexpr SetterRowHandler<area::DesignWrite::Value, N, 1, kNoCodes, true> writesAndReadsBack{};
inline constexpr SetterRowHandler<area::DesignWrite::Nothing> kKeptOnly{};
inline constexpr SetterRowHandler<area::DesignWrite::RuntimeValue> kToRuntime{};

// What the design's event generator takes as a request for one test event
// (the one value the parameter accepts, FG_APPLY).
inline constexpr int32_t kEventRequest = 2;
inline constexpr area::NativeCode kEventRequestCodes[] = {{1, kEventRequest}};

} // namespace qoro::nortak
