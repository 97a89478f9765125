// The applets the hardening suites run against: one line each, from the
// tables compiled once per applet (compiled_tables.h).
#include "hardening_applets.h"

#include "compiled_tables.h"

namespace qoro::test {
namespace {

HardeningCase hardeningCase(const CompiledTables& tables, const char* library) {
    return {tables.description, tables.rows, library};
}

} // namespace

const std::vector<HardeningCase>& hardenedApplets() {
    static const std::vector<HardeningCase> cases{
        hardeningCase(ambrelTables(), QORO_AMBREL_APPLET),
        hardeningCase(sorvikTables(), QORO_SORVIK_APPLET),
        hardeningCase(teslinTables(), QORO_TESLIN_APPLET),
        hardeningCase(nortakTables(), QORO_NORTAK_APPLET),
        hardeningCase(wendapTables(), QORO_WENDAP_APPLET),
    };
    return cases;
}

} // namespace qoro::test
