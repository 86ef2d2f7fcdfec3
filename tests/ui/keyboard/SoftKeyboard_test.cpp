/*
 * Drives a SoftKeyboard on a test stage with simulated touches and checks the key events, layout
 * sizes, long-press callout, skins and text input that result. Each test calls make(), which
 * builds the keyboard, places it and hooks up listeners that fill a list of heard events, while a
 * log sink collects the messages. Tests then look keys up by row and index in the configuration
 * now showing, press them at their centres and compare the key-ups as "char:code" strings. After a
 * layout switch they run a frame before pressing keys of the new layout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/assets/AssetManager.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/display/Stage.h"
#include "engine/events/Bus.h"
#include "engine/ui/Callout.h"
#include "base/GameAtlases.h"
#include "base/screen.h"
#include "root/Game.h"
#include "root/Main.h"
#include "support/UiFixture.h"
#include "system/Events.h"
#include "ui/keyboard/CharCode.h"
#include "ui/keyboard/Key.h"
#include "ui/keyboard/KeyEvent.h"
#include "ui/keyboard/KeyRow.h"
#include "ui/keyboard/SoftKeyboard.h"
#include "ui/keyboard/layouts/EmailNumbersSymbolsSwitch.h"
#include "ui/keyboard/layouts/QwertySwitch.h"

using engine::TouchPhase;

namespace {
struct Heard {
    std::string type;
    uint32_t code;
    std::string ch;  // "null" for none
};
} // namespace

// The screen size, the shifts and the log sink are global, so they are set before each test builds
// its keyboard.
class SoftKeyboardTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        screen::width = kStageW;
        screen::height = kStageH;
        Main::_SHIFT_LEFT = Main::_SHIFT_RIGHT = Main::_SHIFT_BOTTOM = 0;
        engine::Log::setSink([this](engine::LogLevel, std::string_view m) { logged.emplace_back(m); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it must be dropped before the fixture is destroyed.
        engine::Log::reset();
        // A test that stops before make() leaves kb null.
        if (kb) kb->removeFromParent(true);
        UiFixture::TearDown();
    }
    // The game's two layouts, added at the bottom of the stage and drawn once.
    void make(std::vector<std::shared_ptr<Layout>> layouts = {}) {
        // Each layout is given the Class of the other, so their switch keys lead back and forth.
        // The order sets the indexes: letters are 0, symbols are 1.
        if (layouts.empty())
            layouts = {std::make_shared<QwertySwitch>(&EmailNumbersSymbolsSwitch::Class),
                       std::make_shared<EmailNumbersSymbolsSwitch>(&QwertySwitch::Class)};
        kb = std::make_shared<SoftKeyboard>();
        kb->layouts(layouts);
        stage().addChild(kb);
        // The height is read only once the layouts are set and the keyboard is on the stage; 5 is
        // left free below it.
        kb->setY(kStageH - kb->height() - 5);
        for (const char* type : {KeyEvent::KEY_DOWN, KeyEvent::KEY_UP})
            kb->addEventListener(type, this, [this](engine::Event& e) {
                // The cast holds because the listener is registered for the two KeyEvent types
                // only.
                auto& k = static_cast<KeyEvent&>(e);
                heard.push_back({e.type(), k.charCode(), k.Char() ? *k.Char() : "null"});
            });
        frame();
    }
    // Looks in the configuration now showing, so the same row and index name another key after a
    // layout switch. Both must exist there.
    Key* key(int row, int index) {
        auto* r = dynamic_cast<KeyRow*>(kb->currentConfiguration()->getChildAt(row));
        return r->keys[index].get();
    }
    // Goes through stage coordinates rather than calling the key, so the touch has to find the key
    // by position.
    void press(Key* k) {
        auto c = centreOf(k);
        tap(c.x, c.y);
    }
    // Key-downs are left out, so one full press gives one entry, such as "q:113".
    std::vector<std::string> ups() const {
        std::vector<std::string> out;
        for (const auto& h : heard)
            if (h.type == KeyEvent::KEY_UP) out.push_back(h.ch + ":" + std::to_string(h.code));
        return out;
    }
    std::shared_ptr<SoftKeyboard> kb;
    std::vector<Heard> heard;
    std::vector<std::string> logged;
};

TEST_F(SoftKeyboardTest, LettersCapsLockAndLayoutSwitch) {
    make();
    EXPECT_NEAR(kb->height(), kStageH / 2.3, 1e-9);
    press(key(0, 0));  // q
    // One tap gives two events, the key-down first and then the key-up.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].type, KeyEvent::KEY_DOWN);
    EXPECT_EQ(ups(), std::vector<std::string>{"q:113"});

    Key* caps = key(2, 0);
    press(caps);
    EXPECT_TRUE(kb->capsLock());
    EXPECT_TRUE(caps->isSelected());
    press(key(0, 0));
    // The caps key reports its own release, code 20 without a character. After it the same q key
    // gives "Q" with 81 instead of 113.
    EXPECT_EQ(ups(), (std::vector<std::string>{"q:113", "null:20", "Q:81"}));
    EXPECT_EQ(key(0, 0)->label(), "Q");

    // The switch key passes nothing on and shows the symbols; their own caps flag is off.
    heard.clear();
    press(key(3, 0));
    frame();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(kb->layoutIndex(), 1u);
    EXPECT_FALSE(kb->capsLock());
    press(key(1, 5));  // tilde
    press(key(1, 0));  // hyphen
    EXPECT_EQ(ups(), (std::vector<std::string>{"~:126", "-:45"}));
    press(key(2, 9));  // "ABC"
    frame();
    EXPECT_EQ(kb->layoutIndex(), 0u);
    EXPECT_TRUE(kb->capsLock());  // kept by the letter layout
}

TEST_F(SoftKeyboardTest, LabelKeysCarryNoCharacter) {
    make();
    struct Case {
        int row, index;
        const char* expected;
        double relWidth;
        const char* style;
    } cases[] = {{3, 1, "null:32", 6, "SPACE"},      {3, 2, "null:13", 2.5, "RETURN"},
                 {2, 8, "null:8", 1.55, "BACKSPACE"}, {1, 0, "null:9", 1.55, "TAB"}};
    for (const auto& c : cases) {
        heard.clear();
        Key* k = key(c.row, c.index);
        // Space is let through by its code, so this check does not depend on whether it counts as
        // special.
        EXPECT_TRUE(k->isSpecial() || k->charCode() == CharCode::SPACE);
        EXPECT_TRUE(k->hasStyleName(c.style)) << c.style;
        EXPECT_DOUBLE_EQ(k->relativeWidth(), c.relWidth);
        press(k);
        EXPECT_EQ(ups(), std::vector<std::string>{c.expected});
    }
    EXPECT_EQ(key(3, 0)->label(), "123 &+$");
    // The style name carries the upper-case code 81, although the key sends 113 while caps lock is
    // off.
    EXPECT_TRUE(key(0, 0)->hasStyleName("charCode81"));
}

TEST_F(SoftKeyboardTest, LayoutGeometryAndBadIndexes) {
    make();
    const double W = kb->width(), H = kb->height();
    EXPECT_NEAR(kb->unitWidth(), (W - 20) / 11.45, 1e-9);
    EXPECT_NEAR(kb->unitHeight(), (H - 20) / 4.3, 1e-9);
    auto* tabRow = dynamic_cast<KeyRow*>(kb->currentConfiguration()->getChildAt(1));
    EXPECT_NEAR(tabRow->x(), 10, 1e-9);  // the widest row starts at the padding
    auto* firstRow = dynamic_cast<KeyRow*>(kb->currentConfiguration()->getChildAt(0));
    // The tab row spans 11.45 units and this one 10.9. The spare 0.55 is halved, so the row starts
    // 0.275 units right of the padding.
    EXPECT_NEAR(firstRow->x(), 10 + (W - 20 - kb->unitWidth() * 10.9) * 0.5, 1e-9);

    engine::Sprite* before = kb->currentConfiguration();
    // Two layouts give the valid indexes 0 and 1, so 2 is refused and the shown configuration
    // stays.
    EXPECT_FALSE(kb->layoutIndex(2));
    EXPECT_EQ(logged.back(), SoftKeyboard::BAD_INDEX_ERROR);
    EXPECT_EQ(kb->currentConfiguration(), before);
    EXPECT_TRUE(kb->layoutIndex(0));  // the same index re-adds the same configuration
    EXPECT_EQ(kb->currentConfiguration(), before);
    EXPECT_EQ(before->parent(), kb.get());

    ASSERT_TRUE(kb->layoutIndex(1));
    frame();
    // W and H date from before the switch: the keyboard keeps its size and only the units change.
    EXPECT_NEAR(kb->unitWidth(), (W - 20) / 13.5, 1e-9);
    EXPECT_NEAR(kb->unitHeight(), (H - 20) / 3.2, 1e-9);
}

TEST_F(SoftKeyboardTest, LayoutWithoutRowsIsReported) {
    auto empty = std::make_shared<Layout>();
    // The row list exists but holds no row, which is a different case from a null list.
    empty->rows = std::make_shared<std::vector<std::vector<std::shared_ptr<Key>>>>();
    make({empty});
    EXPECT_EQ(logged.back(), SoftKeyboard::NO_ROWS_ERROR);
    EXPECT_EQ(kb->currentConfiguration(), nullptr);
}

TEST_F(SoftKeyboardTest, TouchesSlidingOffAndBack) {
    make();
    Key* q = key(0, 0);
    auto c = centreOf(q);
    touch(1, TouchPhase::Began, c.x, c.y);
    EXPECT_EQ(q->state(), Key::DOWN_STATE);
    // The finger is still down, but 200 above the key's centre, so the key goes back up until the
    // touch returns.
    touch(1, TouchPhase::Moved, c.x, c.y - 200);
    EXPECT_EQ(q->state(), Key::UP_STATE);
    touch(1, TouchPhase::Moved, c.x, c.y);
    EXPECT_EQ(q->state(), Key::DOWN_STATE);
    touch(1, TouchPhase::Ended, c.x, c.y);
    EXPECT_EQ(ups(), std::vector<std::string>{"q:113"});

    heard.clear();
    touch(1, TouchPhase::Began, c.x, c.y);
    // No move comes before this lift; the end position alone decides that no key-up is sent.
    touch(1, TouchPhase::Ended, c.x, c.y - 200);
    ASSERT_EQ(heard.size(), 1u);  // a key-down, no key-up
    EXPECT_EQ(heard[0].type, KeyEvent::KEY_DOWN);

    // Without art every state change builds a fresh plain skin.
    q->changeState(Key::UP_STATE);
    // Holding the old skin keeps its address in use, so the new skin cannot land there and make
    // the comparison below fail by chance.
    auto up = q->skin()->shared_from_this();
    q->changeState(Key::DOWN_STATE);
    EXPECT_NE(q->skin(), up.get());
    // A name that is not a known state is ignored, and the key keeps the state it had.
    q->changeState("Pressed");
    EXPECT_EQ(q->state(), Key::DOWN_STATE);
}

TEST_F(SoftKeyboardTest, LongPressShowsVariants) {
    auto layout = std::make_shared<Layout>();
    auto accents = std::vector<std::shared_ptr<Key>>{std::make_shared<Key>(CharCode::UPPERCASE_E),
                                                     std::make_shared<Key>(CharCode::UPPERCASE_A)};
    auto e = std::make_shared<Key>(CharCode::UPPERCASE_E, accents);
    layout->rows = std::make_shared<std::vector<std::vector<std::shared_ptr<Key>>>>();
    layout->rows->push_back({e, std::make_shared<Key>(CharCode::UPPERCASE_R)});
    make({layout});
    kb->setY(0);  // at the top: the callout goes below the key
    frame();
    auto c = centreOf(e.get());
    touch(1, TouchPhase::Began, c.x, c.y);
    // Still too early after 0.1. The callout appears by 0.2 in total, so the two steps bracket the
    // delay.
    advance(0.1);
    EXPECT_EQ(kb->callout(), nullptr);
    advance(0.1);
    ASSERT_NE(kb->callout(), nullptr);
    EXPECT_EQ(kb->callout()->arrowPosition(), engine::RelativePosition::TOP);  // arrow on top: below the key
    // Room for two variants as wide as the key, with 5 between them and the padding on both sides.
    EXPECT_NEAR(kb->callout()->width(), e->width() * 2 + 5 + 2 * kb->callout()->padding(), 1e-9);
    EXPECT_EQ(e->variantsContainer()->numChildren(), 2);
    // Slide onto the second variant and lift there.
    frame();
    auto v = centreOf((*e->variants())[1].get());
    touch(1, TouchPhase::Moved, v.x, v.y);
    EXPECT_EQ((*e->variants())[1]->state(), Key::DOWN_STATE);
    // The touch began on e but ends on the variant, so the single key-up is the variant's, in
    // lower case because caps lock is off. The lift also empties the variants container.
    touch(1, TouchPhase::Ended, v.x, v.y);
    EXPECT_EQ(ups(), std::vector<std::string>{"a:97"});
    EXPECT_EQ(e->variantsContainer()->numChildren(), 0);
}

TEST_F(SoftKeyboardTest, GameTurnsReleasesIntoTextInput) {
    make();
    int clicks = 0;
    kb->addEventListener(KeyEvent::KEY_UP, kb.get(), [&clicks](engine::Event& e) {
        Game::passKeyUp(e, [&clicks] { ++clicks; });
    });
    std::vector<std::string> texts;
    engine::Bus::get().addEventListener(Events::TEXTINPUT, this, [&](engine::Event& ev) {
        // The event's data is a shared pointer to the key event, hence the extra dereference.
        auto k = *ev.dataAs<std::shared_ptr<KeyEvent>>();
        texts.push_back((k->Char() ? *k->Char() : "null") + ":" + std::to_string(k->charCode()));
    });
    press(key(0, 1));  // w
    press(key(3, 0));  // the switch key: no text, no click
    EXPECT_EQ(texts, std::vector<std::string>{"w:119"});
    EXPECT_EQ(clicks, 1);
    // The listener on the global bus refers to the local texts, so it must go before this function
    // returns.
    engine::Bus::get().removeListenersOf(this);
}

TEST_F(SoftKeyboardTest, KeysAndTheirVariantsWearTheKeyboardArt) {
    // A keyboard atlas of one grey square, a region for each of the nine skins.
    auto kept = GameAtlases::AM;
    // Replaces a global that other tests share; it is put back at the end. The checks between are
    // EXPECTs, which do not return early, so a failed one cannot skip that step.
    GameAtlases::AM = std::make_shared<engine::AssetManager>();
    auto art = std::make_shared<engine::TextureAtlas>(engine::Texture::fromColor(50, 50, 0xFF808080));
    for (const char* kind : {"Regular", "Special", "HasVariants"})
        for (const char* state : {"Up", "Hover", "Down"})
            art->addRegion(std::string("SoftKeyboardKeySkin") + kind + state, engine::Rectangle{0, 0, 50, 50});
    // Registered before make(), so the art is there when the keyboard is built.
    GameAtlases::AM->addTextureAtlas("keyboard", art);

    auto layout = std::make_shared<Layout>();
    auto variant = std::make_shared<Key>(CharCode::UPPERCASE_A);
    auto e = std::make_shared<Key>(CharCode::UPPERCASE_E, std::vector<std::shared_ptr<Key>>{variant});
    auto tab = std::make_shared<Key>(CharCode::TAB, std::nullopt, Key::NAVIGATION_KEY, "TAB");
    layout->rows = std::make_shared<std::vector<std::vector<std::shared_ptr<Key>>>>();
    layout->rows->push_back({e, tab});
    make({layout});
    // The variant is checked too, although no callout has been opened to show it.
    for (Key* k : {e.get(), tab.get(), variant.get()}) {
        EXPECT_NE(k->regularKeyUpSkin, nullptr);
        EXPECT_NE(k->specialKeyDownSkin, nullptr);
        EXPECT_NE(k->hasVariantsKeyHoverSkin, nullptr);
    }
    // The shown keys wear the skin of their kind, not the plain grey one.
    EXPECT_EQ(e->skin(), e->hasVariantsKeyUpSkin.get());
    // A navigation key takes the special skin, while e takes the variants skin because it was
    // given a variant.
    EXPECT_EQ(tab->skin(), tab->specialKeyUpSkin.get());
    GameAtlases::AM = kept;
}
