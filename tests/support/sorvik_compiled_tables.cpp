// Sorvik's description and dispatch rows, compiled once for the tests.
#include "compiled_tables.h"

#include "sorvik/applet_description.h"
#include "sorvik/dispatch_table.h"

namespace qoro::test {

const CompiledTables& sorvikTables() {
    static const CompiledTables tables{&sorvik::kDescription, dispatchFacts(sorvik::kDispatchTable)};
    return tables;
}

} // namespace qoro::test
