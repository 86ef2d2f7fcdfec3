// Sizes that follow the screen: a part's fit runs when it is kept and again
// on each resize notice of the bus, with the new screen, while the part lives.
#include <gtest/gtest.h>

#include <memory>

#include "engine/display/Quad.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/ui/ProgressBar.h"
#include "base/screen.h"
#include "base/ScreenFit.h"

namespace {

TEST(ScreenFit, APartFollowsTheScreenWhileItLives) {
    engine::Bus::reset();
    ScreenFit::reset();
    screen::width = 640;
    screen::height = 400;
    auto bar = std::make_shared<engine::ProgressBar>();
    auto quad = std::make_shared<engine::Quad>(10, 10);
    // A control's own width (not a display object's scale) is what the fit sets.
    ScreenFit::keep(bar, [](engine::ProgressBar& b, double w, double) { b.setWidth(w / 2); });
    ScreenFit::keep(quad, [](engine::Quad& q, double, double h) { q.setY(h - 10); });
    EXPECT_DOUBLE_EQ(bar->explicitWidth(), 320);
    EXPECT_DOUBLE_EQ(quad->y(), 390);
    screen::width = 711;
    screen::height = 480;
    engine::Bus::get().dispatchEventWith(engine::EventType::RESIZE);
    EXPECT_DOUBLE_EQ(bar->explicitWidth(), 355.5);
    EXPECT_DOUBLE_EQ(quad->y(), 470);
    EXPECT_EQ(ScreenFit::count(), 2u);
    // A part gone is forgotten.
    bar.reset();
    quad->dispose();
    EXPECT_EQ(ScreenFit::count(), 0u);
    engine::Bus::get().dispatchEventWith(engine::EventType::RESIZE);
    screen::reset();
    engine::Bus::reset();
}

} // namespace
