#pragma once
// What the game root asks of the parts of the game as it starts and as it
// makes the world: the sound manager and its clicks, the title menu, the code-built
// catalogues, the databases, the built-in quests and bar rumours, the arena ladder,
// the vector sheets, the in-game menu hosts and the HUD. The root's wiring
// fills one (GameWiring::gameParts) and the game is made with it; a part left
// unset makes its step do nothing (the sheets are then read from the assets).
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {
class DisplayObject;
}
class SaveStore;
class PlayerControls;
class ScreenFit;
class VectorSheet;

class GameParts {
public:
    std::function<void()> onSoundStart;   // sound manager and its volumes
    std::function<void()> onTitleMusic;   // the title music
    // The application goes to the background and comes back.
    std::function<void()> onSoundOff, onSoundOn;
    std::function<void()> playMenuClick;       // the menu click of the pad buttons
    std::function<void()> playKeyboardClick;   // the click of the on-screen keyboard's keys
    // The title menu host, its pages kept fitted to the screen in `fits` (the
    // game's); its settings page calls `lightingOn` when dynamic lighting is turned on,
    // and its save-slot page keeps the games in `saves`.
    std::function<std::shared_ptr<engine::DisplayObject>(const std::shared_ptr<ScreenFit>& fits,
                                                         const std::function<void()>& lightingOn,
                                                         const std::shared_ptr<SaveStore>& saves)>
        makeTitleMenu;
    std::function<void()> onPrepareModules;    // code-built catalogues, in their order
    std::function<void()> onLoadDB;            // the databases
    // One built-in quest file, read at start-up.
    std::function<void(const std::string& name, const nlohmann::json& quest)> onLoadStoryMod;
    std::function<void()> onLoadExternalRMR;   // built-in bar rumours
    std::function<int32_t()> questCount;       // quests loaded so far
    std::function<void()> onArenaLevels;       // the arena levels
    // The program started to draw the vector sheets not kept yet (the game's
    // own, see SvgDrawingProcess); empty: they are drawn in the game's process.
    std::string drawingProgram;
    // Where the vector sheets come from (tests use small ones).
    std::function<std::shared_ptr<VectorSheet>(const std::string& sheetClass)> sheetLoader;
    // Hosts made by the in-game menus (settings, game, market, help, map), bottom to top;
    // their pages keep their screen fits in `fits`; the settings page calls `lightingOn` as the
    // title's does and the save page keeps the games in `saves`.
    std::function<std::vector<std::shared_ptr<engine::DisplayObject>>(const std::shared_ptr<ScreenFit>& fits,
                                                                      const std::function<void()>& lightingOn,
                                                                      const std::shared_ptr<SaveStore>& saves)>
        makeMenuHosts;
    // The planet-surface atlas as the game makes it (on its sheet work): made
    // ahead while the planet menu is open, and taken (or made) at the landing.
    struct LandingAtlas {
        std::function<void()> prepare;
        std::function<void()> load;
    };
    // The in-flight interface, writing the player's controls it is handed (the
    // game's); its landing links use `landing`.
    std::function<std::shared_ptr<engine::DisplayObject>(const std::shared_ptr<PlayerControls>& controls,
                                                         const LandingAtlas& landing)>
        makeInGameUI;
};
