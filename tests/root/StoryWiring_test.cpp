#include "root/StoryWiring.h"
#include "root/GameWiring.h"
#include "universe/arrival/ArrivalEnv.h"
#include "system/Goods/MarketSource.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/MissionGenerator.h"
#include "system/Quests/StoryPart.h"
#include "ui/HudLinks.h"
#include "universe/Managers/StoryManager.h"
#include "support/WorldStatics.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/events/Bus.h"
#include "root/Game.h"
#include "root/Main.h"
#include "support/GlFixture.h"
#include "system/Quests/QuestSettings.h"
#include "system/Quests/StoryMod.h"
#include "system/Save/QuestSaveData.h"
#include "system/Save/QuestsSave.h"
#include "system/Save/Save.h"
#include "universe/Managers/EventManager.h"
#include "universe/Universe.h"

namespace {

// The story wiring of the live game with the keys of the desktop: every hook
// it fills is emptied again afterwards.
class StoryWiringKeys : public testing_support::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        Game::reset();
        Main::reset();
        engine::Bus::reset();
        StoryWiring::linkWorld(testsupport::worldHooks());
        Save::current = std::make_shared<Save>();
    }
    void TearDown() override {
        Save::current.reset();
        StoryMod::eQuestsSettings.clear();
        testsupport::worldHooks() = WorldHooks{};
        testsupport::worldHooks().events = EventManager::Hooks{};
        engine::Bus::reset();
        Game::reset();
        Main::reset();
        GlFixture::TearDown();
    }
    static std::shared_ptr<QuestSettings> quest(uint32_t id) {
        auto q = std::make_shared<QuestSettings>();
        q->ID = id;
        return q;
    }
    static std::shared_ptr<QuestSaveData> record(uint32_t id, bool completed, int32_t step) {
        auto r = std::make_shared<QuestSaveData>();
        r->ID = id;
        r->isCompleted = completed;
        r->step = step;
        return r;
    }
};

} // namespace

TEST_F(StoryWiringKeys, KeyZeroMarksTheLoadedQuestsCompletedInTheSave) {
    StoryMod::eQuestsSettings = {quest(100003), quest(100041), quest(100042), nullptr, quest(7)};
    auto& quests = Save::current->_quests->Quests;
    quests = {record(100003, false, 2), record(200000, false, 1)};
    Main main(app());
    StoryWiring::linkKeys(main.keyHooks);
    Main::isDebug = true;
    main.CheckKeypress(48);
    ASSERT_EQ(quests.size(), 3u);   // the quests past 100041 and the unloaded ones are gone
    const uint32_t ids[] = {100003, 100041, 7};
    for (size_t i = 0; i < quests.size(); ++i) {
        EXPECT_EQ(quests[i]->ID, ids[i]);
        EXPECT_TRUE(quests[i]->isCompleted) << ids[i];
        EXPECT_EQ(quests[i]->step, 10000) << ids[i];
    }
    // With no game loaded the key does nothing.
    Save::current.reset();
    main.CheckKeypress(48);
}

namespace {

// The world with the story's runners as the game makes them, and the mission
// board of the HUD as the game links it.
class StoryBoard : public arrival::World {
protected:
    void SetUp() override {
        World::SetUp();
        StoryWiring::linkWorld(testsupport::worldHooks());
        GameWiring::linkHud(links);
        DBs::STARS({arrival::star("Home", 0, 0, 1025, 1591), arrival::star("Away", 9, 0, 1100, 1500)});
        DBs::STATIONS({arrival::dbStation("Home Port", "Home")});
    }
    void TearDown() override {
        testsupport::worldHooks() = WorldHooks{};
        World::TearDown();
    }
    MissionGenerator::Cards board() {
        std::any offers = links.makeMissions({}, "Home", "Home Port", 0);
        auto* cards = std::any_cast<MissionGenerator::Cards>(&offers);
        return cards ? *cards : MissionGenerator::Cards{};
    }
    HudLinks links;
};

// A side story's step offers its card on the board ahead of the generated
// offers, except the story's first step, which never offers one.
TEST_F(StoryBoard, TheFirstStepOfAStoryOffersNoCard) {
    makePlayer();
    // The world enters its first system and makes the story's runners.
    mapPoint = arrival::point("Home", 1025, 1591);
    engine::Bus::get().dispatchEventWith(Events::MAP_CURRENT_POINT, true, mapPoint);
    StoryManager* side = StoryWiring::runner(0);
    ASSERT_NE(side, nullptr);
    StoryManager::Steps steps;
    for (int32_t i = 0; i < 3; ++i) {
        auto step = std::make_shared<StoryPart>();
        step->questID = i;
        step->task_on_station = std::make_shared<MissionCard>();
        steps.push_back(step);
    }
    side->SetStory(steps, 100039);
    struct Case {
        int32_t step;
        bool offered;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, true}}) {
        SCOPED_TRACE(c.step);
        side->storyQuestID = c.step;
        const auto cards = board();
        const auto& card = steps[static_cast<size_t>(c.step)]->task_on_station;
        EXPECT_EQ(std::count(cards.begin(), cards.end(), card), c.offered ? 1 : 0);
        if (c.offered) {
            ASSERT_FALSE(cards.empty());
            EXPECT_EQ(cards.front(), card);
            EXPECT_EQ(card->HomeStation, "Home Port");   // bound to the board that showed it
        } else {
            EXPECT_EQ(card->HomeStation, "");
        }
    }
}

}  // namespace
