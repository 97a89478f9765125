// LineScanImageTrigger: the image trigger of the line-scan applets after a
// configuration load stored values out of range. Such a value, refused by
// its setter, stays stored and takes no part in the geometry: a set whose
// own value is valid is taken and writes the geometry (trigger y offset, y
// length, image height) from the values in effect. A set refused by its
// own checks writes nothing and changes no node.
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "applet_suite.h"
#include "configuration_text.h"
#include "qoro/framework/standard_ids.h"

namespace qoro::test {
namespace {

using Strings = std::vector<std::string>;
using Lines = std::vector<std::pair<std::string, std::string>>;

constexpr int32_t kTriggerNodes[] = {FG_IMGTRIGGERINSRC, FG_IMGTRIGGERINPOLARITY, FG_IMGTRIGGERGATEDELAY,
                                     FG_IMGTRIGGERDEBOUNCING, FG_IMGTRIGGER_ASYNC_HEIGHT};

// The hostile files: a y offset out of range beside another bad value.
// The second takes the multi-buffer mode, whose y length is the
// multi-buffer height in effect.
struct HostileFile {
    const char* what;
    Lines lines;
    bool multiBuffer;
};
const HostileFile kHostileFiles[] = {
    {"y offset -1 and height 65535", {{"FG_YOFFSET", "FG_YOFFSET=-1;"}, {"FG_HEIGHT", "FG_HEIGHT=65535;"}}, false},
    {"y offset past its maximum, multi-buffer mode with height 0",
     {{"FG_YOFFSET", "FG_YOFFSET=16777217;"},
      {"FG_IMGTRIGGERMODE", "FG_IMGTRIGGERMODE=8;"},
      {"FG_IMGTRIGGER_ASYNC_HEIGHT", "FG_IMGTRIGGER_ASYNC_HEIGHT=0;"}},
     true},
};

std::string withLines(std::string text, const Lines& lines) {
    for (const auto& line : lines) text = withLine(text, line.first, line.second);
    return text;
}

TEST_P(LineScanImageTrigger, ValidSetsRecoverAfterAHostileFile) {
    const std::string base = save();
    for (const HostileFile& file : kHostileFiles) {
        SCOPED_TRACE(file.what);
        restart();
        // The multi-buffer height in effect: the start's (the file's 0 is refused).
        const std::string asyncHeight = std::to_string(getInt(FG_IMGTRIGGER_ASYNC_HEIGHT));
        ASSERT_EQ(load(withLines(base, file.lines)), 0);

        // The height is taken and reaches the buffer and the geometry, at
        // the y offset in effect, 0.
        runtime.clearJournal();
        ASSERT_EQ(setInt(FG_HEIGHT, 100), 0);
        const std::string designHeight = std::to_string(native("Device1_Process0_Buffer_0_DRAM_A_0_YLength"));
        const std::string length = file.multiBuffer ? asyncHeight : designHeight;
        EXPECT_EQ(writes(), (Strings{"Buffer_0_DRAM_A_0_YLength=" + designHeight, "Trigger_Trigger_YOffset=0",
                                     "Trigger_Trigger_YLength=" + length, "Trigger_Trigger_YOffset=0",
                                     "ImageHeight_ImageHeight=" + designHeight}));
        // The multi-buffer height is kept, and written in the multi-buffer
        // mode.
        runtime.clearJournal();
        ASSERT_EQ(setInt(FG_IMGTRIGGER_ASYNC_HEIGHT, 50), 0);
        EXPECT_EQ(writes(), file.multiBuffer ? (Strings{"Trigger_Trigger_YOffset=0", "Trigger_Trigger_YLength=50",
                                                        "Trigger_Trigger_YOffset=0"})
                                             : Strings{});
        EXPECT_EQ(getInt(FG_IMGTRIGGER_ASYNC_HEIGHT), 50);
        // The mode reaches the design, the geometry and the description.
        runtime.clearJournal();
        ASSERT_EQ(setInt(FG_IMGTRIGGERMODE, 8), 0);
        EXPECT_EQ(writes(), (Strings{"Trigger_Trigger_ImgTriggerMode=1", "Trigger_Trigger_MaxGatedHeight=0",
                                     "Trigger_Trigger_YOffset=0", "Trigger_Trigger_YLength=50",
                                     "Trigger_Trigger_YOffset=0", "ImageHeight_ImageHeight=" + designHeight}));
        EXPECT_EQ(nodeAccess(FG_IMGTRIGGER_ASYNC_HEIGHT), 7);
        // The y offset writes the whole geometry from the values in effect.
        runtime.clearJournal();
        ASSERT_EQ(setInt(FG_YOFFSET, 5), 0);
        EXPECT_EQ(writes(), (Strings{"Trigger_Trigger_YOffset=0", "Trigger_Trigger_YLength=50",
                                     "Trigger_Trigger_YOffset=5", "ImageHeight_ImageHeight=" + designHeight}));
        // A later set writes the geometry the same way.
        runtime.clearJournal();
        ASSERT_EQ(setInt(FG_IMGTRIGGER_ASYNC_HEIGHT, 60), 0);
        EXPECT_EQ(writes(), (Strings{"Trigger_Trigger_YOffset=0", "Trigger_Trigger_YLength=60",
                                     "Trigger_Trigger_YOffset=5"}));
    }
}

TEST_P(LineScanImageTrigger, EachSetIsTakenBesideThePartnersOfTheFile) {
    const std::string base = save();
    const struct {
        int32_t id;
        int32_t value;
    } sets[] = {{FG_HEIGHT, 100}, {FG_YOFFSET, 0}, {FG_IMGTRIGGER_ASYNC_HEIGHT, 50}, {FG_IMGTRIGGERMODE, 2}};
    for (const HostileFile& file : kHostileFiles) {
        for (const auto& s : sets) {
            SCOPED_TRACE(std::string(file.what) + ", set of " + std::to_string(s.id));
            restart();
            ASSERT_EQ(load(withLines(base, file.lines)), 0);
            EXPECT_EQ(setInt(s.id, s.value), 0);
            EXPECT_EQ(getInt(s.id), s.value);
        }
    }
}

TEST_P(LineScanImageTrigger, ASetRefusedByItsOwnChecksWritesNothing) {
    const std::string base = save();
    for (const HostileFile& file : kHostileFiles) {
        SCOPED_TRACE(file.what);
        restart();
        ASSERT_EQ(load(withLines(base, file.lines)), 0);
        std::vector<int32_t> access;
        for (int32_t id : kTriggerNodes) access.push_back(nodeAccess(id));
        const struct {
            int32_t id;
            int32_t value;
        } refused[] = {{FG_HEIGHT, 1},       {FG_HEIGHT, 65536},     {FG_YOFFSET, 16777217}, {FG_YOFFSET, -1},
                       {FG_IMGTRIGGERMODE, 7}, {FG_IMGTRIGGERMODE, -1}, {FG_IMGTRIGGER_ASYNC_HEIGHT, 1},
                       {FG_IMGTRIGGER_ASYNC_HEIGHT, 16777217}};
        for (const auto& r : refused) {
            const int32_t before = getInt(r.id);
            runtime.clearJournal();
            EXPECT_EQ(setInt(r.id, r.value), FG_OUT_OF_RANGE) << r.id << " = " << r.value;
            EXPECT_EQ(writes(), Strings{}) << r.id << " = " << r.value;
            EXPECT_EQ(getInt(r.id), before) << r.id;
        }
        for (std::size_t i = 0; i < std::size(kTriggerNodes); ++i)
            EXPECT_EQ(nodeAccess(kTriggerNodes[i]), access[i]) << kTriggerNodes[i];
    }
}

} // namespace
} // namespace qoro::test
