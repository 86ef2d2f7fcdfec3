#pragma once
// The loading screen shown while the main asset queue loads and the vector
// sheets are rasterised: the menu background stretched over the screen, the
// maker's logo covering it, and in the top-left corner a progress line
// "[ LOADING 007 % ]".
#include <cstdint>
#include <string>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {
class Image;
class TextField;
} // namespace engine

class loadScreen : public engine::Sprite {
public:
    loadScreen();
    ~loadScreen() override;

    // The background, the logo and the progress line laid out for a screen of w x h
    // (made so, and again on each resize notice while the screen shows).
    void fitToScreen(double w, double h);
    void SetPercent(int32_t percent);
    void SetText(const std::string& text);
    // "0" in front until the string has at least `width` characters.
    static std::string AddZeros(const std::string& text, int32_t width);
    // Leaves the display list and releases the maker's logo (atlas and texture "zorvek").
    void Destroy();

    int32_t percent() const { return percent_; }
    // The progress line shown now.
    std::string progressText() const { return text_; }
    static std::string FormatProgress(int32_t percent);

    engine::Image* background = nullptr;
    engine::Image* logoImage = nullptr;
    engine::TextField* loadText = nullptr;

private:
    int32_t percent_ = 0;
    std::string text_;
    bool destroyed_ = false;
};
