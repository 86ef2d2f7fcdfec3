#pragma once
// The offer of one side quest: title and text, where and to whom it is
// offered, what it takes to accept it, its enemy strength (derived by the
// quest loader) and its rewards.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

class RandomQuestTrigger;
class CharacterType;
class FactionType;

class QuestSettings {
public:
    std::string Lang = "en";
    std::string QuestName;
    uint32_t ID = 0;
    std::string QuestDescription;
    std::string StationName;
    std::string SystemName;
    bool isRandomStationQuest = false;
    int32_t RandomQuestX = 0;
    int32_t RandomQuestY = 0;
    int32_t RandomQuestRadius = 20;
    bool isRandomSpaceQuest = false;
    double RandomSpaceQuestChance = 0;
    const RandomQuestTrigger* RandomSpaceQuestTrigger = nullptr;
    bool OwnStationRequired = false;
    std::string CharName;
    const CharacterType* CharImage = nullptr;
    int32_t MinKarma = -100;
    int32_t MaxKarma = 100;
    const FactionType* Faction = nullptr;
    int32_t FactionMinRep = 0;
    int32_t MaxEnemyShipCost = 0;
    int32_t EnemiesCount = 0;
    int32_t AllyCount = 0;
    int32_t TotalEnemiesCost = 0;
    int32_t TotalAllyCost = 0;
    int32_t EnemiesVsAllyCost = 0;
    bool EnemyAutoLVL = false;
    int32_t Reward = 0;
    int32_t KarmaReward = 0;
    std::vector<uint32_t> RequestedQuestIDCompleted;

    // The quests this one needs are completed (0: the main story past step 68).
    bool isReqQuestsCompleted() const;
    // Whether a fixed quest in the system can be taken now: the first quest of
    // the system that is neither active nor ever started and whose required
    // quests are done decides (a random one says no). The star box asks it.
    static bool isQuestInSystem(const std::string& systemName,
                                const std::vector<std::shared_ptr<QuestSettings>>& registered);
    // Whether the galaxy map marks the system for a quest to start there: some
    // fixed quest of the system is neither active nor ever started, its required
    // quests are done and, when it needs the own station, the own station is
    // repaired; the quests that fail are passed over.
    static bool isQuestMarkedInSystem(const std::string& systemName,
                                      const std::vector<std::shared_ptr<QuestSettings>>& registered);
};
