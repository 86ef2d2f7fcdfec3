/*
 * Feeds GameInput with virtual SDL joysticks, so that arrival, control changes, sample intervals
 * and removal are checked without hardware. The fixture logs ids from the added and removed
 * events, and attach() plugs in a pad and hands back its device. A test then alters the pad
 * through SDL and calls update(), after which it expects the resulting events. The pad's handle
 * and index live in the fixture, so a test that unplugs it must keep them in step for TearDown().
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/input/GameInput.h"
#include "engine/input/GameInputControl.h"
#include "engine/input/GameInputDevice.h"

using namespace engine;

namespace {

class GameInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The skip leaves SetUp() at once with input_ still null; TearDown() runs all the same,
        // which its guards and reset() allow for.
        if (!GameInput::isSupported()) GTEST_SKIP() << "no joystick subsystem";
        input_ = std::make_unique<GameInput>();
        input_->addEventListener(GameInput::DEVICE_ADDED, this, [this](Event& e) {
            added_.push_back((*e.dataAs<GameInputDevice*>())->id());
        });
        input_->addEventListener(GameInput::DEVICE_REMOVED, this, [this](Event& e) {
            removed_.push_back((*e.dataAs<GameInputDevice*>())->id());
        });
    }
    void TearDown() override {
        // The handle is closed before its device is detached. The null and -1 marks keep a pad
        // that the test has already unplugged from being released twice.
        if (pad_) SDL_JoystickClose(pad_);
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
        input_.reset();
        Clock::reset();
    }
    // A virtual pad with two axes, two buttons and a hat (a plain joystick to SDL).
    GameInputDevice* attach(const char* name) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = 2;
        desc.nbuttons = 2;
        desc.nhats = 1;
        desc.name = name;
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        if (index_ < 0) return nullptr;
        // The SDL calls that move virtual axes and buttons take an open joystick, so the handle is
        // kept in pad_.
        pad_ = SDL_JoystickOpen(index_);
        input_->update();
        // Takes the last device in the list as the new one.
        return input_->numDevices() > 0 ? input_->getDeviceAt(input_->numDevices() - 1) : nullptr;
    }
    std::unique_ptr<GameInput> input_;
    std::vector<std::string> added_, removed_;
    int index_ = -1;
    SDL_Joystick* pad_ = nullptr;
};

struct Change {
    std::string id;
    double value, min, max;
};

TEST_F(GameInputTest, VirtualPadIsAddedReportsChangesAndIsRemoved) {
    // Counted beforehand because the machine may have joysticks of its own.
    int before = input_->numDevices();
    GameInputDevice* dev = attach("Orvandel Test Pad");
    ASSERT_NE(dev, nullptr) << SDL_GetError();
    ASSERT_EQ(added_.size(), 1u);
    EXPECT_EQ(added_[0], dev->id());
    EXPECT_EQ(input_->numDevices(), before + 1);
    EXPECT_EQ(dev->name(), "Orvandel Test Pad");
    EXPECT_FALSE(dev->id().empty());
    // Two axes and two buttons make four; the hat may add more.
    ASSERT_GE(dev->numControls(), 4);
    EXPECT_EQ(dev->getControlAt(dev->numControls()), nullptr);
    EXPECT_EQ(dev->getControlAt(-1), nullptr);

    std::vector<Change> changes;
    for (int i = 0; i < dev->numControls(); ++i) {
        GameInputControl* c = dev->getControlAt(i);
        EXPECT_EQ(c->device(), dev);
        c->addEventListener(EventType::CHANGE, this, [&changes, c](Event& e) {
            ASSERT_EQ(e.target(), c);
            changes.push_back({c->id(), c->value(), c->minValue(), c->maxValue()});
        });
    }
    input_->update();
    EXPECT_TRUE(changes.empty()) << "nothing moved";

    // 16384 is about half of the axis maximum 32767, hence 0.5 within the tolerance.
    SDL_JoystickSetVirtualAxis(pad_, 0, 16384);
    input_->update();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].value, 0.5, 0.01);
    EXPECT_EQ(changes[0].min, -1);
    EXPECT_EQ(changes[0].max, 1);

    SDL_JoystickSetVirtualButton(pad_, 1, SDL_PRESSED);
    input_->update();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].value, 1);
    EXPECT_EQ(changes[1].min, 0);
    EXPECT_NE(changes[1].id, changes[0].id);

    // A disabled device reports nothing.
    dev->setEnabled(false);
    SDL_JoystickSetVirtualButton(pad_, 1, SDL_RELEASED);
    input_->update();
    EXPECT_EQ(changes.size(), 2u);
    // The release made while disabled is not lost: the first update after enabling finds 0 where 1
    // was last reported.
    dev->setEnabled(true);
    input_->update();
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[2].value, 0);

    std::string id = dev->id();
    SDL_JoystickClose(pad_);
    pad_ = nullptr;
    SDL_JoystickDetachVirtual(index_);
    index_ = -1;
    input_->update();
    EXPECT_EQ(removed_, std::vector<std::string>{id});
    EXPECT_EQ(input_->numDevices(), before);
}

TEST_F(GameInputTest, SampleIntervalSpacesTheReadings) {
    ManualClock clock;
    clock.install();
    GameInputDevice* dev = attach("Interval Pad");
    ASSERT_NE(dev, nullptr) << SDL_GetError();
    int changes = 0;
    for (int i = 0; i < dev->numControls(); ++i)
        dev->getControlAt(i)->addEventListener(EventType::CHANGE, this, [&](Event&) { ++changes; });
    dev->setSampleInterval(10);
    // With an interval of 10, the update at 5 must stay silent and the one at 10 must deliver the
    // axis change.
    input_->update();  // sampled at 0
    SDL_JoystickSetVirtualAxis(pad_, 1, -32767);
    clock.advance(5);
    input_->update();
    EXPECT_EQ(changes, 0);
    clock.advance(5);
    input_->update();
    EXPECT_EQ(changes, 1);
}

TEST_F(GameInputTest, ReplugGivesANewIdButTheSameControlIds) {
    GameInputDevice* first = attach("Replug Pad");
    ASSERT_NE(first, nullptr) << SDL_GetError();
    std::string firstId = first->id();
    std::vector<std::string> controls;
    for (int i = 0; i < first->numControls(); ++i) controls.push_back(first->getControlAt(i)->id());
    SDL_JoystickClose(pad_);
    SDL_JoystickDetachVirtual(index_);
    pad_ = nullptr;
    // attach() runs the first update since the unplugging, so this one call must report the old
    // pad's removal as well as find the new one.
    GameInputDevice* second = attach("Replug Pad");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(removed_, std::vector<std::string>{firstId});
    EXPECT_NE(second->id(), firstId);
    std::vector<std::string> again;
    for (int i = 0; i < second->numControls(); ++i) again.push_back(second->getControlAt(i)->id());
    EXPECT_EQ(again, controls);
}

} // namespace
