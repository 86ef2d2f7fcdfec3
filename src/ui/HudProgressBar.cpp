/*
 * Shows a whole number by toggling the visibility of segment images that are created once and
 * never moved.
 */
#include "ui/HudProgressBar.h"

#include <cmath>

#include "engine/Convert.h"
#include "engine/display/Image.h"
#include "objects/ui/MapTextures.h"
#include "base/GameAtlases.h"

HudProgressBar::HudProgressBar(const std::string& segment, bool vert, int32_t count, double m)
    : _maxValue(count), _value(count), margin(engine::toInt32(m)), vertical(vert) {
    auto tex = MapTextures::First(GameAtlases::VECTOR_SPRITES, segment, "VECTOR_SPRITES");
    double pos = 0;
    for (int32_t i = 0; i < count; ++i) {
        auto img = std::make_shared<engine::Image>(tex);
        img->setTouchable(false);
        if (vertical) {
            img->setY(pos);
            // Height 12 with margin -4 puts segments at 0, 8 and 16.
            pos += img->height() + margin;
        } else {
            img->setX(pos);
            pos += img->width() + margin;
        }
        segments_.push_back(addChild(std::move(img)));
    }
    setTouchable(false);
}

void HudProgressBar::SetValue(double value, bool force) {
    if (!force && value == _value) return;
    // NaN fails both range comparisons below, so it must become 0 before them.
    if (std::isnan(value)) value = 0;
    if (value < 0) value = 0;
    if (value > _maxValue) value = _maxValue;
    _value = engine::toInt32(value);
    // With five segments, 3.7 is stored as 3 and lights indices 0 to 2.
    for (size_t i = 0; i < segments_.size(); ++i) segments_[i]->setVisible(static_cast<int32_t>(i) < _value);
}

void HudProgressBar::SetTint(uint32_t argb) {
    for (engine::Image* s : segments_) s->setColor(argb & 0xFFFFFFu);
}

int32_t HudProgressBar::litSegments() const {
    int32_t n = 0;
    // Counts what the images show rather than returning _value.
    for (engine::Image* s : segments_) n += s->visible() ? 1 : 0;
    return n;
}
