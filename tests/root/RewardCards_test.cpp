// The reward card of an event, which the game's composition shows for the
// event manager, comes in the event manager's own toast: no gap, a one-pixel
// edge and the white background, whatever the theme gives other toasts.
#include <gtest/gtest.h>
#include "support/WorldStatics.h"

#include <functional>
#include <memory>

#include "base/GameAtlases.h"
#include "base/lang.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/geom/Rectangle.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/StyleNameFunctionStyleProvider.h"
#include "engine/ui/Toast.h"
#include "root/EventWiring.h"
#include "root/Game.h"
#include "support/UiFixture.h"
#include "ui/elements/MissionRewardGroup.h"
#include "universe/Managers/EventManager.h"
#include "universe/Managers/MissionManger.h"
#include "universe/Managers/OwnStationManger.h"
#include "universe/Universe.h"

using namespace engine;

namespace {

// Gives the theme's toasts a gap of 8 and a padding of 12, so that the 0 and 1 expected of the
// event toast cannot have come from the theme by chance.
class RewardToast : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        lang::reset();
        // The atlas pointer is static, so the one found here is kept and put back in TearDown.
        keep_ = GameAtlases::VECTOR_INTERFACE;
        auto atlas = std::make_shared<TextureAtlas>(Texture::fromBitmap(Bitmap(32, 32, 0xFFFFFFFF)));
        // The sheet is cut into an upper and a lower half of 16 rows each. Both are plain white,
        // so a test can tell them apart by their texture but not by a pixel's colour.
        atlas->addRegion("bg_blue", Rectangle(0, 0, 32, 16));
        atlas->addRegion("bg_white", Rectangle(0, 16, 32, 16));
        GameAtlases::VECTOR_INTERFACE = atlas;
        // The theme's look of every toast.
        StyleNameFunctionStyleProvider::forClass("Toast")->setDefault<Toast>([](Toast& t) {
            t.setPadding(12);
            t.setGap(8);
            t.setBackgroundSkin(std::make_shared<Quad>(10, 10, 0x333333));
        });
        EventWiring::linkWorld(testsupport::worldHooks());
    }
    // The hooks, toasts, styles and atlas are all reached through statics and would carry over
    // into the next test, so they are cleared or put back before the base fixture goes.
    void TearDown() override {
        // What the wiring filled.
        testsupport::worldHooks().events = EventManager::Hooks{};
        testsupport::worldHooks().eventsSystemChange = nullptr;
        testsupport::worldHooks().ownStation.createPirateAttack = nullptr;
        testsupport::worldHooks().missions.raiseSystemEvent = nullptr;
        Toast::hideAll();
        StyleNameFunctionStyleProvider::resetAll();
        GameAtlases::VECTOR_INTERFACE = keep_;
        stage().removeChildren(0, -1, true);
        UiFixture::TearDown();
    }
    // The toast that holds `content`, searched on the stage.
    static Toast* toastOf(DisplayObjectContainer& where, const DisplayObject* content) {
        // Goes depth first and returns the first match. Null content stands for any toast with a
        // MissionRewardGroup as a direct child, which finds a card the test holds no pointer to.
        for (int i = 0; i < where.numChildren(); ++i) {
            DisplayObject* child = where.getChildAt(i);
            auto* box = dynamic_cast<DisplayObjectContainer*>(child);
            if (!box) continue;
            if (auto* t = dynamic_cast<Toast*>(child))
                for (int k = 0; k < t->numChildren(); ++k)
                    if (content ? t->getChildAt(k) == content : dynamic_cast<MissionRewardGroup*>(t->getChildAt(k)) != nullptr)
                        return t;
            // A toast that did not match is searched inside too, like any other container.
            if (Toast* inner = toastOf(*box, content)) return inner;
        }
        return nullptr;
    }
    static void expectLook(Toast& t, double gap, double padding) {
        auto* l = dynamic_cast<LinearLayout*>(t.layout().get());
        // A failed assert leaves only this helper: the test is marked as failed, but its caller
        // runs on.
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->gap, gap);
        EXPECT_EQ(l->paddingTop, padding);
        EXPECT_EQ(l->paddingRight, padding);
        EXPECT_EQ(l->paddingBottom, padding);
        EXPECT_EQ(l->paddingLeft, padding);
    }
    std::shared_ptr<TextureAtlas> keep_;
};

} // namespace

TEST_F(RewardToast, AnEventRewardComesInTheEventToastAndStays) {
    // The event manager the world makes, with the cards of the game's table.
    EventManager events(&testsupport::worldHooks().events);
    EventManager::ShowRewardToast(0, "", 500);
    auto notice = std::make_shared<Quad>(40, 10);
    Toast::showContent(notice, 0);
    frame();
    Toast* reward = toastOf(stage(), nullptr);
    ASSERT_NE(reward, nullptr);
    expectLook(*reward, 0, 1);
    auto* background = dynamic_cast<Image*>(reward->backgroundSkin().get());
    ASSERT_NE(background, nullptr);
    // Compared by texture, since bg_blue has the same white pixels here.
    EXPECT_EQ(background->texture(), GameAtlases::VECTOR_INTERFACE->getTexture("bg_white"));
    // Another toast keeps the theme's look.
    Toast* plain = toastOf(stage(), notice.get());
    ASSERT_NE(plain, nullptr);
    // Shown while the reward toast is still up, this one has the theme's 8 and 12, so the event
    // toast's look did not spill over into the shared style.
    expectLook(*plain, 8, 12);
    // No time limit: the card's accept button closes it.
    advance(30);
    EXPECT_FALSE(reward->isClosing());
}

TEST_F(RewardToast, WithoutTheWhiteBackgroundTheToastStillComes) {
    GameAtlases::VECTOR_INTERFACE = nullptr;
    auto toast = EventManager::toastSkin();
    ASSERT_NE(toast, nullptr);
    // This toast is not put on the stage, so it is validated by hand before its layout is read.
    toast->validate();
    expectLook(*toast, 0, 1);
    // The cast gives null for a missing skin and for one that is not an Image, so either passes;
    // only the gap and the padding have to hold without the atlas.
    EXPECT_EQ(dynamic_cast<Image*>(toast->backgroundSkin().get()), nullptr);
}
