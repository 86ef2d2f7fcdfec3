// The dialog queue: order, counting, the completion notice, dropped lines,
// and the world's slow motion while the board is open.
#include "ManagersTestSupport.h"
#include "support/WorldStatics.h"

#include <cstdio>
#include <cstdlib>

#include "engine/Clock.h"
#include "engine/app/Application.h"
#include "engine/display/Stage.h"
#include "render/Render.h"
#include "system/Events.h"
#include "system/Missions/DialogText.h"
#include "data/CharacterType.h"
#include "ui/DialogBoard.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Universe.h"

namespace {

using managers_test::BusRecorder;
using Lines = DialogManager::Lines;

engine::Application& app() {
    static std::unique_ptr<engine::Application> instance = [] {
        engine::AppConfig cfg;
        cfg.headless = true;
        cfg.width = 480;
        cfg.height = 150;
        cfg.fixedStep = 1.0 / 60.0;
        auto a = std::make_unique<engine::Application>(cfg);
        if (!a->ok()) {
            std::fprintf(stderr, "no offscreen GPU context: %s\n", a->error().c_str());
            std::abort();
        }
        return a;
    }();
    return *instance;
}

std::shared_ptr<DialogText> line(const std::string& text, const CharacterType* who = &CharacterType::Assistant,
                                 const std::string& options = {}, int32_t showTimeSec = 2) {
    auto d = std::make_shared<DialogText>();
    d->text = text;
    d->character = who;
    d->showTimeSec = showTimeSec;
    d->options = options;
    return d;
}

void send(const Lines& lines) { engine::Bus::get().dispatchEventWith(Events::SHOW_DIALOG, true, lines); }

class DialogQueue : public managers_test::ManagersTest {
protected:
    void SetUp() override {
        ManagersTest::SetUp();
        app();
        DialogBoard::_isOpened = false;
        board = app().stage().addChild(std::make_shared<DialogBoard>(480));
        DialogManager::board = board;
    }
    void TearDown() override {
        app().stage().removeChildren(0, -1, true);
        DialogBoard::_isOpened = false;
        ManagersTest::TearDown();
    }
    // One frame; notes the text of a line the board takes up in it.
    void frame(DialogManager& dm, double dt = 1.0 / 60) {
        const std::string next = dm.Dialogs.empty() || !dm.Dialogs.front() ? "" : dm.Dialogs.front()->text;
        const size_t queued = dm.Dialogs.size();
        dm.Update(dt);
        if (dm.Dialogs.size() < queued && !board->_isHiden) shown.push_back(next);
    }
    void run(DialogManager& dm, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) frame(dm);
    }
    DialogBoard* board = nullptr;
    std::vector<std::string> shown;
};

TEST_F(DialogQueue, LinesShowInOrderAndTheEndIsAnnouncedOnce) {
    DialogManager dm;
    BusRecorder bus({Events::BUTTON_END_TOUCH});
    send({line("one"), line("two")});
    EXPECT_EQ(DialogManager::dialogCount, 2);
    send({line("three"), line("four"), line("five")});
    EXPECT_EQ(DialogManager::dialogCount, 5);
    frame(dm);
    EXPECT_EQ(shown, (std::vector<std::string>{"one"}));
    EXPECT_EQ(dm.Dialogs.size(), 4u);
    EXPECT_EQ(DialogManager::dialogCount, 5);
    EXPECT_TRUE(DialogBoard::_isOpened);
    // Lines sent while one is on the board wait their turn; a hide with lines left sends nothing.
    run(dm, 1);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(DialogManager::dialogCount, 5);
    run(dm, 2);
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(DialogManager::dialogCount, 4);
    EXPECT_EQ(bus.count(Events::BUTTON_END_TOUCH), 0u);
    run(dm, 15);
    EXPECT_EQ(shown, (std::vector<std::string>{"one", "two", "three", "four", "five"}));
    EXPECT_EQ(DialogManager::dialogCount, 0);
    ASSERT_EQ(bus.count(Events::BUTTON_END_TOUCH), 1u);
    EXPECT_EQ(*bus.last<std::string>(Events::BUTTON_END_TOUCH), "BUTTON_ACTION_DIALOG_COMPLETE");
}

TEST_F(DialogQueue, BadLinesAndPayloadsChangeNothing) {
    DialogManager dm;
    send({});
    engine::Bus::get().dispatchEventWith(Events::SHOW_DIALOG, true, std::string("hello"));
    EXPECT_EQ(DialogManager::dialogCount, 0);
    EXPECT_TRUE(dm.Dialogs.empty());
    // A line without a speaker costs one frame and is never shown.
    send({line("nobody", nullptr), line("somebody")});
    frame(dm);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(dm.Dialogs.size(), 1u);
    frame(dm);
    EXPECT_EQ(shown, (std::vector<std::string>{"somebody"}));
}

TEST_F(DialogQueue, AnAnswerHidesTheBoard) {
    DialogManager dm;
    send({line("pick one", &CharacterType::Assistant, "1=Yes;2=No")});
    frame(dm);
    run(dm, 2);
    EXPECT_FALSE(board->_isHiden);  // a line with answers waits
    engine::Bus::get().dispatchEventWith(Events::DIALOG_BUTTON_END_TOUCH, true);
    EXPECT_FALSE(DialogBoard::_isOpened);
    run(dm, 1);
    EXPECT_TRUE(board->_isHiden);
    EXPECT_EQ(DialogManager::dialogCount, 0);
    // Without a board the queue waits and answers are ignored.
    DialogManager::board = nullptr;
    send({line("later")});
    EXPECT_NO_THROW(dm.Update(0.1));
    engine::Bus::get().dispatchEventWith(Events::DIALOG_BUTTON_END_TOUCH, true);
    EXPECT_EQ(dm.Dialogs.size(), 1u);
    // The end of the queue: no more listening.
    DialogManager::board = board;
    board = nullptr;
    dm.Destory();
    EXPECT_EQ(DialogManager::board, nullptr);
    send({line("ignored")});
    EXPECT_TRUE(dm.Dialogs.empty());
}

// A manager that only notes its step.
struct StepProbe : ManagerBase {
    void Update(double dt) override { steps.push_back(dt); }
    std::vector<double> steps;
};

TEST_F(DialogQueue, TheWorldSlowsWhileTheBoardIsOpenButTheQueueDoesNot) {
    engine::ManualClock clock;
    clock.set(1000);
    clock.install();
    Universe::resetStatics();
    testsupport::worldHooks() = WorldHooks{};
    ShipsManager::reset();
    testsupport::worldHooks().makeRender = [] { return std::shared_ptr<Render>(); };
    testsupport::worldHooks().soundUpdate = [](double) {};
    {
        Universe world(testsupport::sharedWorldHooks());
        auto probe = std::make_shared<StepProbe>();
        world.setManager(Universe::SlotPlanets, probe);
        auto dm = std::make_shared<DialogManager>();
        world.dialogManager = dm;
        auto tick = [&](int32_t ms) {
            clock.advance(ms);
            world.onEnterFrame();
        };
        tick(0);  // the first frame only starts the clock
        tick(50);
        ASSERT_EQ(probe->steps.size(), 2u);
        EXPECT_NEAR(probe->steps.back(), 0.05, 1e-9);
        send({line("a slow moment")});
        tick(50);  // the board takes the line: from the next frame the world runs at a tenth
        EXPECT_TRUE(DialogBoard::_isOpened);
        tick(50);
        EXPECT_NEAR(probe->steps.back(), 0.005, 1e-9);
        // The board itself moves with the full step: it is fully in after its slide at full speed.
        for (int i = 0; i < 5; ++i) tick(50);
        EXPECT_TRUE(board->atRest()) << board->_isHiden << " " << board->x();
        // Paused: the queue still advances.
        for (int i = 0; i < 60 && !board->_isHiden; ++i) tick(100);
        EXPECT_TRUE(board->_isHiden);
        world.setPause(true);
        const size_t steps = probe->steps.size();
        send({line("while paused")});
        tick(50);
        EXPECT_FALSE(board->_isHiden);
        EXPECT_TRUE(dm->Dialogs.empty());
        EXPECT_EQ(probe->steps.size(), steps);
        world.setPause(false);
    }
    Universe::resetStatics();
    testsupport::worldHooks() = WorldHooks{};
    ShipsManager::reset();
    engine::Clock::reset();
}

} // namespace
