// Ambrel's dispatch through the exports: port before id, read-only and
// host-answered ids, the row's value kind, the description query and the
// ids other applets have.
#include "ambrel_fixture.h"
#include "external_design.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "qoro/framework/error_codes.h"
#include "qoro/framework/standard_ids.h"

using namespace qoro;
using qoro::test::AmbrelParameters;

namespace {

using Dispatch = AmbrelParameters;

// Uses port 1 with ids that take different paths at port 0. There FG_CAMSTATUS would answer
// read-only, FG_NR_OF_CAMS would go to the runtime and the query would fill the buffer; here the
// port error comes first each time.
TEST_F(Dispatch, ThePortIsCheckedBeforeTheId) {
    const struct {
        const char* what;
        int32_t id;
        bool isSet;
    } cases[] = {
        {"writable", FG_WIDTH, true},
        {"read-only", FG_CAMSTATUS, true},
        {"without a row", 110016, true},
        {"host-answered", FG_NR_OF_CAMS, false},
        {"description query", kDescriptionQueryId, false},
    };
    for (const auto& c : cases) {
        // The text is a name the description query knows, so a query that got past the port check
        // would replace it with the description and fail the comparison below.
        char buffer[64] = "FG_WIDTH";
        const int32_t result = c.isSet ? set(c.id, buffer, FG_VALUE_TYPE_UINT32, 1)
                                       : get(c.id, buffer, FG_VALUE_TYPE_UINT32, 1);
        EXPECT_EQ(result, FG_INVALID_ARGUMENT) << c.what;
        EXPECT_EQ(lastError(), FG_INVALID_ARGUMENT) << c.what;
        EXPECT_STREQ(buffer, "FG_WIDTH") << c.what;
    }
    EXPECT_EQ(runtimeCalls(), 0u) << "nothing reaches the runtime";
}

// The refusal does not depend on the read-only route alone: kDescriptionQueryId has a route of its
// own and answers gets, yet a set is refused with the same code.
TEST_F(Dispatch, SetsOfReadOnlyIdsAnswerMinus12WithoutReadingTheBuffer) {
    // The casts give the braced list a single element type, which the range-for needs to deduce
    // it.
    for (int32_t id : {int32_t{FG_CAMSTATUS}, int32_t{FG_NR_OF_DMAS}, kDescriptionQueryId,
                       int32_t{FG_PIXELDEPTH}, int32_t{FG_APPLET_VERSION}, int32_t{FG_FILLLEVEL},
                       int32_t{FG_SYSTEMMONITOR_FPGA_DNA}, int32_t{FG_CAMERASIMULATOR_ACTIVE}}) {
        const int32_t value = 1;
        EXPECT_EQ(set(id, &value, FG_VALUE_TYPE_UINT32), FG_PARAMETER_READ_ONLY) << id;
        EXPECT_EQ(lastError(), FG_PARAMETER_READ_ONLY) << id;
    }
    EXPECT_EQ(runtimeCalls(), 0u);
}

TEST_F(Dispatch, TheRowsValueKindWinsOverTheCallersTypeCode) {
    // A double's type code with a 32-bit integer in the buffer.
    unsigned char buffer[8];
    // Fills the upper four bytes with a pattern, so that reading all eight as a double would give
    // a tiny negative number and not 1040.
    std::memset(buffer, 0xAB, sizeof buffer);
    const int32_t width = 1040;
    std::memcpy(buffer, &width, sizeof width);
    EXPECT_EQ(set(FG_WIDTH, buffer, FG_VALUE_TYPE_DOUBLE), 0);
    // All bits set, so the bytes that get leaves alone stay visible. 1040 is 0x410 and lands in
    // the low half on a little-endian machine, while the high half stays FFFFFFFF.
    uint64_t out = ~uint64_t{0};
    EXPECT_EQ(get(FG_WIDTH, &out, FG_VALUE_TYPE_DOUBLE), 0);
    EXPECT_EQ(out, 0xFFFF'FFFF'0000'0410ull) << "32 bits written, whatever the type code";
}

// Unlike FG_WIDTH above, these ids go to the runtime with id and type code unchanged, and its
// answer comes back as it is.
TEST_F(Dispatch, HostAnsweredIdsAreForwardedWithTheCallersTypeCode) {
    runtime.setStandardValue(FG_NR_OF_CAMS, 7);
    uint64_t value = 0;
    EXPECT_EQ(get(FG_NR_OF_CAMS, &value, FG_VALUE_TYPE_UINT64), 0);
    EXPECT_EQ(value, 7u);
    // Asserted, because the entry is dereferenced next.
    ASSERT_EQ(runtimeCalls(), 1u);
    const SimJournalEntry* e = runtime.journalEntry(0);
    EXPECT_STREQ(e->function, "Fg_getParameterWithType");
    EXPECT_EQ(e->id, FG_NR_OF_CAMS);
    EXPECT_EQ(e->type, FG_VALUE_TYPE_UINT64);
    EXPECT_EQ(e->dmaPort, 0u);

    // A runtime failure code must reach both the return value and the last error without being
    // translated.
    runtime.failIdRead(FG_TRANSFER_LEN, -77);
    EXPECT_EQ(get(FG_TRANSFER_LEN, &value, FG_VALUE_TYPE_UINT32), -77);
    EXPECT_EQ(lastError(), -77);
    double d = 0;
    EXPECT_EQ(get(FG_DMA_PORT, &d, FG_VALUE_TYPE_DOUBLE), FG_INVALID_TYPE) << "the runtime judges the type code";
}

// The buffer works both ways: it carries the parameter name in and the description out.
TEST_F(Dispatch, TheDescriptionQueryAnswersStandardNamesOnly) {
    char buffer[256] = "FG_WIDTH";
    EXPECT_EQ(get(kDescriptionQueryId, buffer, FG_VALUE_TYPE_STRING), 0);
    EXPECT_STREQ(buffer, "Image width of the acquisition ROI.");

    // The first answer is longer than the new name, so the refill removes what would be left of it
    // behind the terminator.
    std::memset(buffer, 'x', sizeof buffer);
    std::strcpy(buffer, "FG_TRANSFER_LEN");
    EXPECT_EQ(get(kDescriptionQueryId, buffer, FG_VALUE_TYPE_STRING), 0);
    EXPECT_STREQ(buffer, "");

    // Matching is exact: another letter case, a trailing blank or a native's name misses, and so
    // do two names whose ids have no row in the next test.
    for (const char* miss : {"fg_width", "FG_WIDTH ", "DRA_Device1_Process0_Camera_FullMode",
                             "FG_NOISEFILTER", "FG_LUT_VALUE", ""}) {
        char probe[64];
        std::memset(probe, '#', sizeof probe);
        std::strcpy(probe, miss);
        char before[64];
        std::memcpy(before, probe, sizeof probe);
        EXPECT_EQ(get(kDescriptionQueryId, probe, FG_VALUE_TYPE_STRING), FG_INVALID_ARGUMENT) << miss;
        // Compares all 64 bytes and not just the string, so a write behind the terminator is
        // noticed too.
        EXPECT_EQ(std::memcmp(probe, before, sizeof probe), 0) << "buffer untouched for " << miss;
    }
    EXPECT_EQ(runtimeCalls(), 0u);
}

// Set and get give the same answer for an unknown id, and the value staying 1 shows that the
// failed get wrote nothing.
TEST_F(Dispatch, IdsOfOtherAppletsHaveNoRow) {
    for (int32_t id : {110016 /* FG_NOISEFILTER */, 300001 /* FG_LUT_VALUE */, 1000001, 0, -1}) {
        int32_t value = 1;
        EXPECT_EQ(set(id, &value, FG_VALUE_TYPE_UINT32), FG_INVALID_ARGUMENT) << id;
        EXPECT_EQ(get(id, &value, FG_VALUE_TYPE_UINT32), FG_INVALID_ARGUMENT) << id;
        EXPECT_EQ(value, 1) << id;
    }
}

// The old session has to end and the failure has to be armed before the new session starts, since
// the handle is obtained during start-up.
TEST_F(Dispatch, WithoutAHostHandleNativeWritesAnswerMinus12) {
    session.reset();
    runtime.failInit(0);  // start-up goes on without a host handle
    session = std::make_unique<qoro::test::AppletSession>(qoro::test::ambrelLibrary());
    ASSERT_TRUE(session->started());
    // Drops what start-up recorded, so the final count of 0 covers just the calls below.
    runtime.clearJournal();
    EXPECT_EQ(setInt(FG_WIDTH, 2048), FG_HOST_FUNCTION_MISSING);
    // The refused 2048 is rolled back to the default 1024. Reading the width works without a
    // handle, whereas the two gets below need the host and fail.
    EXPECT_EQ(getInt(FG_WIDTH), 1024) << "restored";
    int32_t value = 0;
    EXPECT_EQ(get(FG_NR_OF_CAMS, &value, FG_VALUE_TYPE_UINT32), FG_HOST_FUNCTION_MISSING);
    EXPECT_EQ(get(FG_SYSTEMMONITOR_BOARD_POWER, &value, FG_VALUE_TYPE_UINT32), FG_HOST_FUNCTION_MISSING);
    EXPECT_EQ(runtimeCalls(), 0u);
}

// Ambrel's design with one native taken out, loaded from a file.
class DesignLackingANative : public AmbrelParameters {
protected:
    // The altered design must be in place before the base set-up runs. The bar that closes the
    // search text keeps a longer name with the same beginning from matching.
    void SetUp() override {
        design_ = std::make_unique<qoro::test::ExternalHap>(
            "Ambrel.hap", qoro::test::withoutLineHolding(qoro::test::fileText(AMBREL_DESIGN_FILE),
                                                         "param|Device1_Process0_Camera_DvalMode|"));
        AmbrelParameters::SetUp();
    }
    // Reverse order of SetUp: the base is taken down first, and the design it used is released
    // afterwards.
    void TearDown() override {
        AmbrelParameters::TearDown();
        design_.reset();
    }

private:
    std::unique_ptr<qoro::test::ExternalHap> design_;
};

// A native missing from the design is not caught before the call, in contrast to a missing host
// handle, where no call goes out. Its id resolves to 0, the runtime refuses that id, and
// FG_USEDVAL returns to its default of 1.
TEST_F(DesignLackingANative, TheCallGoesOutWithIdZeroAndTheRuntimeDecides) {
    EXPECT_EQ(runtime.nativeId("Device1_Process0_Camera_DvalMode"), 0);
    EXPECT_EQ(setInt(FG_USEDVAL, 0), FG_INVALID_ARGUMENT);
    ASSERT_EQ(runtimeCalls(), 1u);
    EXPECT_EQ(runtime.journalEntry(0)->id, 0);
    EXPECT_EQ(getInt(FG_USEDVAL), 1) << "restored";
    EXPECT_EQ(setInt(FG_CAMERA_LINK_CAMTYPE, 310), 0) << "the design's other natives work";
}

} // namespace
