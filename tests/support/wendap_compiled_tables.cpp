// Wendap's description and dispatch rows, compiled once for the tests.
#include "compiled_tables.h"

#include "wendap/applet_description.h"
#include "wendap/dispatch_table.h"

namespace qoro::test {

const CompiledTables& wendapTables() {
    static const CompiledTables tables{&wendap::kDescription, dispatchFacts(wendap::kDispatchTable)};
    return tables;
}

} // namespace qoro::test
