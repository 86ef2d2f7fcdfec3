#pragma once
// One name / value line on a background tinted by its colour (the ship
// information lists stripe these by alternating the background alpha).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace engine {
class Label;
}
class TextColorScreens;

class ParamString : public engine::LayoutGroup {
public:
    ParamString(int32_t index, const std::string& name, const std::string& value, const TextColorScreens* color,
                double nameWidthPercent, double backgroundAlpha);
    ~ParamString() override;

    std::vector<engine::Label*> labels;

    void dispose() override;
    virtual void Destroy();
    // The background picture of a colour ("BG_NonActiveMission" for an unknown one).
    static std::string BackgroundFor(const TextColorScreens* color);
};
