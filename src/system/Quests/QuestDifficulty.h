#pragma once
// The difficulty label of a side quest with its colour, from the cost of the
// strongest hostile ship against the player's ship.
#include <array>
#include <cstdint>
#include <string>

class QuestDifficulty {
public:
    static const QuestDifficulty Story;
    static const QuestDifficulty Easy;
    static const QuestDifficulty Normal;
    static const QuestDifficulty Hard;
    static const QuestDifficulty VeryHard;
    static const std::array<const QuestDifficulty*, 5> AllTypes;

    const char* const _typeName;
    const uint32_t _color;

    // The text of "QuestDiff" + type name, or the type name.
    std::string Name() const;
    static const QuestDifficulty& GetDifficulty(int32_t playerShipCost, int32_t enemyShipCost, bool enemyAutoLevel);

    QuestDifficulty(const QuestDifficulty&) = delete;
    QuestDifficulty& operator=(const QuestDifficulty&) = delete;

private:
    constexpr QuestDifficulty(const char* name, uint32_t color) : _typeName(name), _color(color) {}
};
