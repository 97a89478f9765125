// The base an applet class derives from, TabledApplet<Applet, Base>
// (Applet the class itself, Base FgWevWrapperCommon or a layer's class
// built on it): the framework carries out the applet's sets and gets, its
// start-up defaults and its configuration save and load over the applet's
// dispatch table and its description's defaults, configuration keys and
// after-load values. The applet class keeps only its own handlers and
// members; the five operations are final.
//
// The dispatch table names the applet's handlers, so it is defined after
// the class; the applet's table header names it for the class with one
// function, found by argument-dependent lookup where the operations are
// instantiated:
//   constexpr const auto& dispatchTableOf(const FgWevWrapperImpl*) { return kDispatchTable; }
// The table is a constant known at compile time there, so a set or get
// finds its row and calls the row's handler as a call on the applet's own
// table does. A file that creates or destroys the applet object (its
// class's source, a test that builds one) includes that header; without
// it the build stops with dispatchTableOf undeclared.
#pragma once

#include <cstdint>

#include "qoro/framework/config_file_parser.h"
#include "qoro/framework/fg_wev_wrapper_common.h"
#include "qoro/framework/parameter_dispatch.h"
#include "qoro/framework/parameter_walkers.h"

namespace qoro {

template <class Applet, class Base = FgWevWrapperCommon>
class TabledApplet : public Base {
public:
    using Base::Base;

    void dispatchSet(int32_t id, const void* value, uint32_t dmaPort, int32_t type) final {
        dispatchSetParameter(applet(), table(), id, value, dmaPort, type);
    }
    void dispatchGet(int32_t id, void* value, uint32_t dmaPort, int32_t type) final {
        dispatchGetParameter(applet(), table(), id, value, dmaPort, type);
    }
    // The start-up defaults, through the setters in table order.
    void applyDefaults() final { applyDefaultValues(applet(), table(), this->description().defaults); }
    bool loadParameters(Fg_ConfigFileParser& parser) final {
        const AppletDescription& d = this->description();
        return loadConfigKeys(applet(), table(), d.configKeys, d.afterLoad, parser);
    }
    // A key whose value cannot be obtained fails the whole save, so the
    // file that was there stays.
    bool saveParameters(Fg_ConfigFileParser& parser) final {
        return saveConfigKeys(applet(), table(), this->description().configKeys, parser);
    }

private:
    Applet& applet() { return static_cast<Applet&>(*this); }
    static constexpr const auto& table() { return dispatchTableOf(static_cast<const Applet*>(nullptr)); }
};

} // namespace qoro
