#pragma once
// Standing with a faction: five levels by the summed reputation the player has
// at the faction's stations (each station counts 0 to 100).
#include <array>
#include <cstdint>
#include <string>

class FactionLevel {
public:
    static const FactionLevel Level1, Level2, Level3, Level4, Level5;
    static const std::array<const FactionLevel*, 5> AllTypes;

    const char* const _typeName;
    const int32_t reputation;   // the summed reputation the level needs

    // Text of "FactionLevel" + type name, or the type name.
    std::string Name() const;
    // The last level whose reputation the value reaches; Level1 when none does.
    static const FactionLevel* GetLevel(double reputation);
    // The first level whose type name equals `name`, or nullptr.
    static const FactionLevel* getByName(const std::string& name);

    FactionLevel(const FactionLevel&) = delete;
    FactionLevel& operator=(const FactionLevel&) = delete;

private:
    constexpr FactionLevel(const char* n, int32_t rep) : _typeName(n), reputation(rep) {}
};
