// The shading tests share one Ambrel object per suite, whose Bayer
// pattern each test starts from: R G / G B.
#pragma once

#include "shading_suite.h"

namespace qoro::test {

inline const AppletLibrary& shadingAmbrel() {
    static AppletLibrary library(QORO_AMBREL_APPLET);
    return library;
}

class ShadingSuite : public ShadingSuiteFor<shadingAmbrel> {
public:
    void resetShading() {
        ShadingSuiteFor<shadingAmbrel>::resetShading();
        ASSERT_EQ(setInt(FG_BAYERINIT, 2), 0);  // R G / G B
        runtime().clearJournal();
    }
};

} // namespace qoro::test
