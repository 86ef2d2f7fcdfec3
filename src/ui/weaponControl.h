#pragma once
// The weapon panel: one bar per weapon of the shown ship (name, group, state),
// sliding in from the right edge. UpdateInfo marks each weapon whose range
// reaches the ship's target, dims weapons that are off and turns the label red
// when a weapon reports an error.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {
class Quad;
class TextField;
}
class Ship;

class weaponControl : public engine::Sprite {
public:
    static constexpr double kBarHeight = 16;
    static constexpr double kSlideRate = 0.25;   // share of the distance per frame step

    explicit weaponControl(int32_t width);
    ~weaponControl() override;

    int32_t setWidth;
    double destX = 0;
    // The panel's width: setWidth, or wider (up to a third of the screen) when a
    // weapon's name needs it, so that no name runs past the screen's edge.
    double panelWidth() const { return panelWidth_; }
    bool WeaponError = false;

    void Show(const std::shared_ptr<Ship>& ship);
    void Hide();
    // Slides towards destX; shown again while the galaxy map is not.
    void Update(double dt, bool mapShown = false);
    // A new screen width: the panel stands at its place by the right edge (or out of view) at once.
    void fitToScreen();
    void UpdateInfo(bool force);
    void SetWeaponGroup(int32_t group);
    void Destroy();

    // One bar's state, for tests and the status readers.
    struct Bar {
        int32_t slot = -1;
        std::string label;
        int32_t group = 0;
        bool on = false;
        bool inRange = false;
        bool error = false;
        double alpha = 1;
    };
    const std::vector<Bar>& bars() const { return bars_; }
    int32_t weaponGroup() const { return group_; }
    bool shown() const { return shown_; }

private:
    void fitWidth();
    double panelWidth_ = 0;
    struct BarView {
        engine::Quad* bg = nullptr;
        engine::Quad* range = nullptr;
        engine::TextField* label = nullptr;
    };
    void rebuild();
    void paint();

    std::weak_ptr<Ship> ship_;
    bool shown_ = false;
    int32_t group_ = 0;
    std::vector<Bar> bars_;
    std::vector<BarView> views_;
};
