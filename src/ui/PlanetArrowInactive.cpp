/*
 * Keeps an arrow head on the rim of a centred rectangle and two text lines inwards of it. Set
 * drives it: it stores the angle, gets the head's place from HeadPosition, turns the head, writes
 * the strings and then lets placeTexts size and place the labels from the stored head place and
 * angle. With manualPos on, that last step is left out and SetPos places the labels instead.
 */
#include "ui/PlanetArrowInactive.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/geom/Point.h"
#include "engine/text/TextField.h"
#include "render/LinesBatch.h"
#include "base/screen.h"
#include "base/Platform.h"

namespace {

constexpr double kArrowTextW = 170;
constexpr double kArrowTextH = 14;
constexpr double kArrowInset = 18;   // gap between the head and its text
constexpr double kEdgeGap = 2;       // the labels keep this far inside the screen

// A screen size of zero or less falls back to 480 by 320, so the arithmetic below has a usable
// rectangle.
double arrowScreenW() { return screen::width > 0 ? screen::width : 480; }
double arrowScreenH() { return screen::height > 0 ? screen::height : 320; }

std::shared_ptr<engine::TextField> arrowLabel(uint32_t color) {
    engine::TextFormat fmt;
    fmt.font = Platform::Console2_name;
    fmt.size = 7 + Platform::ConsoleFontSizePlus;
    fmt.color = color & 0xFFFFFF;
    fmt.horizontalAlign = engine::Align::Center;
    auto t = std::make_shared<engine::TextField>(kArrowTextW, kArrowTextH, "", fmt);
    t->setWordWrap(false);  // a long name widens the label, never wraps over the line below
    t->setTouchable(false);
    return t;
}

} // namespace

PlanetArrowInactive::PlanetArrowInactive(uint32_t color) : color_(color) {
    setTouchable(false);
    auto head = std::make_shared<LinesBatch>();
    head->polygon({engine::Point{10, 0}, engine::Point{-6, -8}, engine::Point{-2, 0}, engine::Point{-6, 8}},
                  color & 0xFFFFFF);
    head_ = addChild(head);
    text = addChild(arrowLabel(color));
    text2 = addChild(arrowLabel(0xC7EDFF));
    // Runs last because Set uses the head and both labels without null checks.
    Set(0, "", "", 0);
}

PlanetArrowInactive::~PlanetArrowInactive() = default;

// Scales the unit direction until it meets the nearer side of the inset rectangle. On 480 by 320
// with shift 0 the half sizes are 218 and 138: angle 0 gives (218, 0), and 45 degrees gives (138,
// 138), where the height stops it first.
void PlanetArrowInactive::HeadPosition(double angle, double screenW, double screenH, int32_t shift, double& x,
                                       double& y) {
    const double halfW = std::max(1.0, screenW / 2 - kMargin - shift);
    const double halfH = std::max(1.0, screenH / 2 - kMargin - shift);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    double t = std::numeric_limits<double>::infinity();
    // A component near zero never reaches its pair of sides, so it is left out rather than divided
    // by.
    if (std::fabs(c) > 1e-12) t = std::min(t, halfW / std::fabs(c));
    if (std::fabs(s) > 1e-12) t = std::min(t, halfH / std::fabs(s));
    if (!std::isfinite(t)) t = 0;
    x = c * t;
    y = s * t;
}

void PlanetArrowInactive::Set(double angle, const std::string& line1, const std::string& line2, int32_t shift) {
    if (!std::isfinite(angle)) angle = 0;
    angle_ = angle;
    HeadPosition(angle, arrowScreenW(), arrowScreenH(), shift, headX_, headY_);
    head_->setPosition(headX_, headY_);
    head_->setRotation(angle);
    SetText(line1, line2);
    if (!manualPos) placeTexts();
}

void PlanetArrowInactive::SetText(const std::string& line1, const std::string& line2) {
    text->setText(line1);
    text2->setText(line2);
}

void PlanetArrowInactive::placeTexts() {
    const double w = arrowScreenW();
    const double h = arrowScreenH();
    // Both lines share one box, as wide as the longer of them, so a long name
    // is moved in from the screen's edge whole instead of running past it.
    const double boxW = std::max({kArrowTextW, std::ceil(text->textBounds().width) + 2 * kEdgeGap,
                                  std::ceil(text2->textBounds().width) + 2 * kEdgeGap});
    // Both boxes are resized before placing, since the position below is worked out from boxW.
    text->setBoxSize(boxW, kArrowTextH);
    text2->setBoxSize(boxW, kArrowTextH);
    // The text box stands inwards of the head, clear of it.
    const double cx = headX_ - std::cos(angle_) * (boxW / 2 + kArrowInset);
    const double cy = headY_ - std::sin(angle_) * (kArrowTextH + kArrowInset);
    // The outer max wins, so a box wider than the screen keeps its left end visible. At angle 0 on
    // 480 points with the 170 box, cx is 115 and left is 30; the box ends at 200, 18 short of the
    // head.
    const double left = std::max(-w / 2 + kEdgeGap, std::min(cx - boxW / 2, w / 2 - kEdgeGap - boxW));
    const double top = std::max(-h / 2 + kEdgeGap, std::min(cy - kArrowTextH, h / 2 - kEdgeGap - 2 * kArrowTextH));
    text->setPosition(left, top);
    text2->setPosition(left, top + kArrowTextH);
}

void PlanetArrowInactive::SetPos(double x, double y) {
    // Without manualPos the call does nothing, as Set owns the labels' place then.
    if (!manualPos) return;
    text->setPosition(x, y);
    text2->setPosition(x, y + kArrowTextH);
}
