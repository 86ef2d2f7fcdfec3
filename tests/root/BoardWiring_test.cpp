// The dialog board's place in flight, as the composition wires it: under the
// ship, over the status and device panels, between the engine area and the
// right-hand cluster, at every interface scale; nothing of the HUD moves for
// it; it waits out of view while a menu or the spectrum panel opens over its
// room, and comes back to the same place.
#include <memory>
#include <string>
#include <vector>

#include "data/CharacterType.h"
#include "data/ButtonNames.h"
#include "data/TextColor.h"
#include "engine/text/TextField.h"
#include "render/CanvasButton.h"
#include "root/BoardWiring.h"
#include "system/Missions/DialogText.h"
#include "ui/BoardPlace.h"
#include "ui/DialogBoard.h"
#include "engine/display/Image.h"
#include "ui/DropDownMenu.h"
#include "ui/MiniMap.h"
#include "ui/weaponControl.h"
#include "ui/RoundMenu.h"
#include "ui/Spectrum.h"
#include "ui/enemiesControl.h"
#include "ui/hud/HudTestEnv.h"
#include "universe/Managers/DialogManager.h"

namespace {

bool apart(const engine::Rectangle& a, const engine::Rectangle& b) {
    return a.isEmpty() || b.isEmpty() || a.right() <= b.x + 0.5 || b.right() <= a.x + 0.5 || a.bottom() <= b.y + 0.5 ||
           b.bottom() <= a.y + 0.5;
}

// Where a text's words are drawn, on the stage.
engine::Rectangle ink(engine::TextField* f, engine::DisplayObject* space) {
    if (!f || !f->visible() || f->text().empty()) return {};
    return f->getTransformationMatrix(space).transformRect(f->textBounds());
}

class BoardPlaceTest : public hud_test::HudArtTest {
protected:
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advance(16);
            board->Update(0.016);
            hud->onEnterFrame();
        }
    }
    void TearDown() override {
        DialogManager::board = nullptr;
        if (board) board->removeFromParent(true);
        DialogBoard::_isOpened = false;
        HudArtTest::TearDown();
    }
    // Every widget of the HUD where it stands, one box each (but the two
    // that slide by themselves: the nearby ships' list as ships come and go,
    // the spectrum panel as it opens and closes).
    std::vector<engine::Rectangle> layout() {
        std::vector<engine::Rectangle> out;
        for (int i = 0; i < hud->numChildren(); ++i) {
            engine::DisplayObject* o = hud->getChildAt(i);
            const bool slides = o == static_cast<engine::DisplayObject*>(hud->enemyInfo) ||
                                o == static_cast<engine::DisplayObject*>(hud->spectrum);
            out.push_back(slides ? engine::Rectangle{} : o->getBounds(hud));
        }
        return out;
    }
    DialogBoard* board = nullptr;
};

// With the ship's figures on the status panel, three lines on the log and a
// ship on the nearby list, a line and a question rest under the ship, clear
// of every control, panel and text of the HUD, and wide enough to read; the
// HUD stands as it stood before the line came and after it went.
TEST_F(BoardPlaceTest, InFlightTheBoardRestsUnderTheShipClearOfTheHud) {
    for (const hud_test::ScreenSize sz : hud_test::kScaledScreens) {
        for (const char* options : {"", "1=Pay them off;2=Not a single credit;"}) {
            SCOPED_TRACE(std::to_string(sz.w) + "x" + std::to_string(sz.h) + (*options ? " question" : " line"));
            setScreen(sz.w, sz.h);
            Ship& ship = makeShip();
            inGameUI& ui = makeHud();
            engine::Bus::get().dispatchEventWith(Events::SHIP_INFO, true, ship.info);
            board = stage().addChild(std::make_shared<DialogBoard>());
            DialogManager::board = board;
            BoardWiring::place(std::static_pointer_cast<DialogBoard>(board->shared_from_this()),
                               hud->shared_from_this(), {}, nullptr, nullptr);
            ui.AddMessage("Warp, next star: Yellow dwarf (G)", 60, &TextColor::Blue, "warp");
            ui.AddMessage("Mass lock", 60, &TextColor::Red, "masslock");
            ui.AddMessage("Shields online", 60, &TextColor::BlueLight, "shield");
            ui.enemyInfo->fields()[0]->setText("Cmdr Seo-Yeon Han 7ls");
            ui.enemyInfo->destX = 2;
            ui.enemyInfo->setX(2);
            frames(5);
            const std::vector<engine::Rectangle> before = layout();

            DialogText line;
            line.character = &CharacterType::Assistant;
            line.text = "This sector belongs to us. Pay the toll or say goodbye to your hull.";
            line.showTimeSec = -1;
            line.options = options;
            board->SetDialog(&line);
            frames(60);
            ASSERT_TRUE(board->atRest());
            EXPECT_STREQ(board->place().room, "flight");
            const std::vector<engine::Rectangle> resting = layout();
            for (size_t i = 0; i < resting.size(); ++i) {
                EXPECT_DOUBLE_EQ(resting[i].x, before[i].x) << "widget " << i;
                EXPECT_DOUBLE_EQ(resting[i].y, before[i].y) << "widget " << i;
            }
            const engine::Rectangle drawn = board->getBounds(&stage());
            EXPECT_GE(drawn.width, BoardPlace::MIN_WIDTH);
            EXPECT_DOUBLE_EQ(drawn.height, DialogBoard::HEIGHT);
            EXPECT_GT(drawn.top(), sz.h / 2.0 + 10) << "under the ship";
            for (engine::DisplayObject* c : ui.flightControls())
                if (c->visible()) {
                    EXPECT_TRUE(apart(c->getBounds(&stage()), drawn)) << "a control";
                }
            for (engine::DisplayObject* o :
                 {static_cast<engine::DisplayObject*>(ui.leftEngineButton),
                  static_cast<engine::DisplayObject*>(ui.rightEngineButton),
                  static_cast<engine::DisplayObject*>(ui.sprite_quickPanel), static_cast<engine::DisplayObject*>(ui.panelBg_),
                  static_cast<engine::DisplayObject*>(ui.weaponsInfo), static_cast<engine::DisplayObject*>(ui.miniMap)})
                if (o && o->visible()) {
                    EXPECT_TRUE(apart(o->getBounds(&stage()), drawn)) << "an engine area or panel";
                }
            for (engine::TextField* t : {ui.text_temperature, ui.text_speed, ui.text_fuel, ui.text_shields, ui.text_hull,
                                         ui.enemyInfo->fields()[0], ui.messages->shownField(0),
                                         ui.messages->shownField(2)})
                EXPECT_TRUE(apart(ink(t, &stage()), drawn)) << t->text();

            // A radial menu, the Menu list, the spectrum panel: the board is
            // gone while each is open and back at its place once it closes.
            struct Opens {
                const char* what;
                std::function<void()> open, close;
            };
            const Opens opens[] = {
                {"the ship menu", [&] { ui.shipMenu->ShowHide(); }, [&] { ui.shipMenu->ShowHide(); }},
                {"the devices menu", [&] { end(ButtonNames::BUTTON_ACTION_SHOW_EXTERNAL); },
                 [&] { end(ButtonNames::BUTTON_ACTION_SHOW_EXTERNAL); }},
                {"the Menu list", [&] { end(ButtonNames::BUTTON_ACTION_BOTTOM_MENU); },
                 [&] { end(ButtonNames::BUTTON_ACTION_BOTTOM_MENU); }},
                {"the spectrum panel", [&] { ui.spectrum->spectrumY = sz.h - ui.spectrum->heightView; },
                 [&] { ui.spectrum->spectrumY = sz.h; }},
            };
            for (const Opens& o : opens) {
                SCOPED_TRACE(o.what);
                o.open();
                frames(1);
                EXPECT_FALSE(board->visible());
                frames(30);
                EXPECT_FALSE(board->visible());
                EXPECT_TRUE(DialogBoard::_isOpened) << "the line waits";
                o.close();
                frames(60);
                ASSERT_TRUE(board->atRest());
                const engine::Rectangle back = board->getBounds(&stage());
                EXPECT_DOUBLE_EQ(back.x, drawn.x);
                EXPECT_DOUBLE_EQ(back.y, drawn.y);
                EXPECT_DOUBLE_EQ(back.width, drawn.width);
            }
            board->Hide();
            frames(60);
            ASSERT_TRUE(board->_isHiden);
            const std::vector<engine::Rectangle> after = layout();
            ASSERT_EQ(after.size(), before.size());
            for (size_t i = 0; i < after.size(); ++i) {
                EXPECT_DOUBLE_EQ(after[i].x, before[i].x) << "widget " << i;
                EXPECT_DOUBLE_EQ(after[i].y, before[i].y) << "widget " << i;
            }
            DialogManager::board = nullptr;
            board->removeFromParent(true);
            board = nullptr;
            DialogBoard::_isOpened = false;
            hud->removeFromParent(true);
            hud = nullptr;
        }
    }
}

} // namespace
