#pragma once
// The loading screen shown while the main asset queue loads: the menu
// background, the maker's logo and a progress line "[ LOADING 007 % ]".
#include <cstdint>
#include <string>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {
class TextField;
}

class loadScreen : public engine::Sprite {
public:
    loadScreen();
    ~loadScreen() override;

    void SetPercent(int32_t percent);
    int32_t percent() const { return percent_; }
    std::string progressText() const;
    // Leaves the display list and releases the maker's logo (atlas and texture "zorvek").
    void Destroy();

    static std::string FormatProgress(int32_t percent);

private:
    engine::TextField* text_ = nullptr;
    int32_t percent_ = 0;
    bool destroyed_ = false;
};
