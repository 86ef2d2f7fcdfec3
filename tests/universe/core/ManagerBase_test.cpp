/*
 * Runs passes of ManagerBase and VisualManager by hand over Probe objects, which append "U" and
 * their name on an update and "D" and their name on destruction to a log shared by the test. One
 * comparison of that log checks both what ran and in which order. Removal comes in two steps: an
 * object is first marked, and the next Update still updates it, then destroys it and drops it from
 * the list. The VisualManager tests, built without a scene, add two rules: a rendered object is
 * kept, and an exception from an object stays inside Update.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "objects/GameObject.h"
#include "universe/Managers/ManagerBase.h"
#include "universe/Managers/VisualManager.h"

namespace {

// A world object that logs its updates and destruction.
struct Probe : GameObject {
    // The log is borrowed, so it must outlive the probe; the tests declare it before the manager
    // and the probes.
    Probe(std::string n, std::vector<std::string>* log) : GameObject(0, 0), log_(log) { Name = std::move(n); }
    void Update(double) override {
        log_->push_back("U" + Name);
        // Runs after the entry is written, so a hook that throws still leaves its "U" in the log.
        if (onUpdate) onUpdate();
    }
    void Destroy() override {
        log_->push_back("D" + Name);
        ++destroyed;
        GameObject::Destroy();
    }
    std::vector<std::string>* log_;
    std::function<void()> onUpdate;
    int destroyed = 0;
};

std::shared_ptr<Probe> probe(const std::string& n, std::vector<std::string>& log) {
    return std::make_shared<Probe>(n, &log);
}

} // namespace

TEST(ManagerBase, MarkedObjectsLeaveInTheSamePassAndTheRestAreStillUpdated) {
    std::vector<std::string> log;
    ManagerBase m;
    auto a = probe("A", log), b = probe("B", log), c = probe("C", log);
    m.AddObject(a);
    m.AddObject(b);
    m.AddObject(c);
    m.RemoveObject(a.get());
    m.RemoveObject(b.get());  // two neighbours marked
    m.Update(0.016);
    // B follows A directly, so a loop that erased A and then stepped on would skip it. "UB" and
    // "DB" show that it does not.
    EXPECT_EQ(log, (std::vector<std::string>{"UA", "DA", "UB", "DB", "UC"}));
    EXPECT_EQ(m.getCount(), 1);
    EXPECT_EQ(m.obj.size(), 1u);
    EXPECT_EQ(m.GameObjectTemp, nullptr);
    EXPECT_EQ(a->destroyed, 1);
}

TEST(ManagerBase, ObjectAddedDuringThePassIsUpdatedInIt) {
    std::vector<std::string> log;
    ManagerBase m;
    auto shooter = probe("S", log);
    auto shot = probe("P", log);
    shooter->onUpdate = [&] {
        // The count is 1 only while the shooter is alone, so the shot is added once.
        if (m.getCount() == 1) m.AddObject(shot);
    };
    m.AddObject(shooter);
    m.Update(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"US", "UP"}));
    EXPECT_EQ(m.getCount(), 2);
}

TEST(ManagerBase, DestroyOnlyMarksAndTheNextPassRemovesAll) {
    std::vector<std::string> log;
    ManagerBase m;
    std::vector<std::shared_ptr<Probe>> all;
    for (int i = 0; i < 5; ++i) {
        all.push_back(probe(std::to_string(i), log));
        m.AddObject(all.back());
    }
    m.Destroy();
    // Destroy leaves the list as it is; the objects go in the next Update.
    EXPECT_EQ(m.getCount(), 5);
    for (auto& p : all) EXPECT_TRUE(p->killMe);
    m.Update(0);
    EXPECT_EQ(m.getCount(), 0);
    EXPECT_TRUE(m.obj.empty());
    m.AddObject(nullptr);  // refused, logged
    EXPECT_EQ(m.getCount(), 0);
}

TEST(VisualManager, DrawnObjectWaitsUntilTheRendererHasTakenItOff) {
    std::vector<std::string> log;
    VisualManager m(nullptr);
    auto a = probe("A", log);
    m.AddObject(a);
    a->rendered = true;  // on the display list
    a->killMe = true;    // marked in frame N
    m.Update(0.016);     // frame N: updated, kept
    EXPECT_EQ(m.getCount(), 1);
    EXPECT_EQ(a->destroyed, 0);
    a->rendered = false;  // the renderer's pass at the end of frame N
    m.Update(0.016);      // frame N + 1: one more update, then destroyed
    EXPECT_EQ(log, (std::vector<std::string>{"UA", "UA", "DA"}));
    EXPECT_EQ(m.getCount(), 0);
}

TEST(VisualManager, AFailingObjectEndsOnlyThisPass) {
    std::vector<std::string> log;
    VisualManager m(nullptr);
    auto a = probe("A", log), b = probe("B", log);
    bool fail = true;
    // The flag is captured by reference, so the same probe fails in the first pass and recovers in
    // the second.
    a->onUpdate = [&] {
        if (fail) throw std::runtime_error("broken");
    };
    m.AddObject(a);
    m.AddObject(b);
    EXPECT_NO_THROW(m.Update(0));
    EXPECT_EQ(log, (std::vector<std::string>{"UA"}));
    fail = false;
    m.Update(0);
    // The second pass starts again at A, and B gets its first update here.
    EXPECT_EQ(log, (std::vector<std::string>{"UA", "UA", "UB"}));
}

TEST(ManagerBase, OnePassRemovesEveryMarkedObjectAndKeepsTheOrderOfTheRest) {
    // Marked objects scattered through the list, first and last among them.
    std::vector<std::string> log;
    ManagerBase m;
    std::vector<std::shared_ptr<Probe>> all;
    for (int i = 0; i < 10; ++i) {
        all.push_back(probe(std::to_string(i), log));
        m.AddObject(all.back());
    }
    // 0 and 9 are the ends of the list, 3 and 4 are neighbours, and 7 stands alone.
    for (int i : {0, 3, 4, 7, 9}) m.RemoveObject(all[static_cast<size_t>(i)].get());
    m.Update(0);
    std::vector<std::string> left;
    for (auto& o : m.obj) left.push_back(o->Name);
    EXPECT_EQ(left, (std::vector<std::string>{"1", "2", "5", "6", "8"}));
    EXPECT_EQ(m.getCount(), 5);
    for (int i : {0, 3, 4, 7, 9}) EXPECT_EQ(all[static_cast<size_t>(i)]->destroyed, 1);
}

TEST(ManagerBase, AnObjectRemovedAndAddedAgainInOnePassStaysOnce) {
    // A pooled object: destroyed, then handed out again and re-added by a later object of the same pass.
    std::vector<std::string> log;
    ManagerBase m;
    auto pooled = probe("P", log), spawner = probe("S", log);
    m.AddObject(pooled);
    m.AddObject(spawner);
    m.RemoveObject(pooled.get());
    spawner->onUpdate = [&] {
        // True only if the removal is already counted when the spawner's turn comes: the count has
        // fallen from 2 to 1 within the pass. Adding the object brings it back to 2.
        if (pooled->destroyed == 1 && m.getCount() == 1) {
            // The mark has to be cleared before the object is added, or the pass would destroy it
            // again on reaching its new place.
            pooled->killMe = false;
            m.AddObject(pooled);
        }
    };
    m.Update(0);
    EXPECT_EQ(log, (std::vector<std::string>{"UP", "DP", "US", "UP"}));
    ASSERT_EQ(m.obj.size(), 2u);
    // The pooled object lost its first place and was appended, so closing the gap must drop the
    // old entry and keep the new one, though both point to the same object.
    EXPECT_EQ(m.obj[0], spawner);
    EXPECT_EQ(m.obj[1], pooled);
    EXPECT_EQ(m.getCount(), 2);
}

TEST(VisualManager, AFailingObjectStillLeavesTheListWhole) {
    // The pass ends early at the failure; what was removed before it is gone, nothing else is lost.
    std::vector<std::string> log;
    VisualManager m(nullptr);
    auto a = probe("A", log), b = probe("B", log), c = probe("C", log);
    b->onUpdate = [] { throw std::runtime_error("broken"); };
    m.AddObject(a);
    m.AddObject(b);
    m.AddObject(c);
    a->killMe = true;
    m.Update(0);
    // A was updated and removed before B threw; C was not reached, but moves up behind B.
    ASSERT_EQ(m.obj.size(), 2u);
    EXPECT_EQ(m.obj[0], b);
    EXPECT_EQ(m.obj[1], c);
    EXPECT_EQ(m.getCount(), 2);
}
