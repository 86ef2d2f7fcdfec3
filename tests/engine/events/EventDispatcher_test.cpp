/*
 * Checks the order, lifetime and reach of event dispatch, first on a bare dispatcher, then through
 * a tree of sprites, the shared bus and the stage. Listeners are registered under an event type
 * and a key, here the address of a local variable, and the same pair removes them again. Most
 * callbacks record their runs in locals captured by reference, and the tests compare that record
 * after dispatchEventWith returns, which relies on dispatch being synchronous.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/display/Stage.h"
#include "engine/events/Bus.h"

using namespace engine;

TEST(EventDispatcher, ListenersRunInRegistrationOrderAndDuplicatesAreIgnored) {
    EventDispatcher d;
    std::vector<std::string> calls;
    // Their values are not read; the three distinct addresses serve as keys.
    int a = 0, b = 0, c = 0;
    d.addEventListener("x", &a, [&](Event&) { calls.push_back("a"); });
    d.addEventListener("x", &b, [&](Event&) { calls.push_back("b"); });
    // Same type and key as the first listener, so this callback is dropped and the earlier one
    // stays in its place.
    d.addEventListener("x", &a, [&](Event&) { calls.push_back("a-again"); });
    d.addEventListener("x", &c, [&](Event&) { calls.push_back("c"); });
    d.dispatchEventWith("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(EventDispatcher, ChangesDuringDispatchAreSafe) {
    EventDispatcher d;
    std::vector<std::string> calls;
    int a = 0, b = 0, c = 0, late = 0;
    // a removes b (not yet called) and itself, and adds a new listener.
    d.addEventListener("x", &a, [&](Event&) {
        calls.push_back("a");
        d.removeEventListener("x", &b);
        // The callback goes on using its captures after removing itself, so the dispatcher has to
        // keep the running function alive until it returns.
        d.removeEventListener("x", &a);
        d.addEventListener("x", &late, [&](Event&) { calls.push_back("late"); });
    });
    d.addEventListener("x", &b, [&](Event&) { calls.push_back("b"); });
    d.addEventListener("x", &c, [&](Event&) { calls.push_back("c"); });
    d.dispatchEventWith("x");
    // A removal takes effect at once for listeners still waiting their turn, while an addition
    // waits for the next dispatch.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
    calls.clear();
    d.dispatchEventWith("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"c", "late"}));
}

TEST(EventDispatcher, NestedDispatchOfTheSameType) {
    EventDispatcher d;
    int depth = 0, calls = 0, key = 0;
    d.addEventListener("x", &key, [&](Event&) {
        ++calls;
        // The calls see depth 0, 1, 2 and 3; the first three dispatch again and the fourth does
        // not, which makes 4 calls.
        if (depth++ < 3) d.dispatchEventWith("x");
    });
    d.dispatchEventWith("x");
    EXPECT_EQ(calls, 4);
}

TEST(EventDispatcher, BubblingReachesAncestorsUntilStopped) {
    auto root = std::make_shared<Sprite>();
    auto mid = std::make_shared<Sprite>();
    auto leaf = std::make_shared<Sprite>();
    root->addChild(mid);
    mid->addChild(leaf);
    std::vector<std::string> seen;
    // One key can serve all three sprites, since each keeps its own listeners.
    int k = 0;
    leaf->addEventListener("hit", &k, [&](Event& e) { seen.push_back("leaf"); EXPECT_EQ(e.target(), leaf.get()); });
    mid->addEventListener("hit", &k, [&](Event& e) {
        seen.push_back("mid");
        // The current target moves up with the event, while the target stays the leaf that
        // dispatched it.
        EXPECT_EQ(e.currentTarget(), mid.get());
    });
    root->addEventListener("hit", &k, [&](Event&) { seen.push_back("root"); });

    leaf->dispatchEventWith("hit", true);
    EXPECT_EQ(seen, (std::vector<std::string>{"leaf", "mid", "root"}));

    seen.clear();
    leaf->dispatchEventWith("hit", false);
    EXPECT_EQ(seen, (std::vector<std::string>{"leaf"}));

    seen.clear();
    // Without this removal the next registration would be ignored as a duplicate of the same type
    // and key.
    mid->removeEventListener("hit", &k);
    mid->addEventListener("hit", &k, [&](Event& e) { seen.push_back("mid"); e.stopPropagation(); });
    leaf->dispatchEventWith("hit", true);
    EXPECT_EQ(seen, (std::vector<std::string>{"leaf", "mid"}));
}

// A button whose page rebuilds itself on the press: the listener frees the
// button's row while the event still has the row and the page to reach.
TEST(EventDispatcher, BubblingSurvivesAListenerThatFreesItsAncestors) {
    auto page = std::make_shared<Sprite>();
    auto row = std::make_shared<Sprite>();
    auto button = std::make_shared<Sprite>();
    row->addChild(button);
    page->addChild(row);
    std::weak_ptr<Sprite> rowGone = row;
    std::vector<std::string> seen;
    int k = 0;
    button->addEventListener("hit", &k, [&](Event&) {
        seen.push_back("button");
        page->removeChildren(0, -1, true);
    });
    row->addEventListener("hit", &k, [&](Event&) { seen.push_back("row"); });
    page->addEventListener("hit", &k, [&](Event&) { seen.push_back("page"); });
    Sprite* raw = button.get();
    // With the local owners gone, the tree alone holds the row and the button. The listener's
    // removeChildren then drops the tree's hold in mid-dispatch, so the dispatch itself must keep
    // the chain alive.
    row.reset();
    button.reset();
    raw->dispatchEventWith("hit", true);
    // The disposed row has no listeners left; the page still hears the event.
    EXPECT_EQ(seen, (std::vector<std::string>{"button", "page"}));
    EXPECT_TRUE(rowGone.expired());   // freed once the event has passed
}

TEST(EventDispatcher, PayloadOfTheWrongTypeIsLoggedNotFatal) {
    std::vector<std::string> logged;
    Log::setSink([&](LogLevel, std::string_view m) { logged.emplace_back(m); });
    EventDispatcher& bus = Bus::get();
    int key = 0;
    // A non-null marker that is not dereferenced: a null afterwards proves that the listener ran
    // and dataAs returned null.
    const int* got = reinterpret_cast<const int*>(1);
    bus.addEventListener("payload", &key, [&](Event& e) { got = e.dataAs<int>(); });
    bus.dispatchEventWith("payload", false, std::string("text"));
    EXPECT_EQ(got, nullptr);
    bus.dispatchEventWith("payload", false, 42);
    // The pointer is compared with null and not read, as the payload need not outlive its
    // dispatch.
    ASSERT_NE(got, nullptr);
    // The one message comes from the text payload; the matching int adds none.
    EXPECT_EQ(logged.size(), 1u);
    // The bus outlives this test, so the listener, which refers to locals, has to be dropped here.
    // The bus is then fetched anew for the last check.
    Bus::reset();
    Log::reset();
    EXPECT_FALSE(Bus::get().hasEventListener("payload"));
}

TEST(EventDispatcher, ChildAddedAndRemovedEventsAndStageBroadcast) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto parent = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    parent->addChild(child);
    int added = 0, removed = 0, frames = 0, k = 0;
    child->addEventListener(EventType::ADDED_TO_STAGE, &k, [&](Event&) { ++added; });
    child->addEventListener(EventType::REMOVED_FROM_STAGE, &k, [&](Event&) { ++removed; });
    child->addEventListener(EventType::ENTER_FRAME, &k, [&](Event& e) {
        ++frames;
        // A failed ASSERT returns from this lambda alone, which is enough to keep the next line
        // from dereferencing null.
        ASSERT_NE(e.dataAs<double>(), nullptr);
        EXPECT_DOUBLE_EQ(*e.dataAs<double>(), 0.5);
    });
    stage->advanceTime(0.5);
    EXPECT_EQ(frames, 0);   // not on the stage yet
    // The child went into its parent earlier, so joining the stage has to be announced to
    // descendants as well as to the object added.
    stage->addChild(parent);
    EXPECT_EQ(added, 1);
    stage->advanceTime(0.5);
    EXPECT_EQ(frames, 1);
    parent->removeFromParent();
    EXPECT_EQ(removed, 1);
    // Off the stage again, the child gets no further frame event and the count stays at 1.
    stage->advanceTime(0.5);
    EXPECT_EQ(frames, 1);
}
