#pragma once
// The title background: a flat backdrop in a star's colour opened by a
// spotlight, a procedural starfield, one of five nebula pictures, a quiet
// field of dust stars, a star and a planet with a halo, and hyperspace streaks
// flying out from the centre. It runs on its own frame handler at a third of
// real speed and measures the frame rate while the title screen shows.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "render/MenuBG_Base.h"
#include "render/SpaceParticalsSystem.h"

namespace engine {
class Canvas;
class Image;
} // namespace engine
class HyperSpaceEffect;
class PlanetNew;
class SpaceBackground;
class SpaceParticalsSystem;
class SpotlightFilter;

class PlanetDisplays;

class MainMenuBG : public MenuBG_Base {
public:
    // The scene's unseeded draws in [0, 1) come from `unseeded` when one is
    // given (tests give fixed draws), else from a generator of its own seeded
    // by the device. `bodies`: what the game's bodies share for their looks,
    // for the title's star and planet. `field`: what the title's dust field
    // reads of the game (the warp, the spectrum, the sector; none: nothing).
    explicit MainMenuBG(std::function<double()> unseeded = {},
                        const std::shared_ptr<PlanetDisplays>& bodies = nullptr,
                        SpaceParticalsSystem::Hooks field = {});
    ~MainMenuBG() override;
    void Destroy() override;

    engine::Sprite* bg = nullptr;
    engine::Canvas* bg_color = nullptr;
    std::shared_ptr<SpotlightFilter> bgFilterSpot;
    SpaceBackground* spaceBg = nullptr;
    engine::Image* nebula = nullptr;
    SpaceParticalsSystem* particlesSystem = nullptr;
    PlanetNew* star = nullptr;
    PlanetNew* planet = nullptr;
    engine::Image* starHalo = nullptr;
    HyperSpaceEffect* hyperSpace = nullptr;
    double lastTick = 0;
    int32_t perfomanceCounter = 0;
    double perfomanceTimer = 0;

    // The nebula picture chosen ("" when the atlas lacks it).
    std::string nebulaName;

    // One frame at the runtime clock time t (milliseconds).
    void onEnterFrameAt(double t);
    // Lays the scene out on the screen (screen::width, screen::height): at
    // start and on the screen's resize notice.
    void placeScene();

private:
    bool destroyed_ = false;
    uint32_t bgColor_ = 0;
};
