#pragma once
// A stage of phone size with simulated touches and time for the UI tests.
#include <memory>

#include "engine/anim/Juggler.h"
#include "engine/input/TouchProcessor.h"
#include "support/GlFixture.h"

namespace ui_test {

class UiFixture : public testing_support::GlFixture {
protected:
    static constexpr int kStageW = 480, kStageH = 320;
    void SetUp() override;
    void TearDown() override;

    void touch(int id, engine::TouchPhase phase, double x, double y);
    void tap(double x, double y, int id = 1);
    // A finger pressed at one point and moved in steps to another before lifting.
    void drag(double x0, double y0, double x1, double y1, int steps = 6, int id = 1);
    void advance(double seconds);
    // Validates everything on the stage (as a frame would).
    void frame();
    // The global centre of an object.
    static engine::Point centreOf(engine::DisplayObject* o);
};

} // namespace ui_test
