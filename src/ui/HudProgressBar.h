#pragma once
// The HUD's segmented bar: a strip of equal segment images, each placed one
// segment (plus a margin, which may be negative to overlap them) after the
// previous one. The value is the number of lit segments from the start of the
// strip; the bar starts full.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {
class Image;
}

class HudProgressBar : public engine::Sprite {
public:
    static constexpr const char* _imgProgrBarGlowVer = "progressBarPartGlowVer";

    HudProgressBar(const std::string& segment, bool vertical, int32_t segments, double margin);

    // Unless forced, the same value does nothing; otherwise clamped to 0.._maxValue
    // and truncated.
    void SetValue(double value, bool force);
    // Tints every segment (ARGB; the alpha byte is ignored).
    void SetTint(uint32_t argb);
    int32_t value() const { return _value; }
    int32_t litSegments() const;

    int32_t _maxValue = 0;
    int32_t _value = 0;
    int32_t margin = 0;
    bool vertical = false;

private:
    std::vector<engine::Image*> segments_;
};
