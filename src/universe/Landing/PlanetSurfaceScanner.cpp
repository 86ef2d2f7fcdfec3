/*
 * Builds a strip of tinted column pictures once and afterwards changes little but their opacity.
 * The constructor gives each column its own faint random alpha and keeps it; SetData switches
 * columns between that alpha and full brightness. The three text fields start empty and are filled
 * from outside, by UniversePlanet::Step.
 */
#include "universe/Landing/PlanetSurfaceScanner.h"

#include "engine/Random.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "universe/Landing/LandingArt.h"

namespace {
constexpr double kColumn = 10;

std::shared_ptr<engine::TextField> readout(double x, double y, engine::Align align) {
    engine::TextFormat fmt;
    fmt.size = 9;
    fmt.color = 0xFFBA00;
    fmt.horizontalAlign = align;
    auto f = std::make_shared<engine::TextField>(100, 14, "", fmt);
    f->setPosition(x, y);
    f->setTouchable(false);
    return f;
}
} // namespace

PlanetSurfaceScanner::PlanetSurfaceScanner(int32_t columns, uint32_t color, const LandingArt& art) {
    for (int32_t i = 0; i < columns; ++i) {
        std::shared_ptr<engine::Image> part = art.Image("PlanetScannerPart");
        dim_.push_back(engine::Random::next() * noise);
        if (!part) continue;
        part->setWidth(kColumn - 1);
        part->setHeight(kColumn * 1.6);
        part->setX(i * kColumn);
        part->setY(kColumn);
        part->setColor(color & 0xFFFFFF);
        part->setAlpha(dim_.back());
        addChild(part);
        parts.push_back(part);
    }
    arrow = art.Image("planetScannerArrow");
    if (arrow) {
        arrow->setWidth(kColumn);
        arrow->setHeight(kColumn);
        // Integer division picks the middle column: of 29 columns that is number 14, at x = 140.
        arrow->setX((columns / 2) * kColumn);
        arrow->setColor(color & 0xFFFFFF);
        addChild(arrow);
    }
    // With 29 columns w is 290, so the right-aligned boxes, 100 wide, start at 190 and end flush
    // with the strip; below is 27, just under the columns, which span 10 to 26.
    const double w = columns * kColumn, below = kColumn * 2.7;
    text = readout(0, below, engine::Align::Left);
    text2 = readout(w - 100, below, engine::Align::Right);
    textUpRight = readout(w - 100, -14, engine::Align::Right);
    addChild(text);
    addChild(text2);
    addChild(textUpRight);
}

void PlanetSurfaceScanner::SetData(const std::vector<int32_t>& profile) {
    for (size_t i = 0; i < parts.size(); ++i) {
        // A profile shorter than the strip leaves the columns past its end dim instead of being
        // read beyond its last element.
        const bool lit = i < profile.size() && profile[i] > 0;
        parts[i]->setAlpha(lit ? 1.0 : dim_[i]);
    }
}

void PlanetSurfaceScanner::Destroy() {
    for (auto& p : parts)
        if (p && p->parent()) p->removeFromParent(true);
    parts.clear();
    for (auto* f : {&text, &text2, &textUpRight}) {
        if (*f && (*f)->parent()) (*f)->removeFromParent(true);
        f->reset();
    }
    if (arrow && arrow->parent()) arrow->removeFromParent(true);
    arrow.reset();
    if (parent()) removeFromParent(true);
}
