// The sweep: every parameter of the tree an applet publishes after start-up
// (read-only ones too: their access may follow a mode), in the applet's
// index order, set through the exports at its
// limits, just outside them and at each enumeration value (texts: a small
// fixed set of names, all of them inside the scratch directory or relative
// to it), each set followed by a get; then set back to the value it had.
// Each call's result code, the last error, the value read and the runtime
// calls each set and get made are written out; at the end a save, and the
// files the sweep left in the scratch directory.
#pragma once

#include <string>

#include "applet_library.h"
#include "host_view.h"

namespace qoro::test::golden {

struct SweepOutput {
    std::string lines;   // the sets and gets
    std::string saved;   // the configuration saved at the end
};

// The scratch directory must be the working directory (relative names land
// there) and the start-up journal must have been learnt by journal.
SweepOutput sweepParameters(AppletSession& session, JournalView& journal, const std::string& scratch);

} // namespace qoro::test::golden
