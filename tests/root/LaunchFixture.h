#pragma once
// The game as the application starts it, from clean statics in every test:
// the fixture of the tests that make a Main.
#include <gtest/gtest.h>

#include "base/lang.h"
#include "base/screen.h"
#include "engine/events/Bus.h"
#include "root/Game.h"
#include "root/Main.h"
#include "support/GlFixture.h"

namespace root_test {

class LaunchFixture : public testing_support::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        Game::reset();
        Main::reset();
        lang::reset();
        screen::reset();
        engine::Bus::reset();
        app().setFixedStep(1.0 / 60.0);
    }
    void TearDown() override {
        engine::Bus::reset();
        Game::reset();
        Main::reset();
        lang::reset();
        screen::reset();
        stage().setStageSize(kWidth, kHeight);
        app().setFrameRate(60);
        GlFixture::TearDown();
    }
    // Steps the game until it shows the title, for 2000 frames at the most;
    // whether it does.
    bool stepToTheTitle(Main& main) {
        for (int i = 0; i < 2000 && !(main.game() && main.game()->titleReached()); ++i) app().step();
        return main.game() && main.game()->titleReached();
    }
};

} // namespace root_test
