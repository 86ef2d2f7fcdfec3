// Pictures of the HUD in flight at a phone size (800 x 480) and at a tablet
// size (1280 x 800), drawn offscreen with the game's rasterised art and written
// as PNG files into a "shots" folder beside the test program, or into
// ORVANDEL_SHOT_DIR when it is set.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "HudTestEnv.h"
#include <nlohmann/json.hpp>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Painter.h"
#include "engine/text/TextField.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/TextureAtlas.h"
#include "system/VectorToRaster/DynamicAtlas.h"
#include "system/VectorToRaster/VectorSheet.h"
#include "data/ButtonNames.h"
#include "render/CanvasButton.h"
#include "ui/DropDownMenu.h"
#include "ui/enemiesControl.h"
#include "data/MessageInfo.h"
#include "ui/RoundMenu.h"
#include "ui/ShotTools.h"
#include "data/TextColor.h"
#include "support/ShotPath.h"

namespace {

using hud_test::HudTest;

class HudShotTest : public hud_test::HudArtTest {
protected:
    // A HUD in flight: figures received, messages on the log, a few frames run.
    void shoot(int w, int h, bool stick, const std::string& file) {
        setScreen(w, h);
        s2().stickControl = stick;
        s2().bindedButton = 12;
        Ship& s = makeShip();
        s.info->Temperature = 62;
        makeHud();
        engine::Bus::get().dispatchEventWith(Events::SHIP_INFO, true, s.info);
        for (int i = 0; i < 4; ++i) engine::Bus::get().dispatchEventWith(Events::SHIP_INFO, true, s.info);
        hud->AddMessage("Welcome aboard, commander", 5, &TextColor::Blue, "");
        hud->AddMessage("No charges: heat sink", 2, &TextColor::Red, "noHeatsink");
        if (!stick) hud->externalMenu->ShowHide();
        frames(30);
        // Every button's caption stays on the screen, the right-hand column's too.
        for (engine::DisplayObject* e : hud->allElements) {
            auto* b = dynamic_cast<CanvasButton*>(e);
            if (!b || !b->_labelFrame) continue;
            const engine::Rectangle r = b->_labelFrame->getBounds(hud);
            EXPECT_LE(r.x + r.width, w + 0.5) << file << ": " << b->_btnName;
            EXPECT_GE(r.x, -0.5) << file << ": " << b->_btnName;
        }
        const engine::Bitmap shot = ui_shots::Snapshot(*hud, w, h);
        // The status panel along the bottom is drawn.
        int lit = 0;
        for (int x = 0; x < w; x += 4) lit += (shot.getPixel32(x, h - 14) & 0xFFFFFF) != 0x060A12;
        EXPECT_GT(lit, w / 16) << file;
        EXPECT_TRUE(shot.savePng(test_support::shotPath(file))) << file;
    }
};

// Whether two parts of radial entries are drawn over each other: a caption
// is its box, an icon the hexagon of its background (flat at the top and the
// bottom, pointed at the sides), whose box's corners are clear. Looked at on
// a grid of points a point apart, half a point in from each edge.
bool drawnOver(const engine::Rectangle& a, bool aIcon, const engine::Rectangle& b, bool bIcon) {
    const engine::Rectangle both = a.intersection(b);
    if (both.isEmpty()) return false;
    auto inside = [](const engine::Rectangle& r, bool icon, double x, double y) {
        if (!icon) return true;
        const double dy = std::fabs(y - (r.y + r.height / 2)) / (r.height / 2);
        return std::fabs(x - (r.x + r.width / 2)) <= r.width / 2 - r.width / 4 * dy;
    };
    for (double y = both.y + 0.5; y < both.bottom() - 0.5; y += 1)
        for (double x = both.x + 0.5; x < both.right() - 0.5; x += 1)
            if (inside(a, aIcon, x, y) && inside(b, bIcon, x, y)) return true;
    return false;
}

// Every radial menu of the HUD, wide open with the game's art and English
// texts, keeps each entry (icon and caption) off its neighbours and inside the
// screen: at 1280 x 800 the logical screen is 640 x 400 (512 x 320 and
// 768 x 480 at the other interface scales), at a phone 800 x 480, on a 4:3
// window at the largest scale 426 x 320.
TEST_F(HudShotTest, RadialMenusKeepTheirCaptionsApart) {
    for (auto [w, h] : {std::pair{640, 400}, std::pair{800, 480}, std::pair{512, 320}, std::pair{426, 320},
                        std::pair{768, 480}}) {
        setScreen(w, h);
        makeShip();
        inGameUI& ui = makeHud();
        for (RoundMenu* menu : {ui.shipMenu, ui.externalMenu, ui.portMenu, ui.planetMenu, ui.ownStationMenu}) {
            menu->ShowHide();
            for (int i = 0; i < 10 && menu->state() != PopOutMenu::Open; ++i) menu->Update(0.1);
            ASSERT_EQ(menu->state(), PopOutMenu::Open);
            const auto& list = menu->buttons();
            auto parts = [&](CanvasButton* b) {
                return std::vector<std::pair<engine::Rectangle, bool>>{{b->_bg->getBounds(&stage()), true},
                                                                       {b->_labelFrame->getBounds(&stage()), false}};
            };
            for (size_t i = 0; i < list.size(); ++i) {
                ASSERT_TRUE(list[i]->_bg && list[i]->_labelFrame) << list[i]->_btnName;
                const engine::Rectangle all = list[i]->getBounds(&stage());
                EXPECT_GE(all.left(), 0) << w << "x" << h << " " << list[i]->_btnName;
                EXPECT_LE(all.right(), w) << w << "x" << h << " " << list[i]->_btnName;
                for (size_t j = i + 1; j < list.size(); ++j)
                    for (const auto& [a, aIcon] : parts(list[i]))
                        for (const auto& [b, bIcon] : parts(list[j]))
                            EXPECT_FALSE(drawnOver(a, aIcon, b, bIcon)) << w << "x" << h << " " << list[i]->_btnName
                                                                        << " covers " << list[j]->_btnName;
            }
            menu->ShowHide();
            for (int i = 0; i < 10 && menu->state() != PopOutMenu::Closed; ++i) menu->Update(0.1);
        }
        hud->removeFromParent(true);
        hud = nullptr;
    }
}

// The Menu list drops over the pilot list and, on a phone, over the stick:
// while it is open both step aside, and come back when it closes.
TEST_F(HudShotTest, MenuListPushesThePilotListAndTheStickAside) {
    struct Case {
        int w, h;
        bool stickCovered;
    };
    for (const Case& c : {Case{800, 480, true}, Case{800, 800, false}}) {
        setScreen(c.w, c.h);
        s2().stickControl = true;
        makeShip();
        inGameUI& ui = makeHud();
        frames(10);
        ASSERT_TRUE(ui.Stick->visible());
        end(ButtonNames::BUTTON_ACTION_BOTTOM_MENU);
        frames(30);
        ASSERT_EQ(ui.bottomMenu->state(), PopOutMenu::Open);
        EXPECT_FALSE(ui.enemyInfo->visible()) << c.w << "x" << c.h;
        EXPECT_EQ(ui.Stick->visible(), !c.stickCovered) << c.w << "x" << c.h;
        end(ButtonNames::BUTTON_ACTION_BOTTOM_MENU);
        frames(30);
        ASSERT_EQ(ui.bottomMenu->state(), PopOutMenu::Closed);
        EXPECT_TRUE(ui.enemyInfo->visible()) << c.w << "x" << c.h;
        EXPECT_TRUE(ui.Stick->visible()) << c.w << "x" << c.h;
        hud->removeFromParent(true);
        hud = nullptr;
    }
}

// Each radial menu stands centred on the screen, where the ship is, at its
// full size and with its own radius (100, 75, 75, 75, 100), its entries
// spaced evenly round the circle from the right, clockwise, at every scale;
// only the devices menu, whose English captions are wider than its ring
// leaves them, widens sideways as far as keeps them apart.
TEST_F(HudShotTest, RadialMenusStandAtTheScreensCentreAtFullSize) {
    for (const hud_test::ScreenSize sz : hud_test::kScaledScreens) {
        SCOPED_TRACE(std::to_string(sz.w) + "x" + std::to_string(sz.h));
        setScreen(sz.w, sz.h);
        inGameUI& ui = makeHud();
        const std::pair<RoundMenu*, int> menus[] = {
            {ui.shipMenu, 100}, {ui.portMenu, 75}, {ui.planetMenu, 75}, {ui.ownStationMenu, 75}, {ui.externalMenu, 100}};
        for (const auto& [menu, radius] : menus) {
            menu->ShowHide();
            frames(30);
            ASSERT_EQ(menu->state(), PopOutMenu::Open);
            EXPECT_DOUBLE_EQ(menu->x(), sz.w / 2.0);
            EXPECT_DOUBLE_EQ(menu->y(), sz.h / 2.0);
            EXPECT_DOUBLE_EQ(menu->scaleX(), 1);
            EXPECT_DOUBLE_EQ(menu->scaleY(), 1);
            EXPECT_EQ(menu->radius, radius);
            const size_t n = menu->buttons().size();
            std::vector<engine::Rectangle> captions;
            for (size_t k = 0; k < n; ++k) {
                const double a = static_cast<double>(k) * 2 * 3.141592653589793 / static_cast<double>(n);
                EXPECT_NEAR(menu->endY[k], radius * std::sin(a), 1e-9) << k;
                EXPECT_NEAR(menu->endX[k], radius * menu->stretch() * std::cos(a), 1e-9) << k;
                CanvasButton* b = menu->buttons()[k];
                EXPECT_NEAR(b->x(), menu->endX[k], 1e-9);
                EXPECT_NEAR(b->y(), menu->endY[k], 1e-9);
                EXPECT_DOUBLE_EQ(b->scaleX(), 1);
                if (b->_labelFrame) captions.push_back(b->_labelFrame->getBounds(&stage()));
            }
            for (size_t i = 0; i < captions.size(); ++i)
                for (size_t j = i + 1; j < captions.size(); ++j)
                    EXPECT_TRUE(captions[i].intersection(captions[j]).isEmpty()) << "captions " << i << " and " << j << " of " << menu->buttons()[0]->_btnName << " " << captions[i].x << "," << captions[i].y << " " << captions[i].width << "x" << captions[i].height << " / " << captions[j].x << "," << captions[j].y << " " << captions[j].width << "x" << captions[j].height << " stretch " << menu->stretch();
            // With the game's English captions only the devices menu's ring
            // needs widening; the others stand on their circle.
            if (menu == ui.externalMenu)
                EXPECT_GE(menu->stretch(), 1);
            else
                EXPECT_DOUBLE_EQ(menu->stretch(), 1) << radius;
            menu->ShowHide();
            frames(30);
        }
        hud->removeFromParent(true);
        hud = nullptr;
    }
}

// Whether a box (a menu entry's icon or caption) lies over what a player
// sees and taps of a control: a round button's disc and, while shown, its
// caption; the bounds of any other.
bool liesOver(const engine::Rectangle& e, engine::DisplayObject& c, inGameUI& ui) {
    if (auto* b = dynamic_cast<CanvasButton*>(&c); b && b->_round && b->_bg) {
        const engine::Point centre = ui.globalToLocal(b->localToGlobal(engine::Point{0, 0}));
        const double r = b->_bg->getBounds(&ui).width / 2;
        const double nx = std::clamp(centre.x, e.left(), e.right()), ny = std::clamp(centre.y, e.top(), e.bottom());
        if ((nx - centre.x) * (nx - centre.x) + (ny - centre.y) * (ny - centre.y) < r * r) return true;
        return b->_labelFrame && b->_labelFrame->visible() && !e.intersection(b->_labelFrame->getBounds(&ui)).isEmpty();
    }
    return !e.intersection(c.getBounds(&ui)).isEmpty();
}

std::string nameOf(engine::DisplayObject& c) {
    auto* b = dynamic_cast<CanvasButton*>(&c);
    return b ? b->_btnName : std::string("a panel");
}

// Where an open menu's entry lies over a control of the HUD, the control
// steps aside (out of view, so no tap reaches it) while the menu is open and
// comes back as it was once the menu has closed; the menu's own opener stays,
// its caption alone stepping aside. Nothing moves or shrinks. At every scale
// no entry of an open menu lies over a control then on show.
TEST_F(HudShotTest, ControlsUnderAnOpenMenusEntriesStepAsideUntilItCloses) {
    bool someStepped = false;
    for (const hud_test::ScreenSize sz : hud_test::kScaledScreens) {
        SCOPED_TRACE(std::to_string(sz.w) + "x" + std::to_string(sz.h));
        setScreen(sz.w, sz.h);
        Ship& ship = makeShip();
        inGameUI& ui = makeHud();
        engine::Bus::get().dispatchEventWith(Events::SHIP_INFO, true, ship.info);
        frames(2);
        // Each control: shown or not, and where it stands.
        auto look = [&] {
            std::vector<std::pair<bool, engine::Rectangle>> out;
            for (engine::DisplayObject* c : ui.flightControls()) out.emplace_back(c->visible(), c->getBounds(&ui));
            return out;
        };
        const auto before = look();
        for (PopOutMenu* menu : ui.radialMenus()) {
            if (menu == ui.bottomMenu) continue;
            menu->ShowHide();
            frames(3);   // opening: the entries on their way out
            const std::vector<engine::Rectangle> entries = ui.openEntries(*menu);
            ASSERT_FALSE(entries.empty());
            // (The Devices button opens and closes its menu: it stays, its caption aside.)
            CanvasButton* opener = menu == ui.externalMenu ? ui.externalBtn : nullptr;
            for (engine::DisplayObject* c : ui.flightControls()) {
                if (!c->visible() || c == opener) continue;
                for (const engine::Rectangle& e : entries)
                    EXPECT_FALSE(liesOver(e, *c, ui)) << "an entry lies over a control on show: " << nameOf(*c);
            }
            // Nor over the words of a status read-out on show.
            for (engine::TextField* t : {ui.text_temperature, ui.text_speed, ui.text_fuel, ui.text_shields, ui.text_hull}) {
                if (!t->visible() || t->text().empty()) continue;
                const engine::Rectangle ink = t->getTransformationMatrix(&ui).transformRect(t->textBounds());
                for (const engine::Rectangle& e : entries)
                    EXPECT_TRUE(e.intersection(ink).isEmpty()) << "an entry lies over \"" << t->text() << "\"";
            }
            if (opener && opener->_labelFrame && opener->_labelFrame->visible())
                for (const engine::Rectangle& e : entries)
                    EXPECT_TRUE(e.intersection(opener->_labelFrame->getBounds(&ui)).isEmpty()) << "over the Devices caption";
            someStepped = someStepped || !ui.steppedAside().empty();
            frames(30);
            menu->ShowHide();
            frames(30);
            ASSERT_EQ(menu->state(), PopOutMenu::Closed);
            const auto after = look();
            ASSERT_EQ(after.size(), before.size());
            for (size_t i = 0; i < after.size(); ++i) {
                EXPECT_EQ(after[i].first, before[i].first) << "control " << i << " is back";
                EXPECT_DOUBLE_EQ(after[i].second.x, before[i].second.x) << "control " << i;
                EXPECT_DOUBLE_EQ(after[i].second.y, before[i].second.y) << "control " << i;
                EXPECT_DOUBLE_EQ(after[i].second.width, before[i].second.width) << "control " << i;
            }
            EXPECT_TRUE(ui.captionsAside().empty());
            if (ui.externalBtn->_labelFrame) EXPECT_TRUE(ui.externalBtn->_labelFrame->visible());
        }
        hud->removeFromParent(true);
        hud = nullptr;
    }
    EXPECT_TRUE(someStepped) << "at the largest scale an entry meets a control";
}

TEST_F(HudShotTest, PhoneLandscapeWithStick) { shoot(800, 480, true, "hud_800x480.png"); }

TEST_F(HudShotTest, TabletWithEngineAreasAndDeviceMenu) { shoot(1280, 800, false, "hud_1280x800.png"); }

} // namespace

// The list of nearby ships stands on a dark plate, so that its light lines
// read over bright station art; with no ship listed the plate goes too.
TEST_F(HudShotTest, ShipListStandsOnADarkPlateOverBrightArt) {
    auto manager = std::make_unique<ShipsManager>();
    makeShip().setPosition(0, 0);
    auto other = std::make_shared<Ship>(ShipType::HAWK, false);
    other->behaivor = &NPCType::Trader;
    other->Name = "Cmdr Robert";
    other->setPosition(100, 0);
    manager->shipsNPC.push_back(other);
    stage().addChild(std::make_shared<engine::Quad>(kWidth, kHeight, 0xD0D4DA));   // a station's light hull
    auto* list = stage().addChild(std::make_shared<enemiesControl>(80));
    list->UpdateInfo(ShipsManager::player_ship);
    list->setX(list->destX);
    ASSERT_EQ(list->lines.size(), 1u);
    ASSERT_TRUE(list->plate()->visible());
    engine::TextField* line = list->fields().front();
    const engine::Rectangle ink = line->textBounds();
    const engine::Rectangle plate = list->plate()->getBounds(list);
    EXPECT_LE(plate.x, line->x() + ink.x);
    EXPECT_LE(plate.y, line->y() + ink.y);
    EXPECT_GE(plate.right(), line->x() + ink.right());
    EXPECT_GE(plate.bottom(), line->y() + ink.bottom());
    // Beside the first letter, on the plate: the hull shows darkened.
    const uint32_t beside = pixelAt(static_cast<int>(list->x() + line->x() + ink.x) - 2,
                                    static_cast<int>(line->y() + ink.y + ink.height / 2));
    EXPECT_LT((beside >> 8) & 0xFF, 0xA0u);
    manager->shipsNPC.clear();
    list->UpdateInfo(ShipsManager::player_ship);
    EXPECT_TRUE(list->lines.empty());
    EXPECT_FALSE(list->plate()->visible());
}
