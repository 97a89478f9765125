// Nortak's description and dispatch rows, compiled once for the tests.
#include "compiled_tables.h"

#include "nortak/applet_description.h"
#include "nortak/dispatch_table.h"

namespace qoro::test {

const CompiledTables& nortakTables() {
    static const CompiledTables tables{&nortak::kDescription, dispatchFacts(nortak::kDispatchTable)};
    return tables;
}

} // namespace qoro::test
