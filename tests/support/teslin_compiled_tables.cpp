// Teslin's description and dispatch rows, compiled once for the tests.
#include "compiled_tables.h"

#include "teslin/applet_description.h"
#include "teslin/dispatch_table.h"

namespace qoro::test {

const CompiledTables& teslinTables() {
    static const CompiledTables tables{&teslin::kDescription, dispatchFacts(teslin::kDispatchTable)};
    return tables;
}

} // namespace qoro::test
