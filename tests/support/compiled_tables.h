// Each applet's description and the facts of its dispatch rows, as the
// tests walk them at run time. Each applet's tables are compiled once, in
// tests/support/<applet>_compiled_tables.cpp (the library
// qoro_<applet>_compiled_tables), so that a test which reads them compiles
// none of the applet's records; a test that needs a table at compile time
// (a static_assert, a template argument) or the dispatch table's own rows
// includes the applet's headers instead.
#pragma once

#include <vector>

#include "dispatch_facts.h"
#include "qoro/framework/applet_tables.h"

namespace qoro::test {

struct CompiledTables {
    const AppletDescription* description;
    std::vector<DispatchFacts> rows; // the dispatch table's rows, in table order
};

const CompiledTables& ambrelTables();
const CompiledTables& sorvikTables();
const CompiledTables& teslinTables();
const CompiledTables& nortakTables();
const CompiledTables& wendapTables();

} // namespace qoro::test
