#include "root/StoryWiring.h"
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
