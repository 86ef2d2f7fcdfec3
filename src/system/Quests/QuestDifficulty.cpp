/*
 * Defines the five difficulty labels and picks one by comparing two ship costs.
 */
#include "system/Quests/QuestDifficulty.h"

#include "base/lang.h"

const QuestDifficulty QuestDifficulty::Story("Story", 0xFFE9D161);
const QuestDifficulty QuestDifficulty::Easy("Easy", 0xFFCBE961);
const QuestDifficulty QuestDifficulty::Normal("Normal", 0xFFE9D161);
const QuestDifficulty QuestDifficulty::Hard("Hard", 0xFFFFAE6C);
const QuestDifficulty QuestDifficulty::VeryHard("VeryHard", 0xFFFF6C6C);
const std::array<const QuestDifficulty*, 5> QuestDifficulty::AllTypes = {&Story, &Easy, &Normal, &Hard, &VeryHard};

std::string QuestDifficulty::Name() const { return lang::textOr(std::string("QuestDiff") + _typeName, _typeName); }

const QuestDifficulty& QuestDifficulty::GetDifficulty(int32_t playerShipCost, int32_t enemyShipCost,
                                                      bool enemyAutoLevel) {
    // Doubles keep 2 * player from overflowing for large costs.
    const double player = playerShipCost, enemy = enemyShipCost;
    // The limits are strict: against a player cost of 1000, 1500 and 2000 are Hard, 2001 is
    // VeryHard and 500 stays Easy.
    const QuestDifficulty* d = &Easy;
    if (enemy > 2 * player) d = &VeryHard;
    else if (enemy > 1.3 * player) d = &Hard;
    else if (enemy > 0.7 * player) d = &Normal;
    // An enemy with automatic level is never rated below Normal.
    if (enemyAutoLevel && d == &Easy) d = &Normal;
    return *d;
}
