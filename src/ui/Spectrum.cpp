/*
 * Shows the spectral lines of a set of materials on a panel that slides vertically and lets a
 * touch pick a wavelength. SetSpectr stores the materials and redraws; a touch goes through
 * FindAndSelectWave, which moves the marker and sends the matching materials out on the bus.
 * Opening and closing only change spectrumY, the target that Update moves the panel towards.
 * Drawing and picking share the same mapping between wavelength and x, so both depend on the
 * current width_.
 */
#include "ui/Spectrum.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Quad.h"
#include "engine/events/Bus.h"
#include "engine/input/TouchEvent.h"
#include "engine/text/TextField.h"
#include "data/CompositionType.h"
#include "render/LinesBatch.h"
#include "base/screen.h"
#include "base/lang.h"
#include "system/Events.h"

namespace {

constexpr double kTop = 20;   // the header strip above the spectrum area

// A visible colour for a wavelength; infrared lines are drawn dark red.
uint32_t waveColor(double nm) {
    double r = 0, g = 0, b = 0;
    // Each band blends linearly into the next: 465 gives green 0.5 and full blue, which is
    // 0x0080FF.
    if (nm < 440) { r = (440 - nm) / 60; b = 1; }
    else if (nm < 490) { g = (nm - 440) / 50; b = 1; }
    else if (nm < 510) { g = 1; b = (510 - nm) / 20; }
    else if (nm < 580) { r = (nm - 510) / 70; g = 1; }
    else if (nm < 645) { r = 1; g = (645 - nm) / 65; }
    else if (nm <= 780) { r = 1; }
    else { r = 0.55; g = 0.12; b = 0.12; }
    // Clamps first, as the violet formula exceeds 1 at short wavelengths, then rounds to 0..255.
    auto c = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

} // namespace

// A width of zero or less means the panel follows the screen's width, also in fitToScreen. The
// initial target is the screen's bottom edge, the closed place.
Spectrum::Spectrum(double height, bool plotMode, bool selfUpdate, double width)
    : width_(width > 0 ? width : (screen::width > 0 ? screen::width : 480)), screenWide_(width <= 0),
      screenH_(screen::height), areaHeight_(std::max(1.0, height - kTop)), plotMode_(plotMode), selfUpdate_(selfUpdate) {
    heightView = height;
    spectrumY = screen::height;
    background_ = addChild(std::make_shared<engine::Quad>(width_, height, 0x0A1624));
    background_->setAlpha(0.9);
    edge_ = addChild(std::make_shared<engine::Quad>(width_, 1, 0x30B4FF));
    edge_->setTouchable(false);
    lines_ = addChild(std::make_shared<LinesBatch>());
    lines_->setTouchable(false);
    marker_ = addChild(std::make_shared<engine::Quad>(2, areaHeight_, 0xFFFFFF));
    marker_->setY(kTop);
    marker_->setVisible(false);
    marker_->setTouchable(false);
    engine::TextFormat fmt;
    fmt.font = "basis33";
    fmt.size = 14;
    fmt.color = 0xC7EDFF;
    fmt.horizontalAlign = engine::Align::Left;
    mapped_ = addChild(std::make_shared<engine::TextField>(width_ - 40, kTop, "", fmt));
    mapped_->setX(6);
    mapped_->setTouchable(false);
    closeButton_ = addChild(std::make_shared<engine::Quad>(16, 14, 0xFF9393));
    closeButton_->setPosition(width_ - 20, 3);
    closeButton_->addEventListener(engine::EventType::TOUCH, this, [this](engine::Event& e) { onCloseTouch(e); });
    background_->addEventListener(engine::EventType::TOUCH, this, [this](engine::Event& e) { onTouch(e); });
    // Without selfUpdate the owner has to call Update for the panel to slide.
    if (selfUpdate_)
        addEventListener(engine::EventType::ENTER_FRAME, this, [this](engine::Event& e) {
            // The cast gives null when the event carries no double, and the frame then counts as
            // zero time.
            const double* dt = std::any_cast<double>(&e.data());
            Update(dt ? *dt : 0);
        });
    DrawSpectr();
}

Spectrum::~Spectrum() {
    removeEventListener(engine::EventType::ENTER_FRAME, this);
}

// The two mappings are inverses and must change together: WAVE_FROM lies at x 0 and WAVE_TO at
// width_.
double Spectrum::xOfWave(double nm) const { return (nm - WAVE_FROM) / (WAVE_TO - WAVE_FROM) * width_; }
double Spectrum::waveOfX(double x) const { return WAVE_FROM + x / width_ * (WAVE_TO - WAVE_FROM); }

// Null and repeated entries are skipped, keeping the first order. The materials are held by plain
// pointer, so they must outlive their use here. The old selection is dropped, with lastX -1
// standing for none.
void Spectrum::SetSpectr(const std::vector<const CompositionType*>& types) {
    types_.clear();
    for (const CompositionType* t : types)
        if (t && std::find(types_.begin(), types_.end(), t) == types_.end()) types_.push_back(t);
    marker_->setVisible(false);
    lastX = -1;
    DrawSpectr();
}

void Spectrum::SettMapped(int32_t mapped, int32_t total) {
    // If the dictionary lacks the entry, only the count is shown, such as 3/10.
    const auto it = lang::dic.find("SpectrumMapped");
    mappedText_ = (it != lang::dic.end() ? it->second + " " : std::string()) + std::to_string(mapped) + "/" +
                  std::to_string(total);
    mapped_->setText(mappedText_);
}

void Spectrum::DrawSpectr() {
    lines_->clear();
    const double bottom = kTop + areaHeight_;
    // The axis: a thin band of the visible colours, infrared after it.
    for (double nm = WAVE_FROM; nm < WAVE_TO; nm += 10)
        lines_->square(xOfWave(nm), bottom - 3, xOfWave(nm + 10) - xOfWave(nm) + 0.5, 3, waveColor(nm), 0.6);
    for (const CompositionType* t : types_) {
        for (int i = 0; i < t->waveCount; ++i) {
            const double nm = t->waveData[i];
            const double x = xOfWave(nm);
            // Lines outside the shown range are left out instead of being drawn beyond the panel.
            if (x < 0 || x > width_) continue;
            if (plotMode_) {
                // A peak: a triangle rising from the axis.
                lines_->polygon({{x - 4, bottom - 3}, {x, kTop + 4}, {x + 4, bottom - 3}}, waveColor(nm));
            } else {
                // The line ends at bottom - 3, on top of the axis band.
                lines_->square(x - 1, kTop + 4, 2, areaHeight_ - 7, waveColor(nm), 0.9);
            }
        }
    }
}

std::vector<const CompositionType*> Spectrum::FindAndSelectWave(double x) {
    // The wavelength is taken from the clamped whole-point x, so the search matches where the
    // marker stands.
    lastX = static_cast<int32_t>(std::clamp(x, 0.0, width_));
    const double nm = waveOfX(lastX);
    std::vector<const CompositionType*> found;
    for (const CompositionType* t : types_)
        for (int i = 0; i < t->waveCount; ++i)
            if (std::fabs(t->waveData[i] - nm) <= SELECT_NM) {
                // One matching line is enough; the break keeps a material from being listed twice.
                found.push_back(t);
                break;
            }
    marker_->setX(lastX - 1);
    marker_->setVisible(true);
    // Sent for an empty result as well, so listeners also learn that nothing matched.
    engine::Bus::get().dispatchEventWith(Events::COMPONENTS_SELECTED_CHANGED, false, found);
    return found;
}

void Spectrum::Update(double dt) {
    const double d = spectrumY - y();
    // Within half a point the panel snaps to its target, ending the ever smaller steps.
    if (std::fabs(d) < 0.5) {
        setY(spectrumY);
        return;
    }
    // Moves a share of the remaining distance: 100 points left and a share of 0.25 give 25. The
    // cap at 1 keeps a long frame from overshooting.
    setY(y() + d * std::min(1.0, SLIDE_SPEED * dt));
}

void Spectrum::onTouchClose() { spectrumY = screen::height; }

void Spectrum::fitToScreen(double screenH) {
    // Judged against the old height, so it must come before screenH_ is updated. From 320 to 400,
    // an open target of 200 becomes 280, the same distance from the bottom, while a closed one
    // goes to 400.
    const bool closed = spectrumY >= screenH_;
    const double dy = screenH - screenH_;
    spectrumY = closed ? screenH : spectrumY + dy;
    setY(y() + dy);
    screenH_ = screenH;
    // Panels of a fixed width stop here, as does one already destroyed, whose parts are null.
    if (!screenWide_ || !background_) return;
    width_ = screen::width > 0 ? screen::width : 480;
    background_->readjustSize(width_, heightView);
    edge_->readjustSize(width_, 1);
    mapped_->setBoxSize(width_ - 40, kTop);
    closeButton_->setX(width_ - 20);
    DrawSpectr();
}

void Spectrum::onTouch(engine::Event& e) {
    auto* te = dynamic_cast<engine::TouchEvent*>(&e);
    if (!te) return;
    // Press and release both select, the release taking precedence; movement in between does not.
    const engine::Touch* t = te->getTouch(background_, engine::TouchPhase::Ended);
    if (!t) t = te->getTouch(background_, engine::TouchPhase::Began);
    if (t) FindAndSelectWave(t->getLocation(this).x);
}

void Spectrum::onCloseTouch(engine::Event& e) {
    auto* te = dynamic_cast<engine::TouchEvent*>(&e);
    if (te && te->getTouch(closeButton_, engine::TouchPhase::Ended)) onTouchClose();
}

void Spectrum::Destroy() {
    // Listeners go first, while the parts still exist; the pointers are cleared once the children
    // are removed. Leaving the parent comes last, since that may release the panel itself.
    removeEventListener(engine::EventType::ENTER_FRAME, this);
    if (closeButton_) closeButton_->removeEventListener(engine::EventType::TOUCH, this);
    if (background_) background_->removeEventListener(engine::EventType::TOUCH, this);
    removeChildren(0, -1, true);
    background_ = edge_ = closeButton_ = marker_ = nullptr;
    lines_ = nullptr;
    mapped_ = nullptr;
    if (parent()) parent()->removeChild(this, true);
}
