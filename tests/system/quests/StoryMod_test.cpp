// The quest file loader as a table of fixtures (good files, missing fields,
// wrong types), the computed reward and strength, registration, rumours, and
// the quest settings' own rules.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "assets/DBs.h"
#include "base/GameAtlases.h"
#include "base/GameGlobals.h"
#include "engine/assets/AssetManager.h"
#include "system/ShipType.h"
#include "base/lang.h"
#include "system/Missions/DialogText.h"
#include "system/Save/SettingsSave.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/MissionType.h"
#include "system/Missions/ShipSpawn.h"
#include "system/Missions/ShipControl.h"
#include "data/NPCType.h"
#include "data/ShipLevel.h"
#include "data/FactionType.h"
#include "data/CharacterType.h"
#include "system/Quests/LoadedQuests.h"
#include "system/Quests/QuestDifficulty.h"
#include "system/Quests/QuestSettings.h"
#include "system/Quests/StoryMod.h"
#include "system/Quests/StoryPart.h"
#include "system/Save/ProgressData.h"
#include "system/Save/QuestSaveData.h"
#include "system/Save/QuestsSave.h"
#include "system/Save/Save.h"
#include "system/chances/BarRumor.h"
#include "system/missions/MissionFixture.h"

namespace {

using json = nlohmann::json;

// Builds the smallest step used here; tests add ships, dialog or orders to it afterwards. The
// loader puts "BUTTON_" before the action, so "ACTION_WARP_END" is later found as
// "BUTTON_ACTION_WARP_END".
json step(const std::string& action, int id = 0) {
    return json{{"questID", id}, {"TODO", "Go"}, {"completeAction", action}};
}

// A quest with a hostile ship: spawned in step 0 and sent against the player in step 1.
json goodQuest(uint32_t id) {
    // Each call gives a fresh JSON value, so a test may spoil its copy freely. The ID is a
    // parameter because the loader refuses a second quest with an ID that is already loaded.
    json q;
    // The values are picked to show what the loader makes of them. A mod does not get the 9000
    // written here but a computed reward, the system is worked out from the station name, and
    // "5;;7;" must give just 5 and 7 although it has empty pieces.
    q["settings"] = {{"QuestName", "Lost Cargo"}, {"ID", id}, {"StationName", "Home Port"}, {"Lang", "en"},
                     {"Reward", 9000}, {"CharImage", "Tourist2"}, {"Faction", "TradeFederation"},
                     {"FactionMinRep", 20}, {"RequestedQuestIDCompleted", "5;;7;"}};
    // The two rumours take different paths: the first is marked global, the second has no type and
    // so gets tied to the quest's own station.
    q["BarRumors"] = json::array({{{"text", "They say..."}, {"type", "global"}}, {{"text", "Here only"}}});
    json first = step("ACTION_WARP_END", 1);
    first["shipSpawn"] = json::array({{{"Name", "Raider"}, {"shipModel", "WASP"}, {"color", "0xFF0000"}}});
    // The line carries no quest ID, so it has to take the 1 of the step around it.
    first["dialogText"] = json::array({{{"text", "Hello"}, {"options", "1=Yes;2=No;"}, {"character", "Dina"}}});
    json second = step("ACTION_WARP_END_SYSTEM_Near", 2);
    // No behaviour is named in this order, which lets a test see the default that the loader fills
    // in.
    second["shipControl"] = json::array({{{"ShipName", "Raider"}, {"SetTarget", "player"}, {"Attack", true}}});
    second["failureActions"] = "BUTTON_A;BUTTON_B;";
    q["questParts"] = json::array({first, second});
    return q;
}

// StoryMod keeps its quests, settings and rumours in static lists, and the player's settings are
// global too. The fixture empties the lists and swaps the settings around each test, so that
// indices such as eQuests[0] and rumour counts do not depend on which tests ran before.
class StoryModTest : public missiontest::MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        StoryMod::reset();
        // The old settings object is put aside and a new one installed, so the language change
        // below never touches the shared one. "de" differs from the "en" in goodQuest, which shows
        // whether a quest took its language from the file or from the player.
        settingsBefore = GameGlobals::save_settings;
        GameGlobals::save_settings = std::make_shared<SettingsSave>();
        GameGlobals::save_settings->_settings.lang = "de";
    }
    void TearDown() override {
        StoryMod::reset();
        // Some tests set this global to 1. Left that way, it would change which quests a later
        // RemoveModQuests keeps.
        GameGlobals::eQuestInitialCount = 0;
        GameGlobals::save_settings = settingsBefore;
        MissionFixture::TearDown();
    }
    // Owns the previous settings while the test runs, so they are still alive when TearDown puts
    // them back.
    std::shared_ptr<SettingsSave> settingsBefore;
    // A reference to the static list, not a copy: it shows what the loader adds, and clearing it
    // here empties the loader's own list.
    std::vector<BarRumor>& rumours = StoryMod::Rumors;
};

TEST_F(StoryModTest, AGoodModIsReadAndRegistered) {
    std::string why;
    // An assert, because the lines below index into the lists and would read past their end if
    // nothing had been registered.
    ASSERT_TRUE(StoryMod::LoadStoryMod(goodQuest(42), true, &why)) << why;
    ASSERT_EQ(StoryMod::eQuestsSettings.size(), 1u);
    const QuestSettings& q = *StoryMod::eQuestsSettings[0];
    EXPECT_EQ(q.QuestName, "Lost Cargo");
    // The file names only the station "Home Port"; the loader looks up the system that the station
    // belongs to.
    EXPECT_EQ(q.SystemName, "Home");
    EXPECT_EQ(q.Lang, "en");  // a mod keeps its own language
    EXPECT_EQ(q.CharImage, &CharacterType::Tourist2);
    EXPECT_EQ(q.Faction, &FactionType::TradeFederation);
    EXPECT_EQ(q.FactionMinRep, 20);
    EXPECT_EQ(q.RequestedQuestIDCompleted, (std::vector<uint32_t>{5, 7}));
    // No karma limits in the file: open to every karma.
    EXPECT_EQ(q.MinKarma, -100);
    EXPECT_EQ(q.MaxKarma, 100);
    EXPECT_EQ(q.RandomQuestRadius, 0);
    // Strength: one hostile Wasp; reward 150 + 2 warps x 20.
    EXPECT_EQ(q.EnemiesCount, 1);
    // With a single enemy, the highest cost is simply the base cost of that one ship.
    EXPECT_EQ(q.MaxEnemyShipCost, ShipType::WASP->baseCost);
    EXPECT_EQ(q.Reward, 190);
    const auto& steps = StoryMod::eQuests[0];
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0]->buttons_task, (std::vector<std::string>{"BUTTON_ACTION_WARP_END"}));
    EXPECT_EQ(steps[0]->shipSpawn[0]->shipModel, ShipType::WASP);
    // The colour is stored in the file as the text "0xFF0000" and must be read as hexadecimal.
    EXPECT_EQ(steps[0]->shipSpawn[0]->color, 0xFF0000u);
    EXPECT_TRUE(steps[0]->shipSpawn[0]->storySpawn);
    EXPECT_EQ(steps[0]->dialogText[0]->questID, 1);
    EXPECT_EQ(steps[0]->dialogText[0]->character, &CharacterType::Dina);
    ASSERT_TRUE(steps[1]->failureActions);
    EXPECT_EQ(steps[1]->failureActions->size(), 3u);  // the trailing ";" adds an empty piece
    // The order in the file names no behaviour, so this is the default.
    EXPECT_EQ(steps[1]->shipControl[0]->shipBehavior, &NPCType::Trader);
    ASSERT_EQ(rumours.size(), 2u);
    EXPECT_TRUE(rumours[0].isGlobal);
    // A rumour without a type is bound to the station where the quest is offered.
    EXPECT_EQ(rumours[1].StationName, "Home Port");
    EXPECT_EQ(StoryMod::QuestIndex(42), 0);
}

// The save's quest records ask the loaded quests where a quest stands and how
// many steps it has: a quest is completed in the save at its last step.
TEST_F(StoryModTest, TheSaveCompletesALoadedQuestAtItsLastStep) {
    std::string why;
    ASSERT_TRUE(StoryMod::LoadStoryMod(goodQuest(42), true, &why)) << why;
    // Takes no arguments, so what it answers comes from StoryMod's static lists, filled by the
    // load above.
    const LoadedQuests loaded;
    EXPECT_EQ(loaded.questIndex(42), 0);
    EXPECT_EQ(loaded.questIndex(43), -1);
    EXPECT_EQ(loaded.questStepCount(0), 2);
    // One quest is loaded, so index 1 is just past the end. The -1 below is what questIndex gives
    // for an unknown quest; it can be passed straight on and yields no count instead of a bad list
    // access.
    EXPECT_EQ(loaded.questStepCount(1), std::nullopt);
    EXPECT_EQ(loaded.questStepCount(-1), std::nullopt);
    QuestsSave quests;
    EXPECT_EQ(quests.FindQuestIndex(42, loaded), 0);
    // The quest has two steps: saving step 1 leaves it open, and saving step 2, equal to the
    // count, completes it.
    quests.SaveQuestStep(42, 1, loaded);
    EXPECT_FALSE(quests.FindQuestSaveData(42)->isCompleted);
    quests.SaveQuestStep(42, 2, loaded);
    EXPECT_TRUE(quests.FindQuestSaveData(42)->isCompleted);
    quests.SaveQuestStep(43, 10000, loaded);   // not loaded: only the step is kept
    EXPECT_EQ(quests.FindQuestSaveData(43)->step, 10000);
    EXPECT_FALSE(quests.FindQuestSaveData(43)->isCompleted);
}

TEST_F(StoryModTest, TheComputedRewardIsCappedAndBuiltInRewardsAreKept) {
    json q = goodQuest(1);
    // Eight more warps make ten in all. Uncapped, the reward would be 150 + 10 x 20 = 350, but 250
    // must come out.
    for (int i = 0; i < 8; ++i) q["questParts"].push_back(step("ACTION_WARP_END"));
    ASSERT_TRUE(StoryMod::LoadStoryMod(q, true));
    EXPECT_EQ(StoryMod::eQuestsSettings[0]->Reward, 250);
    json built = goodQuest(2);
    // A built-in quest keeps the reward from its file, yet only up to a ceiling: 600000 becomes
    // 450000.
    built["settings"]["Reward"] = 600000;
    built["settings"]["KarmaReward"] = 3;
    ASSERT_TRUE(StoryMod::LoadStoryMod(built, false));
    // Index 1, because the mod loaded first is still registered; the two quests need different IDs
    // for the same reason.
    EXPECT_EQ(StoryMod::eQuestsSettings[1]->Reward, 450000);
    EXPECT_EQ(StoryMod::eQuestsSettings[1]->KarmaReward, 3);
    EXPECT_EQ(StoryMod::eQuestsSettings[1]->Lang, "de");  // built-in files speak the player's language
}

TEST_F(StoryModTest, BrokenFilesAreRejectedWithAReason) {
    // Nothing of a rejected file is registered; its rumours are told when the
    // file was read as far as them (they come after the offer, before the steps).
    struct Case {
        // Printed when a check fails, since all cases run through the same loop.
        const char* name;
        std::function<void(json&)> spoil;
        // A fragment that must occur somewhere in the reported reason, so the full wording of the
        // message can change without breaking the table.
        const char* reason;
        // How many of the two rumours were stored before the loader gave up. It shows how far
        // reading had come.
        size_t rumours;
    };
    // The rows follow the reading order. Faults in the settings leave 0 rumours, a bad second
    // rumour leaves the first one in place, and faults in the steps come after both were stored.
    const Case cases[] = {
        {"no settings", [](json& q) { q.erase("settings"); }, "settings", 0},
        {"settings not an object", [](json& q) { q["settings"] = 5; }, "settings", 0},
        {"required ids as a number", [](json& q) { q["settings"]["RequestedQuestIDCompleted"] = 5; },
         "RequestedQuestIDCompleted", 0},
        {"rumours not a list", [](json& q) { q["BarRumors"] = "x"; }, "BarRumors", 0},
        {"a null rumour after a good one", [](json& q) { q["BarRumors"][1] = nullptr; }, "BarRumors", 1},
        {"no steps", [](json& q) { q.erase("questParts"); }, "questParts", 2},
        {"steps not a list", [](json& q) { q["questParts"] = "x"; }, "questParts", 2},
        {"a null step", [](json& q) { q["questParts"][1] = nullptr; }, "questParts", 2},
        {"a step that is a number", [](json& q) { q["questParts"][1] = 3; }, "questParts", 2},
        {"one step", [](json& q) { q["questParts"].erase(1); }, "two steps", 2},
        {"a null dialog line", [](json& q) { q["questParts"][0]["dialogText"][0] = nullptr; }, "dialogText", 2},
        {"a ship without model", [](json& q) { q["questParts"][0]["shipSpawn"][0].erase("shipModel"); }, "shipModel",
         2},
        {"ships not a list", [](json& q) { q["questParts"][0]["shipSpawn"] = json::object(); }, "shipSpawn", 2},
        {"a null ship order", [](json& q) { q["questParts"][1]["shipControl"][0] = nullptr; }, "shipControl", 2},
        {"failure actions as a list", [](json& q) { q["questParts"][1]["failureActions"] = json::array(); },
         "failureActions", 2},
        {"unknown home station",
         [](json& q) { q["questParts"][0]["task_on_station"] = {{"Type", "PirateHunt"}, {"HomeStation", "Nope"},
                                                               {"TargetSystem", "Near"}}; },
         "home station", 2},
        {"no target star",
         [](json& q) { q["questParts"][0]["task_on_station"] = {{"Type", "PirateHunt"}, {"HomeStation", "Home Port"},
                                                               {"TargetSystem", "Nowhere"}}; },
         "target system", 2},
    };
    for (const auto& c : cases) {
        // Rumours of a rejected file stay in the static list, so without this the counts would add
        // up from case to case.
        rumours.clear();
        // The same ID serves all cases. That works only because a rejected file is not registered;
        // otherwise the next case could fail as a duplicate instead of for its own fault.
        json q = goodQuest(7);
        c.spoil(q);
        std::string why;
        EXPECT_FALSE(StoryMod::LoadStoryMod(q, true, &why)) << c.name;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
        EXPECT_EQ(rumours.size(), c.rumours) << c.name;
    }
    EXPECT_TRUE(StoryMod::eQuestsSettings.empty());
    // A top-level list is no quest object and is refused. The call also leaves out the reason
    // pointer, which is optional.
    EXPECT_FALSE(StoryMod::LoadStoryMod(json::array(), true));
}

TEST_F(StoryModTest, SingleValuesAreReadAsTheFormatReadsThem) {
    // Where one value has the wrong kind the file still loads: a text is any
    // value written as text, a number reads what it can (else none), a whole
    // number is 0 when unreadable, a colour that is no number gives no tint.
    struct Case {
        // Each case changes one field of a good quest, so a failure points at that field alone.
        const char* name;
        std::function<void(json&)> change;
        // Gets both the settings and the steps, because the changed value may end up in either.
        std::function<void(const QuestSettings&, const StoryMod::Steps&)> check;
    };
    // A list becomes its items joined by commas with null as nothing, so ["Lost", 2, null] gives
    // "Lost,2,". The same rule turns the radius ["30"] into the text "30" and then the number 30.
    // An object gives no number: NaN for the chance, 0 for the whole-number fields. The portrait 4
    // becomes a text that names no character, so the default Tourist1 is used.
    const Case cases[] = {
        {"a name that is a list", [](json& q) { q["settings"]["QuestName"] = json::array({"Lost", 2, nullptr}); },
         [](const QuestSettings& s, const StoryMod::Steps&) { EXPECT_EQ(s.QuestName, "Lost,2,"); }},
        {"a name that is an object", [](json& q) { q["settings"]["QuestName"] = json::object(); },
         [](const QuestSettings& s, const StoryMod::Steps&) { EXPECT_EQ(s.QuestName, "[object Object]"); }},
        {"a portrait that is a number", [](json& q) { q["settings"]["CharImage"] = 4; },
         [](const QuestSettings& s, const StoryMod::Steps&) { EXPECT_EQ(s.CharImage, &CharacterType::Tourist1); }},
        {"a place that is an object", [](json& q) { q["settings"]["RandomQuestX"] = json::object(); },
         [](const QuestSettings& s, const StoryMod::Steps&) { EXPECT_EQ(s.RandomQuestX, 0); }},
        {"a radius written as a list", [](json& q) { q["settings"]["RandomQuestRadius"] = json::array({"30"}); },
         [](const QuestSettings& s, const StoryMod::Steps&) { EXPECT_EQ(s.RandomQuestRadius, 30); }},
        {"a chance that is no number", [](json& q) { q["settings"]["RandomSpaceQuestChance"] = json::object(); },
         [](const QuestSettings& s, const StoryMod::Steps&) { EXPECT_TRUE(std::isnan(s.RandomSpaceQuestChance)); }},
        {"a colour that is an object", [](json& q) { q["questParts"][0]["shipSpawn"][0]["color"] = json::object(); },
         [](const QuestSettings&, const StoryMod::Steps& st) { EXPECT_EQ(st[0]->shipSpawn[0]->color, 0u); }},
        {"a colour in decimal text", [](json& q) { q["questParts"][0]["shipSpawn"][0]["color"] = "255"; },
         [](const QuestSettings&, const StoryMod::Steps& st) { EXPECT_EQ(st[0]->shipSpawn[0]->color, 255u); }},
        {"a line time that is an object", [](json& q) { q["questParts"][0]["dialogText"][0]["showTimeSec"] = json::object(); },
         [](const QuestSettings&, const StoryMod::Steps& st) { EXPECT_EQ(st[0]->dialogText[0]->showTimeSec, 0); }},
        {"an action that is a number", [](json& q) { q["questParts"][1]["completeAction"] = 7; },
         [](const QuestSettings&, const StoryMod::Steps& st) {
             // The number is first written as text and then gets the usual prefix.
             EXPECT_EQ(st[1]->buttons_task, (std::vector<std::string>{"BUTTON_7"}));
         }},
        {"dialog lines that are no list", [](json& q) { q["questParts"][0]["dialogText"] = "Hello"; },
         [](const QuestSettings&, const StoryMod::Steps& st) { EXPECT_TRUE(st[0]->dialogText.empty()); }},
    };
    // These quests load and stay registered, so every case needs its own ID or it would be refused
    // as a duplicate.
    uint32_t id = 500;
    for (const auto& c : cases) {
        json q = goodQuest(id++);
        c.change(q);
        std::string why;
        // An assert, since after a failed load back() would return the quest of the case before,
        // or nothing at all in the first case.
        ASSERT_TRUE(StoryMod::LoadStoryMod(q, true, &why)) << c.name << ": " << why;
        c.check(*StoryMod::eQuestsSettings.back(), StoryMod::eQuests.back());
    }
}

TEST_F(StoryModTest, RumoursAreToldAlsoWhenTheQuestIsNotRegistered) {
    json one = goodQuest(10);
    // One step is too few for a quest, so the file is refused at its steps, after its rumours were
    // read.
    one["questParts"].erase(1);
    EXPECT_FALSE(StoryMod::LoadStoryMod(one, false));
    EXPECT_EQ(rumours.size(), 2u);
    ASSERT_TRUE(StoryMod::LoadStoryMod(goodQuest(11), false));
    EXPECT_FALSE(StoryMod::LoadStoryMod(goodQuest(11), false));  // the same ID again
    // Three loads with two rumours each: the one-step quest, the accepted one and its duplicate
    // all told theirs, although only one quest was registered.
    EXPECT_EQ(rumours.size(), 6u);
    // The file says "en", but rumours of a built-in file take the player's language just as its
    // settings do.
    EXPECT_EQ(rumours.back().Lang, "de");
    // A mod's rumours go with the mods, registered or not, so a reload tells them once.
    GameGlobals::eQuestInitialCount = 1;
    // This refused mod adds two rumours and the accepted one below two more, taking the count from
    // 6 to 10.
    EXPECT_FALSE(StoryMod::LoadStoryMod(one, true));
    ASSERT_TRUE(StoryMod::LoadStoryMod(goodQuest(12), true));
    EXPECT_EQ(rumours.size(), 10u);
    // Drops what came from mods: both pairs of rumours go, those of the refused file too, while
    // quest 11 and the six built-in rumours stay.
    StoryMod::RemoveModQuests();
    EXPECT_EQ(rumours.size(), 6u);
    EXPECT_EQ(StoryMod::eQuests.size(), 1u);
}

TEST_F(StoryModTest, AMissingQuestObjectTakesTheStandInQuest) {
    // The asset manager is global and gets replaced twice below. All checks in this test are
    // EXPECTs, so a failing one does not return early and the last line still puts the manager
    // back.
    const auto keep = GameAtlases::AM;
    std::string why;
    GameAtlases::AM = nullptr;
    // A null JSON value makes the loader look for the asset "StoryAlt". Without a manager that
    // search has to end in a refusal that names the asset, not in a crash.
    EXPECT_FALSE(StoryMod::LoadStoryMod(json(), false, &why));
    EXPECT_NE(why.find("StoryAlt"), std::string::npos) << why;
    // Now a manager exists but holds no such object, which must fail in the same way.
    GameAtlases::AM = std::make_shared<engine::AssetManager>();
    EXPECT_FALSE(StoryMod::LoadStoryMod(json(), false, &why));
    GameAtlases::AM->addObject("StoryAlt", goodQuest(77));
    EXPECT_TRUE(StoryMod::LoadStoryMod(json(), false, &why)) << why;
    EXPECT_EQ(StoryMod::QuestIndex(77), 0);
    EXPECT_EQ(rumours.size(), 2u);
    GameAtlases::AM = keep;
}

TEST_F(StoryModTest, UnusableCardValuesGiveSafeOnes) {
    struct Case {
        // Laid over a valid card, so a row lists only the values it wants to test; the rest of the
        // row is what the finished card must hold.
        json values;
        int32_t reward;
        double reputation, hull;
        int32_t goods;
    };
    // Negative rewards and goods counts become 0, also when written as text like "-40". A hull of
    // 0 or 7 is out of range and gives 1, while 0.4 is kept. Reputation may be negative, so -2
    // stays, but the unreadable "many" gives 0.
    const Case cases[] = {
        {{{"Reward", 700}, {"Reputation", 2}, {"TargetShipHull", 0.4}, {"TargetGoodsCount", 5}}, 700, 2, 0.4, 5},
        {json::object(), 0, 0, 1, 0},
        {{{"Reward", -5}, {"Reputation", "many"}, {"TargetShipHull", 0}, {"TargetGoodsCount", -3}}, 0, 0, 1, 0},
        {{{"Reward", "-40"}, {"Reputation", -2}, {"TargetShipHull", 7}}, 0, -2, 1, 0},
    };
    uint32_t id = 300;
    for (const auto& c : cases) {
        json q = goodQuest(id++);
        json card = {{"Type", "PirateHunt"}, {"HomeStation", "Home Port"}, {"TargetSystem", "Near"}};
        // Adds the row's keys and overwrites equal ones; type, home and target stay valid, so the
        // card itself is accepted.
        card.update(c.values);
        q["questParts"][1]["task_on_station"] = card;
        std::string why;
        ASSERT_TRUE(StoryMod::LoadStoryMod(q, true, &why)) << c.values.dump() << ": " << why;
        // The card was put into the second step, so it is read back from index 1 of the quest
        // loaded last.
        const auto& made = StoryMod::eQuests.back()[1]->task_on_station;
        EXPECT_EQ(made->Reward, c.reward) << c.values.dump();
        EXPECT_EQ(made->Reputation, c.reputation) << c.values.dump();
        EXPECT_EQ(made->TargetShipHull, c.hull) << c.values.dump();
        EXPECT_EQ(made->TargetGoodsCount, c.goods) << c.values.dump();
    }
}

TEST_F(StoryModTest, LenientValuesReadAsTheFormatSays) {
    json q = goodQuest(8);
    // This name gives no faction. Without one the minimum reputation has no meaning, so the 20 in
    // the file must come out as 0.
    q["settings"]["Faction"] = "Pirates";
    q["settings"]["ID"] = "8";
    q["settings"]["isRandomSpaceQuest"] = "yes";
    // The loader maps this model name to another ship instead of refusing it, while an unknown
    // ship level falls back to the first.
    q["questParts"][0]["shipSpawn"][0]["shipModel"] = "Reaper";
    q["questParts"][0]["shipSpawn"][0]["shipLevel"] = "Unknown";
    // No target is given, so the loader has to pick one itself. Reward and reputation are above
    // their limits and must be cut: 500000 to 100000 and 9 to 3.
    q["questParts"][1]["task_on_station"] = {{"Type", "Courier"}, {"HomeStation", "Home Port"}, {"Reward", 500000},
                                            {"Reputation", 9}, {"Level", "Ally"}};
    std::string why;
    ASSERT_TRUE(StoryMod::LoadStoryMod(q, true, &why)) << why;
    const QuestSettings& s = *StoryMod::eQuestsSettings[0];
    EXPECT_EQ(s.ID, 8u);
    EXPECT_EQ(s.Faction, nullptr);
    EXPECT_EQ(s.FactionMinRep, 0);
    EXPECT_TRUE(s.isRandomSpaceQuest);
    const auto& steps = StoryMod::eQuests[0];
    EXPECT_EQ(steps[0]->shipSpawn[0]->shipModel, ShipType::TITAN);
    EXPECT_EQ(steps[0]->shipSpawn[0]->shipLevel, &ShipLevel::Level1);
    const auto& card = steps[1]->task_on_station;
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Reward, 100000);
    EXPECT_EQ(card->Reputation, 3);
    // The pointer is tested first, so a missing station fails the check instead of crashing it.
    EXPECT_TRUE(card->TargetStation && card->TargetStation->Name != "Home Port");  // chosen near home
    EXPECT_TRUE(card->TargetSystem);
}

TEST_F(StoryModTest, DuplicatesAndModReloadsDoNotPileUp) {
    ASSERT_TRUE(StoryMod::LoadStoryMod(goodQuest(100), false));
    // Set after the built-in quest is loaded and before the mod, so the first quest counts as
    // built in and survives RemoveModQuests.
    GameGlobals::eQuestInitialCount = 1;
    ASSERT_TRUE(StoryMod::LoadStoryMod(goodQuest(200), true));
    // Four at this point, two from each quest. Removing the mods leaves the two built-in ones and
    // loading quest 200 again brings the count back to four; rumours of the refused duplicate may
    // not remain.
    const size_t rumoursWithMods = rumours.size();
    std::string why;
    EXPECT_FALSE(StoryMod::LoadStoryMod(goodQuest(100), true, &why));  // a mod may not replace a built-in quest
    EXPECT_NE(why.find("already"), std::string::npos);
    StoryMod::RemoveModQuests();
    EXPECT_EQ(StoryMod::eQuests.size(), 1u);
    ASSERT_TRUE(StoryMod::LoadStoryMod(goodQuest(200), true));
    EXPECT_EQ(StoryMod::eQuests.size(), 2u);
    EXPECT_EQ(rumours.size(), rumoursWithMods);
}

TEST_F(StoryModTest, DifficultyAndRequirements) {
    using D = QuestDifficulty;
    // Grades are compared by address, since each is one shared object. The second figure is
    // weighed against the first: 2.5 times is VeryHard, 1.5 times Hard, 0.8 times Normal and 0.7
    // times Easy.
    EXPECT_EQ(&D::GetDifficulty(1000, 2500, false), &D::VeryHard);
    EXPECT_EQ(&D::GetDifficulty(1000, 1500, false), &D::Hard);
    EXPECT_EQ(&D::GetDifficulty(1000, 800, false), &D::Normal);
    EXPECT_EQ(&D::GetDifficulty(1000, 700, false), &D::Easy);
    // Same figures as the line above, but with the flag set the grade rises from Easy to Normal.
    EXPECT_EQ(&D::GetDifficulty(1000, 700, true), &D::Normal);
    EXPECT_EQ(&D::GetDifficulty(1000, 0, false), &D::Easy);
    // With a first figure of 0 there is no ratio to form; even 1 against it counts as the hardest
    // grade.
    EXPECT_EQ(&D::GetDifficulty(0, 1, false), &D::VeryHard);
    EXPECT_EQ(D::Hard.Name(), "Hard");
    QuestSettings q;
    // Entries are taken in order, and a 0 stands for the story. Here it comes first and is met, so
    // the missing quest 5 is not looked at; in {5, 0} below, quest 5 has to be completed first.
    q.RequestedQuestIDCompleted = {0, 5};
    Save::current->_progress->storyQuestID = 69;
    EXPECT_TRUE(q.isReqQuestsCompleted());  // the story alone decides
    q.RequestedQuestIDCompleted = {5, 0};
    EXPECT_FALSE(q.isReqQuestsCompleted());  // quest 5 never seen
    auto five = std::make_shared<QuestSaveData>();
    five->ID = 5;
    five->isCompleted = true;
    Save::current->_quests->Quests.push_back(five);
    EXPECT_TRUE(q.isReqQuestsCompleted());
}

TEST_F(StoryModTest, FixedQuestsMarkTheirSystem) {
    ASSERT_TRUE(StoryMod::LoadStoryMod(goodQuest(300), true));
    // goodQuest asks for quests 5 and 7, which have no save record here; the list is emptied so
    // that requirements play no part in the result.
    StoryMod::eQuestsSettings[0]->RequestedQuestIDCompleted.clear();
    EXPECT_TRUE(QuestSettings::isQuestInSystem("Home", StoryMod::eQuestsSettings));
    EXPECT_FALSE(QuestSettings::isQuestInSystem("Near", StoryMod::eQuestsSettings));
    // Once the quest is among the active ones it is no longer on offer, so its system loses the
    // mark.
    Save::current->_quests->questsActiveID[0] = 300;
    EXPECT_FALSE(QuestSettings::isQuestInSystem("Home", StoryMod::eQuestsSettings));
}

} // namespace

namespace {

// Reads a whole file as JSON. A missing or malformed file makes the parser throw, which fails the
// test at that point.
nlohmann::json readJson(const std::string& path) {
    std::ifstream in(path);
    nlohmann::json j;
    in >> j;
    return j;
}

TEST_F(StoryModTest, TheShippedQuestsAndTheSmallFixtureLoad) {
    // The root is fixed at build time, so the files are found whatever directory the test is
    // started from.
    const std::string root = ORVANDEL_SOURCE_DIR;
    std::string why;
    ASSERT_TRUE(StoryMod::LoadStoryMod(readJson(root + "/tests/system/quests/fixtures/QuestSmall.json"), true, &why))
        << why;
    EXPECT_EQ(StoryMod::eQuests.back().size(), 2u);
    // Loaded as a mod, so the reward is computed: 1 x 20 for the warp, without the 150 seen in the
    // quest that has an enemy.
    EXPECT_EQ(StoryMod::eQuestsSettings.back()->Reward, 20);  // one warp step, no enemies
    ASSERT_TRUE(StoryMod::LoadStoryMod(readJson(root + "/assets/questsen/Quest100009.json"), false, &why)) << why;
    ASSERT_TRUE(StoryMod::LoadStoryMod(readJson(root + "/assets/questsen/Quest100039.json"), false, &why)) << why;
    // QuestIndex gives -1 for an unknown quest, which the cast would turn into a huge index. The
    // assert on the load above rules that out.
    const auto& gate = StoryMod::eQuests[static_cast<size_t>(StoryMod::QuestIndex(100039))];
    // Steps 12 and 13 are read next, so at least 14 must exist.
    ASSERT_GE(gate.size(), 14u);
    EXPECT_EQ(gate[12]->buttons_task[0], "BUTTON_ACTION_GATES_REPAIR");
    EXPECT_TRUE(gate[13]->canSave);
    EXPECT_GE(StoryMod::QuestIndex(100009), 0);
}

} // namespace
