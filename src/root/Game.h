#pragma once
// The game root: the start-up sequence from the first asset load to the
// title state (preload, logo, main asset queue with the loading screen,
// vector atlases, language, title menu, then the code-built catalogues,
// databases, quests, language list and arena levels) and the global state
// every subsystem reads.
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "base/GameAtlases.h"
#include "base/GameGlobals.h"
#include "engine/display/DisplayObjectContainer.h"
#include "root/GameParts.h"
#include "root/LandingSheet.h"
#include "root/PackagedSoundCheck.h"
#include "root/SheetJob.h"
#include "root/SheetWork.h"
#include "system/VectorToRaster/SheetDef.h"
#include "system/Save/GameServiceFlags.h"
#include "system/Save/GameServicesState.h"

namespace engine {
class AssetManager;
class Texture;
class TextureAtlas;
}
class GamePadButtonState;
class SoftKeyboard;
class Save;
class SaveStore;
class Universe;
class GalaxyMap;
class MapLinks;
class PlanetDisplays;
class ShipServices;
class PlayerControls;
class ScreenFit;
class WorldHooks;
class PlanetSystemMap;
class DialogBoard;
class SheetMaker;
class VectorSheet;
class loadScreen;
class logoScreen;
class MainMenuBG;

class Game : public engine::Sprite, public GameAtlases, public GameGlobals, public GameServicesState, public GameServiceFlags {
public:
    // `parts`: what the start-up and the new world ask of the rest of the game;
    // `saves`: where the games and settings are kept (the application's; a new
    // store of the default folder when none is given).
    explicit Game(GameParts parts = {}, std::shared_ptr<SaveStore> saves = nullptr);
    ~Game() override;

    // --- global state ---
    // The asset manager and atlases (GameAtlases), the settings, chosen save,
    // mod flags and their hooks (GameGlobals) and the game service's front
    // ends (GameServicesState) live below the root and are reached by their
    // own names there; the root reaches them through Game as well.
    static Game* instance;
    // Brings the station markets to the current market period of the game in play.
    static void UpdateMarkets();
    // The in-flight game from the chosen save: title torn down, world, maps,
    // menu hosts and dialog board made in their stacking order, the player
    // placed on the galaxy map and the first star system built. Once a run.
    void LoadUniverse(const std::function<void(double)>& progress = {});
    std::shared_ptr<Universe> universe;
    std::shared_ptr<GalaxyMap> galaxyMap;
    std::shared_ptr<PlanetSystemMap> systemMap;
    // What the two maps ask of the game: filled by the root's wiring, handed to
    // both maps when the world is made.
    std::shared_ptr<MapLinks> mapLinks;
    // What the world asks of the rest of the game: filled by the root's wiring,
    // handed to the world when it is made.
    std::shared_ptr<WorldHooks> worldHooks;
    // What the game's bodies share for their looks (the atlases, the effects, the
    // display builds and their painter): handed to the world and the title's background.
    std::shared_ptr<PlanetDisplays> planetDisplays;
    // What the ships ask of the game: filled by the root's wiring, handed to
    // the world (and by it to the ships manager and every ship it makes).
    std::shared_ptr<ShipServices> shipServices;
    // Where the games are kept (the folder, the damaged slots, the world's
    // refresh of the game in play, filled by the root's wiring): handed to the
    // save pages, kept by the game in play.
    std::shared_ptr<SaveStore> saves;
    // What the player asks of the ship: the one record the keys, the HUD, the
    // stick, the game pad and scenario steps are handed and write, and the
    // ships read (through their services).
    std::shared_ptr<PlayerControls> controls;
    // The parts of the game's pages (and the soft keyboard) that follow the
    // screen's size: handed to the title menu and the in-game menu hosts for
    // their pages; one resize listener runs their fits in the order kept.
    std::shared_ptr<ScreenFit> screenFits;
    // What the start-up and the new world ask of the rest of the game (given when the game is made).
    GameParts parts;
    std::shared_ptr<DialogBoard> dialogBoard;
    // The on-screen keyboard (iOS only; null elsewhere).
    static std::shared_ptr<SoftKeyboard> keyboard;
    // The language codes of every language file the asset manager holds (the
    // part of the name after "lang_"), in the manager's order.
    static std::vector<std::string> languageCodes(const engine::AssetManager& am);
    // The files the start-up reads before the title, in the order it reads them:
    // the pictures of the preload and world catalogues, then the databases,
    // language files and English quests of the application folder.
    static std::vector<std::string> startupFiles();
    // Has them prepared on worker threads (called before the GPU context is made).
    static void prefetchStartupFiles();

    // Every start-up step of this root, in the order run (for the logs and tests).
    std::vector<std::string> startupSteps;
    // When each step began, in milliseconds of the steady clock (for the start-up benchmark).
    std::vector<double> startupStepTimes;
    void noteStep(const char* step);
    // Every percentage the loading screen was given, in order.
    std::vector<int32_t> loadPercents;

    loadScreen* loadSCR = nullptr;
    logoScreen* loadLogo = nullptr;
    std::vector<std::string> loadedQuestNames;
    engine::DisplayObject* mainM = nullptr;
    MainMenuBG* mainM_BG = nullptr;
    double gamePadStickX = 0, gamePadStickY = 0;

    void PreLoad();
    void ShowLogo();
    void onLogoEnd();
    void onMainQueueProgress(double ratio);
    void LoadVectorSprites();
    // The vector atlases of start-up in their order: atlas name, sheet class,
    // scale and the static that holds the atlas. The planet-surface atlas is
    // the last row and is made on demand, not at start-up.
    struct VectorAtlasRow {
        const char* name;
        const char* sheet;
        double scale;
        std::shared_ptr<engine::TextureAtlas>* atlas;
    };
    static std::vector<VectorAtlasRow> vectorAtlasTable();
    // The ship atlases are not drawn on the title: they are made in the frames
    // after it, one a frame, and all that are left when a game starts (or when
    // `all` is set).
    void LoadLateAtlases(bool all);
    size_t lateAtlasesLeft() const { return lateAtlases_.size() - lateAtlasNext_; }
    // The ships' light atlases wait while dynamic lighting is off (nothing draws
    // them then); they are made when it is turned on (the settings pages call it).
    void MakeLightAtlases();
    size_t lightAtlasesWaiting() const { return lightAtlases_.size(); }
    static bool lightingOn();
    // Work the title does not draw (the late atlases, the sound effects' decoding)
    // waits until the title's first frames are on screen.
    static constexpr long kTitleFramesFirst = 2;
    bool titleSettled() const;
    void StartGame();
    void StartGameServices();
    void ConnectBodyArt();
    // Makes the on-screen keyboard with its letter and symbol layouts, hidden
    // at the bottom of the screen, above what the root holds so far.
    void AddSoftKeyboard();
    void onKeyUp(engine::Event& e) { passKeyUp(e, parts.playKeyboardClick); }
    // A key release of the keyboard as "TEXTINPUT" on the bus, then the click.
    static void passKeyUp(engine::Event& e, const std::function<void()>& click);
    void initialisedHandler();
    void PrepareModulesStaticClasses();
    void LoadDB();
    void LoadQuests();
    // A game-pad report: pad buttons become the button channel's actions.
    // While a modal pop-up (an alert) is open, the cross walks its buttons
    // instead (left and up: back; right and down: on) and fire presses the
    // focused one.
    void onGamePad(const GamePadButtonState* state);
    // The planet-surface atlas for a landing: the one made ahead, or made now.
    // Handed to the HUD's landing links with PrepareLandTextures (LandingAtlas).
    void LoadLandTextures();
    static void UnLoadLandTextures();
    // Makes the planet-surface atlas's pixels on a worker thread ahead of a
    // landing and hands them to the GPU at a later frame, once they are ready
    // (while the planet menu is open): the landing's frame finds the atlas made.
    void PrepareLandTextures();

    // True once the title menu, catalogues, databases and quests are ready.
    bool titleReached() const { return titleReached_; }

    // Statics back to their start values (tests).
    static void reset();
    // What makes the game's vector atlases (made with the game).
    SheetMaker& sheetMaker() { return sheetWork_->maker(); }

private:
    // The atlas of a row, from the sheet prepared for it when there is one.
    std::shared_ptr<engine::TextureAtlas> obtainAtlas(const VectorAtlasRow& row, SheetJob::Prepared* prepared = nullptr);
    // The definition of a row's sheet as the game makes it now (texture mods export it).
    static SheetDef sheetDefOf(const VectorAtlasRow& row);
    // The sheets the title draws, read on the sheet worker while the start-up loads its other assets.
    void PrepareVectorSheets();
    // A sheet made ready on the sheet worker after the title (the late atlases, the landing's).
    SheetJob prepareSheet(const VectorAtlasRow& row);
    // Makes every vector atlas of the game on its sheet worker (the worker
    // ends before the maker it reads); ends its drawing process when it goes.
    std::unique_ptr<SheetWork> sheetWork_;
    std::vector<std::pair<std::string, SheetJob>> preparedSheets_;
    std::vector<SheetJob> lateSheets_;
    bool titleReached_ = false;
    int servicesHook_ = 0;
    int bodiesHook_ = 0;
    std::vector<VectorAtlasRow> lateAtlases_;
    std::vector<VectorAtlasRow> lightAtlases_;
    size_t lateAtlasNext_ = 0;
    int lateAtlasesHook_ = 0;
    // The landing's atlas made ahead; the frame hook that moves it on a step a
    // frame, and the frame it was asked at.
    LandingSheet landing_;
    int landAtlasHook_ = 0;
    long landSheetFrame_ = 0;
    void MakeLandTexturesWhenReady();
    int settleHook_ = 0;
    long titleFrame_ = -1;
    // The game's own recordings that cannot be played, told once all are
    // decoded after the title (by a frame hook that then ends).
    PackagedSoundCheck soundCheck_;
    int soundsHook_ = 0;
    void TellUnplayableSounds();
};
