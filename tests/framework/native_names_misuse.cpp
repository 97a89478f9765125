// Compiled by the tests, once as it stands (it must compile) and once for
// each mistake below (the compilation must fail, naming what is wrong):
// a role neither in the applet's table nor declared absent, a role declared
// absent that the table lists, and a table name the design lacks.
#include "qoro/framework/native_names.h"

namespace {

enum class Sensor { Width, Height, Count };

constexpr qoro::NativeRoleNames<Sensor> kSensorNames = {{
    "Device1_Process0_Sensor_Width",
#ifdef MISSPELT_ROLE_NAME
    "Device1_Process0_Sensor_Heigth",
#else
    "Device1_Process0_Sensor_Height",
#endif
}};

constexpr const char* kDesignParameterNames[] = {
    "Device1_Process0_Sensor_Width",
    "Device1_Process0_Sensor_Height",
    "Device1_Process0_Sensor_Gain",
};

#ifdef MISSPELT_TABLE_NAME
#define SENSOR_NATIVE_PARAMETERS(X)                                                                   \
    X(Width, "Device1_Process0_Sensor_Width")                                                         \
    X(Height, "Device1_Process0_Sensor_Height")                                                       \
    X(Gain, "Device1_Process0_Sensor_Gian")
#else
#define SENSOR_NATIVE_PARAMETERS(X)                                                                   \
    X(Width, "Device1_Process0_Sensor_Width")                                                         \
    X(Height, "Device1_Process0_Sensor_Height")                                                       \
    X(Gain, "Device1_Process0_Sensor_Gain")
#endif

SENSOR_NATIVE_PARAMETERS(QORO_NATIVE_IN_DESIGN)

// The same with the value form some tables carry as a third column.
#define SENSOR_NATIVE_FORMS(X) X(Width, "Device1_Process0_Sensor_Width", Uint32)
SENSOR_NATIVE_FORMS(QORO_NATIVE_IN_DESIGN)

constexpr const char* kNativeNames[] = {
#define SENSOR_NATIVE_NAME(enumerator, designName) designName,
    SENSOR_NATIVE_PARAMETERS(SENSOR_NATIVE_NAME)
#undef SENSOR_NATIVE_NAME
};

#ifdef ABSENT_ROLE_LISTED
constexpr auto kSensorRoles =
    qoro::nativeRolesIn(kNativeNames, kSensorNames, qoro::absentRoles(Sensor::Height));
#else
constexpr auto kSensorRoles = qoro::nativeRolesIn(kNativeNames, kSensorNames);
#endif
static_assert(kSensorRoles.entry(Sensor::Width) == 0);

} // namespace
