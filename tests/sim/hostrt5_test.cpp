// The simulated host runtime, reached as the applets reach it: loaded by
// name and bound by name. Covers initialisation and its failures, native
// ids, typed values and their refusals, the design's limits on writes,
// arrays, standard ids, the design's description tree, the journal, failure
// injection (a write fault n writes ahead among them), the pass-through
// functions, the controls that list the natives and answer the standard
// values to a test, and which functions each variant library lacks.
#include <dlfcn.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "designrt.h"
#include "qoro/hostrt5_types.h"
#include "qoro/value_records.h"
#include "sim/hostrt5_control.h"

namespace {

// Tests the simulated host runtime through function pointers looked up by name, the way a client
// library would bind it. The fixture opens the test design and a host handle for it, and the tests
// then write and read natives through set and get with a type code. RuntimeControl works beside
// that interface: it injects failures, sets results, reads values and exposes the journal of
// calls. Its state outlives a single handle, so the fixture resets it before and after each test.
// The last test needs no handle and checks which symbols the library variants export.
const std::string kDesignFile = SIM_TEST_DATA "/test_design.txt";

// The design's parameters in file order: native ids follow this order.
enum Native {
    // A value serves both as index into kNames and as offset from SIMRT_FIRST_NATIVE_ID.
    // kNativeCount comes last and is therefore 11, so SIMRT_FIRST_NATIVE_ID + kNativeCount is the
    // first id past the natives.
    kWidth, kOffset, kCounter, kDelta, kGain, kFile, kMode, kLut, kWide, kWeights, kStatus, kNativeCount
};
// Must stay in the order of the enum and of the design file. The blank in the name of kFile is
// part of the name.
const char* const kNames[kNativeCount] = {
    "Device1_Process0_Camera_Width",  "Device1_Process0_Camera_Offset",
    "Device1_Process0_Counter",       "Device1_Process0_Delta",
    "Device1_Process0_Camera_Gain",   "Device1_Process0_Shading_CoefficientFile 0",
    "Device1_Process0_Camera_Mode",   "Device1_Process0_Lut_Values",
    "Device1_Process0_Lut_Wide",      "Device1_Process0_Lut_Weights",
    "Device2_Status"};

// The type codes given to set and get are 1 and 2 for signed and unsigned 32-bit values, 3 and 4
// for 64-bit ones, 5 for double and 6 for text. 4096 passes an ArrayBlock and 4098 an
// ArrayElement32. The fourth argument, mostly 0 here, appears in the journal as the DMA port.
class HostRt : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first so that a failure or result configured by an earlier test cannot affect the
        // handle opened below.
        rt.reset();
        bind(initSlaveAware, "Fg_InitHandleSlaveAware");
        bind(init, "Fg_InitHandle");
        bind(lastError, "Fg_getLastErrorNumber");
        bind(idByName, "Fg_getParameterIdByName");
        bind(set, "Fg_setParameterWithType");
        bind(get, "Fg_getParameterWithType");
        bind(info, "Fg_getParameterInfo");
        bind(appletId, "Fg_getAppletId");
        bind(acquire, "Fg_AcquireEx");
        bind(stopAcquire, "Fg_stopAcquireEx");
        bind(lastPic, "Fg_getLastPicNumberEx");
        bind(lastPicBlocking, "Fg_getLastPicNumberBlockingEx");
        bind(status, "Fg_getStatusEx");
        bind(freeGrabber, "Fg_FreeGrabber");
        hap = hapLoadFile(kDesignFile.c_str(), 2648, 1);
        ASSERT_NE(hap, nullptr);
        fg = initSlaveAware("SimTest.hap", &board, hap, 1);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use fg
        // without checking it.
        ASSERT_NE(fg, nullptr);
    }
    void TearDown() override {
        // The host handles were opened on hap, so the runtime is reset before hap is released.
        rt.reset();
        hapRelease(hap);
    }
    // F is deduced from the member passed in, so the cast takes the signature declared there. The
    // member's type and the name must therefore belong together, as the compiler cannot check
    // that.
    template <class F>
    void bind(F& f, const char* name) {
        f = reinterpret_cast<F>(rt.symbol(name));
        ASSERT_NE(f, nullptr) << name;
    }
    int32_t id(Native n) const { return SIMRT_FIRST_NATIVE_ID + n; }

    // Reads by code 2, which also serves int32 and enum natives: the caller gets the raw bits, and
    // -5 arrives as 0xFFFFFFFB. If the read fails, the expectation reports it and v stays 0.
    uint32_t get32(Native n) {
        uint32_t v = 0;
        EXPECT_EQ(get(fg, id(n), &v, 0, 2), 0);
        return v;
    }

    // What a native holds, as 64-bit cells: a scalar by its own type code,
    // an array by a block of 64-bit elements.
    std::vector<uint64_t> held(Native n) {
        int32_t type = 0;
        uint32_t count = 0;
        // nativeAt looks at the newest live handle while get below reads fg, so type and count fit
        // as long as both are of the same design. The null argument shows that the name may be
        // left out.
        EXPECT_EQ(rt.nativeAt(n, nullptr, &type, &count), 0);
        // The cells start as zero, so a 32-bit read leaves the rest of its cell at zero and two
        // snapshots can be compared whole. A scalar has a single cell of 8 bytes, so this helper
        // is not for kFile, whose text needs more room.
        std::vector<uint64_t> cells(count);
        if (count == 1) {
            EXPECT_EQ(get(fg, id(n), cells.data(), 0, type), 0) << kNames[n];
            return cells;
        }
        // Doubles have to be read as code 5, since integers and doubles do not convert into each
        // other. Other arrays are read as 64-bit unsigned elements.
        ArrayBlock block{type == 5 ? 5 : 4, 0, count, 0, cells.data()};
        EXPECT_EQ(get(fg, id(n), &block, 0, 4096), 0) << kNames[n];
        return cells;
    }

    // Whether a get by the same type code gives back what a set handed over.
    bool readsBack(Native n, int32_t type, const void* value) {
        if (type == 4098) {
            ArrayElement32 written;
            std::memcpy(&written, value, sizeof written);
            // Starts from the inverted value, so a get that reports success without writing cannot
            // pass as a match.
            ArrayElement32 read{~written.value, written.index};
            return get(fg, id(n), &read, 0, type) == 0 && read.value == written.value;
        }
        if (type == 4096) {
            ArrayBlock written;
            std::memcpy(&written, value, sizeof written);
            std::vector<uint64_t> buffer(written.count);
            // Asks for the same range and element type as the written block, but into its own
            // buffer, so the comparison is not made with the source itself.
            ArrayBlock read{written.valueType, written.firstIndex, written.count, 0, buffer.data()};
            // Codes 1 and 2 have elements of 4 bytes, and codes 3, 4 and 5 have 8. Comparing 8
            // bytes for a 32-bit element would read past the caller's value.
            const std::size_t width = written.valueType <= 2 ? 4 : 8;
            return get(fg, id(n), &read, 0, type) == 0 &&
                   std::memcmp(buffer.data(), written.values, written.count * width) == 0;
        }
        uint64_t read = 0;
        // The same split for a scalar. A text by code 6 would be compared as 8 bytes, so this
        // helper is for numbers.
        const std::size_t width = type <= 2 ? 4 : 8;
        return get(fg, id(n), &read, 0, type) == 0 && std::memcmp(&read, value, width) == 0;
    }

    qoro::sim::RuntimeControl rt;
    // These stay null until SetUp has bound them by name.
    Fg_InitHandleSlaveAware_t initSlaveAware = nullptr;
    Fg_InitHandle_t init = nullptr;
    Fg_getLastErrorNumber_t lastError = nullptr;
    Fg_getParameterIdByName_t idByName = nullptr;
    Fg_setParameterWithType_t set = nullptr;
    Fg_getParameterWithType_t get = nullptr;
    Fg_getParameterInfo_t info = nullptr;
    Fg_getAppletId_t appletId = nullptr;
    Fg_AcquireEx_t acquire = nullptr;
    Fg_stopAcquireEx_t stopAcquire = nullptr;
    Fg_getLastPicNumberEx_t lastPic = nullptr;
    Fg_getLastPicNumberBlockingEx_t lastPicBlocking = nullptr;
    Fg_getStatusEx_t status = nullptr;
    Fg_FreeGrabber_t freeGrabber = nullptr;

    // The tests pass the address of this variable as the board handle; its value plays no part.
    int board = 0;
    HapImage* hap = nullptr;
    // A test that frees or resets this handle and goes on has to open a new one or work without
    // it.
    FgHostHandle* fg = nullptr;
};

TEST_F(HostRt, AssignsNativeIdsInDesignOrder) {
    for (int n = 0; n < kNativeCount; ++n) {
        EXPECT_EQ(idByName(fg, kNames[n]), SIMRT_FIRST_NATIVE_ID + n) << kNames[n];
        EXPECT_EQ(rt.nativeId(kNames[n]), SIMRT_FIRST_NATIVE_ID + n) << kNames[n];
    }
    // The answer 0 means not found, and a null name or a null handle gets the same answer instead
    // of a failure.
    EXPECT_EQ(idByName(fg, "Device1_Process0_Nothing"), 0);
    EXPECT_EQ(idByName(fg, nullptr), 0);
    EXPECT_EQ(idByName(nullptr, kNames[0]), 0);
    EXPECT_EQ(rt.nativeId("Device1_Process0_Nothing"), 0);
}

TEST_F(HostRt, HoldsTheDesignsInitialValues) {
    EXPECT_EQ(get32(kWidth), 1024u);
    // get32 delivers the bits as unsigned, so the cast restores the sign.
    EXPECT_EQ(static_cast<int32_t>(get32(kOffset)), -5);
    EXPECT_EQ(get32(kMode), 2u);

    uint64_t u64 = 0;
    EXPECT_EQ(get(fg, id(kCounter), &u64, 0, 4), 0);
    EXPECT_EQ(u64, 12345678901u);
    int64_t i64 = 0;
    EXPECT_EQ(get(fg, id(kDelta), &i64, 0, 3), 0);
    EXPECT_EQ(i64, -9000000000);
    double d = 0;
    EXPECT_EQ(get(fg, id(kGain), &d, 0, 5), 0);
    EXPECT_EQ(d, 1.5);
    // The extra byte leaves room for the terminator of a text of the greatest length.
    char text[SIMRT_MAX_STRING_LENGTH + 1];
    EXPECT_EQ(get(fg, id(kFile), text, 0, 6), 0);
    EXPECT_STREQ(text, "coef.tif");
}

// The cases run in order on one handle, and some build on earlier ones. kOffset is set to -2 and
// then refuses a value below -2^31, so the following read still gives 0xFFFFFFFFFFFFFFFE. In the
// same way kStatus keeps 0x80000000. The value 77 for kWidth is taken although its increment is
// 16: a write is not held to the increment.
TEST_F(HostRt, ConvertsIntegersBetweenCodeAndParameterWidths) {
    struct Case {
        const char* what;
        Native parameter;
        int32_t setType;
        uint64_t setBits;
        int32_t setResult;
        int32_t getType;
        uint64_t expected; // what a get delivers (32-bit codes: the low 32 bits)
    } cases[] = {
        {"uint32 via 32-bit", kWidth, 2, 4096, 0, 2, 4096},
        {"int32 takes the bits of a uint32 code", kOffset, 2, 0xFFFFFFFFu, 0, 1, 0xFFFFFFFFu},
        {"int32 read as 64 bits is sign-extended", kOffset, 1, 0xFFFFFFFEu, 0, 3, 0xFFFFFFFFFFFFFFFEull},
        {"uint32 read as 64 bits is zero-extended", kStatus, 2, 0x80000000u, 0, 4, 0x0000000080000000ull},
        {"uint32 refuses a 64-bit value above 32 bits (keeps the last)", kStatus, 4, 0x100000000ull,
         SIMRT_ERR_OUT_OF_RANGE, 4, 0x80000000u},
        {"int32 refuses a 64-bit value below -2^31 (keeps the last)", kOffset, 3, 0xFFFFFFFF7FFFFFFFull,
         SIMRT_ERR_OUT_OF_RANGE, 3, 0xFFFFFFFFFFFFFFFEull},
        {"uint32 takes a small 64-bit value", kWidth, 4, 77, 0, 2, 77},
        {"uint64 from a signed 32-bit code", kCounter, 1, 0xFFFFFFFFu, 0, 4, 0xFFFFFFFFFFFFFFFFull},
        {"uint64 from an unsigned 32-bit code", kCounter, 2, 0xFFFFFFFFu, 0, 4, 0x00000000FFFFFFFFull},
        {"int64 keeps 64 bits", kDelta, 3, 0x8000000000000001ull, 0, 3, 0x8000000000000001ull},
        {"enum reads as 32 bits", kMode, 2, 7, 0, 2, 7},
    };
    for (const Case& c : cases) {
        // A 32-bit code gets the address of this 64-bit variable, which leads to the low half on a
        // little-endian machine.
        uint64_t in = c.setBits;
        EXPECT_EQ(set(fg, id(c.parameter), &in, 0, c.setType), c.setResult) << c.what;
        // All bits are set beforehand, so a read by a 32-bit code must leave the upper half at
        // 0xFFFFFFFF, while a 64-bit read must replace it.
        uint64_t out = ~0ull;
        EXPECT_EQ(get(fg, id(c.parameter), &out, 0, c.getType), 0) << c.what;
        if (c.getType <= 2) {
            EXPECT_EQ(out >> 32, 0xFFFFFFFFu) << c.what; // only 32 bits written
            EXPECT_EQ(out & 0xFFFFFFFFu, c.expected) << c.what;
        } else {
            EXPECT_EQ(out, c.expected) << c.what;
        }
    }
    // A 64-bit value that does not fit 32 bits is not truncated on a 32-bit read.
    uint32_t narrow = 99;
    // kDelta holds 0x8000000000000001 from the cases above. Truncated it would read as 1, so the
    // refusal and the untouched 99 show that no part of it was delivered.
    EXPECT_EQ(get(fg, id(kDelta), &narrow, 0, 2), SIMRT_ERR_OUT_OF_RANGE);
    EXPECT_EQ(narrow, 99u);
}

// The pairs cover both directions: scalars refuse the array codes, arrays refuse the scalar codes,
// and integers, doubles and text refuse each other. kWeights also refuses 4098, whose element
// carries a 32-bit integer.
TEST_F(HostRt, RefusesTypeCodesThatDoNotFit) {
    struct Case {
        Native parameter;
        int32_t type;
    } cases[] = {
        {kWidth, 0},    {kWidth, 5},    {kWidth, 6},   {kWidth, 7},       {kWidth, 4096},  {kWidth, 4098},
        {kGain, 2},     {kGain, 4},     {kGain, 6},    {kFile, 2},        {kFile, 5},      {kMode, 5},
        {kLut, 2},      {kLut, 5},      {kWeights, 4098}, {kWeights, 5},  {kWide, 6},
    };
    // Large enough for the structures of the array codes, and zero, so a wrongly accepted write
    // would change kWidth from 1024.
    uint64_t buffer[4] = {};
    for (const Case& c : cases) {
        EXPECT_EQ(set(fg, id(c.parameter), buffer, 0, c.type), SIMRT_ERR_INVALID_TYPE)
            << kNames[c.parameter] << " type " << c.type;
        EXPECT_EQ(get(fg, id(c.parameter), buffer, 0, c.type), SIMRT_ERR_INVALID_TYPE)
            << kNames[c.parameter] << " type " << c.type;
    }
    // One read stands for the six refused writes to kWidth. Being successful, it also shows that a
    // good call does not clear the last error, which the next line still finds.
    EXPECT_EQ(get32(kWidth), 1024u); // nothing changed
    EXPECT_EQ(lastError(fg), SIMRT_ERR_INVALID_TYPE);
}

TEST_F(HostRt, RefusesBadHandlesIdsAndValuePointers) {
    uint32_t v = 1;
    // Its address is neither null nor a handle, so a runtime that tests only for null would fail
    // here.
    int unknown = 0;
    auto* stranger = reinterpret_cast<FgHostHandle*>(&unknown);
    EXPECT_EQ(set(nullptr, id(kWidth), &v, 0, 2), SIMRT_ERR_NO_HANDLE);
    EXPECT_EQ(get(stranger, id(kWidth), &v, 0, 2), SIMRT_ERR_NO_HANDLE);
    EXPECT_EQ(set(fg, id(kWidth), nullptr, 0, 2), SIMRT_ERR_INVALID_PARAMETER);
    EXPECT_EQ(get(fg, id(kWidth), nullptr, 0, 2), SIMRT_ERR_INVALID_PARAMETER);
    // The ids just after the last native and just before the first one are refused, which pins
    // both ends of the range.
    EXPECT_EQ(set(fg, SIMRT_FIRST_NATIVE_ID + kNativeCount, &v, 0, 2), SIMRT_ERR_INVALID_PARAMETER);
    EXPECT_EQ(get(fg, SIMRT_FIRST_NATIVE_ID - 1, &v, 0, 2), SIMRT_ERR_INVALID_PARAMETER);
    EXPECT_EQ(get(fg, -5, &v, 0, 2), SIMRT_ERR_INVALID_PARAMETER);
    EXPECT_EQ(lastError(fg), SIMRT_ERR_INVALID_PARAMETER);
    // For a handle the runtime does not know, the error function answers with its own refusal and
    // not with the error of another handle.
    EXPECT_EQ(lastError(stranger), SIMRT_ERR_NO_HANDLE);
}

TEST_F(HostRt, StoresDoublesAndBoundedStrings) {
    const double gain = 3.75;
    EXPECT_EQ(set(fg, id(kGain), &gain, 0, 5), 0);
    double d = 0;
    EXPECT_EQ(get(fg, id(kGain), &d, 0, 5), 0);
    EXPECT_EQ(d, 3.75);

    EXPECT_EQ(set(fg, id(kFile), "black reference.tif", 0, 6), 0);
    char text[SIMRT_MAX_STRING_LENGTH + 1];
    EXPECT_EQ(get(fg, id(kFile), text, 0, 6), 0);
    EXPECT_STREQ(text, "black reference.tif");

    // The limit counts characters without the terminator: a text of exactly
    // SIMRT_MAX_STRING_LENGTH is kept, and one character more is refused instead of cut. The final
    // read must therefore still give the x text.
    const std::string longest(SIMRT_MAX_STRING_LENGTH, 'x');
    EXPECT_EQ(set(fg, id(kFile), longest.c_str(), 0, 6), 0);
    const std::string tooLong(SIMRT_MAX_STRING_LENGTH + 1, 'y');
    EXPECT_EQ(set(fg, id(kFile), tooLong.c_str(), 0, 6), SIMRT_ERR_OUT_OF_RANGE);
    EXPECT_EQ(get(fg, id(kFile), text, 0, 6), 0);
    EXPECT_EQ(std::string(text), longest);
}

TEST_F(HostRt, AccessesArrayElementsAndBlocks) {
    // One element of a 32-bit array.
    ArrayElement32 element{200, 3};
    EXPECT_EQ(set(fg, id(kLut), &element, 0, 4098), 0);
    ArrayElement32 read{0, 3};
    EXPECT_EQ(get(fg, id(kLut), &read, 0, 4098), 0);
    EXPECT_EQ(read.value, 200u);
    read = {0, 0};
    EXPECT_EQ(get(fg, id(kLut), &read, 0, 4098), 0);
    EXPECT_EQ(read.value, 7u); // initial value of every element
    ArrayElement32 outside{1, 4};
    EXPECT_EQ(set(fg, id(kLut), &outside, 0, 4098), SIMRT_ERR_OUT_OF_RANGE);
    EXPECT_EQ(get(fg, id(kLut), &outside, 0, 4098), SIMRT_ERR_OUT_OF_RANGE);

    // Blocks of 32-bit and 64-bit elements.
    uint32_t values32[3] = {1, 2, 3};
    // The fields are element type, first index, count, a zero, and the pointer to the values. This
    // block covers elements 1 to 3 and replaces the 200 written before, so the array then reads 7,
    // 1, 2, 3.
    ArrayBlock block{2, 1, 3, 0, values32};
    EXPECT_EQ(set(fg, id(kLut), &block, 0, 4096), 0);
    uint64_t values64[4] = {};
    ArrayBlock all{4, 0, 4, 0, values64};
    EXPECT_EQ(get(fg, id(kLut), &all, 0, 4096), 0);
    EXPECT_EQ(values64[0], 7u);
    EXPECT_EQ(values64[1], 1u);
    EXPECT_EQ(values64[3], 3u);

    int64_t wide[3] = {-10, 20, -30};
    ArrayBlock wideBlock{3, 0, 3, 0, wide};
    EXPECT_EQ(set(fg, id(kWide), &wideBlock, 0, 4096), 0);
    int32_t narrow[3] = {};
    // The 64-bit elements can be read into 32-bit ones because these values fit.
    ArrayBlock narrowBlock{1, 0, 3, 0, narrow};
    EXPECT_EQ(get(fg, id(kWide), &narrowBlock, 0, 4096), 0);
    EXPECT_EQ(narrow[2], -30);

    double weights[2] = {0.25, 0.75};
    // Starts at element 1, so element 0 keeps its initial 0.5 and the array reads 0.5, 0.25, 0.75.
    ArrayBlock doubles{5, 1, 2, 0, weights};
    EXPECT_EQ(set(fg, id(kWeights), &doubles, 0, 4096), 0);
    double back[3] = {};
    ArrayBlock doublesBack{5, 0, 3, 0, back};
    EXPECT_EQ(get(fg, id(kWeights), &doublesBack, 0, 4096), 0);
    EXPECT_EQ(back[0], 0.5);
    EXPECT_EQ(back[2], 0.75);

    // Refusals change nothing.
    struct Bad {
        const char* what;
        Native parameter;
        ArrayBlock block;
        int32_t result;
    } bad[] = {
        {"past the end", kLut, {2, 2, 3, 0, values32}, SIMRT_ERR_OUT_OF_RANGE},
        {"first index overflows", kLut, {2, 0xFFFFFFFFu, 2, 0, values32}, SIMRT_ERR_OUT_OF_RANGE},
        {"no values", kLut, {2, 0, 2, 0, nullptr}, SIMRT_ERR_INVALID_PARAMETER},
        {"element type 0", kLut, {0, 0, 1, 0, values32}, SIMRT_ERR_INVALID_TYPE},
        {"element type 4098", kLut, {4098, 0, 1, 0, values32}, SIMRT_ERR_INVALID_TYPE},
        {"doubles into integers", kLut, {5, 0, 1, 0, weights}, SIMRT_ERR_INVALID_TYPE},
        {"integers into doubles", kWeights, {2, 0, 1, 0, values32}, SIMRT_ERR_INVALID_TYPE},
    };
    for (Bad& b : bad) EXPECT_EQ(set(fg, id(b.parameter), &b.block, 0, 4096), b.result) << b.what;
    uint64_t tooBig[2] = {9, 0x100000000ull};
    // The value that fits comes first. A runtime that stored elements while checking them would
    // already have put 9 into element 0 before it met 2^32.
    ArrayBlock partlyBad{4, 0, 2, 0, tooBig};
    EXPECT_EQ(set(fg, id(kLut), &partlyBad, 0, 4096), SIMRT_ERR_OUT_OF_RANGE);
    EXPECT_EQ(get(fg, id(kLut), &all, 0, 4096), 0);
    EXPECT_EQ(values64[0], 7u); // the block was refused as a whole
    // A block of no elements is accepted even with null values and a first index equal to the
    // element count.
    ArrayBlock empty{2, 4, 0, 0, nullptr};
    EXPECT_EQ(set(fg, id(kLut), &empty, 0, 4096), 0);
}

// A host's write is held to the min and max the design declares, on every
// write path: scalars of each kind, an array element, integer and double
// blocks (one element outside refuses the block). A refusal answers
// SIMRT_ERR_OUTSIDE_LIMITS, becomes the last error and leaves the native as
// it was; a value at a limit is taken. The control that sets what the design
// reports is not held to them.
TEST_F(HostRt, RefusesWritesOutsideTheDesignsLimits) {
    const double nan = std::nan("");
    // The limits of kWidth are 16 and 4096, so these are the values at and just outside them,
    // followed by the largest uint32 for kStatus, which declares none.
    const uint32_t u32[] = {4097, 4096, 15, 16, 0xFFFFFFFFu};
    const uint64_t u64 = 5000;
    const int32_t i32[] = {101, -101, -100};
    const int64_t i64 = 100;
    // The limits of kGain are 0 and 8, and the quarters are exact in binary, so no rounding blurs
    // the border. NaN compares false with both limits, so a check for below or above alone would
    // accept it.
    const double dbl[] = {8.0, 8.25, -0.25, nan};
    ArrayElement32 elements[] = {{256, 1}, {255, 2}};
    uint32_t lutValues[2][2] = {{255, 256}, {0, 255}};
    // The first block has a valid element before the bad 256, which shows whether a refused block
    // is partly stored. The second starts at element 2 and holds 0 and 255, both limits at once.
    ArrayBlock lutBlocks[] = {{2, 0, 2, 0, lutValues[0]}, {2, 2, 2, 0, lutValues[1]}};
    double weights[2][2] = {{1.0, 1.5}, {0.0, 1.0}};
    ArrayBlock weightBlocks[] = {{5, 0, 2, 0, weights[0]}, {5, 1, 2, 0, weights[1]}};
    const int32_t refused = SIMRT_ERR_OUTSIDE_LIMITS;
    // value points into the arrays above, so type must agree with the array: 1 or 2 for 32-bit
    // values, 3 or 4 for 64-bit ones, and 4098 or 4096 for the structures.
    const struct Case {
        const char* what;
        Native parameter;
        int32_t type;
        const void* value;
        int32_t result;
    } cases[] = {
        {"uint32 above max", kWidth, 2, &u32[0], refused},
        {"uint32 at max", kWidth, 2, &u32[1], 0},
        {"uint32 below min", kWidth, 2, &u32[2], refused},
        {"uint32 at min", kWidth, 2, &u32[3], 0},
        {"uint32 above max by a 64-bit code", kWidth, 4, &u64, refused},
        {"int32 above max", kOffset, 1, &i32[0], refused},
        {"int32 below min", kOffset, 1, &i32[1], refused},
        {"int32 at min", kOffset, 1, &i32[2], 0},
        {"int32 at max by a 64-bit code", kOffset, 3, &i64, 0},
        {"double at max", kGain, 5, &dbl[0], 0},
        {"double above max", kGain, 5, &dbl[1], refused},
        {"double below min", kGain, 5, &dbl[2], refused},
        {"double NaN", kGain, 5, &dbl[3], refused},
        {"element above max", kLut, 4098, &elements[0], refused},
        {"element at max", kLut, 4098, &elements[1], 0},
        {"block with one element above max", kLut, 4096, &lutBlocks[0], refused},
        {"block at both ends", kLut, 4096, &lutBlocks[1], 0},
        {"double block with one element above max", kWeights, 4096, &weightBlocks[0], refused},
        {"double block at both ends", kWeights, 4096, &weightBlocks[1], 0},
        {"no limits declared", kStatus, 2, &u32[4], 0},
    };
    for (const Case& c : cases) {
        // The state is taken anew for each case because accepted writes change it. For an array
        // the snapshot covers all elements, not just those addressed.
        const std::vector<uint64_t> before = held(c.parameter);
        EXPECT_EQ(set(fg, id(c.parameter), c.value, 0, c.type), c.result) << c.what;
        if (c.result != 0) {
            EXPECT_EQ(held(c.parameter), before) << c.what;
            EXPECT_EQ(lastError(fg), c.result) << c.what;
        } else {
            // Reading back by the same code shows that an accepted value was stored as given and
            // not clamped.
            EXPECT_TRUE(readsBack(c.parameter, c.type, c.value)) << c.what;
        }
    }
    const uint32_t reported = 5000;
    // 5000 is above the maximum of 4096 and was refused above as a host's write; through the
    // control it goes in.
    EXPECT_EQ(rt.setNativeValue(kNames[kWidth], &reported, 2), 0);
    EXPECT_EQ(get32(kWidth), 5000u);
}

TEST_F(HostRt, AnswersStandardIdsForReadingOnly) {
    const struct {
        int32_t id;
        int64_t value;
    } defaults[] = {{24092, 0}, {601, 0}, {3050, 1}, {3060, 1}, {3070, 1},
                    {3080, 0},  {3090, 0}, {5210, 0}, {2050, 0}};
    for (const auto& s : defaults) {
        // Set to all ones first, so that the two reads show how many bytes each code writes.
        uint64_t wide = ~0ull;
        EXPECT_EQ(get(fg, s.id, &wide, 0, 4), 0) << s.id;
        EXPECT_EQ(wide, static_cast<uint64_t>(s.value)) << s.id; // all 64 bits written
        uint64_t narrow = ~0ull;
        EXPECT_EQ(get(fg, s.id, &narrow, 0, 2), 0) << s.id;
        EXPECT_EQ(narrow, 0xFFFFFFFF00000000ull | static_cast<uint64_t>(s.value)) << s.id; // only 32 bits
        EXPECT_EQ(set(fg, s.id, &wide, 0, 2), SIMRT_ERR_INVALID_PARAMETER) << s.id;
    }
    // The value needs 33 bits: a 64-bit code delivers it, while a 32-bit code is refused instead
    // of dropping the top bit.
    rt.setStandardValue(24092, 0x123456789);
    int64_t value = 0;
    EXPECT_EQ(get(fg, 24092, &value, 0, 3), 0);
    EXPECT_EQ(value, 0x123456789);
    uint32_t narrow = 0;
    EXPECT_EQ(get(fg, 24092, &narrow, 0, 2), SIMRT_ERR_OUT_OF_RANGE);
    double d = 0;
    EXPECT_EQ(get(fg, 3050, &d, 0, 5), SIMRT_ERR_INVALID_TYPE);
    rt.reset();
    // A new handle is opened after the reset, and the value set by the control must be gone from
    // it.
    fg = initSlaveAware("SimTest.hap", &board, hap, 1);
    EXPECT_EQ(get(fg, 24092, &value, 0, 3), 0);
    EXPECT_EQ(value, 0); // reset restores the default
}

TEST_F(HostRt, TakesItsOwnTimeoutAndAnswersItAfterwards) {
    int32_t timeout = 2;
    uint64_t back = 0;
    // Unlike the ids in the test above, 600 has no default: it cannot be read until a host has
    // written it.
    EXPECT_EQ(get(fg, 600, &back, 0, 4), SIMRT_ERR_INVALID_PARAMETER) << "no timeout before a set";
    rt.clearJournal();
    EXPECT_EQ(set(fg, 600, &timeout, 0, 2), 0);
    // The write of the runtime's own id is journaled like a write to a native.
    ASSERT_EQ(rt.journalSize(), 1u);
    EXPECT_EQ(rt.journalEntry(0)->id, 600);
    EXPECT_EQ(rt.journalEntry(0)->intValue, 2);
    EXPECT_EQ(get(fg, 600, &back, 0, 4), 0);
    EXPECT_EQ(back, 2u);
    double d = 1.0;
    // A double is refused by its type and a null pointer by its value. Neither is meant to replace
    // the timeout.
    EXPECT_EQ(set(fg, 600, &d, 0, 5), SIMRT_ERR_INVALID_TYPE);
    EXPECT_EQ(set(fg, 600, nullptr, 0, 2), SIMRT_ERR_INVALID_PARAMETER);
    // The fault is set by id, since this value has no native name, and it makes a write that
    // succeeded before fail with the given code.
    rt.failIdWrite(600, -7);
    EXPECT_EQ(set(fg, 600, &timeout, 0, 2), -7);
}

// A test reads what the runtime answers for a standard id without a host
// handle: the defaults, a value a control set, the timeout a host set.
TEST_F(HostRt, AnswersItsStandardValuesToATest) {
    // Starts at -1, which no read here delivers, so the check after the refusal shows that value
    // was left alone.
    int64_t value = -1;
    EXPECT_EQ(rt.standardValue(600, &value), SIMRT_ERR_INVALID_PARAMETER) << "no timeout before a set";
    EXPECT_EQ(value, -1);
    EXPECT_EQ(rt.standardValue(3050, &value), 0);
    EXPECT_EQ(value, 1);
    rt.setStandardValue(24092, 0x123456789);
    EXPECT_EQ(rt.standardValue(24092, &value), 0);
    EXPECT_EQ(value, 0x123456789);
    // Written by the signed code 1, so it must come back as -3 and not as 4294967293.
    const int32_t timeout = -3;
    ASSERT_EQ(set(fg, 600, &timeout, 0, 1), 0);
    EXPECT_EQ(rt.standardValue(600, &value), 0);
    EXPECT_EQ(value, -3);
    EXPECT_EQ(rt.standardValue(600, nullptr), SIMRT_ERR_INVALID_PARAMETER);
    // An id the runtime does not hold is refused in the same way as a missing result pointer.
    EXPECT_EQ(rt.standardValue(4711, &value), SIMRT_ERR_INVALID_PARAMETER);
}

// The natives of the newest handle, listed in the design's order with the
// type code and element count each is read by: every value of the design
// can be read without knowing its names.
TEST_F(HostRt, ListsTheNativesOfTheNewestHandleToReadThem) {
    // In the order of the enum. kMode is an enumeration and is listed with code 1, as a 32-bit
    // integer; an array is listed with the code of its elements and a count above 1.
    const struct {
        int32_t type;
        uint32_t count;
    } expected[kNativeCount] = {{2, 1}, {1, 1}, {4, 1}, {3, 1}, {5, 1}, {6, 1},
                                {1, 1}, {2, 4}, {3, 3}, {5, 3}, {2, 1}};
    ASSERT_EQ(rt.nativeCount(), static_cast<size_t>(kNativeCount));
    for (int n = 0; n < kNativeCount; ++n) {
        const char* name = nullptr;
        int32_t type = 0;
        uint32_t count = 0;
        ASSERT_EQ(rt.nativeAt(n, &name, &type, &count), 0) << n;
        EXPECT_STREQ(name, kNames[n]);
        EXPECT_EQ(type, expected[n].type) << kNames[n];
        EXPECT_EQ(count, expected[n].count) << kNames[n];
        // Turns the listed name back into an id, so list, lookup and design order have to agree.
        EXPECT_EQ(rt.nativeId(name), id(static_cast<Native>(n)));
    }
    // Read by what the list says: a scalar by its type, an array by a block.
    int64_t delta = 0;
    EXPECT_EQ(rt.getNativeValue(kNames[kDelta], &delta, 3), 0);
    EXPECT_EQ(delta, -9000000000);
    int64_t wide[3] = {};
    ArrayBlock block{3, 0, 3, 0, wide};
    EXPECT_EQ(rt.getNativeValue(kNames[kWide], &block, 4096), 0);
    EXPECT_EQ(wide[2], -1);

    const char* name = "untouched";
    int32_t type = 99;
    // Index 11 is one past the last native. The outputs hold marker values that must survive the
    // refusal, and the count pointer may be null.
    EXPECT_EQ(rt.nativeAt(kNativeCount, &name, &type, nullptr), SIMRT_ERR_OUT_OF_RANGE);
    EXPECT_STREQ(name, "untouched");
    EXPECT_EQ(type, 99);

    // The newest live handle's design; none without a handle.
    int otherBoard = 0;
    // Opened on the same hap, so it has the same names and ids but its own values.
    FgHostHandle* second = init("SimTest.hap", &otherBoard, hap);
    ASSERT_NE(second, nullptr);
    const uint32_t width = 77;
    ASSERT_EQ(set(second, id(kWidth), &width, 0, 2), 0);
    ASSERT_EQ(rt.nativeAt(kWidth, &name, nullptr, nullptr), 0);
    uint32_t back = 0;
    // Only the second handle was given 77 while fg still holds 1024, so the answer shows which
    // handle the control reads.
    EXPECT_EQ(rt.getNativeValue(name, &back, 2), 0);
    EXPECT_EQ(back, 77u);
    ASSERT_EQ(freeGrabber(second), 0);
    ASSERT_EQ(freeGrabber(fg), 0);
    // The handle has been freed, so the member is cleared to keep it from being used again.
    fg = nullptr;
    EXPECT_EQ(rt.nativeCount(), 0u);
    EXPECT_EQ(rt.nativeAt(0, &name, &type, nullptr), SIMRT_ERR_NO_HANDLE);
}

// Searches the direct children by name and skips those without one; null means no such child. It
// reads the category part of the union, so the argument must be a category node, not null.
const ParameterInfoNode* child(const ParameterInfoNode* category, const char* name) {
    for (int i = 0; i < category->u.category.childCount; ++i) {
        const ParameterInfoNode* c = category->u.category.children[i];
        if (c->name && std::strcmp(c->name, name) == 0) return c;
    }
    return nullptr;
}

TEST_F(HostRt, DescribesTheDesignAsATree) {
    // Index 0 gives the root added last, and the others are reached over olderRoot. The design
    // names Device1 first and Device2 last, so the walk starts at Device2.
    const ParameterInfoNode* device2 = info(fg, 0);
    ASSERT_NE(device2, nullptr);
    EXPECT_STREQ(device2->name, "Device2");
    EXPECT_EQ(device2->type, PARAMETER_INFO_CATEGORY);
    EXPECT_EQ(device2->newerRoot, nullptr);
    const ParameterInfoNode* device1 = device2->olderRoot;
    ASSERT_NE(device1, nullptr);
    EXPECT_STREQ(device1->text, "Device1");
    EXPECT_EQ(device1->olderRoot, nullptr);
    // The roots are linked both ways, and the outer ends are null.
    EXPECT_EQ(device1->newerRoot, device2);
    EXPECT_EQ(device1->depth, 0);
    EXPECT_EQ(device1->parentText, nullptr);

    ASSERT_EQ(device1->u.category.childCount, 1);
    const ParameterInfoNode* process = child(device1, "Process0");
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(process->depth, 1);
    EXPECT_STREQ(process->parentText, "Device1");
    // Children in the order the design first names them, indexed from 0.
    const char* order[] = {"Camera", kNames[kCounter], kNames[kDelta], "Shading", "Lut"};
    ASSERT_EQ(process->u.category.childCount, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(process->u.category.children[i]->name, order[i]);
        EXPECT_EQ(process->u.category.children[i]->index, i);
    }
    const ParameterInfoNode* camera = child(process, "Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->depth, 2);
    EXPECT_STREQ(camera->parentText, "Process0");

    // A parameter that declares a text shows it, as in "Width" or "Coefficient File". One without
    // a text shows its full name instead, which is why most rows repeat kNames.
    struct Expect {
        const ParameterInfoNode* parent;
        Native parameter;
        int32_t type;
        const char* text;
    } nodes[] = {
        {camera, kWidth, PARAMETER_INFO_UINT32, "Width"},
        {camera, kOffset, PARAMETER_INFO_INT32, kNames[kOffset]},
        {process, kCounter, PARAMETER_INFO_UINT64, kNames[kCounter]},
        {process, kDelta, PARAMETER_INFO_INT64, kNames[kDelta]},
        {camera, kGain, PARAMETER_INFO_DOUBLE, kNames[kGain]},
        {child(process, "Shading"), kFile, PARAMETER_INFO_STRING, "Coefficient File"},
        {camera, kMode, PARAMETER_INFO_ENUMERATION, kNames[kMode]},
        {child(process, "Lut"), kLut, PARAMETER_INFO_INT_ARRAY, kNames[kLut]},
        {child(process, "Lut"), kWide, PARAMETER_INFO_INT_ARRAY, kNames[kWide]},
        {child(process, "Lut"), kWeights, PARAMETER_INFO_DOUBLE_ARRAY, kNames[kWeights]},
        {device2, kStatus, PARAMETER_INFO_UINT32, kNames[kStatus]},
    };
    for (const Expect& e : nodes) {
        ASSERT_NE(e.parent, nullptr);
        // Each parameter is looked up under the parent its category path leads to, so one placed
        // in the wrong category is not found.
        const ParameterInfoNode* n = child(e.parent, kNames[e.parameter]);
        ASSERT_NE(n, nullptr) << kNames[e.parameter];
        EXPECT_EQ(n->type, e.type) << kNames[e.parameter];
        EXPECT_EQ(n->id, id(e.parameter)) << kNames[e.parameter];
        EXPECT_STREQ(n->text, e.text) << kNames[e.parameter];
        EXPECT_EQ(n->listed, 1) << kNames[e.parameter];
    }

    const ParameterInfoNode* width = child(camera, kNames[kWidth]);
    // The limits lie in a union whose valid part follows the node's type, which the loop above has
    // already checked.
    EXPECT_EQ(width->u.u32.minimum, 16u);
    EXPECT_EQ(width->u.u32.maximum, 4096u);
    EXPECT_EQ(width->u.u32.increment, 16u);
    EXPECT_STREQ(width->unit, "pixel");
    EXPECT_EQ(width->access, 3);
    const ParameterInfoNode* gain = child(camera, kNames[kGain]);
    EXPECT_EQ(gain->u.dbl.increment, 0.25);
    EXPECT_EQ(gain->access, 7);
    ASSERT_NE(gain->unit, nullptr);
    // gain declares an empty unit and kOffset none at all: the first must give an empty text, the
    // second a null pointer.
    EXPECT_STREQ(gain->unit, "");
    EXPECT_EQ(child(camera, kNames[kOffset])->unit, nullptr);
    EXPECT_EQ(child(device2, kNames[kStatus])->access, 1);
    EXPECT_STREQ(child(child(process, "Shading"), kNames[kFile])->u.string.value, "coef.tif");

    const ParameterInfoNode* mode = child(camera, kNames[kMode]);
    ASSERT_EQ(mode->u.enumeration.entryCount, 3);
    EXPECT_STREQ(mode->u.enumeration.entryTexts[1], "Triggered");
    EXPECT_EQ(mode->u.enumeration.entryValues[2], 7);
    // entryNames holds the optional symbols of the entries. Entry 2 has none, so its place is null
    // and not an empty text.
    EXPECT_STREQ(mode->u.enumeration.entryNames[0], "FREE");
    EXPECT_EQ(mode->u.enumeration.entryNames[2], nullptr);

    const ParameterInfoNode* lut = child(child(process, "Lut"), kNames[kLut]);
    EXPECT_EQ(lut->u.intArray.elementCount, 4);
    EXPECT_EQ(lut->u.intArray.maximum, 255);
    EXPECT_EQ(lut->u.intArray.minimumCopy, lut->u.intArray.minimum);
    EXPECT_EQ(child(child(process, "Lut"), kNames[kWeights])->u.doubleArray.elementCount, 3);

    // Index 1 gives null although the design has two roots, so a caller cannot count through them
    // by index.
    EXPECT_EQ(info(fg, 1), nullptr);
    EXPECT_EQ(info(fg, -1), nullptr);
    EXPECT_EQ(info(nullptr, 0), nullptr);
}

TEST_F(HostRt, JournalsEveryCallInOrder) {
    // Drops the initialisation from SetUp, so entry 0 is the first call made here.
    rt.clearJournal();
    uint32_t v = 640;
    ArrayElement32 element{9, 2};
    uint32_t out = 0;
    idByName(fg, kNames[kWidth]);
    set(fg, id(kWidth), &v, 0, 2);
    set(fg, id(kLut), &element, 0, 4098);
    set(fg, id(kFile), "dark.tif", 0, 6);
    get(fg, id(kWidth), &out, 1, 2);
    info(fg, 0);
    acquire(fg, 0, 100, 1, nullptr);
    lastError(fg);
    rt.setNativeValue(kNames[kWidth], &v, 2); // controls are not journaled
    rt.nativeId(kNames[kWidth]);
    freeGrabber(fg);

    const char* functions[] = {"Fg_getParameterIdByName", "Fg_setParameterWithType", "Fg_setParameterWithType",
                               "Fg_setParameterWithType", "Fg_getParameterWithType", "Fg_getParameterInfo",
                               "Fg_AcquireEx",            "Fg_getLastErrorNumber",   "Fg_FreeGrabber"};
    // Nine host calls, with the two controls in between left out.
    ASSERT_EQ(rt.journalSize(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        const SimJournalEntry* e = rt.journalEntry(i);
        EXPECT_STREQ(e->function, functions[i]) << i;
        // The last entry is the call that freed fg. Only the pointer's value is compared, the
        // handle itself is not used any more.
        EXPECT_EQ(e->fgHandle, fg) << i;
    }
    EXPECT_EQ(rt.journalEntry(9), nullptr);

    // What an entry holds depends on the function. For a lookup it is the name as text and the id
    // as result, for a write the id, type code, value and result.
    const SimJournalEntry* lookup = rt.journalEntry(0);
    EXPECT_STREQ(lookup->text, kNames[kWidth]);
    EXPECT_EQ(lookup->result, id(kWidth));
    const SimJournalEntry* write = rt.journalEntry(1);
    EXPECT_EQ(write->id, id(kWidth));
    EXPECT_EQ(write->type, 2);
    EXPECT_EQ(write->intValue, 640);
    EXPECT_EQ(write->result, 0);
    // A write by code 4098 is taken apart: the element's value goes to intValue and its position
    // to index.
    const SimJournalEntry* elementWrite = rt.journalEntry(2);
    EXPECT_EQ(elementWrite->intValue, 9);
    EXPECT_EQ(elementWrite->index, 2u);
    EXPECT_STREQ(rt.journalEntry(3)->text, "dark.tif");
    // For a read the entry holds the value that was delivered, here the 640 written before, and
    // the port 1 passed as fourth argument.
    const SimJournalEntry* read = rt.journalEntry(4);
    EXPECT_EQ(read->dmaPort, 1u);
    EXPECT_EQ(read->intValue, 640);
    // An acquire call uses the same fields for other things: its third argument, 100, is in
    // intValue and its fourth, 1, in id.
    const SimJournalEntry* acq = rt.journalEntry(6);
    EXPECT_EQ(acq->intValue, 100);
    EXPECT_EQ(acq->id, 1);

    rt.clearJournal();
    EXPECT_EQ(rt.journalSize(), 0u);
}

TEST_F(HostRt, JournalsInitialisationArguments) {
    rt.clearJournal();
    int otherBoard = 0;
    FgHostHandle* second = init("Other.hap", &otherBoard, hap);
    ASSERT_NE(second, nullptr);
    // Fails for lack of a board, yet is journaled too, so a test can see calls that were refused.
    EXPECT_EQ(initSlaveAware(nullptr, nullptr, hap, 5), nullptr);
    ASSERT_EQ(rt.journalSize(), 2u);
    const SimJournalEntry* e = rt.journalEntry(0);
    EXPECT_STREQ(e->function, "Fg_InitHandle");
    EXPECT_STREQ(e->text, "Other.hap");
    EXPECT_EQ(e->boardHandle, &otherBoard);
    EXPECT_EQ(e->hapHandle, hap);
    // An initialisation takes no host handle, so the field is null even when a handle was made.
    EXPECT_EQ(e->fgHandle, nullptr);
    // These functions return a pointer, which the journal reduces to 1 for a handle and 0 for
    // null.
    EXPECT_EQ(e->result, 1);
    e = rt.journalEntry(1);
    EXPECT_STREQ(e->function, "Fg_InitHandleSlaveAware");
    EXPECT_EQ(e->text, nullptr);
    EXPECT_EQ(e->flags, 5u);
    EXPECT_EQ(e->result, 0);
}

TEST_F(HostRt, InjectedFailuresChangeNothing) {
    uint32_t v = 32;
    rt.failNativeWrite(kNames[kWidth], -1234);
    EXPECT_EQ(set(fg, id(kWidth), &v, 0, 2), -1234);
    EXPECT_EQ(lastError(fg), -1234);
    EXPECT_EQ(get32(kWidth), 1024u);
    // The injected failure wins over the null pointer, which would otherwise give
    // SIMRT_ERR_INVALID_PARAMETER.
    EXPECT_EQ(set(fg, id(kWidth), nullptr, 0, 2), -1234); // before any other check

    // Read faults are separate from write faults and can be set by id, which also reaches standard
    // ids such as 24092.
    rt.failIdRead(id(kOffset), -99);
    uint32_t out = 5;
    EXPECT_EQ(get(fg, id(kOffset), &out, 0, 2), -99);
    EXPECT_EQ(out, 5u);
    rt.failIdRead(24092, -98);
    EXPECT_EQ(get(fg, 24092, &out, 0, 2), -98);

    rt.failNativeWrite(kNames[kWidth], 0); // code 0 removes the failure
    EXPECT_EQ(set(fg, id(kWidth), &v, 0, 2), 0);
    EXPECT_EQ(get32(kWidth), 32u);

    // Replaces the number the handle reports without any call having failed.
    rt.setHandleErrorNumber(-4711);
    EXPECT_EQ(lastError(fg), -4711);
    rt.reset();
    fg = initSlaveAware("SimTest.hap", &board, hap, 1);
    // The read fault on kOffset was never removed by hand, so this success shows that the reset
    // cleared it.
    EXPECT_EQ(get(fg, id(kOffset), &out, 0, 2), 0);
    EXPECT_EQ(lastError(fg), 0);
}

// A write fault n writes ahead: the n-th write on a live handle fails once
// with its code and changes nothing; the writes before and after it, and a
// get, go through. Every write counts, a refused one too (outside the
// limits, an unknown id, the runtime's own timeout), but one that a fault
// by name fails and a write on no handle; a later call replaces the fault,
// n 0 or code 0 withdraws it, and so does a reset.
TEST_F(HostRt, FailsTheNthWriteFromNowOnce) {
    const uint32_t widths[] = {32, 48, 64, 80, 96};
    const uint32_t outside = 4097;
    const int32_t timeout = 5;
    struct Write {
        // id is a raw number and not a Native, because the list also holds an unknown id and the
        // timeout.
        const char* what;
        int32_t id;
        const void* value;
        int32_t result;
    };
    // The fault is set for the fifth write that counts.
    const Write writes[] = {
        {"a write", id(kWidth), &widths[0], 0},
        {"a write outside the limits, counted", id(kWidth), &outside, SIMRT_ERR_OUTSIDE_LIMITS},
        {"a write the fault by name fails, not counted", id(kOffset), &widths[1], -31},
        {"a write of an unknown id, counted", SIMRT_FIRST_NATIVE_ID + kNativeCount, &widths[1],
         SIMRT_ERR_INVALID_PARAMETER},
        {"the timeout, counted", 600, &timeout, 0},
        {"the fifth counted write", id(kWidth), &widths[2], -4242},
        {"the write after it", id(kWidth), &widths[3], 0},
    };
    // Stays active through the whole list, so the write to kOffset fails with -31 and is skipped
    // in the count.
    rt.failNativeWrite(kNames[kOffset], -31);
    rt.failWriteAt(5, -4242);
    // Made after the fault was set and refused for its null handle. Had it counted, the fault
    // would fire one write too early, on the timeout.
    EXPECT_EQ(set(nullptr, id(kWidth), &widths[4], 0, 2), SIMRT_ERR_NO_HANDLE);
    bool fired = false;
    for (const Write& w : writes) {
        // The fault stays pending through the first four counted writes and is gone once the fifth
        // has failed.
        EXPECT_EQ(rt.nextWriteFaultPending(), fired ? 0 : 1) << w.what;
        // A get before each write also shows that reads do not use up the count.
        const uint32_t before = get32(kWidth);
        // The timeout is an int32_t and goes by code 1, the other values by code 2.
        EXPECT_EQ(set(fg, w.id, w.value, 0, w.id == 600 ? 1 : 2), w.result) << w.what;
        if (w.result == -4242) {
            fired = true;
            EXPECT_EQ(get32(kWidth), before);
            EXPECT_EQ(lastError(fg), -4242);
        }
    }
    EXPECT_EQ(rt.nextWriteFaultPending(), 0);
    // The failed write carried 64 and the one after it 80, so 80 shows that the fault fired once.
    EXPECT_EQ(get32(kWidth), 80u);
    rt.failNativeWrite(kNames[kOffset], 0);

    // The next write is the first; a later call replaces a fault; n 0,
    // code 0 and a reset withdraw it.
    rt.failNextWrite(-1);
    // Replaces the fault for the next write, so the first write succeeds and the second fails with
    // -2. With both in force the first would give -1.
    rt.failWriteAt(2, -2);
    EXPECT_EQ(set(fg, id(kWidth), &widths[0], 0, 2), 0);
    EXPECT_EQ(set(fg, id(kWidth), &widths[1], 0, 2), -2);
    rt.failNextWrite(-3);
    EXPECT_EQ(set(fg, id(kWidth), &widths[1], 0, 2), -3);
    // The plus sign turns each lambda into a plain function pointer. Four lambdas have four
    // different types, and a braced list in a range for needs a single one.
    for (const auto withdraw : {+[](qoro::sim::RuntimeControl& c) { c.failWriteAt(0, -5); },
                                +[](qoro::sim::RuntimeControl& c) { c.failWriteAt(1, 0); },
                                +[](qoro::sim::RuntimeControl& c) { c.failNextWrite(0); },
                                +[](qoro::sim::RuntimeControl& c) { c.reset(); }}) {
        // A fault is armed first in each round, so the write below would fail with -6 if withdraw
        // had no effect.
        rt.failWriteAt(1, -6);
        withdraw(rt);
        EXPECT_EQ(rt.nextWriteFaultPending(), 0);
        // After the round that resets the runtime no live handle may be left, so a new one is
        // opened; otherwise fg is kept.
        fg = fg && rt.liveHandles() ? fg : initSlaveAware("SimTest.hap", &board, hap, 1);
        EXPECT_EQ(set(fg, id(kWidth), &widths[2], 0, 2), 0);
    }
}

TEST_F(HostRt, ReportsInitialisationFailures) {
    // 0, a negative and a positive number: the initialisation fails with each of them, even 0, and
    // the number is handed on unchanged.
    for (int32_t number : {0, -2031, 17}) {
        rt.failInit(number);
        EXPECT_EQ(initSlaveAware("SimTest.hap", &board, hap, 1), nullptr) << number;
        EXPECT_EQ(init("SimTest.hap", &board, hap), nullptr) << number;
        // A failed initialisation leaves no handle to ask, so its error is read with a null
        // handle.
        EXPECT_EQ(lastError(nullptr), number);
        rt.reset();
    }
    EXPECT_NE(init("SimTest.hap", &board, hap), nullptr); // reset lifts the failure
    EXPECT_EQ(lastError(nullptr), 0);

    // Its address takes the place of a HAP handle that the runtime did not open, which must be
    // refused like a null one.
    int notAHap = 0;
    EXPECT_EQ(init("SimTest.hap", nullptr, hap), nullptr);
    EXPECT_EQ(lastError(nullptr), SIMRT_ERR_INVALID_PARAMETER);
    EXPECT_EQ(init("SimTest.hap", &board, reinterpret_cast<HapImage*>(&notAHap)), nullptr);
    EXPECT_EQ(init("SimTest.hap", &board, nullptr), nullptr);
    EXPECT_EQ(lastError(nullptr), SIMRT_ERR_INVALID_PARAMETER);
}

TEST_F(HostRt, PassesConfiguredResultsThroughAndFreesOnce) {
    // Without a configured result these calls answer 0.
    EXPECT_EQ(appletId(fg, nullptr), 0);
    EXPECT_EQ(acquire(fg, 0, 10, 0, nullptr), 0);
    rt.setResult("Fg_AcquireEx", -2100);
    // 2^40 needs more than 32 bits, so a result narrowed on its way would come back as 0.
    rt.setResult("Fg_getLastPicNumberBlockingEx", 1LL << 40);
    rt.setResult("Fg_getStatusEx", 12);
    rt.setResult("Fg_stopAcquireEx", 3);
    rt.setResult("Fg_getLastPicNumberEx", 42);
    rt.setResult("Fg_getAppletId", 7);
    EXPECT_EQ(acquire(fg, 0, 10, 0, nullptr), -2100);
    // A configured negative result also becomes the handle's last error, as a real refusal would.
    EXPECT_EQ(lastError(fg), -2100);
    EXPECT_EQ(lastPicBlocking(fg, 5, 0, 1000, nullptr), 1LL << 40);
    EXPECT_EQ(status(fg, 1, 2, 0, nullptr), 12);
    EXPECT_EQ(stopAcquire(fg, 0, nullptr, 0), 3);
    EXPECT_EQ(lastPic(fg, 0, nullptr), 42);
    EXPECT_EQ(appletId(fg, nullptr), 7);
    // The handle is checked before the configured result is used, or this would give -2100.
    EXPECT_EQ(acquire(nullptr, 0, 10, 0, nullptr), SIMRT_ERR_NO_HANDLE);

    int otherBoard = 0;
    FgHostHandle* second = init("SimTest.hap", &otherBoard, hap);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(rt.liveHandles(), 2);
    // The handle is freed although the call answers -5: the live count drops from 2 to 1, and a
    // second free finds no handle.
    rt.setResult("Fg_FreeGrabber", -5);
    EXPECT_EQ(freeGrabber(second), -5);
    EXPECT_EQ(rt.liveHandles(), 1);
    EXPECT_EQ(freeGrabber(second), SIMRT_ERR_NO_HANDLE);
    EXPECT_EQ(freeGrabber(nullptr), SIMRT_ERR_NO_HANDLE);
    uint32_t v = 0;
    EXPECT_EQ(get(second, id(kWidth), &v, 0, 2), SIMRT_ERR_NO_HANDLE);
}

TEST_F(HostRt, ControlsActOnTheNewestLiveHandle) {
    int otherBoard = 0;
    FgHostHandle* second = init("SimTest.hap", &otherBoard, hap);
    ASSERT_NE(second, nullptr);
    const uint32_t newest = 77;
    // The control names no handle, so the value must go to the one opened last and leave fg at
    // 1024.
    EXPECT_EQ(rt.setNativeValue(kNames[kWidth], &newest, 2), 0);
    uint32_t v = 0;
    EXPECT_EQ(get(second, id(kWidth), &v, 0, 2), 0);
    EXPECT_EQ(v, 77u);
    EXPECT_EQ(get32(kWidth), 1024u); // the first handle keeps its own value

    ASSERT_EQ(freeGrabber(second), 0);
    // With the second handle freed, fg is the newest live one again. The element is written by the
    // control, then read once by the control and once by the host function.
    const ArrayElement32 element{55, 1};
    EXPECT_EQ(rt.setNativeValue(kNames[kLut], &element, 4098), 0);
    ArrayElement32 back{0, 1};
    EXPECT_EQ(rt.getNativeValue(kNames[kLut], &back, 4098), 0);
    EXPECT_EQ(back.value, 55u);
    EXPECT_EQ(get(fg, id(kLut), &back, 0, 4098), 0);
    EXPECT_EQ(back.value, 55u);

    char text[SIMRT_MAX_STRING_LENGTH + 1];
    EXPECT_EQ(rt.getNativeValue(kNames[kFile], text, 6), 0);
    EXPECT_STREQ(text, "coef.tif");
    // The controls answer an unknown name and a wrong type code with the same codes as the host
    // functions do.
    EXPECT_EQ(rt.getNativeValue("NoSuchParameter", text, 6), SIMRT_ERR_INVALID_PARAMETER);
    EXPECT_EQ(rt.getNativeValue(kNames[kFile], text, 2), SIMRT_ERR_INVALID_TYPE);
    ASSERT_EQ(freeGrabber(fg), 0);
    // Without a live handle a write is refused with a code, while the name lookup just answers 0.
    EXPECT_EQ(rt.setNativeValue(kNames[kWidth], &newest, 2), SIMRT_ERR_NO_HANDLE);
    EXPECT_EQ(rt.nativeId(kNames[kWidth]), 0);
}

// ---- variants ----

const char* const kFunctions[] = {
    "Fg_InitHandleSlaveAware", "Fg_InitHandle",         "Fg_getLastErrorNumber",
    "Fg_getParameterIdByName", "Fg_setParameterWithType", "Fg_getParameterWithType",
    "Fg_getParameterInfo",     "Fg_getAppletId",        "Fg_AcquireEx",
    "Fg_stopAcquireEx",        "Fg_getLastPicNumberEx", "Fg_getLastPicNumberBlockingEx",
    "Fg_getStatusEx",          "Fg_FreeGrabber"};

// All variants must export these, including those that lack host functions, since the tests steer
// every variant through them.
const char* const kControls[] = {
    "simrt_reset",        "simrt_journalSize",   "simrt_journalEntry",    "simrt_clearJournal",
    "simrt_failInit",     "simrt_failNativeWrite", "simrt_failNativeRead", "simrt_failIdWrite",
    "simrt_failIdRead",   "simrt_nativeId",      "simrt_setNativeValue",  "simrt_getNativeValue",
    "simrt_setStandardValue", "simrt_setResult", "simrt_setHandleErrorNumber", "simrt_liveHandles",
    "simrt_keepAllCoefficients", "simrt_watchCoefficient", "simrt_coefficient", "simrt_coefficientLoads",
    "simrt_nativeCount", "simrt_nativeAt", "simrt_standardValue"};

// missing lists the host functions a variant must not export. The others must be there, so a
// function lost by accident fails as well as one left in.
TEST(HostRtVariants, EachVariantLacksExactlyItsFunctions) {
    const struct {
        const char* folder;
        std::set<std::string> missing;
    } variants[] = {
        {"full", {}},
        {"no_slave_aware", {"Fg_InitHandleSlaveAware"}},
        {"no_init", {"Fg_InitHandleSlaveAware", "Fg_InitHandle"}},
        {"no_last_error", {"Fg_getLastErrorNumber"}},
        {"no_passthrough",
         {"Fg_getAppletId", "Fg_AcquireEx", "Fg_stopAcquireEx", "Fg_getLastPicNumberEx",
          "Fg_getLastPicNumberBlockingEx", "Fg_getStatusEx"}},
        {"no_parameter_access", {"Fg_setParameterWithType", "Fg_getParameterWithType", "Fg_getParameterIdByName"}},
    };
    for (const auto& v : variants) {
        const std::string path = std::string(QORO_HOSTRT_DIR) + "/" + v.folder + "/libhostrt5.so";
        // RTLD_NOW resolves all symbols at once, so an unresolved one fails here and not at a
        // later call. RTLD_LOCAL keeps the symbols of one variant out of the lookups of the next.
        void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << path << ": " << dlerror();
        for (const char* function : kFunctions) {
            // For "no_init" the set holds both initialisation functions, so their lookups must
            // give null while the other twelve must succeed.
            const bool expected = v.missing.count(function) == 0;
            EXPECT_EQ(dlsym(library, function) != nullptr, expected) << v.folder << " " << function;
        }
        for (const char* control : kControls) EXPECT_NE(dlsym(library, control), nullptr) << v.folder << " " << control;
        // Nothing but the interface and the controls is exported.
        EXPECT_EQ(dlsym(library, "_ZN4qoro3sim11parseDesignEPKvmRNS0_6DesignERNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPm"),
                  nullptr);
        // Closed before the next variant is loaded, as all of them have the same file name.
        dlclose(library);
    }
    // In this folder no library may be found, so loading has to fail instead of falling back to
    // another one.
    void* none = dlopen((std::string(QORO_HOSTRT_DIR) + "/none/libhostrt5.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    EXPECT_EQ(none, nullptr);
}

} // namespace
