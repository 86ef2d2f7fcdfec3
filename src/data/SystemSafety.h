#pragma once
// The security level of a star system: seven fixed levels, each with its
// pirates' share and its number of police ships. Levels are compared by
// identity; AllTypes lists them in creation order.
#include <array>
#include <cstdint>
#include <string>

class SystemSafety {
public:
    static const SystemSafety Anarchy;
    static const SystemSafety Low;
    static const SystemSafety Medium;
    static const SystemSafety High;
    static const SystemSafety Only;
    static const SystemSafety NoOne;
    static const SystemSafety Conflict;
    static const std::array<const SystemSafety*, 7> AllTypes;

    // The first level whose type name equals `name`; Anarchy when none does.
    static const SystemSafety* getType(const std::string& name);

    // Display name: lang text "SecurityType" + type name, else the type name.
    std::string Name() const;

    const char* const _typeName;
    const double _PiratesPercent;
    const int32_t _CopsCount;

    SystemSafety(const SystemSafety&) = delete;
    SystemSafety& operator=(const SystemSafety&) = delete;

private:
    // The set is closed: only the seven levels above exist.
    constexpr SystemSafety(const char* typeName, double piratesPercent, int32_t copsCount)
        : _typeName(typeName), _PiratesPercent(piratesPercent), _CopsCount(copsCount) {}
};
