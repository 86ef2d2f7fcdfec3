#pragma once
// A status bar of the surface HUD: a text line over a dark track with a
// coloured bar whose width shows a fraction.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {
class Image;
class TextField;
}

class LandingArt;

class ProgressBarColored : public engine::Sprite {
public:
    static constexpr const char* barOrangeName = "barOrange";
    static constexpr const char* barBlueName = "barBlue";

    ProgressBarColored(const std::string& barName, int32_t width, bool mirrored, const LandingArt& art);
    void SetValue(const std::string& text, double fraction);
    // Another width for the track, the text and the bar (its fraction kept).
    void SetWidth(int32_t width);
    void Destroy();

    const std::string& shownText() const { return text_; }
    double barWidth() const;

private:
    int32_t width_ = 0;
    double fraction_ = 1;
    bool mirrored_ = false;
    std::string text_;
    std::shared_ptr<engine::TextField> field_;
    std::shared_ptr<engine::Image> track_, bar_;
};
