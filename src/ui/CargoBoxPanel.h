#pragma once
// A row of up to three buttons for the floating cargo boxes near the player's
// ship. Touching one sends the ship's collector drones to that box (or points
// the player to it, or the ship says why not); while the ship moves too fast
// to collect, a touch is told so. While AutoDronesMode is on the panel sends
// the drones to every box it lists by itself.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"

class CargoBox;
class CanvasButton;

class CargoBoxPanel : public engine::Sprite {
public:
    static bool AutoDronesMode;
    static constexpr int32_t kMaxBoxes = 3;
    static constexpr double kRange = 600;   // display units around the ship

    CargoBoxPanel();
    ~CargoBoxPanel() override;

    // Refreshes the listed boxes (once a second from the HUD).
    void Update();
    void Destroy();
    const std::vector<std::weak_ptr<CargoBox>>& listed() const { return boxes_; }

private:
    void collect(size_t i, bool automatic);
    std::vector<std::weak_ptr<CargoBox>> boxes_;
    std::vector<engine::Sprite*> buttons_;
};
