// A quest file the player puts in the mods folder, read as the mods page reads
// it: the input is the file "Quest1.json", beside the galaxy's stars and
// stations and the built-in quests. The page either names the file as skipped
// with a reason, leaving the quest lists as they were (the file's bar rumours
// may have been told), or registers one more quest whose offer and steps hold
// only what the game can use (every kind looked up, rewards within their caps,
// a card's places known). A second load of the same folder gives the same
// lists, and a reload without mods gives back the built-in quests and their
// rumours alone.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "assets/DBs.h"
#include "base/GameGlobals.h"
#include "engine/io/Folders.h"
#include "engine/io/JsonFile.h"
#include "data/StationDBItem.h"
#include "root/Game.h"
#include "system/Missions/DialogText.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/ShipControl.h"
#include "system/Missions/ShipSpawn.h"
#include "system/Quests/QuestSettings.h"
#include "system/Quests/StoryMod.h"
#include "system/Quests/StoryPart.h"
#include "system/chances/BarRumor.h"
#include "ui/screens/MainMenuScreen.h"
#include "data/RealStar.h"

namespace {

std::string sourceFile(const std::string& name) {
    auto text = engine::Folders::readText(std::string(ORVANDEL_SOURCE_DIR) + "/" + name, engine::Folders::kMaxDocumentBytes);
    if (!text) fuzz::fail(("missing " + name).c_str(), __FILE__, __LINE__);
    return *text;
}

nlohmann::json sourceJson(const std::string& name) {
    nlohmann::json doc;
    if (!engine::JsonFile::parse(sourceFile(name), doc)) fuzz::fail(("unreadable " + name).c_str(), __FILE__, __LINE__);
    return doc;
}

// The galaxy and the built-in quests, as the game has them when the mods page opens (once).
void prepareGame() {
    static const bool done = [] {
        fuzz::prepareGameTables();
        DBs::reset();
        DBs::STARS(DBs::ParseStars(sourceJson("assets/data/starsDBv2.json"), "starsDBv2"));
        DBs::STATIONS(DBs::ParseStations(sourceJson("assets/data/StationsDB.json"), "StationsDB"));
        DBs::MergeData();
        StoryMod::reset();
        for (const char* q : {"assets/questsen/Quest100009.json", "assets/questsen/Quest100039.json"}) {
            std::string why;
            if (!StoryMod::LoadStoryMod(sourceJson(q), false, &why)) fuzz::fail(why.c_str(), __FILE__, __LINE__);
        }
        Game::eQuestInitialCount = static_cast<int32_t>(StoryMod::eQuests.size());
        return true;
    }();
    (void)done;
}

bool known(const std::shared_ptr<RealStar>& star) {
    return star && DBs::GetSystem(star->Name) == star && std::isfinite(star->x) && std::isfinite(star->y);
}

void checkCard(const MissionCard& card) {
    FUZZ_CHECK(card.Type && card.Level && card.TargetShipType && card.TargetGoods);
    FUZZ_CHECK(known(card.TargetSystem));
    // A station of the galaxy, or the record's own "none" when the card names none.
    FUZZ_CHECK(card.TargetStation && card.TargetStation->type);
    FUZZ_CHECK(card.TargetStation->Name == "none" || DBs::GetStation(card.TargetStation->Name) == card.TargetStation);
    FUZZ_CHECK(card.Reward <= 100000);
    FUZZ_CHECK(!(card.Reputation > 3));
    FUZZ_CHECK(std::isfinite(card.Distance) && card.Distance >= 0);
    auto home = DBs::GetStation(card.HomeStation);
    FUZZ_CHECK(home && home->systemObject);
}

void checkStep(const StoryPart& step) {
    FUZZ_CHECK(step.buttons_task.size() == 1 && step.buttons_task[0].rfind("BUTTON_", 0) == 0);
    for (const auto& d : step.dialogText) FUZZ_CHECK(d && d->character && d->questID == step.questID);
    for (const auto& s : step.shipSpawn) FUZZ_CHECK(s && s->shipModel && s->shipLevel && s->shipBehaivor && s->storySpawn);
    for (const auto& c : step.shipControl) FUZZ_CHECK(c && c->shipBehavior);
    if (step.task_on_station) checkCard(*step.task_on_station);
}

void checkQuest(const QuestSettings& q, const StoryMod::Steps& steps) {
    FUZZ_CHECK(steps.size() >= 2);
    for (const auto& step : steps) {
        FUZZ_CHECK(step != nullptr);
        checkStep(*step);
    }
    FUZZ_CHECK(q.CharImage != nullptr);
    // A mod's reward is the computed one: 0 to 250 credits.
    FUZZ_CHECK(q.Reward >= 0 && q.Reward <= 250);
    FUZZ_CHECK(q.EnemiesCount >= 0 && q.AllyCount >= 0);
    FUZZ_CHECK(q.SystemName.empty() || DBs::GetSystem(q.SystemName) != nullptr);
    FUZZ_CHECK(q.FactionMinRep == 0 || q.Faction != nullptr);
}

struct Lists {
    size_t quests, settings, rumours;
    bool operator==(const Lists&) const = default;
};

Lists lists() {
    return {StoryMod::eQuests.size(), StoryMod::eQuestsSettings.size(), StoryMod::Rumors.size()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    prepareGame();
    fuzz::startInput();
    const std::string folder = engine::Folders::join(fuzz::scratchFolder(), "mods");
    fuzz::clearFolder(folder);
    const std::string file = MainMenuScreen::QuestFileName(1);
    fuzz::writeFile(engine::Folders::join(folder, file), data, size);
    MainMenuScreen::modFolder = folder;

    const size_t builtIn = static_cast<size_t>(Game::eQuestInitialCount);
    const Lists before = lists();
    FUZZ_CHECK(before.quests == builtIn && before.settings == builtIn);

    const std::vector<MainMenuScreen::ModReport> reports = MainMenuScreen::LoadMods();
    FUZZ_CHECK(reports.size() == 1);
    const auto report = reports.front();
    FUZZ_CHECK(report.file == file);
    const Lists after = lists();
    FUZZ_CHECK(after.rumours >= before.rumours);
    if (!report.loaded) {
        // Named and skipped: the reason is told, and no quest of the file stays.
        FUZZ_CHECK(!report.message.empty());
        FUZZ_CHECK(after.quests == before.quests && after.settings == before.settings);
    } else {
        FUZZ_CHECK(after.quests == builtIn + 1 && after.settings == builtIn + 1);
        const auto& q = StoryMod::eQuestsSettings.back();
        FUZZ_CHECK(q != nullptr);
        FUZZ_CHECK(StoryMod::QuestIndex(q->ID) == static_cast<int32_t>(builtIn));
        checkQuest(*q, StoryMod::eQuests.back());
    }
    // The page's next load comes to the same, without a second copy of the rumours.
    const std::vector<MainMenuScreen::ModReport> again = MainMenuScreen::LoadMods();
    FUZZ_CHECK(again.size() == 1 && again.front().loaded == report.loaded);
    FUZZ_CHECK(lists() == after);
    // Mods switched off: the built-in quests alone.
    fuzz::clearFolder(folder);
    FUZZ_CHECK(MainMenuScreen::LoadMods().empty());
    FUZZ_CHECK(lists() == before);
    return 0;
}
