// The dialog board's place in the composed game: under the HUD's top row and
// beside the galaxy map's column of buttons, one place in flight and on the
// map, with the message log and the nearby-ship list reading on below it.
#include <memory>
#include <string>
#include <vector>

#include "data/CharacterType.h"
#include "data/TextColor.h"
#include "engine/text/TextField.h"
#include "render/CanvasButton.h"
#include "root/BoardWiring.h"
#include "system/Missions/DialogText.h"
#include "ui/DialogBoard.h"
#include "ui/HudProgressBar.h"
#include "ui/enemiesControl.h"
#include "ui/hud/HudTestEnv.h"
#include "universe/Managers/DialogManager.h"

namespace {

using hud_test::HudTest;

bool apart(const engine::Rectangle& a, const engine::Rectangle& b) {
    return a.right() <= b.x + 0.5 || b.right() <= a.x + 0.5 || a.bottom() <= b.y + 0.5 || b.bottom() <= a.y + 0.5;
}

class BoardPlace : public HudTest {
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
        HudTest::TearDown();
    }
    DialogBoard* board = nullptr;
};

// At the sizes a 1280 x 800, 800 x 480 and 1024 x 768 window give (and the
// HUD's own 800 x 480 example), for a line and for a question: no button of
// the top row or of the map's column and no power bar lies under the board,
// the board stands where it stood when the map opens, and the log's and the
// list's lines stand below it until it has gone.
TEST_F(BoardPlace, KeepsTheHudsButtonsFreeAndItsListsReadable) {
    struct Size {
        int w, h;
    };
    for (const Size sz : {Size{640, 400}, Size{667, 400}, Size{533, 400}, Size{800, 480}}) {
        for (const char* options : {"", "1=Pay them off;2=Not a single credit;"}) {
            SCOPED_TRACE(std::to_string(sz.w) + "x" + std::to_string(sz.h) + (*options ? " question" : " line"));
            setScreen(sz.w, sz.h);
            inGameUI& ui = makeHud();
            board = stage().addChild(std::make_shared<DialogBoard>());
            DialogManager::board = board;
            BoardWiring::place(std::static_pointer_cast<DialogBoard>(board->shared_from_this()),
                               hud->shared_from_this(), {});
            const double logY = ui.messages->y(), listY = ui.enemyInfo->y();
            ui.AddMessage("Warp, next star: Yellow dwarf (G)", 60, &TextColor::Blue, "warp");
            ui.enemyInfo->fields()[0]->setText("Cmdr Seo-Yeon Han 7ls");
            ui.enemyInfo->destX = 0;
            ui.enemyInfo->setX(0);

            DialogText line;
            line.character = &CharacterType::Assistant;
            line.text = "This sector belongs to us. Pay the toll or say goodbye to your hull.";
            line.showTimeSec = -1;
            line.options = options;
            board->SetDialog(&line);
            frames(60);
            ASSERT_TRUE(board->atRest());
            const engine::Rectangle drawn = board->getBounds(&stage());
            EXPECT_GT(drawn.width, sz.w * 0.6);
            for (CanvasButton* b : {ui.mapBtn, ui.bottomMenuBtn, ui.externalBtn, ui.fireBtn, ui.pwrSysBtn, ui.pwrEngBtn,
                                    ui.pwrWepBtn, ui.routeBtn, ui.mapFilterBtn, ui.routeAddBtn, ui.bookmarksBtn,
                                    ui.bookmarkAddBtn})
                EXPECT_TRUE(apart(b->getBounds(&stage()), drawn)) << b->_btnName;
            for (HudProgressBar* bar : {ui.pwrSysPrBr, ui.pwrWepPrBr, ui.pwrEngPrBr})
                EXPECT_TRUE(apart(bar->getBounds(&stage()), drawn)) << "a power bar";
            for (engine::TextField* f : {ui.messages->shownField(0), ui.enemyInfo->fields()[0]}) {
                ASSERT_NE(f, nullptr);
                EXPECT_GE(f->getBounds(&stage()).top(), drawn.bottom()) << f->text();
            }
            // The galaxy map opens: the HUD's top row changes, the board stays.
            ui.SetVisibility(false);
            frames(10);
            const engine::Rectangle onMap = board->getBounds(&stage());
            EXPECT_DOUBLE_EQ(onMap.x, drawn.x);
            EXPECT_DOUBLE_EQ(onMap.y, drawn.y);
            EXPECT_DOUBLE_EQ(onMap.width, drawn.width);
            for (CanvasButton* b : {ui.mapBtn, ui.routeBtn, ui.mapFilterBtn, ui.routeAddBtn, ui.bookmarksBtn})
                EXPECT_TRUE(apart(b->getBounds(&stage()), onMap)) << b->_btnName;
            ui.SetVisibility(true);
            // Gone, the log and the list are back where the HUD put them.
            board->Hide();
            frames(60);
            ASSERT_TRUE(board->_isHiden);
            EXPECT_DOUBLE_EQ(ui.messages->y(), logY);
            EXPECT_DOUBLE_EQ(ui.enemyInfo->y(), listY);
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
