#pragma once
// The HUD's signal ring around the ship: a faint circle with one spike per
// direction step, as long as the number of bodies with the selected materials
// that lie that way (up to the signal radius).
#include <cstdint>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"

class LinesBatch;

class SignalCircle : public engine::Sprite {
public:
    SignalCircle(double radius, double radiusSignal, double step, uint32_t color);

    // Stores the per-direction counts (extra values are ignored, missing ones are 0).
    void SetSignal(const std::vector<uint32_t>& values);
    void Draw();
    void Destroy();

    double radius = 50;
    double radius_signal = 75;
    double step = 5;
    uint32_t color = 0xFFFFFFFF;
    std::vector<uint32_t> signal;   // fixed length: 360 / step

private:
    LinesBatch* lines_ = nullptr;
};
