// The surface HUD's layout from the screen and its insets, and the dust and
// weather particles: time-based drift with wrapping, and the pooled dust life.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Random.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "data/PlanetType.h"
#include "base/Rndm.h"
#include "render/CanvasButton.h"
#include "render/MessagePanel.h"
#include "universe/Landing/LandingArt.h"
#include "universe/Landing/PlanetParticlesManager.h"
#include "universe/Landing/PlanetRender.h"
#include "universe/Landing/PlanetSurfaceScanner.h"
#include "universe/Landing/PlanetUI.h"
#include "universe/Landing/ProgressBarColored.h"
#include "universe/Landing/PlanetVisual.h"
#include "universe/Landing/dirtPart.h"
#include "universe/Landing/weatherPart.h"

namespace {

TEST(PlanetUITest, ButtonsFollowTheScreenAndInsets) {
    PlanetUI::Metrics m;
    m.width = 1024;
    m.height = 768;
    PlanetUI ui(m, LandingArt{});
    struct Centre { double x, y; };
    const Centre expect[] = {{978, 48}, {978, 722}, {905, 722}, {46, 722}, {46, 355}, {978, 355}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(ui.button(i)->x(), expect[i].x) << i;
        EXPECT_DOUBLE_EQ(ui.button(i)->y(), expect[i].y) << i;
    }
    EXPECT_DOUBLE_EQ(ui.messages->y(), 19);
    m.top = 30;
    m.right = 10;
    PlanetUI moved(m, LandingArt{});
    EXPECT_DOUBLE_EQ(moved.button(0)->y(), 74);
    EXPECT_DOUBLE_EQ(moved.button(0)->x(), 970);
    EXPECT_DOUBLE_EQ(moved.button(2)->x(), 897);
    EXPECT_DOUBLE_EQ(moved.button(3)->y(), 722);
    ui.Destroy();
    moved.Destroy();
}

TEST(PlanetUITest, LaysItselfOutAgainForANewScreen) {
    // Made for one screen and laid out again for another, the HUD stands as
    // one made for the other: every button, the bars' width, the scanner.
    PlanetUI::Metrics m;
    m.width = 1024;
    m.height = 768;
    PlanetUI ui(m, LandingArt{});
    ui.progressFuel->SetValue("Fuel 50%", 0.5);
    m.width = 711;
    m.height = 400;
    ui.Layout(m);
    PlanetUI fresh(m, LandingArt{});
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(ui.button(i)->x(), fresh.button(i)->x()) << i;
        EXPECT_DOUBLE_EQ(ui.button(i)->y(), fresh.button(i)->y()) << i;
    }
    EXPECT_DOUBLE_EQ(ui.button(0)->x(), 711 - 46);   // the take-off button at the new right edge
    EXPECT_DOUBLE_EQ(ui.progressFuel->width(), 142);   // a fifth of the width
    EXPECT_DOUBLE_EQ(ui.progressHull->y(), fresh.progressHull->y());
    EXPECT_DOUBLE_EQ(ui.Scanner->x(), fresh.Scanner->x());
    EXPECT_DOUBLE_EQ(ui.Scanner->y(), fresh.Scanner->y());
    ui.Destroy();
    fresh.Destroy();
}

// The bars' texts ("Fuel 100%", "Hull 100%") stand above their bars, their
// letters clear of the bar's top, and the hull's text under the fuel bar, at
// a landscape and a portrait screen.
TEST(PlanetUITest, TheBarsTextsStandAboveTheirBars) {
    // The main atlas's track and bars.
    LandingArt art;
    art.bitmap = std::make_shared<engine::TextureAtlas>(engine::Texture::fromColor(8, 8, 0xFF808080));
    for (const char* name : {"barBG", "barOrange", "barBlue"}) art.bitmap->addRegion(name, engine::Rectangle{0, 0, 8, 8});
    for (const auto& [w, h] : {std::pair{1280.0, 800.0}, std::pair{800.0, 480.0}, std::pair{480.0, 800.0}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        PlanetUI::Metrics m;
        m.width = w;
        m.height = h;
        m.top = 4;
        PlanetUI ui(m, art);
        ui.progressFuel->SetValue("Fuel 100%", 1);
        ui.progressHull->SetValue("Hull 100%", 1);
        for (ProgressBarColored* bar : {ui.progressFuel.get(), ui.progressHull.get()}) {
            engine::TextField* text = bar->textField();
            ASSERT_NE(text, nullptr);
            const engine::Rectangle letters = text->textBounds();
            ASSERT_GT(letters.height, 0);
            EXPECT_LE(text->y() + letters.bottom(), ProgressBarColored::kBarTop) << bar->shownText();
            EXPECT_GE(bar->y() + text->y() + letters.y, m.top) << "under the screen's top inset";
        }
        const double fuelBarBottom = ui.progressFuel->y() + ProgressBarColored::kBarTop + 12;
        engine::TextField* hull = ui.progressHull->textField();
        EXPECT_GE(ui.progressHull->y() + hull->y() + hull->textBounds().y, fuelBarBottom);
        ui.Destroy();
    }
}

class ParticlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Rndm::resetInstance();
        engine::Random::setSource([] { return 0.5; });
        render = std::make_shared<PlanetRender>(nullptr);
        particles = std::make_unique<PlanetParticlesManager>(render.get(), nullptr, 15);
        particles->viewWidth = 800;
        particles->viewHeight = 600;
    }
    void TearDown() override {
        particles->Destroy();
        render->Destroy();
        dirtPart::clearPool();
        engine::Random::reset();
        Rndm::resetInstance();
    }
    std::shared_ptr<PlanetRender> render;
    std::unique_ptr<PlanetParticlesManager> particles;
};

TEST_F(ParticlesTest, WeatherDriftsByTimeAndWraps) {
    PlanetVisual look = PlanetVisual::GetColors(PlanetType::planetIcy);
    look.weatherLevel = 1;
    particles->CreateWeather(look);
    ASSERT_EQ(particles->weatherParts_len, 30);
    EXPECT_EQ(Rndm::pointer(), 60u);   // an integer and a float per part
    weatherPart& p = *particles->weatherParts[0];
    p.timeNoChange = 0;
    p.speedX = 0;
    p.speedY = 0;
    p.X = 100;
    particles->UpdateWeather(1.0 / 60, 10);
    EXPECT_DOUBLE_EQ(p.X, 90);   // moved against the rover
    p.speedX = 2;
    particles->UpdateWeather(1.0 / 30, 0);   // one frame at 30 fps moves as two at 60
    EXPECT_DOUBLE_EQ(p.X, 94);
    p.X = -49;
    p.speedX = 0;
    particles->UpdateWeather(1.0 / 60, 3);
    EXPECT_DOUBLE_EQ(p.X, 849);
}

TEST_F(ParticlesTest, NoWeatherWithoutAtmosphere) {
    particles->CreateWeather(PlanetVisual::GetColors(PlanetType::planetRocky));   // level -1
    EXPECT_EQ(particles->weatherParts_len, 0);
    particles->UpdateWeather(0.1, 5);
}

TEST_F(ParticlesTest, DustFadesWithinASecondAndReturnsToItsPool) {
    particles->AddDirt(10, 20, 30, 0, 0xFFB3B3B3, 1);
    ASSERT_EQ(particles->count, 1);
    auto first = particles->obj[0];
    for (int i = 0; i < 15; ++i) particles->Update(1.0 / 60, 15);
    EXPECT_DOUBLE_EQ(first->alpha(), 1);
    EXPECT_NEAR(first->x(), 10 + 30 * 0.25, 1e-9);
    for (int i = 0; i < 46; ++i) {
        particles->Update(1.0 / 60, 15);
        render->Update(1.0 / 60);
    }
    EXPECT_TRUE(first->killMe);
    particles->Update(1.0 / 60, 15);
    EXPECT_EQ(particles->count, 0);
    EXPECT_EQ(dirtPart::pooled(), 1u);
    particles->AddDirt(0, 0, 0, 0, 0xFF9DE0FF, 0.4);
    EXPECT_EQ(particles->obj[0], first);   // taken again from the pool
    EXPECT_FALSE(first->killMe);
    // It keeps 60 % of the second it had lived: a shorter exhaust puff.
    EXPECT_NEAR(std::static_pointer_cast<dirtPart>(first)->lived(), 0.6, 0.011);
}

} // namespace
