// Design names matched at compile time: a part's roles against an applet's
// native table, the table against its design, and the binding that takes
// the roles' ids at start-up. The checks that stop a build are run as
// compilations of native_names_misuse.cpp (see CMakeLists.txt).
#include <gtest/gtest.h>

#include <cstdint>

#include "qoro/framework/native_names.h"

namespace {

using qoro::NativeRoles;

enum class Sensor { Width, Height, Gain, Count };

constexpr qoro::NativeRoleNames<Sensor> kSensorNames = {{
    "Device1_Process0_Sensor_Width",
    "Device1_Process0_Sensor_Height",
    "Device1_Process0_Sensor_Gain",
}};

// An applet's table lists the natives in its own order, among others.
constexpr const char* kTable[] = {
    "Device1_Process0_Other",
    "Device1_Process0_Sensor_Gain",
    "Device1_Process0_Sensor_Width",
    "Device1_Process0_Sensor_Height",
};
constexpr const char* kTableWithoutGain[] = {
    "Device1_Process0_Sensor_Height",
    "Device1_Process0_Sensor_Width",
};

constexpr NativeRoles<Sensor> kAll = qoro::nativeRolesIn(kTable, kSensorNames);
// Each role takes the entry of its name, whatever the order of the table.
static_assert(kAll.entry(Sensor::Width) == 2);
static_assert(kAll.entry(Sensor::Height) == 3);
static_assert(kAll.entry(Sensor::Gain) == 1);

constexpr NativeRoles<Sensor> kWithoutGain =
    qoro::nativeRolesIn(kTableWithoutGain, kSensorNames, qoro::absentRoles(Sensor::Gain));
static_assert(kWithoutGain.entry(Sensor::Gain) == NativeRoles<Sensor>::kAbsent);
static_assert(kWithoutGain.entry(Sensor::Width) == 1 && kWithoutGain.entry(Sensor::Height) == 0);

// A list of names without one for a role: the role has no native there.
constexpr qoro::NativeRoleNames<Sensor> kNamesWithoutGain = {{
    "Device1_Process0_Sensor_Width",
    "Device1_Process0_Sensor_Height",
    nullptr,
}};
static_assert(qoro::nativeRolesIn(kTableWithoutGain, kNamesWithoutGain).entry(Sensor::Gain) ==
              NativeRoles<Sensor>::kAbsent);

// Names are compared whole: neither a prefix nor a longer name matches.
constexpr const char* kDesign[] = {"Device1_Process0_Sensor_Width", "Device1_Process0_CoefficientFile 0"};
static_assert(qoro::containsName(kDesign, "Device1_Process0_CoefficientFile 0"));
static_assert(!qoro::containsName(kDesign, "Device1_Process0_Sensor_Widt"));
static_assert(!qoro::containsName(kDesign, "Device1_Process0_Sensor_Width_"));
static_assert(!qoro::containsName(kDesign, "Device1_Process0_CoefficientFile 1"));

// An applet whose table resolved to the ids 101 + entry.
struct ResolvedTable {
    int32_t nativeId(std::size_t entry) const { return static_cast<int32_t>(101 + entry); }
};

TEST(NativeBinding, TakesEachRolesIdFromItsEntryAndZeroForAnAbsentRole) {
    qoro::NativeBinding<Sensor> natives;
    EXPECT_EQ(natives.id(Sensor::Width), 0) << "nothing is bound before start-up";
    natives.bind(ResolvedTable{}, kAll);
    EXPECT_EQ(natives.id(Sensor::Width), 103);
    EXPECT_EQ(natives.id(Sensor::Height), 104);
    EXPECT_EQ(natives.id(Sensor::Gain), 102);

    natives.bind(ResolvedTable{}, kWithoutGain);
    EXPECT_EQ(natives.id(Sensor::Width), 102);
    EXPECT_EQ(natives.id(Sensor::Height), 101);
    EXPECT_EQ(natives.id(Sensor::Gain), 0);
}

} // namespace
