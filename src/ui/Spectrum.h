#pragma once
// The planet-signal spectrum panel of the HUD: the spectral lines of the
// materials found in the current star system drawn over a wavelength axis
// (350 to 2000 nm), a line with the number of mapped bodies and a close button.
// Touching the spectrum selects the band under the finger and sends
// COMPONENTS_SELECTED_CHANGED with the materials that have a line there
// (a std::vector<const CompositionType*>).
//
// The HUD slides the panel towards spectrumY (screen height while closed); a
// panel made with selfUpdate slides itself on the frame event.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {
class Event;
class Quad;
class TextField;
}
class CompositionType;
class LinesBatch;

class Spectrum : public engine::Sprite {
public:
    static constexpr double WAVE_FROM = 350;    // nm at the left edge
    static constexpr double WAVE_TO = 2000;     // nm at the right edge
    static constexpr double SELECT_NM = 12;     // a line this close to the touch is selected
    static constexpr double SLIDE_SPEED = 8;    // share of the distance per second

    // `width` 0 takes the screen's width.
    Spectrum(double height, bool plotMode, bool selfUpdate, double width = 0);
    ~Spectrum() override;

    double spectrumY = 0;
    double heightView = 100;
    int32_t lastX = -1;

    void SetSpectr(const std::vector<const CompositionType*>& types);
    void SettMapped(int32_t mapped, int32_t total);
    void DrawSpectr();
    // Selects the band under x (panel pixels) and sends the matching materials.
    std::vector<const CompositionType*> FindAndSelectWave(double x);
    // Slides towards spectrumY.
    void Update(double dt);
    void onTouchClose();
    void Destroy();
    // A new screen of height `screenH`: a closed panel stays closed below the
    // new bottom edge, an open one stays open above it; a panel of the
    // screen's width takes the new width.
    void fitToScreen(double screenH);

    // Axis helpers.
    double xOfWave(double nm) const;
    double waveOfX(double x) const;
    const std::vector<const CompositionType*>& types() const { return types_; }
    const std::string& mappedText() const { return mappedText_; }

private:
    void onTouch(engine::Event& e);
    void onCloseTouch(engine::Event& e);

    double width_;
    bool screenWide_;
    double screenH_;
    double areaHeight_;
    bool plotMode_;
    bool selfUpdate_;
    std::vector<const CompositionType*> types_;
    std::string mappedText_;
    engine::Quad* background_ = nullptr;
    engine::Quad* edge_ = nullptr;
    engine::Quad* closeButton_ = nullptr;
    engine::Quad* marker_ = nullptr;
    LinesBatch* lines_ = nullptr;
    engine::TextField* mapped_ = nullptr;
};
