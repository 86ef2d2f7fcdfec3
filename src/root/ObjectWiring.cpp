#include "root/ObjectWiring.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Bus.h"
#include "engine/textures/TextureAtlas.h"
#include "objects/Planets/AsteroidSpace.h"
#include "system/ShipType.h"
#include "render/Render.h"
#include "render/SpaceParticalsSystem.h"
#include "root/Game.h"
#include "base/Platform.h"
#include "base/lang.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "system/Goods/MarketGenerator.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "system/chances/PlanetConfig.h"
#include "data/ButtonNames.h"
#include "data/MessageInfo.h"
#include "data/TextColor.h"
#include "universe/GalaxyMap.h"
#include "universe/Managers/ParticalsManager.h"
#include "universe/Managers/PlanetManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/PlanetSystemMap.h"
#include "assets/RoutePoint.h"
#include "universe/Universe.h"
#include "ui/hud/HudScreens.h"
#include "objects/Ships/Ship.h"

namespace {

ParticalsManager* liveParticles() {
    Universe* u = Universe::getInstance();
    return u ? u->particalManager : nullptr;
}

void liveMessage(const std::string& text, double seconds, const TextColor* color, const std::string& type) {
    engine::Bus::get().dispatchEventWith(Events::SHOW_MESSAGE, true,
                                         std::make_shared<MessageInfo>(text, seconds, color, type));
}

void livePlay(const EffectsSound& effect) {
    if (SoundLite* s = SoundLite::get()) s->play_effect(effect, 0);
}

// What the asteroids of the particle fields ask of the live game.
void linkAsteroids(AsteroidSpace::World& w) {
    if (!w.vectorSprite) w.vectorSprite = [](const std::string& name) -> std::shared_ptr<engine::Texture> {
        if (!Game::VECTOR_SPRITES) return nullptr;
        auto list = Game::VECTOR_SPRITES->getTextures(name);
        return list.empty() ? nullptr : list.front();
    };
    if (!w.playerShip) w.playerShip = [](AsteroidSpace::PlayerShip& out) {
        Ship* p = ShipsManager::player_ship.get();
        if (!p) return false;
        out.x = p->x();
        out.y = p->y();
        out.killMe = p->killMe;
        return true;
    };
    if (!w.AddSimpleSmokeToPos) w.AddSimpleSmokeToPos = [](double x, double y) -> GameObject* {
        ParticalsManager* pm = liveParticles();
        return pm ? pm->AddSimpleSmokeToPos(x, y).get() : nullptr;
    };
    // The names stay valid until the next call; the belt may change between calls.
    if (!w.currentBeltMaterials)
        w.currentBeltMaterials = [names = std::make_shared<std::vector<std::string>>()]()
            -> const std::vector<std::string>* {
            const auto& belt = PlanetManager::currentAsteroidBelt;
            if (!belt) return nullptr;
            names->clear();
            for (const GoodsType* g : belt->_prop_Materials)
                if (g) names->emplace_back(g->_typeName);
            return names.get();
        };
    if (!w.GetRandomGoods) w.GetRandomGoods = [](const std::vector<std::string>& names) -> std::string {
        std::vector<const GoodsType*> list;
        for (const auto& n : names)
            if (const GoodsType* g = GoodsType::getByName(n)) list.push_back(g);
        const GoodsType* picked = GoodsType::GetRandomGoods(list);
        return picked ? std::string(picked->_typeName) : std::string();
    };
    if (!w.AddAsteroidCargo)
        w.AddAsteroidCargo = [](const std::string& goods, double x, double y, int count, uint32_t tint) -> GameObject* {
            ParticalsManager* pm = liveParticles();
            return pm ? pm->AddAsteroidCargo(nullptr, x, y, goods, count, tint).get() : nullptr;
        };
    if (!w.goodsDisplayName) w.goodsDisplayName = [](const std::string& goods) {
        const GoodsType* g = GoodsType::getByName(goods);
        return g ? g->Name() : goods;
    };
    if (!w.showMessage) w.showMessage = [](const std::string& text, double seconds, const std::string& type) {
        liveMessage(text, seconds, &TextColor::BlueLight, type);
    };
    if (!w.stopMiningSound) w.stopMiningSound = [] {
        if (SoundLite* s = SoundLite::get()) s->stop_effect(EffectsSound::rockMining);
    };
    if (!w.stickControl) w.stickControl = [] {
        return Game::save_settings && Game::save_settings->_settings2.stickControl;
    };
}

// What the extra record of the game in play tells the game; the world gives
// them to the record each time it takes a game.
void wireSaveNotices(ExtraData::Notices& n) {
    if (!n.materialCollected) n.materialCollected = [](const std::string& typeName) {
        engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true,
                                             std::string(ButtonNames::BUTTON_COLLECT_MATERIAL_) + typeName);
    };
    if (!n.materialAdded) n.materialAdded = [](const std::string& typeName) {
        const CraftMaterial* m = CraftMaterial::getByName(typeName);
        liveMessage(lang::textOr("AddedMaterial", "") + (m ? m->Name() : typeName), 2, &TextColor::Blue, "");
        livePlay(EffectsSound::infoSound);
    };
    if (!n.karmaMessage) n.karmaMessage = [](const std::string& text, bool up) {
        livePlay(up ? EffectsSound::KarmaUp : EffectsSound::KarmaDown);
        liveMessage(lang::textOr("KarmaChanged", "") + text, 2, up ? &TextColor::Green : &TextColor::Red, "");
    };
}

// Shown on the stage now (a null object is not).
bool onShow(engine::DisplayObject* o) { return o && o->visibleOnStage(); }

void wireKeys(Platform::KeyHooks& k) {
    // The flight view is in front when no page of the menu hosts, no galaxy
    // map and no star-system map stands over it: the HUD's engine areas take
    // touches only then, and the flight keys reach the ship only then.
    if (!k.flightKeys) k.flightKeys = [] {
        return !HudScreens::AnyShown() && !onShow(GalaxyMap::_instance) && !onShow(PlanetSystemMap::_instance);
    };
    if (!k.systemMapZoom) k.systemMapZoom = [](double factor) {
        PlanetSystemMap* map = PlanetSystemMap::_instance;
        if (!map) return;
        map->SetZoom(map->zoom * factor);
        map->Redraw();
    };
    // The wheel zooms the star-system map while it is shown, else the galaxy map while it is shown.
    // (The wheel reads the zoom keys of its own table, which lives as long as it.)
    if (!k.wheelZoom) k.wheelZoom = [&k](bool in) {
        PlanetSystemMap* sys = PlanetSystemMap::_instance;
        if (onShow(sys)) {
            if (k.systemMapZoom) k.systemMapZoom(in ? 2.0 : 0.5);
            return;
        }
        GalaxyMap* galaxy = GalaxyMap::_instance;
        if (!galaxy || !galaxy->visible() || !galaxy->stage()) return;
        // As the Up and Down keys zoom it.
        const auto& zoom = in ? k.zoomIn : k.zoomOut;
        if (zoom) zoom();
    };
}

}  // namespace

void ObjectWiring::linkKeys(Platform::KeyHooks& keys) { wireKeys(keys); }

// The scene in flight and the title's particle field read the player's warp
// from the ships manager, the spectrum colours from the player's ship and the
// deep-material sectors from the galaxy map; their asteroids reach the game
// through the table the fields hand them.
void ObjectWiring::linkWorld(WorldHooks& h) {
    wireSaveNotices(h.saveNotices);
    auto& r = h.render;
    linkAsteroids(r.asteroids);
    if (!r.warpIn) r.warpIn = [] { return ShipsManager::warpIn; };
    if (!r.warpOut) r.warpOut = [] { return ShipsManager::warpOut; };
    if (!r.playerWarpSize) r.playerWarpSize = [] { return ShipsManager::playerWarpSize; };
    if (!r.spectrumActive) r.spectrumActive = [] {
        const std::shared_ptr<Ship>& ps = ShipsManager::player_ship;
        return ps && ps->type && ps->type->allowSeismicCharges && ps->AttackMode;
    };
    if (!r.currentSectorSum) r.currentSectorSum = [](int32_t& sum) {
        const GalaxyMap* map = GalaxyMap::_instance;
        if (!map || !map->PointCurrent) return false;
        sum = map->PointCurrent->secX + map->PointCurrent->secY;
        return true;
    };
}
