// The dialog board: answer parsing, typing, closing and the hide notice; and,
// with ORVANDEL_DIALOG_SHOT=<file>, a picture of a line with two answers.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "HeadlessApp.h"
#include "engine/display/Stage.h"
#include "engine/events/Bus.h"
#include "engine/input/TouchEvent.h"
#include "engine/input/TouchProcessor.h"
#include "engine/text/TextField.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/TextureAtlas.h"
#include "system/Events.h"
#include "system/Missions/DialogText.h"
#include "system/VectorToRaster/DynamicAtlas.h"
#include "system/VectorToRaster/VectorSheet.h"
#include "data/CharacterType.h"
#include "ui/DialogBoard.h"
#include "data/DialogAnswer.h"
#include "ui/elements/DialogButton.h"

namespace {

using dialog_test::app;
using dialog_test::kW;
using dialog_test::kH;

class Board : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        engine::Bus::reset();
        engine::Bus::get().addEventListener(Events::DIALOG_PANEL_HIDE, this, [this](engine::Event&) { ++hides; });
        engine::Bus::get().addEventListener(Events::DIALOG_BUTTON_END_TOUCH, this, [this](engine::Event& e) {
            if (auto* a = std::any_cast<DialogAnswer>(&e.data())) answers.push_back(*a);
        });
        board = app().stage().addChild(std::make_shared<DialogBoard>(kW));
    }
    void TearDown() override {
        app().stage().removeChildren(0, -1, true);
        engine::Bus::reset();
        DialogBoard::_isOpened = false;
    }
    // Runs the board's frame step for the given seconds in 1/60 steps.
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) board->Update(1.0 / 60);
    }
    static DialogText line(const std::string& text, int32_t showTimeSec, const std::string& options = {}) {
        DialogText d;
        d.character = &CharacterType::Assistant;
        d.text = text;
        d.showTimeSec = showTimeSec;
        d.options = options;
        d.questID = 21;
        return d;
    }

    DialogBoard* board = nullptr;
    int hides = 0;
    std::vector<DialogAnswer> answers;
};

TEST(DialogOptions, ParsedAtSemicolonsThenEquals) {
    struct Case {
        const char* options;
        std::vector<std::pair<int32_t, std::string>> buttons;  // id 0 + "" = empty place
    };
    const Case cases[] = {
        {"", {}},
        {"1=Yes;34=No;", {{1, "Yes"}, {34, "No"}}},
        {"99997=Fight;99998=Flee", {{99997, "Fight"}, {99998, "Flee"}}},
        {"1=A;bad;3=C;", {{1, "A"}, {0, ""}, {3, "C"}}},
        {"1=a=b;2=B;", {{0, ""}, {2, "B"}}},
        {"1=A;2=B;3=C;4=D;", {{1, "A"}, {2, "B"}, {3, "C"}}},
        {"x=Odd;", {{0, "Odd"}}},
    };
    for (const Case& c : cases) {
        const auto parsed = DialogBoard::ParseOptions(c.options);
        ASSERT_EQ(parsed.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            const bool want = i < c.buttons.size() && !c.buttons[i].second.empty();
            EXPECT_EQ(parsed[i].used, want) << c.options << " #" << i;
            if (want) {
                EXPECT_EQ(parsed[i].id, c.buttons[i].first) << c.options;
                EXPECT_EQ(parsed[i].label, c.buttons[i].second) << c.options;
            }
        }
    }
}

TEST_F(Board, NullLineOrCharacterSendsHideAtOnce) {
    board->SetDialog(nullptr);
    EXPECT_EQ(hides, 1);
    DialogText noChar = line("x", 3);
    noChar.character = nullptr;
    board->SetDialog(&noChar);
    EXPECT_EQ(hides, 2);
    EXPECT_TRUE(board->_isHiden);
    EXPECT_FALSE(DialogBoard::_isOpened);
}

TEST_F(Board, HeaderIsTheSpeakerOrTheCharactersName) {
    DialogText d = line("Hello", 1);
    board->SetDialog(&d);
    EXPECT_EQ(board->header(), "ARIA");
    d.Name = "Cmdr Vale";
    board->SetDialog(&d);
    EXPECT_EQ(board->header(), "Cmdr Vale");
    d.Name.clear();
    d.character = &CharacterType::PoliceForces;
    board->SetDialog(&d);
    EXPECT_EQ(board->header(), "Police Forces");
}

TEST_F(Board, TypesAtFifteenCharactersThenClosesAfterItsTime) {
    DialogText d = line("\xC3\x89toile: thirty characters long", 2);  // 30 code points, one of two bytes
    board->SetDialog(&d);
    EXPECT_FALSE(board->_isHiden);
    EXPECT_TRUE(DialogBoard::_isOpened);
    run(1.0);
    EXPECT_EQ(board->shownText(), "\xC3\x89toile: thirty ");
    run(1.0);
    EXPECT_TRUE(board->typedAll());
    EXPECT_DOUBLE_EQ(board->y(), board->shownY());
    EXPECT_TRUE(board->atRest());
    run(1.9);
    EXPECT_TRUE(DialogBoard::_isOpened);
    run(0.2);
    EXPECT_FALSE(DialogBoard::_isOpened);  // hiding starts
    EXPECT_EQ(hides, 0);
    run(1.0);
    EXPECT_TRUE(board->_isHiden);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(board->visible());
}

// The board rests at the place the game hands it, the same for every line,
// and follows it when the place changes (a new window size). It slides in from
// its place's left edge and out the same way, drawn and touched only within
// its place, so it never passes over what lies beside it; it takes a tap
// wherever it is drawn. A line with answers gets the same board as one without.
TEST_F(Board, SlidesInAtItsPlaceAndRestsThere) {
    DialogBoard::Place place{10, 60, 300};
    board->setPlace([&] { return place; });
    DialogText d = line("A reminder", 3);
    board->SetDialog(&d);
    EXPECT_DOUBLE_EQ(board->boardHeight(), DialogBoard::HEIGHT);
    EXPECT_DOUBLE_EQ(board->x(), board->hiddenX());
    EXPECT_DOUBLE_EQ(board->hiddenX(), 10 - 300 - 8);
    for (int i = 0; i < 3; ++i) {
        run(1.0 / 60);
        EXPECT_DOUBLE_EQ(board->y(), 60) << "sliding in, frame " << i;
        EXPECT_LT(board->x(), 10);
        EXPECT_FALSE(board->atRest());
        // Its part within its place takes a tap already; what of its face
        // still lies left of its place is neither drawn nor touched.
        EXPECT_NE(board->hitTest(board->globalToLocal(engine::Point{0.5 * (board->x() + 300 + 10), 70})), nullptr);
        ASSERT_LT(board->x(), 5);
        EXPECT_EQ(board->hitTest(board->globalToLocal(engine::Point{5, 70})), nullptr) << "frame " << i;
        EXPECT_GE(board->getBounds(board->parent()).x, 10) << "frame " << i;
    }
    run(10.0 / 60);   // 13 frames in all: 124 points at 600 a second
    EXPECT_DOUBLE_EQ(board->x(), 10);
    EXPECT_DOUBLE_EQ(board->y(), 60);
    EXPECT_TRUE(board->atRest());
    const engine::Rectangle rest = board->restingBounds();
    EXPECT_DOUBLE_EQ(rest.x, 10);
    EXPECT_DOUBLE_EQ(rest.y, 60);
    EXPECT_DOUBLE_EQ(rest.width, 300);
    EXPECT_DOUBLE_EQ(rest.height, DialogBoard::HEIGHT);
    // A new window size moves the place: the board follows.
    place = DialogBoard::Place{0, 48, 420};
    run(0.2);
    EXPECT_DOUBLE_EQ(board->x(), 0);
    EXPECT_DOUBLE_EQ(board->y(), 48);
    EXPECT_DOUBLE_EQ(board->getBounds(board->parent()).width, 420);
    // Leaving, it goes out sideways at the same height, in as long as it came in.
    board->Hide();
    run(0.05);
    EXPECT_LT(board->x(), 0);
    EXPECT_DOUBLE_EQ(board->y(), 48);
    EXPECT_DOUBLE_EQ(board->restingBottom(), 48 + DialogBoard::HEIGHT) << "still on the screen";
    run(13.0 / 60);
    EXPECT_TRUE(board->_isHiden);
    EXPECT_TRUE(std::isnan(board->restingBottom()));
    EXPECT_DOUBLE_EQ(board->x(), board->hiddenX());
    // A question gets the same board, at the same place.
    DialogText q = line("Will you help?", 1, "1=Yes;34=No;");
    board->SetDialog(&q);
    run(1.0);
    EXPECT_DOUBLE_EQ(board->x(), 0);
    EXPECT_DOUBLE_EQ(board->y(), 48);
    EXPECT_DOUBLE_EQ(board->getBounds(board->parent()).height, DialogBoard::HEIGHT);
}

// While its place is away (no room is free for it), the board leaves at once
// and waits, drawn nowhere, its text no further typed and its time not
// running; once the room is free it comes back with the same line.
TEST_F(Board, WaitsOutOfViewWhileItsPlaceIsAway) {
    DialogBoard::Place place{0, 60, 400};
    board->setPlace([&] { return place; });
    DialogText d = line("Open the ship menu and press Warp again.", 2);
    board->SetDialog(&d);
    run(0.5);
    ASSERT_TRUE(board->atRest());
    const std::string typed = board->shownText();
    place.away = true;
    run(1.0 / 60);
    EXPECT_FALSE(board->visible()) << "gone in the frame its room went";
    run(0.5);
    EXPECT_TRUE(board->isAway());
    EXPECT_FALSE(board->atRest());
    EXPECT_FALSE(board->visible());
    EXPECT_TRUE(board->restingBounds().isEmpty());
    EXPECT_DOUBLE_EQ(board->x(), board->hiddenX());
    run(30);
    EXPECT_EQ(board->shownText(), typed);
    EXPECT_TRUE(DialogBoard::_isOpened);
    EXPECT_FALSE(board->_isHiden);
    EXPECT_EQ(hides, 0);
    place.away = false;
    run(0.25);
    EXPECT_TRUE(board->atRest());
    EXPECT_DOUBLE_EQ(board->x(), 0);
    run(10);
    EXPECT_EQ(board->shownText(), d.text);
    EXPECT_TRUE(board->_isHiden);
    EXPECT_EQ(hides, 1);
}

TEST_F(Board, TouchWhileTypingShowsAllAndAddsFiveSeconds) {
    DialogText d = line("A fairly long line that takes a while to type out.", 0);
    board->SetDialog(&d);
    run(0.5);
    board->Touch();
    EXPECT_TRUE(board->typedAll());
    EXPECT_EQ(board->shownText(), d.text);
    EXPECT_DOUBLE_EQ(board->timeLeft(), 5);
    run(4.9);
    EXPECT_TRUE(DialogBoard::_isOpened);
    run(0.2);
    EXPECT_FALSE(DialogBoard::_isOpened);
}

TEST_F(Board, ZeroTimeClosesOnceTypedAndMinusOneWaitsForATouch) {
    DialogText quick = line("Hi", 0);
    board->SetDialog(&quick);
    run(0.2);
    EXPECT_FALSE(DialogBoard::_isOpened);

    DialogText stay = line("Hi", -1);
    board->SetDialog(&stay);
    run(30);
    EXPECT_TRUE(DialogBoard::_isOpened);
    board->Touch();
    EXPECT_FALSE(DialogBoard::_isOpened);
    run(1);
    EXPECT_TRUE(board->_isHiden);
}

TEST_F(Board, AnswersKeepItOpenAndSendTheirIds) {
    DialogText d = line("Will you help?", 1, "1=Yes;34=No;");
    board->SetDialog(&d);
    EXPECT_TRUE(board->hasOptions());
    run(10);
    EXPECT_TRUE(DialogBoard::_isOpened);
    ASSERT_EQ(board->buttons().size(), 3u);
    EXPECT_TRUE(board->buttons()[0]->visible());
    EXPECT_TRUE(board->buttons()[1]->visible());
    EXPECT_FALSE(board->buttons()[2]->visible());
    board->Touch();  // a touch on the board does not close a question
    EXPECT_TRUE(DialogBoard::_isOpened);
    board->buttons()[1]->Press();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].stepID, 34);
    EXPECT_EQ(answers[0].questID, 21);
    EXPECT_FALSE(DialogBoard::_isOpened);
    EXPECT_FALSE(board->buttons()[0]->visible());
    run(1);
    EXPECT_EQ(hides, 1);
}

// Every line, short or long, with answers or without, keeps to the board's
// one height: the text in its room left of the answers' column, the answers
// inside the board with their labels in their frames, and a text too long for
// the room scrolled so that its newest typed line stands in view, on a wide
// board and on a narrow one.
TEST_F(Board, EveryLineKeepsToItsRoomBesideItsAnswers) {
    std::string longText;
    while (longText.size() < 600) longText += "The relay at Ross 720 went silent an hour ago, and nobody answers the calls. ";
    struct Case {
        const char* name;
        std::string text, options;
        bool scrolls;
    } cases[] = {
        {"a short line", "Will you help?", "1=Yes;34=No;", false},
        {"a long line with long answers", longText,
         "1=Not a single credit, not today;2=Teach me to fly properly first;3=Let me think about it;", true},
        {"a line of the tutorial's length", longText.substr(0, 160), "", false},
    };
    // The narrower, about the narrowest the game gives it (a 4:3 window).
    for (const double width : {static_cast<double>(kW), 440.0}) {
        DialogBoard::Place place{0, 4, width};
        board->setPlace([&] { return place; });
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " on a board " + std::to_string(static_cast<int>(width)) + " wide");
            DialogText d = line(c.text, 5, c.options);
            board->SetDialog(&d);
            EXPECT_DOUBLE_EQ(board->hiddenX(), -width - 8);
            for (int step = 0; step < 120 && !board->typedAll(); ++step) {
                run(0.5);
                // The newest typed line in view in the room, whatever the scroll.
                engine::TextField* body = board->textField();
                const engine::Rectangle room = board->bodyRoom();
                if (!board->shownText().empty()) {
                    EXPECT_LE(body->textBounds().bottom() - board->textScroll(), room.height + 1);
                }
            }
            ASSERT_TRUE(board->typedAll());
            EXPECT_DOUBLE_EQ(board->getBounds(board).height, DialogBoard::HEIGHT);
            EXPECT_EQ(board->textScroll() > 0, c.scrolls);
            const engine::Rectangle room = board->bodyRoom();
            EXPECT_LE(room.bottom(), DialogBoard::HEIGHT);
            for (DialogButton* b : board->buttons()) {
                if (!b->visible()) continue;
                EXPECT_LE(room.right(), b->x()) << "the text runs under the answers";
                EXPECT_GE(b->y(), 0);
                EXPECT_LE(b->y() + b->height(), DialogBoard::HEIGHT);
                EXPECT_LE(b->x() + b->width(), width);
                engine::TextField* label = b->textField();
                const engine::Rectangle ink = label->textBounds();
                EXPECT_LE(ink.width, label->boxWidth()) << b->label();
                EXPECT_GE(ink.y, 0) << b->label();
                EXPECT_LE(ink.bottom(), label->boxHeight()) << b->label();
            }
            board->Hide();
            run(2);
            EXPECT_DOUBLE_EQ(board->x(), board->hiddenX());
        }
    }
}

// Where its place lets drags pass (over the galaxy map), a finger that comes
// down on the board and moves hands the drag to what lies under it, from the
// point it came down; the board takes no tap from it. A finger that does not
// move is a tap of the board's; a press on an answer stays the answer's; and
// where its place does not let drags pass, nothing is handed on.
TEST_F(Board, ADragBegunOnItsFacePassesToWhatLiesUnderWhereItsPlaceLetsIt) {
    DialogBoard::Place place{0, 4, 400};
    place.passesDrags = true;
    board->setPlace([&] { return place; });
    std::vector<engine::Touch> passed;
    board->setDragThrough([&](const engine::TouchEvent& e) {
        for (const engine::Touch& t : e.touches()) passed.push_back(t);
    });
    auto finger = [](engine::TouchPhase phase, double x, double y) {
        app().touches().enqueue(7, phase, x, y);
        app().touches().advanceTime(1.0 / 60);
    };
    DialogText d = line("Hi", -1);
    board->SetDialog(&d);
    run(1);
    ASSERT_TRUE(board->atRest());
    finger(engine::TouchPhase::Began, 100, 40);
    finger(engine::TouchPhase::Moved, 102, 40);
    EXPECT_TRUE(passed.empty()) << "two points is no drag yet";
    finger(engine::TouchPhase::Moved, 160, 50);
    finger(engine::TouchPhase::Ended, 160, 50);
    ASSERT_EQ(passed.size(), 3u);
    EXPECT_EQ(passed[0].phase, engine::TouchPhase::Began);
    EXPECT_DOUBLE_EQ(passed[0].globalX, 100);
    EXPECT_DOUBLE_EQ(passed[0].globalY, 40);
    EXPECT_EQ(passed[1].phase, engine::TouchPhase::Moved);
    EXPECT_DOUBLE_EQ(passed[1].globalX, 160);
    EXPECT_EQ(passed[2].phase, engine::TouchPhase::Ended);
    EXPECT_TRUE(DialogBoard::_isOpened) << "a drag is no tap";
    // A tap is the board's: the line, typed, goes.
    passed.clear();
    finger(engine::TouchPhase::Began, 100, 40);
    finger(engine::TouchPhase::Ended, 100, 40);
    EXPECT_TRUE(passed.empty());
    EXPECT_FALSE(DialogBoard::_isOpened);
    run(1);
    // A question: a finger that comes down on an answer and moves hands nothing on.
    DialogText q = line("Will you help?", 1, "1=Yes;34=No;");
    board->SetDialog(&q);
    run(2);
    DialogButton* yes = board->buttons()[0];
    const engine::Point on = yes->localToGlobal(engine::Point{yes->width() / 2, yes->height() / 2});
    finger(engine::TouchPhase::Began, on.x, on.y);
    finger(engine::TouchPhase::Moved, on.x - 60, on.y);
    finger(engine::TouchPhase::Ended, on.x - 60, on.y);
    EXPECT_TRUE(passed.empty());
    // Where the place lets no drag pass, a drag on the face is handed nowhere.
    place.passesDrags = false;
    finger(engine::TouchPhase::Began, 100, 40);
    finger(engine::TouchPhase::Moved, 160, 40);
    finger(engine::TouchPhase::Ended, 160, 40);
    EXPECT_TRUE(passed.empty());
}

// A board too narrow for the portrait beside a line's text (the room in
// flight on a 4:3 window at the largest interface scale) shows the text
// alone, from the board's left margin; a wider one keeps the portrait.
TEST_F(Board, ANarrowBoardShowsTheTextWithoutThePortrait) {
    struct Case {
        double width;
        const char* options;
        bool portrait;
    } cases[] = {{440, "", true}, {440, "1=Yes;34=No;", true}, {312, "1=Yes;34=No;", true},
                 {190, "", false}, {190, "1=Yes;34=No;", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.width)) + (*c.options ? " question" : " line"));
        DialogBoard::Place place{0, 4, c.width};
        board->setPlace([&] { return place; });
        DialogText d = line("The relay at Ross 720 went silent an hour ago.", 5, c.options);
        board->SetDialog(&d);
        run(1);
        EXPECT_EQ(board->showsPortrait(), c.portrait);
        const engine::Rectangle room = board->bodyRoom();
        EXPECT_GE(room.width, 60);
        if (!c.portrait) EXPECT_LT(room.x, 20);
        board->Hide();
        run(1);
    }
}

TEST_F(Board, ScreenshotOfALineWithTwoAnswers) {
    auto sheet = VectorSheet::load("AtlasCharacters");
    auto atlas = DynamicAtlas::fromMovieClipContainer(*sheet, "txtr_chars", 0.7, 2, true, false);
    ASSERT_NE(atlas, nullptr);
    app().stage().removeChildren(0, -1, true);
    board = app().stage().addChild(std::make_shared<DialogBoard>(kW - 16, atlas));
    board->setPlace([] { return DialogBoard::Place{8, 4, 0}; });
    DialogText d;
    d.character = &CharacterType::Eva;
    d.text = "The relay at Ross 720 went silent an hour ago. Pirates, most likely. "
             "Will you fly out and take a look?";
    d.showTimeSec = 3;
    d.options = "1=I'm on my way;34=Not now;";
    board->SetDialog(&d);
    run(8);
    EXPECT_TRUE(board->typedAll());
    const engine::Bitmap shot = app().screenshot();
    // The board's dark panel and its blue edge are drawn.
    EXPECT_NE(shot.getPixel32(kW / 2, 20) & 0xFFFFFF, 0x04070Du);
    if (const char* path = std::getenv("ORVANDEL_DIALOG_SHOT")) EXPECT_TRUE(shot.savePng(path));
}

} // namespace
