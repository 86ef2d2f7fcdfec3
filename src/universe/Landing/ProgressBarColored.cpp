/*
 * Shows a fraction by resizing one picture over a track of full width. The bar's extent comes from
 * width_ and fraction_ together: SetValue replaces the fraction, SetWidth the full width, and each
 * works the bar out again from the value the other stored. A mirrored bar also moves its x, so
 * that its right end stays put.
 */
#include "universe/Landing/ProgressBarColored.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "universe/Landing/LandingArt.h"

ProgressBarColored::ProgressBarColored(const std::string& barName, int32_t width, bool mirrored, const LandingArt& art)
    : width_(width), mirrored_(mirrored) {
    engine::TextFormat fmt;
    fmt.size = 10;
    fmt.color = 0xFFFFFF;
    fmt.horizontalAlign = mirrored ? engine::Align::Right : engine::Align::Left;
    field_ = std::make_shared<engine::TextField>(width, 16, "", fmt);
    field_->setTouchable(false);
    // The line stands over the bar, its letters a point clear of the bar's
    // top: figures sit on the line's baseline, as every value's do.
    field_->setText("0%");
    // The sample text is only measured, then cleared. A bottom of 12 gives y = 9 - 1 - 12 = -4; a
    // bottom of 8 or less leaves the line at 0.
    const double baseline = field_->textBounds().bottom();
    field_->setText("");
    field_->setY(std::min(0.0, kBarTop - 1 - baseline));
    track_ = art.Image("barBG", LandingArt::From::Bitmap);
    bar_ = art.Image(barName, LandingArt::From::Bitmap);
    for (const std::shared_ptr<engine::Image>& im : {track_, bar_}) {
        if (!im) continue;
        im->setY(kBarTop);
        im->setWidth(width);
        im->setHeight(12);
        addChild(im);
    }
    addChild(field_);
}

void ProgressBarColored::SetValue(const std::string& text, double fraction) {
    // UniversePlanet::Step calls this on each frame, so the text field is touched only when the
    // wording changes.
    if (text != text_) {
        text_ = text;
        if (field_) field_->setText(text);
    }
    fraction_ = std::clamp(fraction, 0.0, 1.0);
    if (!bar_) return;
    // A width of 200 at 0.25 gives a bar of 50, which starts at x = 150 when mirrored. At zero the
    // bar is hidden, and barWidth then reports 0.
    const double w = width_ * fraction_;
    bar_->setWidth(std::max(w, 0.0));
    bar_->setVisible(w > 0);
    if (mirrored_) bar_->setX(width_ - w);
}

void ProgressBarColored::SetWidth(int32_t width) {
    if (width == width_) return;
    width_ = width;
    if (field_) field_->setBoxSize(width, 16);
    if (track_) track_->setWidth(width);
    if (!bar_) return;
    const double w = width_ * fraction_;
    bar_->setWidth(std::max(w, 0.0));
    bar_->setX(mirrored_ ? width_ - w : 0);
}

double ProgressBarColored::barWidth() const {
    return bar_ && bar_->visible() ? bar_->width() : 0;
}

void ProgressBarColored::Destroy() {
    for (std::shared_ptr<engine::Image>* im : {&track_, &bar_}) {
        if (*im && (*im)->parent()) (*im)->removeFromParent(true);
        im->reset();
    }
    if (field_ && field_->parent()) field_->removeFromParent(true);
    field_.reset();
    if (parent()) removeFromParent(true);
}
