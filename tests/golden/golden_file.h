// An output held against its expected file, tests/golden/<folder>/<file>.
//
// The comparison is byte for byte. On a difference the failure names the
// first differing line with a few lines of context, and the whole output is
// left in the build tree for a full diff. With QORO_UPDATE_GOLDEN=1 in the
// environment the output is written as the expected file instead (a
// decided change of behaviour; see tests/golden/README.md).
#pragma once

#include <string>

namespace qoro::test::golden {

// The message for two texts that differ: the first differing line, the
// lines before it and the two versions of it; empty for equal texts.
std::string firstDifference(const std::string& expected, const std::string& actual,
                            const std::string& expectedName);

// Compares actual with the expected file (or writes it in update mode),
// as a non-fatal test failure.
void expectMatchesGolden(const std::string& folder, const std::string& file, const std::string& actual);

} // namespace qoro::test::golden
