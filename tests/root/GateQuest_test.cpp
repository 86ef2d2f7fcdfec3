// The jump gate's repair and the quest that waits for it, as the game wires
// them: the story runner tells the HUD what its step waits for, and the gate
// offers and frees its repair by that, not by the step's number.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "data/ButtonNames.h"
#include "data/DialogAnswer.h"
#include "objects/Stations/Gates.h"
#include "render/Render.h"
#include "root/StoryWiring.h"
#include "system/Missions/DialogText.h"
#include "system/Quests/QuestSettings.h"
#include "system/Quests/StoryMod.h"
#include "system/Quests/StoryPart.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData2.h"
#include "system/Save/QuestsSave.h"
#include "ui/hud/HudTestEnv.h"
#include "ui/hud/HudWorldHandlers.h"
#include "universe/Managers/StationsManager.h"
#include "universe/Managers/StoryManager.h"
#include "universe/WorldHooks.h"

namespace {

using hud_test::HudTest;

class GateQuest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        makeHud();
        Universe::resetStatics();
        hooks = std::make_shared<WorldHooks>();
        hooks->makeRender = [] { return std::shared_ptr<Render>(); };
        StoryWiring::linkWorld(*hooks);
        world = std::make_shared<Universe>(hooks);
        world->currSystemName = "Home";
        auto gate = std::make_shared<Gates>("Home");
        gate->SetState(false, false, "Away");
        world->stationsManager->gate = gate;
        Save::current->_extra2->GatesData = {GatesInfo{"Away", "Home", false, false}};
        auto quest = std::make_shared<QuestSettings>();
        quest->ID = HudWorldHandlers::kGateQuestId;
        StoryMod::eQuestsSettings = {quest};
        Save::current->_quests->questsActiveID[0] = HudWorldHandlers::kGateQuestId;
        Save::current->_cargo->balance = 1000;
        engine::Bus::get().addEventListener(Events::SHOW_DIALOG, this, [this](engine::Event& e) {
            if (const auto* lines = std::any_cast<std::vector<std::shared_ptr<DialogText>>>(&e.data()))
                for (const auto& l : *lines)
                    if (l && !l->options.empty()) offers.push_back(l->options);
        });
    }
    void TearDown() override {
        engine::Bus::get().removeEventListener(Events::SHOW_DIALOG, this);
        StoryMod::eQuestsSettings.clear();
        world.reset();
        Universe::resetStatics();
        HudTest::TearDown();
    }
    // A quest file whose repair is its second step, not its thirteenth.
    static StoryManager::Steps questSteps() {
        StoryManager::Steps steps;
        for (const char* awaited : {ButtonNames::BUTTON_ACTION_DIALOG_COMPLETE, ButtonNames::BUTTON_ACTION_GATES_REPAIR,
                                    ButtonNames::BUTTON_ACTION_DIALOG_COMPLETE}) {
            auto step = std::make_shared<StoryPart>();
            step->buttons_task = {awaited};
            steps.push_back(step);
        }
        return steps;
    }
    std::shared_ptr<WorldHooks> hooks;
    std::shared_ptr<Universe> world;
    std::vector<std::string> offers;
};

TEST_F(GateQuest, TheRepairFollowsTheStepThatWaitsForIt) {
    // The runner of the first side-story slot, as the world makes it.
    ASSERT_TRUE(hooks->makeStoryManager);
    world->sideStoryManager1 = hooks->makeStoryManager(0);
    auto* runner = dynamic_cast<StoryManager*>(world->sideStoryManager1.get());
    ASSERT_NE(runner, nullptr);
    runner->SetStory(questSteps(), HudWorldHandlers::kGateQuestId);
    Gates& gate = *world->stationsManager->gate;

    // Before the quest stands at the repair, the broken gate offers nothing
    // to a player with neither the diamond nor the price.
    runner->ResumeAt(0);
    engine::Bus::get().dispatchEventWith(Events::GATES_SELECTED, true, 0);
    EXPECT_TRUE(offers.empty());

    // At the step that waits for it, the gate offers its repair...
    runner->ResumeAt(1);
    engine::Bus::get().dispatchEventWith(Events::GATES_SELECTED, true, 0);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_NE(offers[0].find("199982="), std::string::npos) << offers[0];
    // ...and the repair answered is free, the quest hears it and moves on.
    engine::Bus::get().dispatchEventWith(Events::DIALOG_BUTTON_END_TOUCH, true,
                                         DialogAnswer{0, HudWorldHandlers::kGateAnswerYes});
    EXPECT_TRUE(gate.currState);
    EXPECT_EQ(Save::current->_cargo->balance, 1000u);
    EXPECT_EQ(runner->storyQuestID, 2);

    // Another quest at a step that waits for a repair is not the gate's quest.
    gate.SetState(false, false, "Away");
    Save::current->_quests->questsActiveID[0] = 7;
    runner->ResumeAt(1);
    engine::Bus::get().dispatchEventWith(Events::GATES_SELECTED, true, 0);
    EXPECT_EQ(offers.size(), 1u);
}

} // namespace
