/*
 * Drives the UI on the shared application with simulated touches and time. SetUp builds on the
 * pixel fixture and enlarges the stage; TearDown lets go of touches, toasts and pop-ups before the
 * base empties the stage. A touch validates the controls first, so it meets a settled layout.
 * advance() moves only the juggler, while touch() moves only the touch processor.
 */
#include "support/UiFixture.h"

#include "engine/display/Stage.h"
#include "engine/ui/FeathersControl.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/StyleNameFunctionStyleProvider.h"
#include "engine/ui/Toast.h"

using namespace engine;

namespace ui_test {

void UiFixture::SetUp() {
    GlFixture::SetUp();
    stage().setStageSize(kStageW, kStageH);
    StyleNameFunctionStyleProvider::resetAll();
    FeathersControl::resetTouchClaims();
    app().touches().cancelTouches();
}

void UiFixture::TearDown() {
    app().touches().cancelTouches();
    app().touches().advanceTime(0);
    Toast::hideAll();
    PopUpManager::removeAllPopUps(true);
    // Must come before purge(), which would drop the waiting disposals without running them.
    app().juggler().advanceTime(0.001);   // deferred disposals
    app().juggler().purge();
    StyleNameFunctionStyleProvider::resetAll();
    // The application outlives this test, so the stage goes back to 64 by 64 for the fixtures that
    // rely on it.
    stage().setStageSize(kWidth, kHeight);
    GlFixture::TearDown();
}

void UiFixture::touch(int id, TouchPhase phase, double x, double y) {
    frame();
    app().touches().enqueue(id, phase, x, y);
    app().touches().advanceTime(1.0 / 60);
    // Ended touches are dropped now: they keep plain pointers to their targets.
    if (phase == TouchPhase::Ended) app().touches().advanceTime(0);
}

void UiFixture::tap(double x, double y, int id) {
    touch(id, TouchPhase::Began, x, y);
    touch(id, TouchPhase::Ended, x, y);
}

void UiFixture::drag(double x0, double y0, double x1, double y1, int steps, int id) {
    touch(id, TouchPhase::Began, x0, y0);
    // From x 0 to 60 in 6 steps the moves land on 10, 20 and so on up to 60, so the lift itself
    // adds no distance. With no steps there is a press and a lift only.
    for (int i = 1; i <= steps; ++i)
        touch(id, TouchPhase::Moved, x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
    touch(id, TouchPhase::Ended, x1, y1);
}

void UiFixture::advance(double seconds) {
    // Small steps, as frames would.
    while (seconds > 1e-9) {
        // 0.04 s runs as two steps of 1/60 and a rest of about 0.0067; the 1e-9 bound keeps a
        // rounding remainder from adding a step.
        double dt = seconds < 1.0 / 60 ? seconds : 1.0 / 60;
        app().juggler().advanceTime(dt);
        seconds -= dt;
    }
}

void UiFixture::frame() {
    // The second pass catches direct children of the stage that the first one made invalid again.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& c : stage().children())
            if (auto* fc = dynamic_cast<FeathersControl*>(c.get())) fc->validate();
}

Point UiFixture::centreOf(DisplayObject* o) {
    // Settles the size before it is measured. The object must be on a stage, as the bounds are
    // taken in the stage's coordinates.
    FeathersControl::validateObject(o);
    Rectangle r = o->getBounds(o->stage());
    return {r.x + r.width / 2, r.y + r.height / 2};
}

} // namespace ui_test
