#pragma once
// Reads quest files: one JSON object per side quest with its offer
// ("settings"), its bar rumours ("BarRumors") and its steps ("questParts").
// A quest becomes a QuestSettings record and a list of StoryPart steps, gets
// its enemy strength and (for mods) its reward computed, and is registered in
// the game's quest lists. Its rumours are told as soon as they are read, also
// when the quest is then not registered. Single values are read leniently (a
// text where a number belongs counts as that number, an unreadable number as
// none); a file whose lists or records are not lists or records, or that
// misses what a quest needs, is rejected whole with a reason, never a crash.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class StoryPart;
class QuestSettings;
class BarRumor;

class StoryMod {
public:
    using Steps = std::vector<std::shared_ptr<StoryPart>>;

    // The registered quests, step lists and offers in parallel (index k of one is index k of the other).
    static std::vector<Steps> eQuests;
    static std::vector<std::shared_ptr<QuestSettings>> eQuestsSettings;
    // The rumours told in bars (built in, then from quest files and mods).
    static std::vector<BarRumor> Rumors;
    // The player's language setting; "en" when it names none.
    static std::string PlayerLang();

    // The asset that stands in for a missing quest object.
    static constexpr const char* kAltQuest = "StoryAlt";

    // Reads one parsed quest file (null: the stand-in asset). True when the
    // quest was registered; false with `why` when it was ignored, rejected or
    // a duplicate.
    static bool LoadStoryMod(const nlohmann::json& obj, bool isMod, std::string* why = nullptr);
    // Drops the mod quests (those after the game's eQuestInitialCount built-in
    // ones) and the rumours mods added.
    static void RemoveModQuests();
    // The index of a registered quest, or -1.
    static int32_t QuestIndex(uint32_t id);
    // Empties the lists (tests).
    static void reset();
};
