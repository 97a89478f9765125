// A handler form whose setter and getter belong to two features: the
// line-scan applets' region records (applets/<name>/records.h), set by the
// applet (or its own part) and read by the area layer's image format. It
// binds itself through the framework's hook for such forms (dispatchRowsOf
// calls dispatchRow<Applet, Sets, Id>()), each member in the home the
// applet class states.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "qoro/framework/parameter_dispatch.h"
#include "qoro/framework/parameter_record.h"

namespace qoro::line_scan {

namespace dispatch_rows {

// A record's handler: Set in the home of its class, Get in the home of
// its class, keeping KeptMember (a member of a shadow group) in the home
// of the group, with the setter's rules (Range, Rule) in the home of
// their class (handler<> of parameter_record.h). The kept member's value
// type is the record's value kind.
template <auto Set, auto Get, auto KeptMember, auto Range = nullptr, auto Rule = Range>
struct ReadElsewhere {
    template <class Applet, class Sets, int32_t Id, class H = typename record_detail::HomesOf<Applet>::type>
    static constexpr DispatchRow<Applet> dispatchRow() {
        using namespace record_detail;
        constexpr auto setHome = homeOf<Applet, ClassOf<Set>, H>;
        constexpr auto getHome = homeOf<Applet, ClassOf<Get>, H>;
        constexpr auto keptHome = homeOf<Applet, ClassOf<KeptMember>, H>;
        using T = typename std::remove_cvref_t<decltype(std::declval<ClassOf<KeptMember>&>().*KeptMember)>::Value;
        constexpr ValueKind kind = dispatch_detail::kindOfMember<T>();
        if (kind != valueKindOf(Sets::facts(Id))) throw "the kept member's type is not the record's value kind";
        DispatchRow<Applet> row{Id, kind, DispatchRoute::Handler, &dispatch_detail::callSetter<Applet, setHome, Set>,
                                &dispatch_detail::callGetter<Applet, getHome, Get>};
        if constexpr (!std::is_null_pointer_v<decltype(Range)>)
            row = withRules<homeOf<Applet, ClassOf<Range>, H>, Range, Rule>(row);
        return storedIn<keptHome, KeptMember>(row);
    }
};

} // namespace dispatch_rows

} // namespace qoro::line_scan
