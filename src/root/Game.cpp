#include "root/Game.h"
#include "root/GamePadActions.h"
#include "root/UnfitAssets.h"

#include "ui/screens/MainMenuScreen.h"
#include "ui/screens/MarketScreen.h"
#include "ui/screens/SaveSlotsScreen.h"
#include "ui/screens/ScreenFrame.h"
#include "engine/ui/PopUpManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#if defined(__linux__)
#endif
#include <thread>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/TimedSection.h"
#include "engine/app/PlayerNotices.h"
#include "engine/app/Application.h"
#include "engine/LargePages.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/AssetPrefetch.h"
#include "engine/events/Bus.h"
#include "engine/io/Folders.h"
#include "engine/services/ApplicationExtension.h"
#include "engine/services/GameServices.h"
#include "engine/sound/SoundDecoder.h"
#include "engine/display/Stage.h"
#include "engine/rendering/Painter.h"
#include "engine/display/TexturesAhead.h"
#include "engine/textures/GlTexture.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "assets/menuExtraAsset.h"
#include "assets/preload_asset.h"
#include "assets/sound_asset.h"
#include "sound/EffectsSound.h"
#include "assets/world_asset.h"
#include "assets/DBs.h"
#include "objects/Planets/PlanetDisplays.h"
#include "objects/Planets/PlanetNew.h"
#include "objects/ui/MapLinks.h"
#include "objects/Ships/ShipServices.h"
#include "data/StationDBItem.h"
#include "system/Goods/MarketGenerator.h"
#include "system/Missions/MissionCard.h"
#include "system/Save/PlayerInfo.h"
#include "system/Save/ProgressData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Save.h"
#include "system/Save/SaveStore.h"
#include "ui/DialogBoard.h"
#include "root/BoardWiring.h"
#include "ui/MainMenu.h"
#include "universe/GalaxyMap.h"
#include "universe/Galaxy/GalaxyStars.h"
#include "universe/PlanetSystemMap.h"
#include "universe/Universe.h"
#include "universe/WorldHooks.h"
#include "universe/Managers/DialogManager.h"
#include "universe/Managers/ParticalsManager.h"
#include "universe/Managers/PlanetManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Managers/StationsManager.h"
#include "render/MainMenuBG.h"
#include "render/loadScreen.h"
#include "render/logoScreen.h"
#include "base/screen.h"
#include "base/Platform.h"
#include "engine/ui/Toast.h"
#include "base/lang.h"
#include "system/Events.h"
#include "system/GamePadButtonState.h"
#include "system/Save/CloudAchievements.h"
#include "system/Save/CloudLeaderboards.h"
#include "system/Save/CloudSave.h"
#include "system/Save/GoogleGameServices.h"
#include "system/Save/SettingsSave.h"
#include "system/PlayerControls.h"
#include "system/VectorToRaster/DynamicAtlas.h"
#include "system/VectorToRaster/SheetMaker.h"
#include "system/VectorToRaster/VectorSheet.h"
#include "base/ScreenFit.h"
#include "ui/keyboard/Key.h"
#include "ui/keyboard/KeyEvent.h"
#include "ui/keyboard/SoftKeyboard.h"
#include "ui/keyboard/layouts/EmailNumbersSymbolsSwitch.h"
#include "ui/keyboard/layouts/QwertySwitch.h"

Game* Game::instance = nullptr;
std::shared_ptr<SoftKeyboard> Game::keyboard;

namespace {
constexpr double kVectorScale = 0.46637;
}

namespace {
// Where the sheets made now are written: the mods folder's textures while the
// player's texture-mods switch is on (as it stands), else nowhere.
std::string exportFolder() {
    return Game::save_settings && Game::save_settings->_mods.isTexturesOn ? MainMenuScreen::TexturesFolder()
                                                                          : std::string();
}
// Where the sheet `name` made now is written: as exportFolder(), but never
// over an atlas description of the player's that this run did not take (one
// the start-up skipped and named): the player's own files stay as they are.
std::string exportFolderOf(const std::string& name) {
    std::string folder = exportFolder();
    if (!folder.empty() && engine::Folders::stands(engine::Folders::join(folder, name + ".xml"))) {
        engine::Log::warning("vector atlases: '" + name + "' is not written into " + folder +
                             ", where the player's own description of it stands");
        return {};
    }
    return folder;
}
} // namespace


void Game::reset() {
    if (AM) AM->purge();
    AM = std::make_shared<engine::AssetManager>(1.0);
    MAIN_SPRITES = DISPLACEMENT_SPRITES = HELP_SPRITES = nullptr;
    VECTOR_SPRITES = VECTOR_SPRITES_SHIPS = VECTOR_SPRITES_SHIPS2 = VECTOR_SPRITES_SHIPS3 = VECTOR_SPRITES_SHIPS4 = nullptr;
    VECTOR_SPRITES_SHIPS_LIGHT = VECTOR_SPRITES_SHIPS2_LIGHT = VECTOR_SPRITES_SHIPS3_LIGHT = nullptr;
    VECTOR_SPRITES_SHIPS4_LIGHT = VECTOR_SPRITES_CHARS = VECTOR_SPRITES_STATIONS = VECTOR_SPRITES_PLANETS = nullptr;
    VECTOR_SYSTEM_MAP = VECTOR_SPRITES_ANOMALIES = VECTOR_INTERFACE = VECTOR_SPRITES_LANDING = nullptr;
    VECTOR_SPRITES_STATIONS_scale = 1;
    instance = nullptr;
    save_settings = nullptr;
    QuestModsUsed = StarModsUsed = false;
    eQuestInitialCount = 0;
    GameServiceReady = GameAchivesReady = GameLeaderboardsReady = false;
    GameServicesWorker = nullptr;
    keyboard = nullptr;
    SaveSlotsScreen::selectedSave = std::make_shared<Save>();
    GoogleGameServices::reset();
    CloudSaves = std::make_shared<CloudSave>();
    CloudAchives = std::make_shared<CloudAchievements>();
    CloudLeaderbords = std::make_shared<CloudLeaderboards>();
    externalLangs.clear();
    useNewSave = false;
}

void Game::noteStep(const char* step) {
    startupSteps.emplace_back(step);
    startupStepTimes.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

Game::Game(GameParts gameParts, std::shared_ptr<SaveStore> saveStore)
    : mapLinks(std::make_shared<MapLinks>()), worldHooks(std::make_shared<WorldHooks>()),
      planetDisplays(std::make_shared<PlanetDisplays>()), shipServices(std::make_shared<ShipServices>()),
      saves(saveStore ? std::move(saveStore) : std::make_shared<SaveStore>()), controls(std::make_shared<PlayerControls>()),
      screenFits(std::make_shared<ScreenFit>()), parts(std::move(gameParts)),
      sheetWork_(std::make_unique<SheetWork>(engine::Folders::sheetsFolder(), parts.drawingProgram, parts.sheetLoader)) {
    // The ships read the player's controls with the rest of their services.
    shipServices->controls = controls;
    loadedQuestNames.clear();
    instance = this;
    ConnectBodyArt();
    // Sound effects decode in the background once the title is up (or at
    // their first use before that): the start-up keeps the machine to itself.
    engine::SoundDecoder::get().setHeld(true);
    // The GPU steps of new bodies' pictures are spread over frames, a few
    // milliseconds' worth each frame.
    if (auto* app = engine::Application::current(); app && app->ok()) {
        planetDisplays->spreadDisplayBuilds = true;
        // A run on the frames builds two steps a frame, so it repeats exactly.
        const int fixedSteps = app->onFrames() ? 2 : 0;
        bodiesHook_ = app->addFrameHook([bodies = planetDisplays, fixedSteps](double) {
            PlanetNew::BuildPendingDisplays(*bodies, 6.0, fixedSteps);
        });
    }
    PreLoad();
    engine::Bus::get().addEventListener("GAMEPAD_EVENT", this, [this](engine::Event& e) {
        const GamePadButtonState* const* st = e.dataAs<GamePadButtonState*>();
        onGamePad(st ? *st : nullptr);
    });
}

Game::~Game() {
    GalaxyStars::finishPreparation();
    engine::SoundDecoder::get().setHeld(false);
    engine::Bus::get().removeListenersOf(this);
    if (servicesHook_ != 0)
        if (auto* app = engine::Application::current()) app->removeFrameHook(servicesHook_);
    if (lateAtlasesHook_ != 0)
        if (auto* app = engine::Application::current()) app->removeFrameHook(lateAtlasesHook_);
    if (landAtlasHook_ != 0)
        if (auto* app = engine::Application::current()) app->removeFrameHook(landAtlasHook_);
    if (settleHook_ != 0)
        if (auto* app = engine::Application::current()) app->removeFrameHook(settleHook_);
    if (soundsHook_ != 0)
        if (auto* app = engine::Application::current()) app->removeFrameHook(soundsHook_);
    if (bodiesHook_ != 0) {
        if (auto* app = engine::Application::current()) app->removeFrameHook(bodiesHook_);
        planetDisplays->spreadDisplayBuilds = false;
    }
    if (GameServicesWorker && GameServicesWorker->extension) GameServicesWorker->extension->removeListenersOf(this);
    if (instance == this) {
        instance = nullptr;
    }
}

// Bodies take their displacement maps, prepared pictures, shading, light and
// rings from the game's atlases, as loaded at the time they are made, and
// start their flares, jets and disks in the particle manager of the world in play.
void Game::ConnectBodyArt() {
    auto list = [](const std::shared_ptr<engine::TextureAtlas>& atlas, const std::string& prefix) {
        return atlas ? atlas->getTextures(prefix) : PlanetDisplays::TextureList{};
    };
    PlanetDisplays::Atlases& a = planetDisplays->atlases;
    a.displacement = [](const std::string& name) -> PlanetDisplays::TexturePtr {
        return DISPLACEMENT_SPRITES ? DISPLACEMENT_SPRITES->getTexture(name) : nullptr;
    };
    a.main = [list](const std::string& prefix) { return list(MAIN_SPRITES, prefix); };
    a.planets = [list](const std::string& prefix) { return list(VECTOR_SPRITES_PLANETS, prefix); };
    a.stationsScale = VECTOR_SPRITES_STATIONS_scale;
    auto particles = []() -> ParticalsManager* {
        Universe* u = Universe::getInstance();
        return u ? u->particalManager : nullptr;
    };
    PlanetDisplays::Effects& e = planetDisplays->effects;
    e.AddNeutronPart = [particles](double speed, double angle, double x, double y, bool strong) {
        if (ParticalsManager* pm = particles()) pm->AddNeutronPart(speed, angle, x, y, strong);
    };
    e.AddBlackHoleDisk = [particles](PlanetNew* body, double size, double angle, double x, double y, double scale,
                                     bool halo, uint32_t color) {
        if (ParticalsManager* pm = particles()) pm->AddBlackHoleDisk(body, size, angle, x, y, scale, halo, color);
    };
    e.AddStarTailPart = [particles](double speed, double angle, double x, double y, bool strong, double scale,
                                    uint32_t color) {
        if (ParticalsManager* pm = particles()) pm->AddStarTailPart(speed, angle, x, y, strong, scale, color);
    };
    // Bodies bake and draw their pictures whenever the game has its GPU context.
    if (auto* app = engine::Application::current(); app && app->ok()) planetDisplays->displayEnabled = true;
}

namespace {
// The ship atlases wait until after the title when there is a GPU to make them on.
bool madeAfterTitle(const std::string& name, bool later) {
    return later && (name.rfind("txtr_ships", 0) == 0 || name.rfind("txtr_light_ships", 0) == 0);
}
// Atlases a flight may never draw (the ships of other hull families, the
// anomalies of other systems) take their GPU memory when first drawn.
bool takenWhenDrawn(const std::string& name) {
    return name.rfind("txtr_ships", 0) == 0 || name.rfind("txtr_light_ships", 0) == 0 || name == "txtr_anom";
}
} // namespace

void Game::PrepareVectorSheets() {
    auto* app = engine::Application::current();
    if (!app || !app->ok() || (save_settings && save_settings->_mods.isTexturesOn)) return;
    // One worker, in the order the atlases are made: each sheet is ready (or
    // nearly) when its turn comes, and only a few wait in memory at a time.
    for (const VectorAtlasRow& row : vectorAtlasTable()) {
        if (row.atlas == &VECTOR_SPRITES_LANDING || madeAfterTitle(row.name, true) || takenWhenDrawn(row.name)) continue;
        SheetDef def = sheetDefOf(row);
        def.keptOnly = true;
        preparedSheets_.emplace_back(row.name, sheetWork_->post(row.sheet, def));
    }
}

void Game::PreLoad() {
    noteStep("PreLoad");
    PrepareVectorSheets();
    AM->setUseMipMaps(false);
    AM->setVerbose(true);
    AM->setRegisterBitmapFontsWithFontFace(true);
    // Loading goes on within a frame while it leaves the loading screen its
    // frame rate; a run on the frames loads a fixed number of items a frame,
    // so its title comes at the same frame every time.
    auto* app = engine::Application::current();
    if (app && app->onFrames()) {
        AM->setStepBudgetMs(0);
        AM->setItemsPerStep(16);
    } else {
        AM->setStepBudgetMs(12);
    }
    AM->enqueueCatalogue(preload_asset::catalogue());
    AM->loadQueue([this](double r) {
        if (r == 1.0) ShowLogo();
    });
}

void Game::ShowLogo() {
    noteStep("ShowLogo");
    engine::Bus::get().addEventListener("LogoShowEnd", this, [this](engine::Event&) { onLogoEnd(); });
    auto logo = std::make_shared<logoScreen>();
    loadLogo = addChild(logo);
}

void Game::onLogoEnd() {
    noteStep("onLogoEnd");
    engine::Bus::get().removeEventListener("LogoShowEnd", this);
    loadLogo = nullptr;
    MAIN_SPRITES = AM->getTextureAtlas("main");
    if (!MAIN_SPRITES) {
        engine::Log::error("start-up: the interface atlas 'main' is missing");
        engine::PlayerNotices::add("NoticeAtlasMissing", "main");
    }
    loadSCR = addChild(std::make_shared<loadScreen>());

    const std::string code = save_settings ? save_settings->_settings.lang : std::string("en");
    if (save_settings && save_settings->_settings.graphics_planets_displ == 1)
        AM->enqueueCatalogue(menuExtraAsset::catalogue());
    AM->enqueueCatalogue(world_asset::catalogue());
    AM->enqueueCatalogue(sound_asset::catalogue());
    // The galaxy map's coloured picture (a 2048 x 2048 texture) loads with the
    // map, when a game starts, not before the title.
    // The application folder's databases and language files.
    const std::string app = engine::Folders::applicationFolder();
    for (const char* sub : {"data", "lang"}) {
        std::string f = engine::Folders::join(app, sub);
        if (engine::Folders::isDirectory(f)) AM->enqueueFolder(f);
        else engine::Log::error("start-up: the application folder '" + f + "' is missing");
    }
    // Built-in quests: English first, then the chosen language's.
    auto queueIfThere = [this](const std::string& folder) {
        if (engine::Folders::isDirectory(folder)) AM->enqueueFolder(folder);
    };
    if (code != "en") queueIfThere(engine::Folders::join(app, "questsen"));
    queueIfThere(engine::Folders::join(app, "quests" + code));
    // The player's language and music folders, and the mods folder's textures, when present.
    const std::string ext = engine::ApplicationExtension::getInstance().getExternalFilesDir();
    if (!ext.empty())
        for (const char* sub : {"lang", "music"}) queueIfThere(engine::Folders::join(ext, sub));
    queueIfThere(MainMenuScreen::TexturesFolder());
    AM->loadQueue([this](double r) { onMainQueueProgress(r); });
}

void Game::onMainQueueProgress(double ratio) {
    const int32_t percent = engine::toInt32(std::floor(ratio * 100));
    loadPercents.push_back(percent);
    if (loadSCR) loadSCR->SetPercent(percent);
    if (ratio != 1.0) return;
    noteStep("MainQueueComplete");
    // What was loaded and cannot be used is refused first, so that it is named
    // with the files the loading skipped (the game's own stands in for it).
    UnfitAssets::refuseLanguageFiles(*AM);
    std::vector<UnfitAssets::Sheet> sheets;
    for (const VectorAtlasRow& row : vectorAtlasTable()) sheets.push_back({row.name, row.sheet});
    UnfitAssets::refuseModAtlases(*AM, sheets);
    std::vector<std::string> effects;
    for (const EffectsSound* e : EffectsSound::all()) effects.push_back(e->Name());
    soundCheck_ = PackagedSoundCheck(engine::Folders::join(engine::Folders::applicationFolder(), "sounds"), effects);
    for (const auto& skipped : AM->takeSkipped()) {
        MainMenuScreen::NoteSkippedPlayerFile(skipped.path, skipped.reason);
        soundCheck_.noteSkipped(skipped.path, skipped.reason);
    }
    // Help pictures load with the first page that shows one (see Tutorial2Screen).
    HELP_SPRITES = AM->getTextureAtlas("help");
    DISPLACEMENT_SPRITES = AM->getTextureAtlas("displacmentTextures");
    LoadVectorSprites();
    PrepareModulesStaticClasses();
    LoadDB();
    LoadQuests();
    noteStep("LanguageList");
    externalLangs = languageCodes(*AM);
    noteStep("ArenaLevels");
    if (parts.onArenaLevels) parts.onArenaLevels();
    titleReached_ = true;
    // The start-up's large blocks came on huge pages (see main); from here on
    // pages are small again, so that a block only partly used holds no more
    // memory than it uses (but for blocks filled when made, see LargePages).
    engine::LargePages::smallFromNowOn();
    auto* app = engine::Application::current();
    titleFrame_ = app ? app->frameCount() : 0;
    // The late atlases' pixels are made on a worker while the title settles.
    lateSheets_.clear();
    if (!(save_settings && save_settings->_mods.isTexturesOn))
        for (size_t i = lateAtlasNext_; i < lateAtlases_.size(); ++i) {
            lateSheets_.resize(i + 1);
            lateSheets_[i] = prepareSheet(lateAtlases_[i]);
        }
    if (app && app->ok()) {
        settleHook_ = app->addFrameHook([this](double) {
            if (!titleSettled()) return;
            engine::SoundDecoder::get().setHeld(false);
            // The galaxy's star tables are made on a worker while the title shows.
            GalaxyStars::prepareTables();
            if (auto* a = engine::Application::current()) a->removeFrameHook(settleHook_);
            settleHook_ = 0;
        });
        soundsHook_ = app->addFrameHook([this](double) { TellUnplayableSounds(); });
    } else {
        engine::SoundDecoder::get().setHeld(false);
    }
    noteStep("Title");
    engine::Log::info("start-up: title state reached");
}

void Game::TellUnplayableSounds() {
    // Once the title has let the decoder go and it has decoded every recording.
    const engine::SoundDecoder& decoder = engine::SoundDecoder::get();
    if (!titleSettled() || decoder.held() || decoder.queued() > 0 || !AM || !soundCheck_.settled(*AM)) return;
    // Said as the title says what its start skipped, once no other notice is open.
    if (engine::PopUpManager::topModalPopUp()) return;
    if (auto* app = engine::Application::current()) app->removeFrameHook(soundsHook_);
    soundsHook_ = 0;
    if (const std::string notice = soundCheck_.notice(*AM); !notice.empty())
        ScreenFrame::ShowAlertText(notice, "NoticeHeader", {"ModsLoadedOk"});
}

std::vector<std::string> Game::startupFiles() {
    std::vector<std::string> files;
    const std::string app = engine::Folders::applicationFolder();
    for (const engine::AssetCatalogue* c : {&preload_asset::catalogue(), &world_asset::catalogue()})
        for (const auto& item : c->items)
            files.push_back(!item.path.empty() && item.path[0] == '/' ? item.path : engine::Folders::join(app, item.path));
    for (const char* sub : {"data", "lang", "questsen"}) {
        const std::string folder = engine::Folders::join(app, sub);
        std::vector<std::string> names = engine::Folders::list(folder).value_or({});
        std::sort(names.begin(), names.end());
        for (const std::string& name : names)
            if (!name.empty() && name[0] != '.') files.push_back(engine::Folders::join(folder, name));
    }
    return files;
}

void Game::prefetchStartupFiles() { engine::AssetPrefetch::start(startupFiles()); }

std::vector<std::string> Game::languageCodes(const engine::AssetManager& am) {
    std::vector<std::string> codes;
    for (const std::string& name : am.getObjectNames()) {
        if (name.find("lang_") == std::string::npos) continue;
        codes.push_back(name.substr(std::min<size_t>(5, name.size())));
    }
    return codes;
}

SheetDef Game::sheetDefOf(const VectorAtlasRow& row) {
    return SheetDef{.name = row.name,
                    .scale = row.scale,
                    .checkBounds = true,
                    .exportFolder = exportFolderOf(row.name),
                    .packedUntilDrawn = takenWhenDrawn(row.name)};
}

std::shared_ptr<engine::TextureAtlas> Game::obtainAtlas(const VectorAtlasRow& row, SheetJob::Prepared* prepared) {
    std::shared_ptr<engine::TextureAtlas> atlas;
    if (save_settings && save_settings->_mods.isTexturesOn && AM) atlas = AM->getTextureAtlas(row.name);
    if (atlas) return atlas;
    // The sheets come through the game's loader.
    const SheetJob::Loader& loader = sheetWork_->loader();
    std::shared_ptr<VectorSheet> vs =
        prepared ? prepared->drawings : loader ? loader(row.sheet) : VectorSheet::load(row.sheet);
    if (!vs) {
        engine::Log::error(std::string("vector atlases: the sheet '") + row.sheet + "' could not be read");
        engine::PlayerNotices::add("NoticeAtlasMissing", row.sheet);
        return nullptr;
    }
    SheetDef def = sheetDefOf(row);
    def.drawings = vs.get();
    // A sheet prepared on a worker is ready as it is (an atlas taken when drawn: still packed).
    std::unique_ptr<SheetMaker::Sheet> sheet = prepared ? std::move(prepared->sheet) : nullptr;
    atlas = sheetWork_->maker().upload(def, std::move(sheet));
    if (!atlas) {
        engine::Log::error(std::string("vector atlases: '") + row.name + "' could not be made from '" + row.sheet + "'");
        engine::PlayerNotices::add("NoticeAtlasMissing", row.name);
    }
    return atlas;
}

std::vector<Game::VectorAtlasRow> Game::vectorAtlasTable() {
    return {
        {"txtr_main", "Atlas1", kVectorScale, &VECTOR_SPRITES},
        {"txtr_stations", "AtlasStations1", 0.75, &VECTOR_SPRITES_STATIONS},
        {"txtr_chars", "AtlasCharacters", 0.7, &VECTOR_SPRITES_CHARS},
        {"txtr_sysmap", "AtlasSystem", 0.8, &VECTOR_SYSTEM_MAP},
        {"txtr_interface", "AtlasInterface", 0.8, &VECTOR_INTERFACE},
        {"txtr_planets", "AtlasPlanets", 0.75, &VECTOR_SPRITES_PLANETS},
        {"txtr_ships1", "AtlasShips", AtlasShips1ScaleKoef * kVectorScale, &VECTOR_SPRITES_SHIPS},
        {"txtr_ships2", "AtlasShips2", AtlasShips2ScaleKoef * kVectorScale, &VECTOR_SPRITES_SHIPS2},
        {"txtr_ships3", "AtlasShips3", AtlasShips3ScaleKoef * kVectorScale, &VECTOR_SPRITES_SHIPS3},
        {"txtr_ships4", "AtlasShips4", AtlasShips4ScaleKoef * kVectorScale, &VECTOR_SPRITES_SHIPS4},
        {"txtr_anom", "AtlasAnomalies", 1.3, &VECTOR_SPRITES_ANOMALIES},
        {"txtr_light_ships1", "AtlasShipsLight", AtlasShips1ScaleKoef * kVectorScale, &VECTOR_SPRITES_SHIPS_LIGHT},
        {"txtr_light_ships2", "AtlasShips2Light", AtlasShips2ScaleKoef * kVectorScale, &VECTOR_SPRITES_SHIPS2_LIGHT},
        {"txtr_light_ships3", "AtlasShips3Light", AtlasShips3ScaleKoef * kVectorScale, &VECTOR_SPRITES_SHIPS3_LIGHT},
        {"txtr_light_ships4", "AtlasShips4Light", AtlasShips4ScaleKoef * kVectorScale, &VECTOR_SPRITES_SHIPS4_LIGHT},
        {"txtr_landing", "AtlasLanding", 1.0, &VECTOR_SPRITES_LANDING},
    };
}

void Game::LoadVectorSprites() {
    noteStep("LoadVectorSprites");
    if (Platform::isIOS && save_settings) save_settings->_mods.isTexturesOn = false;
    VECTOR_SPRITES_STATIONS_scale = 0.75;
    planetDisplays->atlases.stationsScale = VECTOR_SPRITES_STATIONS_scale;
    auto* app = engine::Application::current();
    const bool later = app && app->ok();
    lateAtlases_.clear();
    lightAtlases_.clear();
    lateAtlasNext_ = 0;
    for (const VectorAtlasRow& row : vectorAtlasTable()) {
        if (row.atlas == &VECTOR_SPRITES_LANDING) continue;   // made with the planet-surface mode
        const std::string name = row.name;
        if (madeAfterTitle(name, later)) {
            // The ships' light pictures are drawn with dynamic lighting alone: made when it is on.
            if (name.rfind("txtr_light_ships", 0) == 0 && !lightingOn()) {
                lightAtlases_.push_back(row);
                continue;
            }
            lateAtlases_.push_back(row);
            continue;
        }
        std::shared_ptr<SheetJob::Prepared> prepared;
        for (auto& [sheetName, job] : preparedSheets_) {
            if (sheetName != name || !job.started()) continue;
            job.wait();   // the start-up's sheets are made before the title
            prepared = job.take();
        }
        *row.atlas = obtainAtlas(row, prepared.get());
    }
    preparedSheets_.clear();
    if (!lateAtlases_.empty() && !lateAtlasesHook_)
        lateAtlasesHook_ = app->addFrameHook([this](double) { LoadLateAtlases(false); });
    if (loadSCR) {
        auto self = shared_from_this();
        loadSCR->Destroy();
        loadSCR = nullptr;
    }
    StartGame();
}

bool Game::titleSettled() const {
    if (!titleReached_) return false;
    const auto* app = engine::Application::current();
    return !app || app->frameCount() >= titleFrame_ + kTitleFramesFirst;
}

SheetJob Game::prepareSheet(const VectorAtlasRow& row) {
    SheetDef def = sheetDefOf(row);
    def.premultiplied = true;
    return sheetWork_->post(row.sheet, def);
}

void Game::LoadLateAtlases(bool all) {
    if (!all && !titleSettled()) return;
    const auto* app = engine::Application::current();
    // Played on the frames, each atlas is made at its frame whatever the
    // worker's pace (the run repeats); else a frame does not wait for it.
    const bool waits = all || !app || app->onFrames();
    while (lateAtlasNext_ < lateAtlases_.size()) {
        std::shared_ptr<SheetJob::Prepared> prepared;
        if (lateAtlasNext_ < lateSheets_.size() && lateSheets_[lateAtlasNext_].started()) {
            SheetJob& job = lateSheets_[lateAtlasNext_];
            if (!job.ready() && !waits) return;
            job.wait();
            prepared = job.take();
        }
        const VectorAtlasRow& row = lateAtlases_[lateAtlasNext_++];
        *row.atlas = obtainAtlas(row, prepared.get());
        if (!all) break;
    }
    if (lateAtlasNext_ < lateAtlases_.size() || !lateAtlasesHook_) return;
    if (auto* app = engine::Application::current()) app->removeFrameHook(lateAtlasesHook_);
    lateAtlasesHook_ = 0;
    // The start-up's sheets are all made: a drawing process that drew any of
    // them is not kept waiting for the few drawn later (a landing's, when not kept).
    sheetWork_->maker().finishDrawing();
}

bool Game::lightingOn() { return save_settings && save_settings->_settings4.settingsLightingQuality >= 1; }

void Game::MakeLightAtlases() {
    if (!lightingOn()) return;
    for (const VectorAtlasRow& row : lightAtlases_) *row.atlas = obtainAtlas(row);
    lightAtlases_.clear();
}

void Game::StartGame() {
    noteStep("StartGame");
    if (parts.onSoundStart) parts.onSoundStart();
    const double fps = save_settings ? save_settings->_settings2.fps : 60;
    screen::fps = engine::toInt32(fps);
    if (screen::fps <= 0) screen::fps = 60;
    if (auto* app = engine::Application::current()) app->setFrameRate(screen::fps);
    std::string noSettings;
    const std::string langProblem = lang::Init(save_settings ? save_settings->_settings.lang : noSettings);
    std::shared_ptr<engine::DisplayObject> menu = parts.makeTitleMenu ? parts.makeTitleMenu(screenFits, [this] { MakeLightAtlases(); }, saves) : std::make_shared<engine::Sprite>();
    try {
        // The title's dust field reads the game's warp, spectrum and sector as the scene in flight does.
        auto bg = std::make_shared<MainMenuBG>(std::function<double()>{}, planetDisplays,
                                               Render::fieldHooks(&worldHooks->render));
        mainM_BG = addChild(bg);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("title background could not be made: ") + e.what());
        mainM_BG = nullptr;
    }
    // The title's loading page builds the world through its menu.
    if (auto* title = dynamic_cast<MainMenu*>(menu.get()))
        title->loadUniverse = [this](const std::function<void(double)>& progress) { LoadUniverse(progress); };
    if (menu) mainM = addChild(menu);
    // Without the language file every button shows its text key: say why, once.
    if (!langProblem.empty()) engine::Toast::showMessage(langProblem, 20);
    if (parts.onTitleMusic) parts.onTitleMusic();
    StartGameServices();
}

// The desktop game service keeps achievements, scores and the cloud snapshot
// in the data folder; its answers go out once a frame.
void Game::StartGameServices() {
    auto service = std::make_shared<engine::GameServices>();
    GameServicesWorker = std::make_shared<GoogleGameServices>(service);
    // The front ends the reset made use the same service.
    if (CloudSaves) {
        CloudSaves->service = service;
        CloudSaves->saves = saves;
    }
    if (CloudAchives) CloudAchives->service = service;
    if (CloudLeaderbords) CloudLeaderbords->service = service;
    service->addEventListener(engine::GameServices::INITIALISED, this, [this](engine::Event&) { initialisedHandler(); });
    if (auto* app = engine::Application::current()) {
        std::weak_ptr<engine::GameServices> weak = service;
        servicesHook_ = app->addFrameHook([weak](double) {
            if (auto s = weak.lock()) s->pump();
        });
    }
    service->initialize();
}

void Game::UpdateMarkets() {
    // Every station record takes its three market categories for the period.
    const uint32_t period = Save::current && Save::current->_extra ? Save::current->_extra->MarketPeriod() : 0u;
    uint32_t index = 0;
    for (const auto& station : DBs::STATIONS()) {
        if (!station) continue;
        MarketGenerator::StationMarkets m = MarketGenerator::AssignStationMarkets(period, index++, nullptr);
        station->GoodsSelling = m.GoodsSelling;
        station->GoodsBuyingHigh = m.GoodsBuyingHigh;
        station->GoodsBuyingNeutral = m.GoodsBuyingNeutral;
    }
    // The market list shows the new lines of the last station on its next drawing.
    if (Universe* u = Universe::getInstance(); u && u->Markets) {
        std::vector<MarketSource> lines = u->Markets->Regenarate();
        if (!lines.empty()) MarketScreen::marketData = std::move(lines);
    }
    engine::Bus::get().dispatchEventWith(Events::MARKET_MAP_FILTER_CHANGE);
}

void Game::LoadUniverse(const std::function<void(double)>& progress) {
    auto report = [&progress](double fraction) {
        if (progress) progress(fraction);
    };
    // Called with a progress report by the title's loading page.
    const bool loadingFromTitle = static_cast<bool>(progress);
    engine::FrameReport::markLoading();
    ORVANDEL_TIMED_SECTION("new world");
    if (universe) {
        engine::Log::error("the world is made once a run");
        return;
    }
    // From the title its loading page shows a frame between the large parts of
    // the work (see Application::presentLoadingFrame): no frame of the load
    // holds all of it, and the game plays out as if it were made in one.
    auto* app = engine::Application::current();
    auto loadingFrame = [&] {
        if (loadingFromTitle && mainM && app && app->ok()) app->presentLoadingFrame(*mainM);
    };
    GalaxyStars::prepareTables();
    LoadLateAtlases(true);
    // The title background goes; the title menu stays (its loading page runs
    // this call and hides the menu once the world is complete).
    if (mainM && !loadingFromTitle) removeChild(mainM, true);
    if (mainM_BG) {
        mainM_BG->Destroy();
        if (mainM_BG->parent()) removeChild(mainM_BG, true);
    }
    if (!loadingFromTitle) mainM = nullptr;
    mainM_BG = nullptr;

    // The game chosen on the save-slot page.
    Save::current = SaveSlotsScreen::selectedSave;
    if (!Save::current) {
        engine::Log::error("no game was chosen; a new one starts");
        Save::current = std::make_shared<Save>();
    }
    // The game in play is kept in the game's stores, whichever page made it.
    Save::current->store = saves;
    Save::current->ContinueRingFrom(Save::current->_slot);
    UpdateMarkets();
    // Mining missions of older games that ask for a metal ask for a mineral.
    if (Save::current->_progress) MissionCard::RepairMiningOnMetals(Save::current->_progress->missions);
    // Vouchers and fines are paid at stations: a system without any keeps none.
    if (Save::current->_progress)
        Save::current->_progress->CheckValidBounties(
            [](const std::string& name) { return !DBs::GetStations(name).empty(); });

    // The world and its screens, bottom to top.
    universe = std::make_shared<Universe>(worldHooks, planetDisplays, shipServices);
    report(0.1);
    galaxyMap = std::make_shared<GalaxyMap>(mapLinks);
    report(0.2);
    const GameParts::LandingAtlas landingAtlas{[this] { PrepareLandTextures(); }, [this] { LoadLandTextures(); }};
    std::shared_ptr<engine::DisplayObject> hud = parts.makeInGameUI ? parts.makeInGameUI(controls, landingAtlas) : nullptr;
    report(0.3);
    std::vector<std::shared_ptr<engine::DisplayObject>> hosts = parts.makeMenuHosts ? parts.makeMenuHosts(screenFits, [this] { MakeLightAtlases(); }, saves) : decltype(hosts){};
    report(0.4);
    report(0.5);
    report(0.6);
    report(0.65);
    systemMap = std::make_shared<PlanetSystemMap>(screen::width, screen::height, mapLinks);
    report(0.7);
    addChild(universe);
    addChild(galaxyMap);
    if (hud) addChild(hud);
    for (const auto& h : hosts)
        if (h) addChild(h);
    addChild(systemMap);
    dialogBoard = std::make_shared<DialogBoard>();
    DialogManager::board = dialogBoard.get();
    addChild(dialogBoard);
    BoardWiring::place(dialogBoard, hud, hosts, galaxyMap, systemMap);
    for (const auto& h : hosts)
        if (h) h->setVisible(false);
    systemMap->setVisible(false);
    GalaxyMap::visibleChange = true;
    galaxyMap->skipDrawingUntilFirstFrame();
    report(0.8);
    loadingFrame();

    // The galaxy's star tables, made on a worker since the title: their progress
    // shows until they are ready.
    if (loadingFromTitle) {
        while (!GalaxyStars::tablesReady()) {
            report(0.8 + 0.05 * GalaxyStars::tablesProgress());
            loadingFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(8));
        }
    }
    // The player's place: the map announces it and the world builds the system,
    // in a frame of its own.
    galaxyMap->Init(Save::current->_player ? Save::current->_player->secXf : 1025,
                    Save::current->_player ? Save::current->_player->secYf : 1025,
                    [&] {
                        report(0.85);
                        loadingFrame();
                    },
                    loadingFrame);
    report(0.9);
    // The first frame of flight draws atlases whose pixels stay packed until
    // first drawn (the player's hull family, the ships and anomalies met at
    // arrival): they are unpacked on workers while the loading page shows and
    // made before it, so that frame only draws them. A world made without the
    // loading page (a scenario's set-up) waits for them here.
    {
        engine::TexturesAhead ahead(*this);
        if (loadingFromTitle) {
            loadingFrame();
            // The page goes on at the display's pace while the workers unpack.
            while (!ahead.waitFor(1000 / std::max(1, screen::fps))) loadingFrame();
        }
        ahead.make();
        // The textures made are fresh memory: the page shows once more after them.
        loadingFrame();
    }
    for (bool ready : {PlanetManager::initialized, StationsManager::initialized, ShipsManager::initialized})
        if (!ready) report(0.95);
    if (!PlanetManager::initialized || !StationsManager::initialized || !ShipsManager::initialized)
        engine::Log::error(std::string("the first star system is incomplete:") +
                           (PlanetManager::initialized ? "" : " no bodies") +
                           (StationsManager::initialized ? "" : " no stations") +
                           (ShipsManager::initialized ? "" : " no ships"));
    if (Platform::isIOS) AddSoftKeyboard();
    report(1);
}

void Game::AddSoftKeyboard() {
    std::vector<std::shared_ptr<Layout>> layouts = {
        std::make_shared<QwertySwitch>(&EmailNumbersSymbolsSwitch::Class),
        std::make_shared<EmailNumbersSymbolsSwitch>(&QwertySwitch::Class)};
    keyboard = std::make_shared<SoftKeyboard>();
    keyboard->layouts(layouts);
    keyboard->addEventListener(KeyEvent::KEY_UP, this, [this](engine::Event& e) { onKeyUp(e); });
    addChild(keyboard);
    // Along the bottom edge of the screen, whatever its size.
    screenFits->keep(keyboard, [](auto& k, double, double H) {
        k.setX(Platform::_SHIFT_LEFT);
        k.setY(H - k.height() - 5 - Platform::_SHIFT_BOTTOM);
    });
    keyboard->setVisible(false);
    for (const auto& layout : layouts)
        for (const auto& row : *layout->rows)
            for (const auto& key : row) key->changeState(Key::UP_STATE);
}

void Game::passKeyUp(engine::Event& e, const std::function<void()>& click) {
    const auto& ke = static_cast<const KeyEvent&>(e);
    engine::Bus::get().dispatchEventWith(Events::TEXTINPUT, true,
                                         std::make_shared<KeyEvent>(ke.type(), ke.charCode(), ke.Char()));
    if (click) click();
}

void Game::initialisedHandler() {
    GameServiceReady = true;
    GameAchivesReady = true;
    GameLeaderboardsReady = true;
}

void Game::PrepareModulesStaticClasses() {
    noteStep("PrepareModulesStaticClasses");
    if (parts.onPrepareModules) parts.onPrepareModules();
}

void Game::LoadDB() {
    noteStep("LoadDB");
    if (parts.onLoadDB) parts.onLoadDB();
}

void Game::LoadQuests() {
    noteStep("LoadQuests");
    for (const std::string& name : AM->getObjectNames()) {
        if (name.find("Quest") == std::string::npos) continue;
        if (std::find(loadedQuestNames.begin(), loadedQuestNames.end(), name) != loadedQuestNames.end()) continue;
        // A quest asset without its object is handed on as null: the loader
        // takes its stand-in then.
        static const nlohmann::json none;
        const nlohmann::json* obj = AM->getObject(name);
        if (parts.onLoadStoryMod) parts.onLoadStoryMod(name, obj ? *obj : none);
        loadedQuestNames.push_back(name);
    }
    if (parts.onLoadExternalRMR) parts.onLoadExternalRMR();
    eQuestInitialCount = parts.questCount ? parts.questCount() : 0;
}

namespace {
Game::VectorAtlasRow landingRow() {
    for (const Game::VectorAtlasRow& row : Game::vectorAtlasTable())
        if (row.atlas == &GameAtlases::VECTOR_SPRITES_LANDING) return row;
    return {};
}
} // namespace

void Game::LoadLandTextures() {
    if (landAtlasHook_) {
        if (auto* app = engine::Application::current()) app->removeFrameHook(landAtlasHook_);
        landAtlasHook_ = 0;
    }
    if (VECTOR_SPRITES_LANDING && landing_.idle()) return;   // made ahead
    ORVANDEL_TIMED_SECTION("land textures");
    std::shared_ptr<SheetJob::Prepared> prepared;
    if (auto atlas = landing_.finish(!exportFolder().empty(), prepared)) {
        VECTOR_SPRITES_LANDING = std::move(atlas);
        return;
    }
    VECTOR_SPRITES_LANDING = obtainAtlas(landingRow(), prepared.get());
}

void Game::PrepareLandTextures() {
    if (!landing_.idle() || VECTOR_SPRITES_LANDING) return;
    if (save_settings && save_settings->_mods.isTexturesOn) return;
    auto* app = engine::Application::current();
    if (!app || !app->ok()) return;
    landing_.start(prepareSheet(landingRow()), app->painter().gpuWorker());
    if (landing_.idle() || landAtlasHook_) return;
    landSheetFrame_ = app->frameCount();
    landAtlasHook_ = app->addFrameHook([this](double) { MakeLandTexturesWhenReady(); });
}

void Game::MakeLandTexturesWhenReady() {
    const auto* app = engine::Application::current();
    // Not in the frame that asked (the tap's own work is there).
    if (!app || app->frameCount() <= landSheetFrame_) return;
    // Played on the frames, the atlas is made at the next frame whatever the
    // workers' pace (the run repeats); else a frame does not wait for them.
    if (app->onFrames()) {
        LoadLandTextures();
        return;
    }
    if (!landing_.workDone() || !landing_.step(!exportFolder().empty())) return;
    LoadLandTextures();
}

void Game::UnLoadLandTextures() {
    if (VECTOR_SPRITES_LANDING && !(save_settings && save_settings->_mods.isTexturesOn)) {
        VECTOR_SPRITES_LANDING->dispose();
        VECTOR_SPRITES_LANDING = nullptr;
    }
}

void Game::onGamePad(const GamePadButtonState* state) {
    GamePadActions::Stick stick{gamePadStickX, gamePadStickY};
    GamePadActions::hear(state, stick, controls.get(), parts.playMenuClick);
    gamePadStickX = stick.x;
    gamePadStickY = stick.y;
}
