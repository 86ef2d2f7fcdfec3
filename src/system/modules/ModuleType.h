#pragma once
// The slot class of a module: which kind of ship slot it fits. A closed set of
// five values compared by identity; the type name builds the text keys.
#include <array>
#include <optional>
#include <string>

class ModuleType {
public:
    static const ModuleType Weapon;
    static const ModuleType External;
    static const ModuleType MainModule;
    static const ModuleType Optional;
    static const ModuleType Military;
    static const std::array<const ModuleType*, 5> AllTypes;

    // Display text under "ModuleTypeName" + type name; empty when the key is missing.
    std::optional<std::string> Name() const;

    const char* const _typeName;

    ModuleType(const ModuleType&) = delete;
    ModuleType& operator=(const ModuleType&) = delete;

private:
    constexpr explicit ModuleType(const char* typeName) : _typeName(typeName) {}
};
