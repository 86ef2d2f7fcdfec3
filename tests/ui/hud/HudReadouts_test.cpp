// The status panel's read-outs at window shapes from wide to narrow: the texts
// as they are drawn never run into each other. The scoop's line under them.
#include <cmath>
#include <string>

#include "HudTestEnv.h"
#include "engine/Convert.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "base/Platform.h"

namespace {

using hud_test::HudTest;

// Where a field's text is drawn, in the panel's space.
struct Span {
    double left, right, top, bottom;
};

Span drawn(engine::TextField& t) {
    const engine::Rectangle r = t.textBounds();
    return {t.x() + r.x, t.x() + r.x + r.width, t.y() + r.y, t.y() + r.y + r.height};
}

bool overlap(const Span& a, const Span& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class HudReadoutsTest : public HudTest {
protected:
    // The screen a window of this size shows, and the smallest text size on it,
    // as the game measures them (a window's shorter side is 400 of the game's units).
    static void window(int w, int h) {
        const double scale = std::min(w, h) / 400.0;
        setScreen(engine::toInt32(w / scale), engine::toInt32(h / scale));
        engine::TextField::setSmallestSize(std::ceil(10 / scale - 1e-9));
    }
    void TearDown() override {
        engine::TextField::setSmallestSize(0);
        HudTest::TearDown();
    }
};

TEST_F(HudReadoutsTest, TheDrawnReadOutsNeverOverlap) {
    for (auto [k, v] : {std::pair{"HUD_Fuel", "Fuel"}, {"HUD_Hull", "Hull"}, {"HUD_Shields", "Shields"},
                        {"HUD_Speed", "Speed"}, {"HUD_Temperature", "Heat"}})
        lang::dic[k] = v;
    struct Case {
        int w, h;
        bool landscape, roomy;
    };
    const Case cases[] = {{1280, 800, true, true},  {800, 480, true, true},   {1024, 768, true, false},
                          {1000, 800, true, false}, {800, 600, true, false},  {2560, 1440, true, true},
                          {800, 800, true, false},  {600, 800, true, false},  {1024, 768, false, false},
                          {480, 800, false, false},
                          // A small window draws no text under its smallest size: the shields move over.
                          {400, 300, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << (c.landscape ? " landscape" : " portrait"));
        s2().landscape = c.landscape;
        window(c.w, c.h);
        Ship& s = makeShip();
        inGameUI& ui = makeHud();
        ui.onEnterFrame();
        // A ship with its hull and shields whole, hot and flying fast: the widest figures.
        ShipInfo& info = *s.info;
        ui.shipInfo = s.info;
        info.HullMax = 100;
        info.ShieldMax = 100;
        info.Hull(100);
        info.Shield(100);
        info.Temperature = 100;
        info.Speed = 1000;
        ui.DrawInfo();
        ASSERT_EQ(ui.text_shields->text(), "Shields 100%");
        ASSERT_EQ(ui.text_hull->text(), "100% Hull");
        engine::TextField* all[] = {ui.text_fuel, ui.text_shields, ui.text_hull, ui.text_temperature, ui.text_speed};
        for (engine::TextField* a : all)
            for (engine::TextField* b : all) {
                if (a >= b) continue;
                const Span sa = drawn(*a), sb = drawn(*b);
                EXPECT_FALSE(overlap(sa, sb)) << "'" << a->text() << "' [" << sa.left << ", " << sa.right << "] and '"
                                              << b->text() << "' [" << sb.left << ", " << sb.right << "]";
            }
        // Every text stays on the screen, on one line.
        for (engine::TextField* t : all) {
            const Span sp = drawn(*t);
            EXPECT_GE(sp.left, 0) << t->text();
            EXPECT_LE(sp.right, screen::width) << t->text();
            EXPECT_EQ(t->numLines(), 1) << t->text();
        }
        // Where they fit as made, they keep their own sizes and places.
        if (c.roomy) {
            EXPECT_EQ(ui.text_shields->format().size, Platform::ConsoleFontSizePlus + 7);
            EXPECT_EQ(ui.text_hull->format().size, Platform::ConsoleFontSizePlus + 7);
            EXPECT_EQ(ui.text_speed->format().size, Platform::ConsoleFontSizePlus + 8);
            EXPECT_EQ(ui.text_temperature->format().size, Platform::ConsoleFontSizePlus + 8);
            EXPECT_EQ(ui.text_fuel->format().size, Platform::ConsoleFontSizePlus + 8);
            EXPECT_DOUBLE_EQ(ui.text_shields->x(), ui.img_bg_hull1->x());
        }
        ui.removeFromParent(true);
        hud = nullptr;
    }
}

// While the scoop works, the message line tells the fuel it gains a second,
// in thousandths of the ship's figure, to the nearest whole number.
TEST_F(HudReadoutsTest, TheScoopLineTellsTheFuelGainedEachSecond) {
    lang::dic["HUD_FuelScoop"] = "Scooping";
    Ship& s = makeShip();
    inGameUI& ui = makeHud();
    ui.onEnterFrame();
    ui.shipInfo = s.info;
    s.info->FuelScoping = 0.0125;
    ui.DrawInfo();
    EXPECT_EQ(message("fuel"), "Scooping 13 /s");
    s.info->FuelScoping = 0.004;
    ui.DrawInfo();
    EXPECT_EQ(message("fuel"), "Scooping 4 /s") << "the one line renewed";
}

} // namespace
