// Simulated touches on the kit's controls: taps against drags on list rows,
// navigator pushes with their cross-fade, pickers, sliders, alerts, toasts.
#include <gtest/gtest.h>

#include <any>
#include <cmath>

#include "support/UiFixture.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/ui/Alert.h"
#include "engine/ui/ArrayCollection.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonGroup.h"
#include "engine/ui/Callout.h"
#include "engine/ui/DefaultListItemRenderer.h"
#include "engine/ui/GroupedList.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/List.h"
#include "engine/ui/NumericStepper.h"
#include "engine/ui/PanelScreen.h"
#include "engine/ui/PickerList.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpinnerList.h"
#include "engine/ui/StackScreenNavigator.h"
#include "engine/ui/StyleNameFunctionStyleProvider.h"
#include "engine/ui/TabBar.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toast.h"
#include "engine/ui/ToggleButton.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

// Items are "<prefix>0" up to n-1, so texts(3, "Tab ") gives "Tab 0", "Tab 1", "Tab 2", and n = 0
// gives an empty collection. They are stored as std::string, which is the type the tests ask for
// when they read an event's data or a selected item.
std::shared_ptr<ArrayCollection> texts(int n, const std::string& prefix = "Item ") {
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i) v.push_back(prefix + std::to_string(i));
    return std::make_shared<ArrayCollection>(ArrayCollection::fromStrings(v));
}

// Rows of a fixed height so positions are known.
std::shared_ptr<DefaultListItemRenderer> row40() {
    // A new renderer per call, since the list uses this function as its factory. With rows of 40
    // points, row i of an unscrolled list covers y from 40*i to 40*i + 40.
    auto r = std::make_shared<DefaultListItemRenderer>();
    r->setHeight(40);
    return r;
}

} // namespace

using KitTouch = UiFixture;

TEST_F(KitTouch, ButtonTriggersOnlyWhenTheTouchEndsOnIt) {
    // addChild hands back a plain pointer while the stage keeps the owning reference, so b is
    // valid for as long as the button stays on the stage.
    auto* b = stage().addChild(std::make_shared<Button>());
    b->setLabel("Go");
    b->setSize(100, 40);
    int triggered = 0;
    b->addEventListener(EventType::TRIGGERED, this, [&](Event&) { ++triggered; });
    tap(50, 20);
    EXPECT_EQ(triggered, 1);
    // The phases are sent one by one here, because tap() would leave no chance to read the state
    // in between. The point (300, 200) is well outside the 100 x 40 button, so the move must
    // release the pressed look before the finger lifts.
    touch(1, TouchPhase::Began, 50, 20);
    EXPECT_EQ(b->currentState(), "down");
    touch(1, TouchPhase::Moved, 300, 200);
    EXPECT_EQ(b->currentState(), "up");
    touch(1, TouchPhase::Ended, 300, 200);
    EXPECT_EQ(triggered, 1);
    // Disabling comes last: the count has to stay at 1 although the same tap raised it at the
    // start.
    b->setIsEnabled(false);
    tap(50, 20);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(b->currentState(), "disabled");
}

TEST_F(KitTouch, ListRowTapSelectsButDragScrolls) {
    auto* list = stage().addChild(std::make_shared<List>());
    list->setItemRendererFactory(row40);
    list->setDataProvider(texts(20));
    list->setSize(200, 200);
    int changes = 0, triggers = 0;
    std::string lastItem;
    list->addEventListener(EventType::CHANGE, this, [&](Event&) { ++changes; });
    // The row's item travels as the event's data. dataAs gives a pointer, tested before use, so an
    // event with other data would leave lastItem as it was and the comparison below would fail.
    list->addEventListener(EventType::TRIGGERED, this, [&](Event& e) {
        ++triggers;
        if (auto* s = e.dataAs<std::string>()) lastItem = *s;
    });
    frame();
    // Twenty rows of 40 make 800 points of content in a 200 point view, which leaves 600 to
    // scroll.
    EXPECT_DOUBLE_EQ(list->maxVerticalScrollPosition(), 20 * 40 - 200);

    // y = 100 lies in the row that covers 80 to 120, which is index 2.
    tap(100, 2 * 40 + 20);   // the third row
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(lastItem, "Item 2");

    // A drag that starts on a row scrolls the list and selects nothing.
    drag(100, 150, 100, 50);
    // The finger went down at y = 150, on row 3. Had the drag counted as a tap, the selection
    // would have moved there from row 2.
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_EQ(triggers, 1);
    // The finger travelled 100 points. The check asks for more than 80 so that it does not depend
    // on the exact point where the drag turns into scrolling.
    EXPECT_GT(list->verticalScrollPosition(), 80);

    // After the drag, a tap picks the row now under the finger.
    double scrolled = list->verticalScrollPosition();
    tap(100, 10);
    // Content y is view y plus scroll position, and the division by the row height is cut to a
    // whole index. At a scroll of 100, a tap at 10 is content y 110, and 110 / 40 gives row 2.
    EXPECT_EQ(list->selectedIndex(), int((10 + scrolled) / 40));

    // A small wobble under the drag distance is still a tap.
    touch(1, TouchPhase::Began, 100, 110);
    touch(1, TouchPhase::Moved, 102, 113);
    touch(1, TouchPhase::Ended, 102, 113);
    // The scroll position read before the first tap is still used, so this also fails if the
    // wobble moved the list. At a scroll of 100, both 210 and 213 fall in row 5.
    EXPECT_EQ(list->selectedIndex(), int((110 + scrolled) / 40));
}

namespace {
// Counts its living instances, so a test can tell that pages were really destroyed and not merely
// taken off the stage.
class TestPage : public PanelScreen {
public:
    static int alive;
    TestPage() { ++alive; }
    ~TestPage() override { --alive; }
};
int TestPage::alive = 0;
} // namespace

// Pushes B over A, watches the half-second fade, goes back, then disposes the navigator during a
// second fade. The pages are built on demand from the registered factories, so made and
// TestPage::alive together show when one is created and when it is freed.
TEST_F(KitTouch, NavigatorPushCrossFadesAndKeepsIdsOnly) {
    auto nav = std::make_shared<StackScreenNavigator>();
    stage().addChild(nav);
    // Weak references, in order of creation: a strong one here would keep the old pages alive and
    // the expiry and alive checks could not pass.
    std::vector<std::weak_ptr<DisplayObject>> made;
    auto factory = [&made](const std::string& title) {
        // The title is copied into the inner closure because that closure outlives this call. The
        // vector is captured by reference so that pages built later are still recorded in the
        // test's own list.
        return [&made, title]() {
            auto p = std::make_shared<TestPage>();
            p->setTitle(title);
            made.push_back(p);
            return std::static_pointer_cast<DisplayObject>(p);
        };
    };
    StackScreenNavigatorItem a(factory("A"));
    a.setScreenIDForPushEvent("showB", "B");
    StackScreenNavigatorItem b(factory("B"));
    b.setScreenIDForPushEvent("showA", "A");
    nav->addScreen("A", a);
    nav->addScreen("B", b);
    int completes = 0;
    nav->addEventListener(StackScreenNavigator::TRANSITION_COMPLETE, this, [&](Event&) { ++completes; });
    nav->setRootScreenID("A");
    EXPECT_EQ(nav->activeScreenID(), "A");
    // Drops whatever setting the root screen announced, so that the count below belongs to the
    // push alone.
    completes = 0;

    // A plain pointer to a page the navigator will free. It may be used during the fade, but not
    // after the advance that completes it.
    DisplayObject* first = nav->activeScreen();
    first->dispatchEventWith("showB");   // the page asks for another page
    EXPECT_EQ(nav->activeScreenID(), "B");
    EXPECT_TRUE(nav->isTransitionActive());
    // Both pages are children while they fade, the old one going out and the new one coming in.
    EXPECT_EQ(nav->numChildren(), 2);
    advance(0.25);
    // Half of the fade has passed, so both alphas are near 0.5. The tolerance of 0.05 allows for
    // small differences in timing.
    EXPECT_NEAR(nav->activeScreen()->alpha(), 0.5, 0.05);
    EXPECT_NEAR(first->alpha(), 0.5, 0.05);
    EXPECT_EQ(completes, 0);
    // Brings the total to 0.55 s, just past the end of the fade.
    advance(0.3);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(nav->isTransitionActive());
    EXPECT_EQ(nav->numChildren(), 1);
    EXPECT_TRUE(made[0].expired());   // the old page is gone, not kept
    EXPECT_EQ(nav->history(), (std::vector<std::string>{"A", "B"}));

    // Back builds a new A.
    nav->popScreen(false);
    EXPECT_EQ(nav->activeScreenID(), "A");
    // The third page made is the new A, after the first A and B. The history held the id "A", not
    // the page itself.
    EXPECT_EQ(made.size(), 3u);
    // One frame is allowed to pass before counting, so that the popped B can be let go.
    advance(1.0 / 60);
    EXPECT_EQ(TestPage::alive, 1);

    // A navigator disposed in the middle of a fade leaves nothing behind to call it.
    nav->activeScreen()->dispatchEventWith("showB");
    advance(0.1);
    // Both pages of the running fade are still alive here. Disposing the navigator and then
    // dropping the test's own reference removes the last owners the test knows of, before time
    // moves on.
    stage().removeChild(nav.get(), true);
    nav.reset();
    // Runs well past the point where the fade would have ended. A leftover animation step would
    // act on freed pages here.
    advance(1.0);
    EXPECT_EQ(TestPage::alive, 0);
}

// A page that keeps what it was handed, and whether it was on the stage then.
class HandedPage : public PanelScreen {
public:
    void takeHandOver(const std::any& handOver) override {
        // The pointer form of any_cast gives null for an empty value or another type, where the
        // reference form would throw. A push without data therefore ends up as "(nothing)", which
        // also shows that the call took place.
        const auto* text = std::any_cast<std::string>(&handOver);
        given = text ? *text : std::string("(nothing)");
        onStageWhenGiven = stage() != nullptr;
    }
    std::string given;
    // Starts as true so that the test's EXPECT_FALSE can pass only if takeHandOver really ran and
    // found no stage.
    bool onStageWhenGiven = true;
};

TEST_F(KitTouch, NavigatorHandsThePushEventsDataToTheScreenItMakes) {
    auto nav = std::make_shared<StackScreenNavigator>();
    stage().addChild(nav);
    // One factory serves both ids. The pages differ only in what the navigator hands them.
    auto make = [] { return std::static_pointer_cast<DisplayObject>(std::make_shared<HandedPage>()); };
    StackScreenNavigatorItem a(make);
    a.setScreenIDForPushEvent("showB", "B");
    StackScreenNavigatorItem b(make);
    b.setScreenIDForPushEvent("showA", "A");
    nav->addScreen("A", a);
    nav->addScreen("B", b);
    nav->setRootScreenID("A");
    auto* root = dynamic_cast<HandedPage*>(nav->activeScreen());
    // An assertion that stops the test, because the next line dereferences the pointer.
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->given, "(nothing)");

    // The third argument is the event's data. The navigator passes it to the page it builds for
    // "B" within this call, so the result can be read straight away without a frame.
    root->dispatchEventWith("showB", false, std::string("board 7"));
    auto* shown = dynamic_cast<HandedPage*>(nav->activeScreen());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->given, "board 7");
    EXPECT_FALSE(shown->onStageWhenGiven) << "handed over before the page is built on the stage";

    // The next page made gets only what its own request carried.
    shown->dispatchEventWith("showA");
    auto* again = dynamic_cast<HandedPage*>(nav->activeScreen());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->given, "(nothing)");
    nav->popScreen(false);
    // Going back to B does not bring "board 7" back: the data belonged to that one push and is not
    // kept with the history.
    EXPECT_EQ(dynamic_cast<HandedPage*>(nav->activeScreen())->given, "(nothing)");
    stage().removeChild(nav.get(), true);
}

TEST_F(KitTouch, PickerSelectsFromCalloutAndFromDrawer) {
    // Runs the same steps for both ways of showing the list. The picker is removed at the end of
    // each pass so that the next one starts without it.
    for (bool drawer : {false, true}) {
        SCOPED_TRACE(drawer ? "phone drawer" : "tablet callout");
        auto* picker = stage().addChild(std::make_shared<PickerList>());
        picker->setUseDrawer(drawer);
        // The picker builds its list through this function, so it decides both the kind of list
        // and the known row height. The declared return type lets a SpinnerList be returned as a
        // List.
        picker->setListFactory([drawer]() -> std::shared_ptr<List> {
            std::shared_ptr<List> l = drawer ? std::make_shared<SpinnerList>() : std::make_shared<List>();
            l->setItemRendererFactory(row40);
            return l;
        });
        picker->setDataProvider(texts(5, "Ship "));
        picker->setSize(120, 30);
        picker->setPosition(20, 20);
        int changes = 0;
        picker->addEventListener(EventType::CHANGE, this, [&](Event&) { ++changes; });
        frame();
        EXPECT_EQ(picker->selectedIndex(), 0);

        Point c = centreOf(picker);
        tap(c.x, c.y);
        ASSERT_TRUE(picker->isOpen());
        // Fetched after opening, and used only until the pick closes the picker again.
        List* list = picker->list();
        EXPECT_EQ(PopUpManager::popUpCount(), 1);
        if (drawer) {
            EXPECT_NE(dynamic_cast<SpinnerList*>(list), nullptr);
            EXPECT_DOUBLE_EQ(list->width(), kStageW);
        }
        Point r = centreOf(list->rendererAt(3));
        tap(r.x, r.y);
        EXPECT_FALSE(picker->isOpen());
        EXPECT_EQ(picker->selectedIndex(), 3);
        // The listener was added before the first frame, so a count of one also shows that neither
        // showing nor opening the picker reported a change.
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(PopUpManager::popUpCount(), 0);
        EXPECT_EQ(std::any_cast<std::string>(*picker->selectedItem()), "Ship 3");

        // A touch outside a callout closes it without a change.
        if (!drawer) {
            // The picker has not moved, so its centre from before, (80, 35), still opens it.
            tap(c.x, c.y);
            ASSERT_TRUE(picker->isOpen());
            tap(470, 310);
            EXPECT_FALSE(picker->isOpen());
            EXPECT_EQ(changes, 1);
        }
        picker->removeFromParent(true);
    }
}

TEST_F(KitTouch, SliderFollowsTheDragAndKeepsTheTouchFromScrollers) {
    auto* slider = stage().addChild(std::make_shared<Slider>());
    slider->setMinimum(0);
    slider->setMaximum(100);
    slider->setStep(1);
    slider->setSize(220, 30);
    slider->setPosition(10, 100);
    frame();
    // The thumb is sized after a first frame and laid out again by a second, so that the positions
    // below rest on a thumb of exactly 20 points.
    slider->thumb()->setSize(20, 20);
    frame();
    int changes = 0;
    slider->addEventListener(EventType::CHANGE, this, [&](Event&) { ++changes; });
    // Grab the thumb at its centre (value 0: x 10..30) and drag it.
    touch(1, TouchPhase::Began, 20, 115);
    EXPECT_EQ(slider->value(), 0);
    touch(1, TouchPhase::Moved, 120, 115);
    // The thumb can travel 220 - 20 = 200 points for 100 values, so 2 points make one step.
    // Dragging from x = 20 to 120 is 100 points, hence 50.
    EXPECT_EQ(slider->value(), 50);
    EXPECT_TRUE(slider->isDragging());
    touch(1, TouchPhase::Moved, 900, 140);   // beyond the end: clamped
    EXPECT_EQ(slider->value(), 100);
    touch(1, TouchPhase::Ended, 900, 140);
    EXPECT_FALSE(slider->isDragging());
    // One change for each of the two moves. Pressing the thumb and lifting the finger change no
    // value and report nothing.
    EXPECT_EQ(changes, 2);
    // A touch on the track moves the thumb there.
    tap(70, 115);
    // The thumb is centred on the touch: 70 less the slider's x of 10 and half the thumb, 10, is
    // 50 points of travel, which is value 25.
    EXPECT_EQ(slider->value(), 25);
}

TEST_F(KitTouch, SliderThumbStaysOnItsTrackAtEitherEnd) {
    // A track of a fractional width (a page laid out at another scale): the
    // thumb stands on whole points and never past either end of it.
    auto* slider = stage().addChild(std::make_shared<Slider>());
    slider->setMinimum(0);
    slider->setMaximum(1);
    // The travel is 122.8 - 28 = 94.8 points. At value 1 the thumb has to stand at 94 or less,
    // because rounding up to 95 would put its right edge at 123, past the track.
    slider->setSize(122.8, 30);
    frame();
    slider->thumb()->setSize(28, 20);
    for (double v : {0.0, 0.5, 1.0}) {
        slider->setValue(v);
        frame();
        const double x = slider->thumb()->x();
        EXPECT_EQ(x, std::floor(x)) << v;
        EXPECT_GE(x, 0) << v;
        EXPECT_LE(x + 28, 122.8) << v;
    }
}

// Shows one alert with short labels and one with long ones, and checks that the box grows only for
// the long ones, stays within the stage and encloses its buttons.
TEST_F(KitTouch, AlertHoldsItsRowOfButtonsWithinItsEdges) {
    struct Case {
        std::vector<std::string> labels;
        bool widened;
    };
    const std::vector<Case> cases = {
        {{"Sell", "Keep"}, false},
        {{"Accept this mission", "Decline the offer", "Show it on the galaxy map"}, true},
    };
    for (const auto& c : cases) {
        Alert* alert = Alert::show("Take it?", "New mission",
                                   std::make_shared<ArrayCollection>(ArrayCollection::fromStrings(c.labels)));
        frame();
        const Rectangle box = alert->getBounds(&stage());
        // Comparing the two bools checks both directions: short labels must not widen the box past
        // 276, and long ones must.
        EXPECT_EQ(box.width > 276, c.widened) << c.labels.front();
        EXPECT_LE(box.width, stage().stageWidth());
        for (int i = 0; i < alert->buttonGroup()->numChildren(); ++i) {
            // Box and button are both measured in stage coordinates, so their edges can be
            // compared directly, however deep the button is nested.
            const Rectangle b = alert->buttonGroup()->getChildAt(i)->getBounds(&stage());
            EXPECT_GE(b.x, box.x) << c.labels[size_t(i)];
            EXPECT_LE(b.right(), box.right()) << c.labels[size_t(i)];
        }
        // Takes the alert away before the next case, so that the two are not shown together.
        PopUpManager::removePopUp(alert, true);
        frame();
    }
}

// Follows an alert from showing to release. The tap on a button reaches the close listener with
// that button's item, the pop-up is deregistered at once, and the object itself is freed with the
// next frame.
TEST_F(KitTouch, AlertClosesWithTheChosenButton) {
    std::string chosen;
    int closes = 0;
    Alert* alert = Alert::show("Sell the cargo?", "Market", std::make_shared<ArrayCollection>(
                                   ArrayCollection::fromStrings({"Sell", "Keep"})));
    ASSERT_NE(alert, nullptr);
    // Watches the alert without owning it. The plain pointer must not be used once the frame after
    // closing has passed.
    std::weak_ptr<DisplayObject> weak = alert->weak_from_this();
    alert->addEventListener(Alert::EVENT_CLOSE, this, [&](Event& e) {
        ++closes;
        if (auto* s = e.dataAs<std::string>()) chosen = *s;
    });
    frame();
    EXPECT_TRUE(PopUpManager::isPopUp(alert));
    // The modal overlay keeps touches from the stage under it.
    EXPECT_EQ(stage().numChildren(), 2);
    // The buttons follow the order of the items, so index 1 is "Keep".
    DisplayObject* keep = alert->buttonGroup()->getChildAt(1);
    Point p = centreOf(keep);
    tap(p.x, p.y);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(chosen, "Keep");
    EXPECT_FALSE(PopUpManager::isPopUp(alert));
    advance(1.0 / 60);   // freed with the next frame
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(stage().numChildren(), 0);   // overlay gone too
    EXPECT_EQ(PopUpManager::popUpCount(), 0);
}

// Reads the toast at 0.9 s, when it is still opaque, at 1.1 s, when it is fading, and at 1.4 s,
// when it is gone. From then on t points to a freed object, so only the weak reference is asked.
TEST_F(KitTouch, ToastFadesAfterItsTimeThenGoes) {
    Toast* t = Toast::showMessage("Cargo sold", 1.0);
    std::weak_ptr<DisplayObject> weak = t->weak_from_this();
    frame();
    EXPECT_EQ(PopUpManager::popUpCount(), 1);
    advance(0.9);
    EXPECT_DOUBLE_EQ(t->alpha(), 1.0);
    advance(0.2);
    EXPECT_TRUE(t->isClosing());
    EXPECT_LT(t->alpha(), 1.0);
    advance(0.3);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(PopUpManager::popUpCount(), 0);
    // Two toasts stack: the later one is under the earlier in the container.
    Toast* a = Toast::showMessage("one", 0);
    Toast* b = Toast::showContent(std::make_shared<Quad>(50, 20), 0);
    frame();
    EXPECT_EQ(a->parent(), b->parent());
    EXPECT_LT(a->y(), b->y());
}

TEST_F(KitTouch, AToastFromAFactoryKeepsItsGapAndPaddingOverTheTheme) {
    // The style is registered for the class, not for one toast, so it reaches later toasts too.
    // That is why the test ends with resetAll.
    StyleNameFunctionStyleProvider::forClass("Toast")->setDefault<Toast>([](Toast& t) {
        t.setPadding(12);
        t.setGap(8);
    });
    // Both values differ from the theme's 8 and 12. If the theme were applied over them, the first
    // case below would read 8 and 12 instead of 0 and 1.
    auto tight = [] {
        auto t = std::make_shared<Toast>();
        t->setGap(0);
        t->setPadding(1);
        return t;
    };
    Toast* own = Toast::showContent(std::make_shared<Quad>(50, 20), 0, tight);
    Toast* plain = Toast::showContent(std::make_shared<Quad>(50, 20), 0);
    // A factory that returns null is no error: an ordinary toast is made instead, and it gets the
    // theme's values like the one shown without a factory.
    Toast* fallback = Toast::showContent(std::make_shared<Quad>(50, 20), 0, [] { return std::shared_ptr<Toast>(); });
    frame();
    struct Case {
        Toast* toast;
        double gap, padding;
    };
    for (const Case& c : {Case{own, 0, 1}, Case{plain, 8, 12}, Case{fallback, 8, 12}}) {
        // Gap and padding are read from the toast's layout, where the setters' values end up. The
        // cast must succeed before the fields can be read.
        auto* l = dynamic_cast<LinearLayout*>(c.toast->layout().get());
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->gap, c.gap);
        EXPECT_EQ(l->paddingTop, c.padding);
        EXPECT_EQ(l->paddingLeft, c.padding);
    }
    Toast::hideAll();
    StyleNameFunctionStyleProvider::resetAll();
}

TEST_F(KitTouch, AToastsButtonTakesTheTouchWhileNoticesLetItThrough) {
    auto* under = stage().addChild(std::make_shared<Button>());
    // Covers the whole stage, so a touch that passes through the toasts is counted wherever it
    // lands.
    under->setSize(stage().stageWidth(), stage().stageHeight());
    int underTaps = 0, cardTaps = 0;
    under->addEventListener(EventType::TRIGGERED, this, [&](Event&) { ++underTaps; });
    auto card = std::make_shared<Button>();
    card->setLabel("Collect");
    card->setSize(120, 40);
    Button* cardButton = card.get();
    Toast* cardToast = Toast::showContent(card, 0);
    // Added after showContent because the handler needs the toast it closes. Closing from inside
    // the button's own event means the toast has to survive until that event has been delivered.
    cardButton->addEventListener(EventType::TRIGGERED, this, [&](Event&) {
        ++cardTaps;
        cardToast->close();
    });
    Toast* notice = Toast::showMessage("Cargo sold", 0);
    frame();
    // The notice and the empty rest of the toast column pass the touch on.
    const Point n = centreOf(notice);
    tap(n.x, n.y);
    tap(stage().stageWidth() - 5, 5);
    EXPECT_EQ(underTaps, 2);
    // The card's button takes it, and its handler can close the card.
    const Point c = centreOf(cardButton);
    tap(c.x, c.y);
    EXPECT_EQ(cardTaps, 1);
    // Unchanged at 2: the card's button used up the touch and did not pass it on as well.
    EXPECT_EQ(underTaps, 2);
    EXPECT_TRUE(cardToast->isClosing());
}

// Holds a button for a short time, for a long time, past a slide off it and down to the lower
// bound. The value carries over from one part to the next, so their order matters.
TEST_F(KitTouch, StepperButtonHeldDownRepeatsUntilLifted) {
    auto* stepper = stage().addChild(std::make_shared<NumericStepper>());
    stepper->setMinimum(0);
    stepper->setMaximum(100);
    frame();
    const Point plus = centreOf(stepper->incrementButton());
    const Point minus = centreOf(stepper->decrementButton());
    // Time passes in frames, the stepper redrawing its buttons as it changes.
    auto hold = [&](double seconds) {
        // Slices the time into frames of at most 1/60 s, the last one shorter. The limit of 1e-9
        // keeps a rounding remainder from adding another frame: 0.05 s runs as three frames, not
        // four.
        for (; seconds > 1e-9; seconds -= 1.0 / 60) {
            advance(std::min(seconds, 1.0 / 60));
            frame();
        }
    };
    // Held for less than the repeat delay: one step on lifting, as a tap.
    touch(1, TouchPhase::Began, plus.x, plus.y);
    hold(NumericStepper::REPEAT_START_SEC / 2);
    touch(1, TouchPhase::Ended, plus.x, plus.y);
    EXPECT_EQ(stepper->value(), 1);
    // Held long: it repeats every interval and the lift adds nothing more.
    touch(1, TouchPhase::Began, plus.x, plus.y);
    hold(NumericStepper::REPEAT_START_SEC + 10 * NumericStepper::REPEAT_EVERY_SEC + 0.01);
    // The button is still pressed although it was redrawn many times while the value changed.
    EXPECT_EQ(stepper->incrementButton()->currentState(), ButtonState::DOWN);
    touch(1, TouchPhase::Ended, plus.x, plus.y);
    const double held = stepper->value();
    // Counting starts from the 1 left by the short press, so some ten repeats end near 11. The
    // range from 10 to 13 leaves room for where the frames fall against the interval.
    EXPECT_GE(held, 10);
    EXPECT_LE(held, 13);
    hold(1);
    EXPECT_EQ(stepper->value(), held);
    // A finger slid off the button stops the repeat; it clamps at the bounds.
    touch(1, TouchPhase::Began, minus.x, minus.y);
    hold(NumericStepper::REPEAT_START_SEC + 3 * NumericStepper::REPEAT_EVERY_SEC + 0.01);
    touch(1, TouchPhase::Moved, minus.x, minus.y + 200);
    // Read after the finger has left the button, so a step that comes later would show up as a
    // difference.
    const double slid = stepper->value();
    EXPECT_LT(slid, held);
    hold(1);
    EXPECT_EQ(stepper->value(), slid);
    touch(1, TouchPhase::Ended, minus.x, minus.y + 200);
    touch(1, TouchPhase::Began, minus.x, minus.y);
    // Ten seconds is far longer than the countdown needs. The value has to stop at 0, and the
    // button turns disabled even though the finger is still on it.
    hold(10);
    touch(1, TouchPhase::Ended, minus.x, minus.y);
    EXPECT_EQ(stepper->value(), 0);
    EXPECT_EQ(stepper->decrementButton()->currentState(), ButtonState::DISABLED);
}

TEST_F(KitTouch, TabsStepperAndTextInput) {
    auto* tabs = stage().addChild(std::make_shared<TabBar>());
    tabs->setDataProvider(texts(3, "Tab "));
    tabs->setSize(300, 40);
    int tabChanges = 0;
    tabs->addEventListener(EventType::CHANGE, this, [&](Event&) { ++tabChanges; });
    frame();
    EXPECT_EQ(tabs->selectedIndex(), 0);
    // Three tabs share 300 points, 100 each, so x = 250 is in the third, index 2.
    tap(250, 20);
    EXPECT_EQ(tabs->selectedIndex(), 2);
    tap(250, 20);   // tapping the selected tab keeps it
    EXPECT_EQ(tabs->selectedIndex(), 2);
    EXPECT_TRUE(tabs->tabAt(2)->isSelected());
    EXPECT_FALSE(tabs->tabAt(0)->isSelected());
    EXPECT_EQ(tabChanges, 1);

    auto* stepper = stage().addChild(std::make_shared<NumericStepper>());
    stepper->setMinimum(0);
    stepper->setMaximum(2);
    stepper->setPosition(0, 100);
    frame();
    Point plus = centreOf(stepper->incrementButton());
    // Four taps against a maximum of 2: the first two count, the rest have no effect.
    for (int i = 0; i < 4; ++i) tap(plus.x, plus.y);
    EXPECT_EQ(stepper->value(), 2);
    EXPECT_FALSE(stepper->incrementButton()->isEnabled());

    auto* input = stage().addChild(std::make_shared<TextInput>());
    input->setStyleName(TextInput::ALTERNATE_STYLE_NAME_SEARCH_TEXT_INPUT);
    input->setMaxChars(5);
    input->setPosition(0, 200);
    frame();
    Point in = centreOf(input);
    tap(in.x, in.y);
    EXPECT_TRUE(input->hasFocus());
    input->insertText("Zörg");
    // "Zörg" is four characters but five bytes in UTF-8. Counted in characters there is room for
    // one more, so just the "o" of "ons" goes in.
    input->insertText("ons");
    EXPECT_EQ(input->text(), "Zörgo");   // five characters, not five bytes
    input->deleteBackward();
    input->deleteBackward();
    EXPECT_EQ(input->text(), "Zör");
    // To the right of the tabs and far above the input, so the tap lands on neither of them.
    tap(400, 10);   // elsewhere
    EXPECT_FALSE(input->hasFocus());
}

TEST_F(KitTouch, SkinsAreDisposedOnceAndOwnersForgetFreedPopUps) {
    auto b = std::make_shared<Button>();
    auto first = std::make_shared<Quad>(10, 10);
    auto second = std::make_shared<Quad>(10, 10);
    b->setDefaultSkin(first);
    // The button is not on the stage, so no frame would apply the skin; validating by hand does.
    // The test keeps its own references to both skins so that it can still ask them after the
    // button has let go.
    b->validate();
    b->setDefaultSkin(second);
    EXPECT_TRUE(first->isDisposed());
    EXPECT_FALSE(second->isDisposed());
    b->dispose();
    EXPECT_TRUE(second->isDisposed());
    b->dispose();   // twice is harmless

    // A pop-up disposed by someone else is forgotten with its overlay.
    auto panel = std::make_shared<Quad>(50, 50);
    PopUpManager::addPopUp(panel, true, true);
    EXPECT_EQ(stage().numChildren(), 2);
    // The panel leaves by way of its own parent and not through PopUpManager, which has to notice
    // by itself. Its count drops at once, while the overlay is checked one frame later.
    panel->removeFromParent(true);
    EXPECT_EQ(PopUpManager::popUpCount(), 0);
    advance(1.0 / 60);
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(KitTouch, InsetGroupedListNamesRowsByPlaceAndSelectsByTap) {
    auto* list = stage().addChild(std::make_shared<GroupedList>());
    list->setStyleName(GroupedList::ALTERNATE_STYLE_NAME_INSET_GROUPED_LIST);
    // A group of three gives a first, a middle and a last row, and a group of one gives the single
    // row. Together they cover the four style names checked below.
    list->setGroups({{"Weapons", {std::string("Laser"), std::string("Railgun"), std::string("Flak")}},
                     {"Engines", {std::string("Ion drive")}}});
    list->setSize(240, 300);
    frame();
    EXPECT_TRUE(list->rendererAt(0, 0)->hasStyleName(GroupedList::ALTERNATE_CHILD_STYLE_NAME_INSET_FIRST_ITEM_RENDERER));
    EXPECT_TRUE(list->rendererAt(0, 1)->hasStyleName(GroupedList::ALTERNATE_CHILD_STYLE_NAME_INSET_ITEM_RENDERER));
    EXPECT_TRUE(list->rendererAt(0, 2)->hasStyleName(GroupedList::ALTERNATE_CHILD_STYLE_NAME_INSET_LAST_ITEM_RENDERER));
    EXPECT_TRUE(list->rendererAt(1, 0)->hasStyleName(GroupedList::ALTERNATE_CHILD_STYLE_NAME_INSET_SINGLE_ITEM_RENDERER));
    std::string picked;
    list->addEventListener(EventType::TRIGGERED, this, [&](Event& e) {
        if (auto* s = e.dataAs<std::string>()) picked = *s;
    });
    Point p = centreOf(list->rendererAt(1, 0));
    tap(p.x, p.y);
    // The location is group index, then row index within the group: (1, 0) is the first row of
    // "Engines".
    EXPECT_EQ(list->selectedLocation(), std::make_pair(1, 0));
    EXPECT_EQ(picked, "Ion drive");
    EXPECT_TRUE(list->rendererAt(1, 0)->isSelected());
}
