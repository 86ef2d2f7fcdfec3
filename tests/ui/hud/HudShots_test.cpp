// Pictures of the HUD in flight at a phone size (800 x 480) and at a tablet
// size (1280 x 800), drawn offscreen with the game's rasterised art and written
// as PNG files into a "shots" folder beside the test program, or into
// ORVANDEL_SHOT_DIR when it is set.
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

class HudShotTest : public HudTest {
protected:
    static void SetUpTestSuite() {
        HudTest::SetUpTestSuite();
        auto make = [](const char* sheet, const char* name, double scale) {
            auto vs = VectorSheet::load(sheet);
            return vs ? DynamicAtlas::fromMovieClipContainer(*vs, name, scale, 2, true, false) : nullptr;
        };
        Game::VECTOR_SPRITES = make("Atlas1", "txtr_main", 1);
        Game::VECTOR_INTERFACE = make("AtlasInterface", "txtr_interface", 0.8);
        const std::string dir = std::string(ORVANDEL_SOURCE_DIR) + "/assets/atlases/";
        Game::MAIN_SPRITES = engine::TextureAtlas::fromFiles(dir + "main.png", dir + "main.xml");
    }
    void SetUp() override {
        HudTest::SetUp();
        // The game's own texts.
        std::ifstream in(std::string(ORVANDEL_SOURCE_DIR) + "/assets/lang/lang_en.json");
        lang::dic.clear();
        lang::addEntries(nlohmann::json::parse(in, nullptr, false), "lang_en", false);
    }
    static void TearDownTestSuite() {
        Game::VECTOR_SPRITES.reset();
        Game::VECTOR_INTERFACE.reset();
        Game::MAIN_SPRITES.reset();
    }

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
        for (int i = 0; i < 30; ++i) {
            clock.advance(16);
            hud->onEnterFrame();
        }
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

// Every radial menu of the HUD, wide open with the game's art and English
// texts, keeps each entry (icon and caption) off its neighbours and inside the
// screen: at 1280 x 800 the logical screen is 640 x 400, at a phone 800 x 480.
TEST_F(HudShotTest, RadialMenusKeepTheirCaptionsApart) {
    for (auto [w, h] : {std::pair{640, 400}, std::pair{800, 480}}) {
        setScreen(w, h);
        makeShip();
        inGameUI& ui = makeHud();
        for (RoundMenu* menu : {ui.shipMenu, ui.externalMenu, ui.portMenu, ui.planetMenu, ui.ownStationMenu}) {
            menu->ShowHide();
            for (int i = 0; i < 10 && menu->state() != PopOutMenu::Open; ++i) menu->Update(0.1);
            ASSERT_EQ(menu->state(), PopOutMenu::Open);
            const auto& list = menu->buttons();
            auto parts = [&](CanvasButton* b) {
                return std::vector<engine::Rectangle>{b->_bg->getBounds(&stage()), b->_labelFrame->getBounds(&stage())};
            };
            for (size_t i = 0; i < list.size(); ++i) {
                ASSERT_TRUE(list[i]->_bg && list[i]->_labelFrame) << list[i]->_btnName;
                const engine::Rectangle all = list[i]->getBounds(&stage());
                EXPECT_GE(all.left(), 0) << w << "x" << h << " " << list[i]->_btnName;
                EXPECT_LE(all.right(), w) << w << "x" << h << " " << list[i]->_btnName;
                for (size_t j = i + 1; j < list.size(); ++j)
                    for (const engine::Rectangle& a : parts(list[i]))
                        for (const engine::Rectangle& b : parts(list[j]))
                            EXPECT_TRUE(a.intersection(b).isEmpty()) << w << "x" << h << " " << list[i]->_btnName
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
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) {
                clock.advance(16);
                ui.onEnterFrame();
            }
        };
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
