// Ambrel's description and dispatch rows, compiled once for the tests.
#include "compiled_tables.h"

#include "ambrel/applet_description.h"
#include "ambrel/dispatch_table.h"

namespace qoro::test {

const CompiledTables& ambrelTables() {
    static const CompiledTables tables{&ambrel::kDescription, dispatchFacts(ambrel::kDispatchTable)};
    return tables;
}

} // namespace qoro::test
