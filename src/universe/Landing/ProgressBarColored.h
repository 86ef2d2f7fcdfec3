#pragma once
// A status bar of the surface HUD: a text line over a dark track with a
// coloured bar whose width shows a fraction. The line's letters stand above
// the bar, clear of it.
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
    // Where the track and the bar start, below the text line's top.
    static constexpr double kBarTop = 9;
    // The text line (its box and letters), for a look at where it stands.
    engine::TextField* textField() const { return field_.get(); }

private:
    int32_t width_ = 0;
    double fraction_ = 1;
    bool mirrored_ = false;
    std::string text_;
    std::shared_ptr<engine::TextField> field_;
    std::shared_ptr<engine::Image> track_, bar_;
};
