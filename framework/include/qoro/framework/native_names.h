// Design names of native parameters, matched when the applet is compiled.
//
// An applet lists the design's native parameters it reaches in its native
// table (the X-macro of its native_parameters.h), in the order in which
// start-up resolves their ids through the runtime. Two checks run on these
// names at compile time, none at start-up:
//
//  - Every name of the table is a parameter of the design the applet ships:
//    its build reads the design's parameter names (cmake/Applet.cmake) and
//    checks each entry of the table with QORO_NATIVE_IN_DESIGN.
//  - A part of a layer (a feature of the area or line-scan layer, the
//    framework's identity values) names the natives it drives by role: an
//    enum class ending in Count and a design name per role
//    (NativeRoleNames). nativeRolesIn finds each role's entry in the
//    applet's table by that name. A role the applet does not carry is
//    declared absent (absentRoles) and keeps id 0, which the runtime
//    answers; a role whose name is null has no native in that list of
//    names. A role neither found nor declared absent, and one declared
//    absent that the table lists, stop the compilation with an error that
//    names the role:
//        call to non-'constexpr' function 'void qoro::
//        roleIsNeitherInTheNativeTableNorDeclaredAbsent() [with auto Role =
//        qoro::area::SimulatorNative::SizeImageWidth]'
//
// At start-up a NativeBinding then only copies each role's id from the ids
// the applet resolved for its table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "qoro/framework/table.h"

namespace qoro {

// ---- the applet's table against its design ----

// Whether a list of names holds a name.
constexpr bool containsName(Table<const char*> names, const char* name) {
    for (const char* n : names)
        if (n && sameText(n, name)) return true;
    return false;
}

// One entry of an applet's native table (X(Enumerator, "Design_Name", ...))
// checked against the parameter names of the design the applet ships,
// kDesignParameterNames of the scope where the table is expanded:
//     AMBREL_NATIVE_PARAMETERS(QORO_NATIVE_IN_DESIGN)
// The failing assertion quotes the name.
#define QORO_NATIVE_IN_DESIGN(...) QORO_NATIVE_IN_DESIGN_ENTRY(__VA_ARGS__, )
#define QORO_NATIVE_IN_DESIGN_ENTRY(enumerator, designName, ...)                                 \
    static_assert(::qoro::containsName(kDesignParameterNames, designName),                         \
                  "the design the applet ships has no native parameter named " designName);

// ---- roles ----

template <class Role>
inline constexpr std::size_t kRoleCount = static_cast<std::size_t>(Role::Count);

// The design name of each role, in role order; null: the role has no
// native in this list.
template <class Role>
struct NativeRoleNames {
    std::array<const char*, kRoleCount<Role>> names;
};

// The roles an applet does not carry: their names are not in its table.
template <class Role>
struct AbsentRoles {
    std::array<bool, kRoleCount<Role>> absent{};
};

template <class Role, class... More>
constexpr AbsentRoles<Role> absentRoles(Role role, More... more) {
    static_assert((std::is_same_v<Role, More> && ...), "absent roles are roles of one list");
    AbsentRoles<Role> roles;
    for (Role r : {role, more...}) roles.absent[static_cast<std::size_t>(r)] = true;
    return roles;
}

// Each role's entry in an applet's native table, or kAbsent.
template <class Role>
struct NativeRoles {
    static constexpr std::size_t kAbsent = ~std::size_t{0};
    std::array<std::size_t, kRoleCount<Role>> entries{};

    constexpr std::size_t entry(Role role) const { return entries[static_cast<std::size_t>(role)]; }
};

// What the compilation reports of a role. Declared and never defined: a
// call stops a constant evaluation, and a nativeRolesIn evaluated at run
// time does not link.
template <auto Role>
void roleIsNeitherInTheNativeTableNorDeclaredAbsent();
template <auto Role>
void roleIsDeclaredAbsentButInTheNativeTable();

namespace native_names_detail {

enum class Match { Found, Absent, Missing, ListedThoughAbsent };

// One instantiation per role, so that the error names the role.
template <auto Role>
constexpr void reportRole(Match match) {
    if (match == Match::Missing) roleIsNeitherInTheNativeTableNorDeclaredAbsent<Role>();
    if (match == Match::ListedThoughAbsent) roleIsDeclaredAbsentButInTheNativeTable<Role>();
}

template <class Role, std::size_t... I>
constexpr void reportRoles(const std::array<Match, kRoleCount<Role>>& matches, std::index_sequence<I...>) {
    (reportRole<static_cast<Role>(I)>(matches[I]), ...);
}

constexpr std::size_t entryOf(Table<const char*> table, const char* name) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i] && sameText(table[i], name)) return i;
    return table.size();
}

} // namespace native_names_detail

// Each role's entry in the applet's native table, matched by design name.
// Keep the result in a constexpr variable: it is meant for the compiler.
template <class Role>
constexpr NativeRoles<Role> nativeRolesIn(Table<const char*> table, const NativeRoleNames<Role>& names,
                                          const AbsentRoles<Role>& absent = {}) {
    using native_names_detail::Match;
    NativeRoles<Role> roles;
    std::array<Match, kRoleCount<Role>> matches{};
    for (std::size_t r = 0; r < kRoleCount<Role>; ++r) {
        const char* name = names.names[r];
        const std::size_t at = name ? native_names_detail::entryOf(table, name) : table.size();
        const bool listed = at < table.size();
        if (absent.absent[r] || !name)
            matches[r] = listed ? Match::ListedThoughAbsent : Match::Absent;
        else
            matches[r] = listed ? Match::Found : Match::Missing;
        roles.entries[r] = matches[r] == Match::Found ? at : NativeRoles<Role>::kAbsent;
    }
    native_names_detail::reportRoles<Role>(matches, std::make_index_sequence<kRoleCount<Role>>{});
    return roles;
}

// The ids of a part's roles, taken at start-up from the ids the applet
// resolved for its native table: no runtime look-up and no name matching.
template <class Role>
class NativeBinding {
public:
    static constexpr std::size_t kCount = kRoleCount<Role>;

    // Applet: anything that answers nativeId(entry) for an entry of its
    // table (FgWevWrapperCommon).
    template <class Applet>
    void bind(const Applet& applet, const NativeRoles<Role>& roles) {
        for (std::size_t role = 0; role < kCount; ++role) {
            const std::size_t entry = roles.entries[role];
            ids_[role] = entry == NativeRoles<Role>::kAbsent ? 0 : applet.nativeId(entry);
        }
    }

    int32_t id(Role role) const { return ids_[static_cast<std::size_t>(role)]; }

private:
    std::array<int32_t, kCount> ids_{};
};

} // namespace qoro
