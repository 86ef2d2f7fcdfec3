/*
 * Puts the player on a planet's surface and takes them off again. The HUD's hook passes a body's
 * index and an atlas loader to the landing, which checks the body, pauses the universe, seeds the
 * random draws from the body, and builds the surface from two bundles: the body's parameters and
 * the environment taken from the game's globals. The surface is then shown under the story board.
 * The world's hook ends it and unloads the landing textures, which makes room for the next
 * landing.
 */
#include "root/LandingWiring.h"

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/TimedSection.h"
#include "engine/app/Application.h"
#include "engine/display/Stage.h"
#include "objects/Planets/PlanetNew.h"
#include "objects/Planets/PlanetSputAst.h"
#include "data/PlanetType.h"
#include "root/Game.h"
#include "base/Platform.h"
#include "base/globalSettings.h"
#include "base/lang.h"
#include "system/PlanetUniverseData/PlanetGenInfo.h"
#include "base/Rndm.h"
#include "system/Save/ExtraData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "system/chances/PlanetConfig.h"
#include "ui/DialogBoard.h"
#include "ui/HudLinks.h"
#include "universe/Landing/UniversePlanet.h"
#include "universe/Managers/PlanetManager.h"
#include "universe/Universe.h"

std::shared_ptr<UniversePlanet> LandingWiring::universePlanet;

namespace {

// Points into the planet manager's own list, so the result is good only while that manager lives;
// null when there is no universe or no manager.
const PlanetManager::Bodies* systemBodies() {
    Universe* u = Universe::getInstance();
    return u && u->planetManager ? &u->planetManager->systemObjects : nullptr;
}

UniversePlanet::Environment environment(const std::function<void()>& loadAtlas) {
    UniversePlanet::Environment env;
    if (engine::Application* app = engine::Application::current()) env.keys = &app->stage();
    // With no settings loaded, both fields keep the defaults of Environment.
    if (Game::save_settings) {
        env.landscape = Game::save_settings->_settings2.landscape;
        env.particles = Game::save_settings->_settings.graphics_particles;
    }
    env.insetTop = Platform::_SHIFT_TOP;
    env.insetBottom = Platform::_SHIFT_BOTTOM;
    env.insetLeft = Platform::_SHIFT_LEFT;
    env.insetRight = Platform::_SHIFT_RIGHT;
    // The address of the save's own materials, not a copy: the surface works on the save in play.
    if (Save::current && Save::current->_extra) env.materials = &Save::current->_extra->materials;
    env.materialCountMax = globalSettings::materialCountMax;
    env.dictionary = &lang::dic;
    // Must run before the landing atlas is read below, or the surface would get whatever was there
    // before the load.
    if (loadAtlas) loadAtlas();
    env.landingAtlas = Game::VECTOR_SPRITES_LANDING;
    env.vectorAtlas = Game::VECTOR_SPRITES;
    env.bitmapAtlas = Game::MAIN_SPRITES;
    return env;
}

} // namespace

PlanetGenInfo LandingWiring::MakeInfo(const PlanetConfig& body, const std::vector<std::shared_ptr<PlanetConfig>>& bodies,
                                      double timeSpentInGame) {
    PlanetGenInfo info;
    info.gravity = body.gravity;
    info.planetName = body.fullName;
    const PlanetType* t = body.type;
    // A rocky body draws its roughness: the first draw after the body's seed.
    info.surface_difficulty = t == PlanetType::planetRocky ? Rndm::Float(0.2, 0.6) : 0.6;
    info.seed = engine::toUint32(timeSpentInGame);
    info.planetType = t;
    info.planetDist = engine::toInt32(body.orbitFrom);
    info.planetTemperature = body.temperature;
    for (const std::shared_ptr<PlanetConfig>& o : bodies) {
        // Keeps the typed bodies of the same group whose type id is not below the red dwarf's.
        if (!o || !o->type || o->group != body.group || o->type->_id < PlanetType::StarM_RedDwarf->_id) continue;
        info.StarTypes.push_back(o->type);
        // StarTypes and Halo grow together, so entry i of both is the same star; 0 stands for a
        // star without a halo or whose display object is gone.
        uint32_t halo = 0;
        if (auto obj = std::dynamic_pointer_cast<PlanetSputAst>(o->obj.lock()); obj && obj->planet && obj->planet->blackHoleHalo)
            halo = obj->planet->blackHoleColor;
        info.Halo.push_back(halo);
    }
    info.atmosColor = body._prop_AtmosColor;
    info.atmosPercent = body._prop_AtmosAlpha;
    info.materials = body._prop_CraftMaterials;
    info.surfaceColor = body._prop_surfaceColor;
    return info;
}

bool LandingWiring::CreatePlanetUniverse(int32_t index, const std::function<void()>& loadAtlas) {
    ORVANDEL_TIMED_SECTION("landing");
    const PlanetManager::Bodies* all = systemBodies();
    // The sign is tested before the cast, as -1 would turn into a huge size_t. With 5 bodies, 0 to
    // 4 pass, unless the entry is null.
    if (!all || index < 0 || static_cast<size_t>(index) >= all->size() || !(*all)[static_cast<size_t>(index)]) return false;
    const PlanetConfig& body = *(*all)[static_cast<size_t>(index)];
    const PlanetType* t = body.type;
    if (t != PlanetType::planetRocky && t != PlanetType::planetIcy && t != PlanetType::planetHighMetal &&
        t != PlanetType::planetMetalRich)
        return false;
    if (universePlanet && !universePlanet->destroyed()) return false;   // one surface at a time
    Universe* u = Universe::getInstance();
    // Comes after the last refusal, so a false return leaves the game unpaused.
    u->setPause(true);
    // A random draw added between this seeding and MakeInfo would change a rocky body's roughness.
    Rndm::seed(body.seed);
    Rndm::reset();
    universePlanet = std::make_shared<UniversePlanet>();
    const double played = Save::current && Save::current->_progress ? Save::current->_progress->timeSpentInGame : 0;
    const PlanetGenInfo info = MakeInfo(body, *all, played);
    universePlanet->Create(info, environment(loadAtlas));
    if (Game* root = Game::instance) {
        root->addChild(universePlanet);
        // The surface was just added last, so the board is moved back over it: with 6 children it
        // goes to index 5.
        if (root->dialogBoard && root->dialogBoard->parent() == root)
            root->setChildIndex(root->dialogBoard.get(), root->numChildren() - 1);
    }
    return true;
}

void LandingWiring::DestroyPlanetUniverse() {
    if (UniversePlanet* p = UniversePlanet::getInstance(); p && !p->destroyed()) {
        ORVANDEL_TIMED_SECTION("surface.Destroy");
        // The surface ends before its textures are unloaded; a repeated call finds it destroyed
        // and does nothing.
        p->Destroy();
        Game::UnLoadLandTextures();
    }
}

void LandingWiring::linkHud(HudLinks& links, const GameParts::LandingAtlas& landing) {
    // The loader is copied into the hook, which can therefore outlive `landing`.
    links.createPlanetUniverse = [load = landing.load](int32_t index) { return CreatePlanetUniverse(index, load); };
    links.prepareLanding = landing.prepare;
}

void LandingWiring::linkWorld(WorldHooks& h) {
    // A hook that is already set is kept.
    if (!h.destroyPlanetWorld) h.destroyPlanetWorld = DestroyPlanetUniverse;
}
