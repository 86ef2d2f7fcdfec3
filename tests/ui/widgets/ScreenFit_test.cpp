// Sizes that follow the screen: a part's fit runs when it is kept and again
// on each resize notice of the bus, with the new screen, while the part lives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Quad.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/ui/ProgressBar.h"
#include "base/screen.h"
#include "base/ScreenFit.h"

namespace {

TEST(ScreenFit, APartFollowsTheScreenWhileItLives) {
    engine::Bus::reset();
    screen::width = 640;
    screen::height = 400;
    ScreenFit fits;
    auto bar = std::make_shared<engine::ProgressBar>();
    auto quad = std::make_shared<engine::Quad>(10, 10);
    // A control's own width (not a display object's scale) is what the fit sets.
    fits.keep(bar, [](engine::ProgressBar& b, double w, double) { b.setWidth(w / 2); });
    fits.keep(quad, [](engine::Quad& q, double, double h) { q.setY(h - 10); });
    EXPECT_DOUBLE_EQ(bar->explicitWidth(), 320);
    EXPECT_DOUBLE_EQ(quad->y(), 390);
    screen::width = 711;
    screen::height = 480;
    engine::Bus::get().dispatchEventWith(engine::EventType::RESIZE);
    EXPECT_DOUBLE_EQ(bar->explicitWidth(), 355.5);
    EXPECT_DOUBLE_EQ(quad->y(), 470);
    EXPECT_EQ(fits.count(), 2u);
    // A part gone is forgotten.
    bar.reset();
    quad->dispose();
    EXPECT_EQ(fits.count(), 0u);
    engine::Bus::get().dispatchEventWith(engine::EventType::RESIZE);
    screen::reset();
    engine::Bus::reset();
}

// Each list runs its fits in the order they were kept; a second list (another
// game, a test) keeps its own parts, and a list gone hears no more resizes.
TEST(ScreenFit, EachListRunsItsOwnFitsInTheirOrder) {
    engine::Bus::reset();
    screen::width = 500;
    std::vector<std::string> ran;
    auto first = std::make_unique<ScreenFit>();
    ScreenFit second;
    std::vector<std::shared_ptr<engine::Quad>> parts;
    auto add = [&](ScreenFit& list, const std::string& name) {
        parts.push_back(std::make_shared<engine::Quad>(10, 10));
        list.keep(parts.back(), [&ran, name](engine::Quad&, double, double) { ran.push_back(name); });
    };
    for (const char* name : {"a", "b", "c"}) add(*first, name);
    add(second, "x");
    EXPECT_EQ(first->count(), 3u);
    EXPECT_EQ(second.count(), 1u);
    ran.clear();
    first->fitAll();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    ran.clear();
    engine::Bus::get().dispatchEventWith(engine::EventType::RESIZE);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c", "x"}));
    first.reset();
    ran.clear();
    engine::Bus::get().dispatchEventWith(engine::EventType::RESIZE);
    EXPECT_EQ(ran, (std::vector<std::string>{"x"}));
    // Without a list a part is fitted once, and no resize reaches it.
    auto alone = std::make_shared<engine::Quad>(10, 10);
    ScreenFit::keepIn<engine::Quad>(nullptr, alone, [](engine::Quad& q, double w, double) { q.setX(w); });
    EXPECT_DOUBLE_EQ(alone->x(), 500);
    screen::width = 800;
    engine::Bus::get().dispatchEventWith(engine::EventType::RESIZE);
    EXPECT_DOUBLE_EQ(alone->x(), 500);
    screen::reset();
    engine::Bus::reset();
}

} // namespace
