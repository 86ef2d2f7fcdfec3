#include "objects/Ships/Ship.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/display/BlendMode.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "objects/Particles/CargoBox.h"
#include "objects/Particles/DamageType.h"
#include "objects/Ships/NPCLeaveStationInfo.h"
#include "objects/Ships/NPCType.h"
#include "objects/Ships/ShipInfo.h"
#include "objects/Ships/ShipLevel.h"
#include "objects/Ships/ShipServices.h"
#include "objects/Ships/ShipSlaveAction.h"
#include "objects/Ships/ShipTarget.h"
#include "objects/Ships/ShipType.h"
#include "render/Render.h"
#include "sound/EffectsSound.h"
#include "render/screen.h"
#include "root/Game.h"
#include "root/Main.h"
#include "root/globalSettings.h"
#include "root/lang.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Events.h"
#include "system/Goods/GoodsType.h"
#include "system/Goods/MiningCargoInfo.h"
#include "system/MathE.h"
#include "system/Missions/DialogText.h"
#include "system/Rndm.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Module.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "system/Save/ShipData.h"
#include "system/StickControl.h"
#include "system/StringSupport.h"
#include "system/modules/BaseModule.h"
#include "system/modules/CargoDroneController.h"
#include "system/modules/FighterHangar.h"
#include "system/modules/Hull.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleUpgradeBoost.h"
#include "system/modules/Modules.h"
#include "system/modules/PowerDistributor.h"
#include "system/modules/RepairModule.h"
#include "system/modules/ShieldCellBank.h"
#include "system/modules/Shields.h"
#include "ui/ArrowTarget.h"
#include "ui/MessageInfo.h"
#include "ui/TextColor.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Universe.h"


double Ship::shipBaseScale = 0.23;
int32_t Ship::totalAllyCount = 0;

namespace {

constexpr double PI = 3.141592653589793;

engine::EventDispatcher& bus() { return engine::Bus::get(); }

std::string dic(const std::string& key) {
    auto it = lang::dic.find(key);
    return it == lang::dic.end() ? std::string() : it->second;
}

void sendMessage(const std::string& text, double duration, const TextColor& color, const std::string& kind) {
    bus().dispatchEventWith(Events::SHOW_MESSAGE, true, std::make_shared<MessageInfo>(text, duration, &color, kind));
}

void sendDialog(const std::string& text, int32_t showTime, const CharacterType* character,
                const std::string& name = {}) {
    auto d = std::make_shared<DialogText>();
    d->showTimeSec = showTime;
    d->text = text;
    d->character = character;
    d->Name = name;
    bus().dispatchEventWith(Events::SHOW_DIALOG, true, std::vector<std::shared_ptr<DialogText>>{d});
}

void sendButtonEnd(const std::string& action) {
    bus().dispatchEventWith(Events::BUTTON_END_TOUCH, true, action);
}

void sendButtonStart(const std::string& action) {
    bus().dispatchEventWith(Events::BUTTON_START_TOUCH, true, action);
}

const SettingsSave* settings() { return Game::save_settings.get(); }

bool gameplayAssist() { return settings() ? settings()->_settings.gameplay_assist : true; }
bool stickControl() { return settings() ? settings()->_settings2.stickControl : false; }
bool autoEnergySetting() { return settings() ? settings()->_settings2.autoEnergy : true; }
double particlesQuality() { return settings() ? settings()->_settings.graphics_particles : 3; }
bool autoAttackAnswer() { return settings() ? settings()->_settings.gameplay_autoAttackAnswer : true; }
bool texturesModsOn() { return settings() ? settings()->_mods.isTexturesOn : false; }

Ship* playerShip() { return ShipsManager::player_ship.get(); }

Ship* asShip(GameObject* o) { return o && o->hasTag(GameObject::TagShip) ? static_cast<Ship*>(o) : nullptr; }

double dist(const GameObject* a, const GameObject* b) {
    const double dx = a->x() - b->x();
    const double dy = a->y() - b->y();
    return std::sqrt(dx * dx + dy * dy);
}

// A resistance factor of the hull entry; an entry without one counts as neutral.
double koef(double v) { return std::isnan(v) ? 1.0 : v; }

std::weak_ptr<GameObject> weakOf(GameObject* obj) {
    if (!obj) return {};
    auto sp = obj->weak_from_this().lock();
    if (!sp) {
        engine::Log::errorOnce("Ship: a target that no list owns was ignored");
        return {};
    }
    return std::static_pointer_cast<GameObject>(sp);
}

std::weak_ptr<Ship> weakShip(Ship* s) {
    if (!s) return {};
    auto sp = s->weak_from_this().lock();
    if (!sp) return {};
    return std::static_pointer_cast<Ship>(sp);
}

bool massLockContains(const ShipInfo& info, const Ship* s) {
    for (const auto& w : info.MASS_LOCK)
        if (w.lock().get() == s) return true;
    return false;
}

void massLockRemoveFirst(ShipInfo& info, const Ship* s) {
    for (size_t i = 0; i < info.MASS_LOCK.size(); ++i) {
        if (info.MASS_LOCK[i].lock().get() == s) {
            info.MASS_LOCK.erase(info.MASS_LOCK.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void massLockPush(ShipInfo& info, Ship* s) { info.MASS_LOCK.push_back(weakShip(s)); }

// HSL helpers for the duller paint of debris.
void rgbToHsl(uint32_t rgb, double& h, double& s, double& l) {
    const double r = ((rgb >> 16) & 0xFF) / 255.0, g = ((rgb >> 8) & 0xFF) / 255.0, b = (rgb & 0xFF) / 255.0;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    l = (mx + mn) / 2;
    if (mx == mn) {
        h = s = 0;
        return;
    }
    const double d = mx - mn;
    s = l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
    if (mx == r)
        h = (g - b) / d + (g < b ? 6 : 0);
    else if (mx == g)
        h = (b - r) / d + 2;
    else
        h = (r - g) / d + 4;
    h /= 6;
}

uint32_t hslToRgb(double h, double s, double l) {
    auto hue = [](double p, double q, double t) {
        if (t < 0) t += 1;
        if (t > 1) t -= 1;
        if (t < 1.0 / 6) return p + (q - p) * 6 * t;
        if (t < 0.5) return q;
        if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
        return p;
    };
    double r, g, b;
    if (s == 0) {
        r = g = b = l;
    } else {
        const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
        const double p = 2 * l - q;
        r = hue(p, q, h + 1.0 / 3);
        g = hue(p, q, h);
        b = hue(p, q, h - 1.0 / 3);
    }
    auto c = [](double v) { return engine::toUint32(std::round(std::clamp(v, 0.0, 1.0) * 255)); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

CargoBox* asBox(GameObject* o) { return o && o->hasTag(GameObject::TagCargoBox) ? static_cast<CargoBox*>(o) : nullptr; }

}  // namespace

// ---------------------------------------------------------------------------
// Construction and look

Ship::Ship(const ShipType* shipType, bool wantFrontEngines)
    : BaseShip(shipType),
      rotationBase(PI * -0.5),
      behaivor(&NPCType::Player),
      Level(&ShipLevel::Level1),
      alienSwarmCrawl(engine::Random::next() * PI * 2) {
    addTag(TagShip);
    frontEngines = wantFrontEngines;
    if (texturesModsOn()) frontEngines = false;
    rotationInertMax = type->mnvr / 5 * 0.8999999999999999 + 0.3;
    DrawShip();
    if (ship_img_engineLeft) ship_img_engineLeft->setAlpha(0);
    if (ship_img_engineRight) ship_img_engineRight->setAlpha(0);
}

Ship::~Ship() = default;

void Ship::DrawShip() {
    lastShootTime = ShipsManager::currentTime;
    struct Candidate {
        std::shared_ptr<engine::TextureAtlas> atlas, light;
        double scale;
    };
    const Candidate cands[4] = {
        {Game::VECTOR_SPRITES_SHIPS, Game::VECTOR_SPRITES_SHIPS_LIGHT, Game::AtlasShips1ScaleKoef},
        {Game::VECTOR_SPRITES_SHIPS2, Game::VECTOR_SPRITES_SHIPS2_LIGHT, Game::AtlasShips2ScaleKoef},
        {Game::VECTOR_SPRITES_SHIPS3, Game::VECTOR_SPRITES_SHIPS3_LIGHT, Game::AtlasShips3ScaleKoef},
        {Game::VECTOR_SPRITES_SHIPS4, Game::VECTOR_SPRITES_SHIPS4_LIGHT, Game::AtlasShips4ScaleKoef},
    };
    const std::string sprite = type->spriteName;
    const Candidate* chosen = &cands[3];
    for (int i = 0; i < 3; ++i) {
        if (cands[i].atlas && !cands[i].atlas->getTextures(sprite + "_eng").empty()) {
            chosen = &cands[i];
            break;
        }
    }
    const double s = chosen->scale > 0 ? 1 / chosen->scale : 1;
    auto atlas = chosen->atlas;
    auto first = [&](const std::shared_ptr<engine::TextureAtlas>& a,
                     const std::string& prefix) -> std::shared_ptr<engine::Texture> {
        if (!a) return nullptr;
        auto list = a->getTextures(prefix);
        return list.empty() ? nullptr : list.front();
    };

    std::shared_ptr<engine::Image> engL, engR, frontL, frontR, hullImg, colorImg;
    if (auto eng = first(atlas, sprite + "_eng")) {
        engL = std::make_shared<engine::Image>(eng);
        engR = std::make_shared<engine::Image>(eng);
        engL->setScale(s);
        engR->setScale(s);
        engR->setScaleX(-engR->scaleX());
    } else {
        engine::Log::errorOnce("Ship: no engine art for hull type " + type->_typeName);
    }
    if (chosen->light && settings() && settings()->_settings4.settingsLightingQuality >= 1)
        normalTextures = first(chosen->light, sprite + "_light");
    if (!type->enginesFrontSprite.empty() && frontEngines) {
        if (auto fr = first(atlas, type->enginesFrontSprite)) {
            frontL = std::make_shared<engine::Image>(fr);
            frontR = std::make_shared<engine::Image>(fr);
            frontL->setTouchable(false);
            frontR->setTouchable(false);
            const double w0 = frontL->width(), h0 = frontL->height();
            for (auto& f : {frontL, frontR}) {
                f->setPivotX(w0 * 0.5);
                f->setPivotY(h0);
                f->setScale(s * type->enginesFrontScale);
            }
        }
    }
    double w = 0, h = 0, imgX = 0, imgY = 0;
    if (auto hullTex = first(atlas, sprite)) {
        hullImg = std::make_shared<engine::Image>(hullTex);
        hullImg->setScale(s);
        w = hullImg->width();
        h = hullImg->height();
        imgX = -w / 2;
        imgY = -h / 2;
        hullImg->setX(imgX);
        hullImg->setY(imgY);
        hullImg->setTouchable(true);
    } else {
        engine::Log::errorOnce("Ship: no hull art for hull type " + type->_typeName);
    }
    shipHalfWidth = w * 0.5 * shipBaseScale;
    shipHalfHeight = h * 0.5 * shipBaseScale;
    rareEnginesShift = type->rareEnginesShift != 0 ? type->rareEnginesShift * shipHalfWidth : shipHalfWidth;
    shipRadius = std::max(1, engine::toInt32(std::max(shipHalfWidth, shipHalfHeight)));
    if (type->colors && !type->colors->empty() && hullImg) {
        if (auto colTex = first(atlas, sprite + "_color")) {
            colorImg = std::make_shared<engine::Image>(colTex);
            colorImg->setScale(s);
            colorImg->setWidth(colorImg->width() + 2);
            colorImg->setHeight(colorImg->height() + 2);
            colorImg->setX(imgX - 1);
            colorImg->setY(imgY - 1);
            colorImg->setTouchable(false);
            colorImg->setBlendMode(engine::BlendMode::Multiply);
            const auto& colors = *type->colors;
            const int32_t idx = Rndm::integer(0, static_cast<double>(colors.size()));
            colorImg->setColor(colors[static_cast<size_t>(std::clamp<int32_t>(idx, 0, int32_t(colors.size()) - 1))] &
                               0xFFFFFF);
            colorImg->setAlpha(0.7);
        }
    }
    if (engL) {
        const double ew = engL->width();
        engL->setX(-ew);
        engL->setY(imgY);
        engL->setTouchable(false);
        engR->setX(ew);
        engR->setY(imgY);
        engR->setTouchable(false);
    }
    if (frontL && frontR) {
        frontL->setX(-w / 2 * type->enginesFrontXShift);
        frontR->setX(w / 2 * type->enginesFrontXShift);
        frontL->setY(h / 2 * type->enginesFrontYShift);
        frontR->setY(h / 2 * type->enginesFrontYShift);
        frontL->setAlpha(0);
        frontL->setRotation(-type->enginesFrontRotation);
        frontR->setRotation(type->enginesFrontRotation);
        frontR->setAlpha(0);
        ship_img_engineFrontLeft = addChild(frontL);
        ship_img_engineFrontRight = addChild(frontR);
        if (hullImg) hullImg->setAlpha(1);
        hasFrontEngines = true;
    }
    if (hullImg) _img = addChild(hullImg);
    if (colorImg) _img_color = addChild(colorImg);
    if (engL) {
        ship_img_engineLeft = addChild(engL);
        ship_img_engineRight = addChild(engR);
    }
    baseHeight = height();
}

void Ship::SetColor(uint32_t color) {
    if (_img_color) _img_color->setColor(color & 0xFFFFFF);
}

uint32_t Ship::_colorReduced() const {
    if (_img_color) {
        double h, s, l;
        rgbToHsl(_img_color->color(), h, s, l);
        return hslToRgb(h, s * 0.5, l);
    }
    if (type->colors && !type->colors->empty()) return type->colors->front();
    return 0;
}

// ---------------------------------------------------------------------------
// Small helpers

Ship* Ship::targetShip() const { return asShip(target()); }

void Ship::setTarget(GameObject* obj) { targetObject = weakOf(obj); }

std::weak_ptr<Ship> Ship::weakSelf() { return weakShip(this); }

bool Ship::isPlayerShip() const { return ShipsManager::player_ship.get() == this; }

void Ship::SendNoPower(bool thrusters) {
    const ModuleSubType& cat = thrusters ? ModuleSubType::Thrusters : ModuleSubType::PowerDistributor;
    sendMessage(dic("NoPower") + dic(std::string("ModuleSubType") + cat._typeName), 2, TextColor::Red, "nopower");
}

// ---------------------------------------------------------------------------
// Frame update

void Ship::Update(double dt) {
    if (!info || destroyed_) return;
    if (!UpdateStart(dt)) return;
    UpdateEngineFlames(dt);
    UpdateCargoPickup();
    UpdateMotion(dt);
    if (behaivor == &NPCType::Player) {
        UpdatePlayerEnd();
        return;
    }
    if (!UpdateNPCAim(dt)) return;
    UpdateNPCSteering(dt);
    UpdateNPCDecision(dt);
}

bool Ship::UpdateStart(double dt) {
    if (!info) return false;
    auto stopEngines = [this] { LeftEngineOn = RightEngineOn = false; };
    // 2. frozen
    if (Freeze) {
        if (ship_img_engineLeft) ship_img_engineLeft->setAlpha(0);
        if (ship_img_engineRight) ship_img_engineRight->setAlpha(0);
        if (WarpOutScale) {
            if (scale() < shipBaseScale) {
                setScale(scale() + 10 * shipBaseScale * dt);
                LeftEngineOn = RightEngineOn = true;
            } else {
                setScale(shipBaseScale);
                WarpOutScale = false;
            }
        }
        return false;
    }
    // 3. overheated wreck
    if (info->Temperature > 100 && info->Hull() <= 0) {
        info->Hull(0);
        killMe = true;
    }
    const double P = info->SpeedMaxWithPriority;
    // 4. swarm crawl
    if (type->swarmMove && !WarpOutScale && (LeftEngineOn || RightEngineOn)) {
        setScaleY(shipBaseScale * 0.95 + std::sin(alienSwarmCrawl) * shipBaseScale * 0.05);
        if (P > 0) alienSwarmCrawl += PI * (P - std::min(speed, P)) / P * dt;
    }
    const bool stickHeld = StickControl::R != 0;
    // 5. boost holds the engines
    if (enginesBoost > 1 && ((stickControl() && !stickHeld) || (!LeftEngineOn && !RightEngineOn))) {
        if (isPlayerShip() || !AttackMode) LeftEngineOn = RightEngineOn = true;
        if (speed > P * (1 + enginesBoostMax / 3)) enginesBoost = 1;
    }
    // 6. over-speed brake
    if (speed > P * (1 + (enginesBoost - 1) / 3) && ShipsManager::player_ship) {
        info->MASS_LOCK_enabled = info->MASS_LOCK_len > 0 && info->MASS_LOCK_maxWeight >= type->mass;
        if (isPlayerShip()) {
            if (info->MASS_LOCK_enabled || AttackMode) {
                if (gameplayAssist())
                    stopEngines();
                else
                    SlowShip(0.02);
            }
        } else {
            Ship* pl = playerShip();
            bool held = info->MASS_LOCK_enabled || AttackMode;
            if (!held && pl && pl->info && pl->target() == this &&
                (pl->info->scannerCargoDist > 0 || pl->info->scannerPirateDist > 0))
                held = true;
            if (held && LeftEngineOn && RightEngineOn) {
                stopEngines();
                SlowShip(0.02);
            }
        }
    }
    // 7. caravan
    if (isCaravan && !AttackMode && speed > P * 0.6 && LeftEngineOn && RightEngineOn) {
        stopEngines();
        SlowShip(0.02);
    }
    // 8. automaton
    if (behaivor == &NPCType::Automaton && !AttackMode && speed > 6) stopEngines();
    // 9. power check
    if (!modules->isThrustersOn() || !modules->isPowerDistribOn()) {
        if (isPlayerShip() && (LeftEngineOn || RightEngineOn)) SendNoPower(!modules->isThrustersOn());
        stopEngines();
    }
    // 10. boost smoke
    if (visible() && enginesBoost > 1 && speed > 0) {
        smokeTime += dt * 1000;
        if (smokeTime > 150 / speed) {
            const double period = std::floor(150 / speed);
            smokeTime = period > 0 ? std::fmod(smokeTime, period) : 0;
            if (speed > 1.5 && speed < 8) ShipServices::addShipEngineSmoke(this, rareEnginesShift, shipHalfHeight);
        }
    }
    // 11. boost decay
    if (enginesBoost > 1) {
        enginesBoost -= dt / 2;
        enginesBoostAmpl = forcePush ? 1.05 : 1.5;
    } else {
        enginesBoost = 1;
        enginesBoostAmpl = 1;
    }
    // 12. low-hull smoke
    EffectsUpdateFrameSkip += dt;
    if (EffectsUpdateFrameSkip > 0.2) {
        EffectsUpdateFrameSkip = std::fmod(EffectsUpdateFrameSkip, 0.2);
        if (info->HullMax > 0 && info->Hull() / info->HullMax < 0.5 && type->smokeOnLowHull && speed < 10) {
            const double a = rotation() + PI / 2 + (engine::Random::next() - 0.5);
            ShipServices::addSimpleSmoke(x(), y(), std::cos(a) + speedX, std::sin(a) + speedY);
        }
    }
    // 13. swarm fog
    EffectsUpdateFrameDoubleSkip += dt;
    if (EffectsUpdateFrameDoubleSkip > 0.4) {
        EffectsUpdateFrameDoubleSkip = std::fmod(EffectsUpdateFrameDoubleSkip, 0.4);
        if (type->swarmFog && speed < 3 && particlesQuality() >= 2) {
            const double a = rotation() + PI / 2 + (engine::Random::next() - 0.5);
            ShipServices::addColorSmoke(x(), y(), std::cos(a) + speedX, std::sin(a) + speedY, 0xFF915A32);
        }
    }
    // 14. once-per-second gate
    UpdateFrameSkip += dt;
    if (UpdateFrameSkip > 1) {
        UpdateFrameSkip = std::fmod(UpdateFrameSkip, 1.0);
        UpdateOncePerSecond();
    }
    return info != nullptr;
}

void Ship::UpdateOncePerSecond() {
    if (!info) return;
    if (isPlayerShip()) ThrusterFault();
    // stop point
    if (speed > 0) {
        XDest = engine::toInt32(distanceEndPoint * std::cos(angleEndPoint) + x());
        YDest = engine::toInt32(distanceEndPoint * std::sin(angleEndPoint) + y());
    } else {
        XDest = engine::toInt32(x());
        YDest = engine::toInt32(y());
    }
    UpdateAttackers();
    if (modules->isPowerDistribOn()) UpdatePower();
    UpdateHeat();
    info->AccelerationBonus = info->PowerPriorityEngines() * 0.25 - 0.5;
    HeatSink();
    UpdateRepair();
    TargetCandidates();
    UpdateAutoEnergyOrStick();
}

void Ship::ThrusterFault() {
    Module* m = modules->at(2);
    if (!m) return;  // no thrusters: nothing to fail
    if (m->integrityPercent() < 0.7 && (LeftEngineOn || RightEngineOn)) {
        const double r = engine::Random::next();
        if (m->integrityPercent() < r) {
            LeftEngineOn = RightEngineOn = false;
            AFKTime = 0.5;
            sendMessage(dic("ModuleError") + dic(std::string("ModuleSubType") + ModuleSubType::Thrusters._typeName), 2,
                        TextColor::Red, "trustEr");
            if (behaivor != &NPCType::Player) behaivor = &NPCType::Player;
        }
    }
}

void Ship::UpdateAttackers() {
    auto& list = info->MASS_LOCK;
    int32_t n = static_cast<int32_t>(list.size());
    info->MASS_LOCK_maxWeight = 0;
    const double L = static_cast<double>(globalSettings::toFarDistanceForNPC) * screen::systemScale;
    const double L2 = L * L;
    for (int32_t i = 0; i < n; ++i) {
        auto s = list[static_cast<size_t>(i)].lock();
        if (!s || !s->info || s->killMe || s->target() != this) {
            list.erase(list.begin() + i);
            --i;
            --n;
            continue;
        }
        if (info->MASS_LOCK_maxWeight < s->type->mass && s->distanceFromCamRAW < L2)
            info->MASS_LOCK_maxWeight = s->type->mass;
    }
    info->MASS_LOCK_len = n;
}

void Ship::TargetCandidates() {
    if (!AttackMode) return;
    const auto& list = info->MASS_LOCK;
    const size_t n = list.size();
    if (n > 0) {
        potentionalTargetsLen = 0;
        potentionalTargets.clear();
        for (size_t i = 0; i < n; ++i) {
            auto s = list[i].lock();
            if (!s) continue;
            const double d = dist(this, s.get());
            if ((d - s->shipRadius) / screen::systemScale < 20) {
                potentionalTargets.push_back(s);
                ++potentionalTargetsLen;
            }
        }
    } else if (!potentionalTargets.empty()) {
        potentionalTargetsLen = 0;
        potentionalTargets.clear();
    }
}

void Ship::UpdatePower() {
    Modules& m = *modules;
    Module* pdm = m.at(3);
    const auto* pd = pdm ? dynamic_cast<const PowerDistributor*>(pdm->Type()) : nullptr;
    if (pd) {
        const ModuleUpgradeBoost& up = pdm->upgrade;
        if (m.powerSys < pd->powerCapacitySys)
            m.powerSys += pd->powerDistSys * m.powerSysPrior * 0.25 * (1 + up.powerDistribSys);
        if (m.powerWep < pd->powerCapacityWep)
            m.powerWep += pd->powerDistWep * m.powerWepPrior * 0.25 * (1 + up.powerDistribWep);
        if (m.powerEng < pd->powerCapacityEng)
            m.powerEng += pd->powerDistEng * m.powerEngPrior * 0.25 * (1 + up.powerDistribEng);
    }
    m.notEnoughSystemEnergy = false;
    const int32_t sid = info->ShieldsId();
    Module* sm = sid > 0 ? m.at(sid) : nullptr;
    if (!sm || !dynamic_cast<const Shields*>(sm->Type()) || !m.isOnModule(sid) || silentMode) return;
    if (!info->ShieldIsBroken() && m.powerSys > info->ShieldReg && info->Shield() < info->ShieldMax) {
        m.powerSys -= info->ShieldReg;
        if (engine::Random::next() < sm->integrityPercent()) info->Shield(info->Shield() + info->ShieldReg);
    } else if (info->ShieldIsBroken() && m.powerSys > info->ShieldRegBroken) {
        m.powerSys -= info->ShieldRegBroken;
        if (engine::Random::next() < sm->integrityPercent()) {
            info->Shield(info->Shield() + info->ShieldRegBroken);
            if (isPlayerShip()) ShipServices::playEffect(EffectsSound::shieldsCharge);
        }
        if (info->Shield() > info->ShieldMax * 0.5) info->ShieldIsBroken(false);
    } else if (m.powerSys < info->ShieldRegBroken) {
        m.notEnoughSystemEnergy = true;
    }
}

void Ship::UpdateHeat() {
    if (silentMode) {
        info->Temperature += 2;
        sendMessage(dic("SilentModeActive"), 2, TextColor::Red, "silent");
        return;
    }
    const double boost = std::isnan(info->OverheatCoolingBoost) ? 0 : info->OverheatCoolingBoost;
    if (info->Temperature > info->TemperatureBase) info->Temperature -= type->TemperatureDecrease * (1 + boost);
    if (info->Temperature < info->TemperatureBase) info->Temperature += info->TemperatureIncrease * 2;
}

void Ship::HeatSink() {
    if (!HeatsinkActivated) return;
    info->Temperature -= 0.2 * info->Temperature * info->Temperature / 100;
    HeatsinkTimeDone += 1;
    if (info->Temperature >= 10 && info->Temperature < 15) ShipServices::playSound(x(), y(), EffectsSound::IceCrack);
    if (info->Temperature < 0 || HeatsinkTimeDone > 10) {
        if (info->Temperature < 0) info->Temperature = 0;
        HeatsinkTimeDone = 0;
        HeatsinkActivated = false;
        ShipServices::playSound(x(), y(), EffectsSound::cargoSound);
        ShipServices::addChaff(this);
    }
}

void Ship::UpdateRepair() {
    if (!RepairProcessActivated) return;
    Modules& mods = *modules;
    const int32_t n = mods.size();
    auto stop = [this] {
        RepairProcessActivated = false;
        RepairModuleId = -1;
        RepairId = -1;
    };
    Module* R = (RepairId >= 0 && RepairId < n) ? mods.at(RepairId) : nullptr;
    Module* U = (RepairModuleId >= 0 && RepairModuleId < n) ? mods.at(RepairModuleId) : nullptr;
    const auto* unit = U ? dynamic_cast<const RepairModule*>(U->Type()) : nullptr;
    if (!R || !U || !unit || !mods.isOnModule(RepairModuleId) || U->totalAmmo <= 0 || R->integrityPercent() >= 1) {
        stop();
        return;
    }
    const int32_t take = std::min(U->totalAmmo, 10);
    if (take <= 0) {
        stop();
        return;
    }
    auto recheck = [] {
        if (Ship* p = playerShip(); p && p->modules) p->modules->CheckModules();
    };
    if (R->IsOnManual() && R->Type() && R->Type()->category != &ModuleSubType::PowerPlant) {
        R->IsOnManual(false);
        ShipServices::playEffect(EffectsSound::moduleOff);
        recheck();
    }
    U->totalAmmo -= take;
    R->integrity += take * unit->repairPerOneMaterial;
    if (R->integrity >= R->integrityMax) {
        R->integrity = R->integrityMax;
        bus().dispatchEventWith(Events::MODULE_REPAIRED, true, RepairId);
        ShipServices::playOrContinueEffect(EffectsSound::repairModule);
        if (!R->IsOnManual()) {
            R->IsOnManual(true);
            ShipServices::playEffect(EffectsSound::moduleOn);
            recheck();
        }
        stop();
        return;
    }
    bus().dispatchEventWith(Events::MODULE_REPAIRED, true, RepairId);
    ShipServices::playOrContinueEffect(EffectsSound::repairModule);
}

void Ship::UpdateAutoEnergyOrStick() {
    const bool cond = behaivor != &NPCType::Player && behaivor != &NPCType::Automaton &&
                      (autoEnergySetting() || !isPlayerShip());
    if (cond) {
        bool w = true;
        if (modules->notEnoughWeaponsEnergy) {
            info->addPowerPriorityWeapons();
            info->addPowerPriorityWeapons();
            w = false;
        }
        if (modules->notEnoughSystemEnergy) {
            info->addPowerPrioritySystem();
            w = false;
        }
        if (w) info->addPowerPriorityEngines();
        modules->notEnoughWeaponsEnergy = false;
        modules->notEnoughSystemEnergy = false;
    } else {
        StickEmulation();
    }
}

void Ship::StickEmulation() {
    if (!(Universe::mainStoryID < 4 && stickControl())) return;
    if (StickControl::R > 0) {
        const double d = MathE::TwoAnglesSign(StickControl::Angle, rotation() + rotationBase);
        if (d > 0.32 && !leftRotateEmu) {
            sendButtonStart("BUTTON_ENGINE_LEFT");
            leftRotateEmu = true;
        } else if (d < -0.32 && !rightRotateEmu) {
            sendButtonStart("BUTTON_ENGINE_RIGHT");
            rightRotateEmu = true;
        } else if (leftRotateEmu && rightRotateEmu) {
            if (d > 0.32) {
                rightRotateEmu = false;
                sendButtonEnd("BUTTON_ENGINE_RIGHT");
            }
            if (d < -0.32) {
                leftRotateEmu = false;
                sendButtonEnd("BUTTON_ENGINE_LEFT");
            }
        } else if (d > -0.32 && d < 0.32) {
            if (!leftRotateEmu) {
                sendButtonStart("BUTTON_ENGINE_LEFT");
                leftRotateEmu = true;
            }
            if (!rightRotateEmu) {
                sendButtonStart("BUTTON_ENGINE_RIGHT");
                rightRotateEmu = true;
            }
        }
    } else {
        if (leftRotateEmu) sendButtonEnd("BUTTON_ENGINE_LEFT");
        if (rightRotateEmu) sendButtonEnd("BUTTON_ENGINE_RIGHT");
        leftRotateEmu = rightRotateEmu = false;
    }
}

void Ship::UpdateEngineFlames(double dt) {
    auto fade = [&](engine::Image* img, bool on) {
        if (!img) return;
        if (on && img->alpha() < 1)
            img->setAlpha(img->alpha() + engineIncreaseSpeed * dt);
        else if (!on && img->alpha() > 0)
            img->setAlpha(img->alpha() - engineIncreaseSpeed * dt);
    };
    fade(ship_img_engineLeft, LeftEngineOn);
    fade(ship_img_engineRight, RightEngineOn);
}

void Ship::UpdateMotion(double dt) {
    FrameValues& f = frame_;
    // B. position
    setX(x() + speedX * dt * 20 * 3);
    setY(y() + speedY * dt * 20 * 3);
    // C. turning and thrust
    const double A = info->AccelerationBonus;
    const double step = info->Rotation * dt * (1 + A);
    const double h = rotation() + rotationBase;
    auto decay = [&] {
        if (rotationInert < 0)
            rotationInert += step;
        else if (rotationInert > 0)
            rotationInert -= step;
    };
    if (LeftEngineOn && !RightEngineOn) {
        if (rotationInert < rotationInertMax * (1 + A) * 1.5) rotationInert += step;
        f.turnFactor = 1;
    } else if (RightEngineOn && !LeftEngineOn) {
        if (rotationInert > -rotationInertMax * (1 + A) * 1.5) rotationInert -= step;
        f.turnFactor = 1;
    } else if (LeftEngineOn && RightEngineOn) {
        double k;
        if (isPlayerShip() && stickControl() && StickControl::R > 0 && enginesBoost == 1)
            k = info->Acceleration * dt * (1 + A) * enginesBoostAmpl * StickControl::R;
        else if (enginesBoost > 1)
            k = info->Acceleration * dt * 1.75 * enginesBoostAmpl;
        else
            k = info->Acceleration * dt * (1 + A) * enginesBoostAmpl;
        speedX += std::cos(h) * k;
        speedY += std::sin(h) * k;
        decay();
        f.turnFactor = 0;
    } else {
        const bool damped = behaivor != &NPCType::Player || gameplayAssist() || ShipsManager::MANUAL_BRAKE || speed < 1;
        if (damped) {
            decay();
            f.turnFactor = 1.5;
        } else {
            f.turnFactor = 0;
        }
    }
    // D. brake factor
    if (behaivor == &NPCType::Player && f.turnFactor > 0) {
        f.brakeFactor = (!gameplayAssist() && !ShipsManager::MANUAL_BRAKE && speed > 1) ? 0 : f.turnFactor;
    } else {
        f.brakeFactor = f.turnFactor;
    }
    if (forcePush) f.brakeFactor = 0.2;
    // E. braking flames
    f.velocityAngle = std::atan2(speedY, speedX);
    const bool noEngine = !LeftEngineOn && !RightEngineOn;
    if (hasFrontEngines) {
        const double a = f.brakeFactor > 0 ? MathE::TwoAngles(f.velocityAngle, h) : 0;
        auto grow = [&](engine::Image* img, double rate) {
            if (img && img->alpha() < 1) img->setAlpha(img->alpha() + rate * dt);
        };
        auto shrink = [&](engine::Image* img) {
            if (img && img->alpha() > 0) img->setAlpha(img->alpha() - engineIncreaseSpeed * dt);
        };
        if (noEngine && f.brakeFactor > 0 && speed > 0.9 && std::fabs(a) < 1.57) {
            grow(ship_img_engineFrontLeft, engineIncreaseSpeed);
            grow(ship_img_engineFrontRight, engineIncreaseSpeed);
            frontEnginesBreak = true;
        } else {
            shrink(ship_img_engineFrontLeft);
            shrink(ship_img_engineFrontRight);
        }
        if (noEngine && f.brakeFactor > 0 && speed > 0.9 && std::fabs(a) >= 1.57) {
            grow(ship_img_engineLeft, engineIncreaseSpeed * 2);
            grow(ship_img_engineRight, engineIncreaseSpeed * 2);
            frontEnginesBreak = false;
        }
    }
    // F. braking
    if (AttackMode && behaivor != &NPCType::Player && rotateBeforeAttack && speed < info->SpeedMax / 5)
        f.brakeFactor = 0;
    if (f.brakeFactor > 0) {
        const double d = frontEnginesBreak ? info->DeAcceleration : info->Acceleration;
        const double bx = std::fabs(std::cos(f.velocityAngle) * d * (1 + A) * dt * f.brakeFactor);
        const double by = std::fabs(std::sin(f.velocityAngle) * d * (1 + A) * dt * f.brakeFactor);
        if (speedX > 0) {
            speedX -= bx;
            if (speedX < 0) speedX = 0;
        }
        if (speedX < 0) {
            speedX += bx;
            if (speedX > 0) speedX = 0;
        }
        if (speedY > 0) {
            speedY -= by;
            if (speedY < 0) speedY = 0;
        }
        if (speedY < 0) {
            speedY += by;
            if (speedY > 0) speedY = 0;
        }
    }
    // G. rotation
    if (std::fabs(rotationInert) < 1e-6) rotationInert = 0;
    setRotation(rotation() + rotationInert * dt);
    // H. speed bookkeeping
    prev_speed = speed;
    speed = std::sqrt(speedX * speedX + speedY * speedY);
    if (AFKTime > 0) AFKTime -= dt;
    SpeedAngle = MathE::CalcAngle(0, speedX, 0, speedY);
}

void Ship::PredictStopPoint(bool npc) {
    FrameValues& f = frame_;
    const double A = info->AccelerationBonus;
    const double h = rotation() + rotationBase;
    const double rot = info->Rotation * (1 + A);
    const double t = rot != 0 ? std::fabs(rotationInert / rot) : 0;
    const double s = rotationInert < 0 ? -1 : 1;
    f.rotationPrediction = rotationInert * t + s * rot * t * t * 0.5;
    double den;
    if (npc)
        den = info->DeAcceleration * (1.5 + A);
    else
        den = (f.brakeFactor != 0 ? info->DeAcceleration : info->Acceleration) * (1 + A);
    // A ship that cannot brake (no thrust figure) has no finite stop point; keep it at the ship.
    distanceEndPoint = (den > 0 && speed > 0) ? speed * screen::systemScale * 3 * 0.5 * (speed / den) : 0;
    angleEndPoint = h + f.rotationPrediction;
}

void Ship::UpdatePlayerEnd() {
    PredictStopPoint(false);
    const double h = rotation() + rotationBase;
    if (auto ht = ShipsManager::hiddenTarget) {
        const double r = 13 * globalSettings::shipAttackDistanceScale * screen::systemScale;
        ht->setX(x() + std::cos(h) * r);
        ht->setY(y() + std::sin(h) * r);
    }
    if (!(stickControl() && StickControl::R > 0)) return;
    const double diff = MathE::TwoAnglesSign(StickControl::Angle, h);
    double e = diff + frame_.rotationPrediction;
    if (e < -PI)
        e += 2 * PI;
    else if (e > PI)
        e -= 2 * PI;
    const double deg = e * toDegr;
    if (rotateBeforeAttack) {
        if (deg > 0) {
            LeftEngineOn = false;
            RightEngineOn = true;
        } else if (deg < 0) {
            LeftEngineOn = true;
            RightEngineOn = false;
        }
        if (std::fabs(deg) < 15) rotateBeforeAttack = false;
    }
    if (!rotateBeforeAttack) {
        if (std::fabs(deg) > 10) rotateBeforeAttack = true;
        LeftEngineOn = RightEngineOn = true;
    }
    if (!modules->isThrustersOn()) {
        SendNoPower(true);
        LeftEngineOn = RightEngineOn = false;
    } else if (!modules->isPowerDistribOn()) {
        SendNoPower(false);
        LeftEngineOn = RightEngineOn = false;
    }
}

// ---------------------------------------------------------------------------
// NPC autopilot

bool Ship::UpdateNPCAim(double dt) {
    FrameValues& f = frame_;
    if (WarpOutScale) {
        if (scale() < shipBaseScale) {
            setScale(scale() + 10 * shipBaseScale * dt);
            LeftEngineOn = RightEngineOn = true;
        } else {
            setScale(shipBaseScale);
            WarpOutScale = false;
        }
    }
    auto tgtPtr = targetObject.lock();
    if (tgtPtr && tgtPtr->killMe) {
        targetObject.reset();
        tgtPtr.reset();
    }
    if (!tgtPtr) {
        targetObject.reset();
        if (isPlayerShip() && behaivor != &NPCType::Player) {
            behaivor = &NPCType::Player;
            LeftEngineOn = RightEngineOn = false;
        }
        PredictStopPoint(false);
        return false;
    }
    GameObject* tgt = tgtPtr.get();
    Ship* tShip = asShip(tgt);
    const double h = rotation() + rotationBase;
    const bool formation = tgt == playerShip() && behaivor->FollowPlayer;
    double theta = 0;
    if (formation) {
        shiftX_ally = 80.0 * AllyIDside;
        theta = tgt->rotation() + rotationBase;
        const double fx = tgt->x() + shiftX_ally * std::sin(theta);
        const double fy = tgt->y() - shiftX_ally * std::cos(theta);
        f.aimAngle = MathE::CalcAngle(x(), fx, y(), fy);
    } else {
        f.aimAngle = MathE::CalcAngle(x(), tgt->x(), y(), tgt->y());
    }
    const double diff = MathE::TwoAnglesSign(f.aimAngle, h);
    PredictStopPoint(true);  // also the rotation prediction
    if (tShip) {
        double dx, dy;
        if (formation) {
            dx = engine::toInt32(x() - (tShip->XDest + shiftX_ally * std::sin(theta)));
            dy = engine::toInt32(y() - (tShip->YDest - shiftX_ally * std::cos(theta)));
            f.aimDistance = std::sqrt(dx * dx + dy * dy);
        } else {
            dx = engine::toInt32(x() - tShip->XDest);
            dy = engine::toInt32(y() - tShip->YDest);
            f.aimDistance = std::sqrt(dx * dx + dy * dy) - tShip->shipRadius;
        }
    } else {
        f.aimDistance = f.targetDistance;
    }
    double e = diff + f.rotationPrediction;
    if (e < -PI)
        e += 2 * PI;
    else if (e > PI)
        e -= 2 * PI;
    f.aimAngleError = e * toDegr;
    if (ShipServices::isCargoBox(tgt)) {
        distanceToFly = 0;
    } else if (ShipServices::isStationOrbital(tgt) || ShipServices::isGates(tgt) ||
               ShipServices::isPlanetSputAst(tgt) || ShipServices::isEventPoint(tgt)) {
        distanceToFly = 120;
        autoPilotAccuracySelected = autoPilotAccuracy;
        if (screen::calc_fps < 35)
            autoPilotAccuracySelected *= 3.5;
        else if (screen::calc_fps < 50)
            autoPilotAccuracySelected *= 2.5;
    } else if (tShip) {
        autoPilotAccuracySelected = 2;
        distanceToFly = tShip->shipRadius;
        if (master() && slaveShipMode == &ShipSlaveAction::Return) distanceToFly = 0;
        if (behaivor->FollowPlayer && tgt == playerShip()) {
            distanceToFly = 30;
            autoPilotAccuracySelected = 5;
        }
    }
    return true;
}

void Ship::UpdateNPCSteering(double dt) {
    FrameValues& f = frame_;
    GameObject* tgt = target();
    if (!tgt) return;
    const double R = f.aimDistance - distanceEndPoint;
    const double m = type->mnvr;
    auto turnTowards = [&] {
        if (f.aimAngleError > 0) {
            LeftEngineOn = false;
            RightEngineOn = true;
        } else if (f.aimAngleError < 0) {
            LeftEngineOn = true;
            RightEngineOn = false;
        }
    };
    auto turnAway = [&] {
        if (f.aimAngleError > 0) {
            LeftEngineOn = true;
            RightEngineOn = false;
        } else if (f.aimAngleError < 0) {
            LeftEngineOn = false;
            RightEngineOn = true;
        }
    };
    Ship* tShip = asShip(tgt);
    Ship* mst = master();
    const bool attackRun = (AttackMode && tShip) || ShipServices::isCargoBox(tgt) ||
                           (mst && slaveShipMode == &ShipSlaveAction::Attack);
    if (attackRun) {
        if (rotateBeforeAttack) {
            boostTimeBeforeUse += dt;
            if (boostTimeBeforeUse > 30 - m) {
                if (!mst && !isPlayerShip() && type != ShipType::ANGLER_MOTHER && type != ShipType::ANGLER_B &&
                    type != ShipType::AUTOMATON)
                    EnginesBoost();
                boostTimeBeforeUse = 0;
            }
            if (f.aimDistance > 500 || isPlayerShip()) lastShootTime = ShipsManager::currentTime;
            if (ShipsManager::currentTime - lastShootTime > 20 - m && R > 100 && R < 400)
                turnAway();
            else
                turnTowards();
            if (std::fabs(f.aimAngleError) < 1 + m * 0.2 + std::min(f.aimDistance * 0.002, 1.0))
                rotateBeforeAttack = false;
            if (mst && tgt == mst && R < 55) rotateBeforeAttack = false;
        }
        if (!rotateBeforeAttack) {
            if (std::fabs(f.aimAngleError) > 8 * m * 0.1) rotateBeforeAttack = true;
            if (speed < 2 || R > 70) LeftEngineOn = RightEngineOn = true;
            if (mst && mst == playerShip() && speed > 1.5 && tgt == mst && R < 300)
                LeftEngineOn = RightEngineOn = false;
        }
        return;
    }
    if (R > distanceToFly) {
        if (std::fabs(f.aimAngleError) > autoPilotAccuracySelected)
            turnTowards();
        else
            LeftEngineOn = RightEngineOn = true;
    } else if (ShipServices::isDestPoint(tgt) && f.aimDistance <= 90) {
        if (std::fabs(f.aimAngleError) > 10)
            turnTowards();
        else
            LeftEngineOn = RightEngineOn = false;
    } else if (behaivor == &NPCType::Pirate && ShipServices::isStationBase(tgt) && R < 2000) {
        targetObject.reset();
        AFKTime = 0;
    } else {
        LeftEngineOn = RightEngineOn = false;
        const bool station = ShipServices::isStationBase(tgt);
        const bool aster = ShipServices::isPlanetSputAst(tgt);
        if ((station || ShipServices::isGates(tgt) || aster) && speed < 1) {
            const std::string stopNotice = std::string("BUTTON_SHIP_STOP_") + Name + "_at_" + tgt->Name;
            if (station) {
                sendButtonEnd(stopNotice);
                NPCLeaveStationInfo leave{weakSelf(), tgt->Name};
                bus().dispatchEventWith(Events::NPC_LEAVE_STATION, true, leave);
            } else if (aster) {
                sendButtonEnd(stopNotice);
            }
            AFKTime = 10 + engine::Random::next() * 5;
            if (behaivor == &NPCType::LawForces) AFKTime = 1;
            if (isPlayerShip()) {
                AFKTime = 0;
                behaivor = &NPCType::Player;
            }
            targetObject.reset();
        } else if (!AttackMode && tShip && prev_speed > 0.1 && speed <= 0.1) {
            sendButtonEnd(std::string("BUTTON_SHIP_STOP_") + Name + "_at_" + tgt->Name);
        }
    }
}

void Ship::UpdateNPCDecision(double dt) {
    FrameValues& f = frame_;
    NPCUpdateFrameSkip += dt;
    if (!(NPCUpdateFrameSkip > 1)) return;
    NPCUpdateFrameSkip = std::fmod(NPCUpdateFrameSkip, 1.0);
    const double R = f.aimDistance - distanceEndPoint;
    Ship* tShip = targetShip();
    if (!AttackMode || R > 500 || !tShip) lastShootTime = ShipsManager::currentTime;
    const int32_t hi = info->FighterHangarIndex;
    Module* hangar = hi >= 0 ? modules->at(hi) : nullptr;
    if (hangar && AttackMode && tShip && !isPlayerShip() && hangar->totalAmmo > 0) SendFighters();
    if (hangar && !AttackMode && !isPlayerShip() && hangar->totalAmmo == 0) ReturnFightersToMasterShip();
    if (behaivor == &NPCType::Trader || behaivor == &NPCType::Enemy) {
        tShip = targetShip();
        if (tShip && tShip == playerShip() &&
            f.targetDistance / screen::systemScale > globalSettings::toFarDistanceForNPC)
            targetObject.reset();
    } else if (behaivor == &NPCType::Pirate) {
        if (!UpdatePirate()) return;
    } else if (behaivor == &NPCType::LawForces) {
        UpdateLawForces();
    }
    if (info) UpdateSlaveOrders();
}

bool Ship::UpdatePirate() {
    FrameValues& f = frame_;
    Ship* pl = playerShip();
    if (pl && pl->info && !donePlayerCargoScan) {
        const double myCost = type->baseCost, plCost = pl->type->baseCost;
        const bool window = (myCost < 2 * plCost && myCost > plCost / 3.1) || scanCargoAnyWay;
        if (window && distanceFromCam > -5 && !ShipServices::stationClose() && !pl->silentMode &&
            Universe::mainStoryID != 40 && pl->info->cargo && pl->info->cargo->cargoTotal() > 3) {
            scannerPlayerTime += 1;
            ShipServices::playEffect(EffectsSound::scanProcess);
            if (!wasFirstAttackedMessage)
                sendMessage(dic("ShipScanDetected") + " [" + std::to_string(engine::toInt32(scannerPlayerTime)) +
                                "/4 s]",
                            2, TextColor::Red, "scanPirate");
            if (scannerPlayerTime > 3) {
                setTarget(pl);
                f.targetDistance = GameObject::Distance(this, pl);
                wantTargetCargo = true;
                donePlayerCargoScan = true;
                scannerPlayerTime = 3;
                sendButtonEnd("BUTTON_SCANNED_ATTACKED_BY_PIRATE");
            }
        } else {
            scannerPlayerTime = 0;
        }
    }
    GameObject* tgt = target();
    if (tgt && ShipsManager::hiddenTarget && tgt == ShipsManager::hiddenTarget.get() && distanceFromCam > 0) {
        auto list = ShipServices::stations();
        if (list.empty()) {
            targetObject.reset();
        } else {
            const int32_t i = Rndm::integer(0, static_cast<double>(list.size()));
            targetObject = list[static_cast<size_t>(std::clamp<int32_t>(i, 0, int32_t(list.size()) - 1))];
        }
    }
    Ship* tShip = targetShip();
    if (!tShip) return true;
    if (ShipServices::stationClose() && tShip == playerShip()) {
        if (tShip->info) massLockRemoveFirst(*tShip->info, this);
        AttackMode = false;
        targetObject.reset();
        wantTargetCargo = false;
        AFKTime = 5;
        return false;
    }
    if (!AttackMode) {
        AttackMode = true;
        if (tShip == playerShip() && !wasFirstAttackedMessage) {
            wasFirstAttackedMessage = true;
            sendDialog(dic("PirateWantCargo"), 5, charType, Name);
        }
    }
    if (wantTargetCargo && !donePlayerCargoScan) return true;
    const double q = f.targetDistance / screen::systemScale;
    const bool far = q > globalSettings::toFarDistanceForNPC;
    const bool nearP = q < globalSettings::toFarDistanceForNPC;
    const int32_t tCargo = tShip->info && tShip->info->cargo ? tShip->info->cargo->cargoTotal() : 0;
    if (far || (!tShip->AttackMode && tCargo < 1)) {
        if (tShip->info) massLockRemoveFirst(*tShip->info, this);
        AttackMode = false;
        donePlayerCargoScan = false;
        if (nearP && wantTargetCargo && tShip == playerShip() && tCargo < 1) {
            targetObject.reset();
            sendDialog(dic("PirateWantCargoEnd"), 5, charType);
            wantTargetCargo = false;
            SearchFreeCargoBox();
        } else {
            targetObject.reset();
        }
    }
    return true;
}

void Ship::UpdateLawForces() {
    FrameValues& f = frame_;
    Ship* pl = playerShip();
    Ship* tShip = targetShip();
    auto illegalAboard = [] {
        auto save = Save::current;
        if (!save || !save->_cargo) return false;
        return save->_cargo->GetCargoTypeCountByName(GoodsType::Narcotics->_typeName) >= 1 ||
               save->_cargo->GetCargoTypeCountByName(GoodsType::Slaves->_typeName) >= 1;
    };
    if (!tShip) {
        // patrol
        AttackMode = false;
        if (!(distanceFromCam > -5 && pl)) return;
        Ship* P = nullptr;
        if (Ship* pt = pl->targetShip(); pt && !pt->killMe && pt->info) P = pt;
        const bool P_hostile = P && P->behaivor->BadNPCLevel == 2;
        const bool P_engaged = P && massLockContains(*P->info, pl);
        std::shared_ptr<Ship> M;
        if (pl->info && !pl->info->MASS_LOCK.empty()) M = pl->info->MASS_LOCK.front().lock();
        const bool M_hostile = M && M->behaivor->BadNPCLevel != 0;
        bool found = false;
        if (!pl->silentMode && Universe::mainStoryID != 40 && illegalAboard()) {
            scannerPlayerTime += 1;
            ShipServices::playEffect(EffectsSound::scanProcess);
            sendMessage(dic("ShipScanDetected") + " [" + std::to_string(engine::toInt32(scannerPlayerTime)) + "/4 s]",
                        2, TextColor::BlueLight, "scanLaw");
            found = scannerPlayerTime > 3;
        } else {
            scannerPlayerTime = 0;
        }
        bool lawful = false;
        if (P_hostile && P_engaged) {
            setTarget(P);
            lawful = true;
        } else if (M_hostile) {
            setTarget(M.get());
            lawful = true;
        } else if (M) {
            setTarget(pl);
        } else if (pl->AttackMode && !P_hostile && P_engaged) {
            setTarget(pl);
        } else if (found) {
            setTarget(pl);
        } else {
            return;
        }
        Ship* t = targetShip();
        if (t && !t->killMe && t->info) {
            bool first = true;
            for (const auto& w : t->info->MASS_LOCK) {
                auto s = w.lock();
                if (s && s->behaivor == &NPCType::LawForces) {
                    first = false;
                    break;
                }
            }
            massLockPush(*t->info, this);
            AttackMode = true;
            if (!lawful && first) {
                auto save = Save::current;
                if (found) {
                    sendDialog(dic("LawForcesToPlayerIllegal"), 2, charType);
                    if (save && save->_extra) save->_extra->AddKarma(-3, "");
                } else {
                    sendDialog(dic("LawForcesMessageToPlayer"), -1, charType);
                    if (save && save->_extra) save->_extra->AddKarma(-2, "");
                }
            }
        }
        return;
    }
    // pursuit
    if (tShip->killMe) {
        targetObject.reset();
        return;
    }
    if (tShip == pl && f.targetDistance / screen::systemScale > globalSettings::toFarDistanceForNPC) {
        targetObject.reset();
        return;
    }
    if (tShip != pl || pl->AttackMode) {
        AttackMode = true;
        return;
    }
    if (!(!pl->LeftEngineOn && !pl->RightEngineOn && !illegalAboard())) {
        AttackMode = pl->LeftEngineOn && pl->RightEngineOn;
        return;
    }
    AttackMode = false;
    {
        auto boxes = ShipServices::cargoBoxes();
        const size_t n = boxes.size();
        for (size_t i = 0; i < n; ++i) {
            auto& b = boxes[i];
            if (b && (b->_cargoType == GoodsType::Slaves->_typeName || b->_cargoType == GoodsType::Narcotics->_typeName))
                b->killMe = true;
        }
    }
    if (pl->speed < 1) {
        if (pl->info) {
            auto& list = pl->info->MASS_LOCK;
            const size_t n = list.size();
            for (size_t i = 0; i < n && i < list.size(); ++i) {
                auto s = list[i].lock();
                if (!s) continue;
                s->targetObject.reset();
                s->AFKTime = Rndm::integer(5, 10);
                list[i].reset();
            }
            pl->info->MASS_LOCK.clear();
        }
        targetObject.reset();
        sendDialog(dic("LawForcesMessageToPlayer2"), -1, charType);
        auto save = Save::current;
        if (save && save->_progress) save->_progress->AddSystemFine(ShipServices::currSystemName(), 4000);
        sendMessage(dic("NewFineInfo") + StringSupport::PriceAddDots(4000, "CR"), 4, TextColor::Red, "fine");
    }
}

void Ship::UpdateSlaveOrders() {
    auto mstPtr = MasterShip.lock();
    Ship* mst = mstPtr.get();
    if (mst) {
        auto caravanAttacker = mst->CaravanAttackedBy.lock();
        if (mst->isCaravan && caravanAttacker && target() == mst) {
            targetObject = caravanAttacker;
            slaveShipMode = &ShipSlaveAction::Attack;
            AttackMode = true;
            return;
        }
        hasMasterShip = true;
        if (slaveShipMode == &ShipSlaveAction::Attack) {
            Ship* tShip = targetShip();
            std::vector<std::shared_ptr<Ship>> enemyFighters;
            if (tShip && tShip != mst)
                for (auto& w : tShip->SlaveShips)
                    if (auto s = w.lock()) enemyFighters.push_back(s);
            if (AttackMode && tShip && tShip != mst && !tShip->SlaveShips.empty()) {
                // one of the enemy carrier's fighters, drawn at random
                const int32_t i = Rndm::integer(0, static_cast<double>(tShip->SlaveShips.size()));
                targetObject = tShip->SlaveShips[static_cast<size_t>(
                    std::clamp<int32_t>(i, 0, int32_t(tShip->SlaveShips.size()) - 1))];
            } else if (!(tShip && tShip->master())) {
                if (mst->isCaravan) {
                    GameObject* t = target();
                    if (!t || t->killMe) targetObject = mst->CaravanAttackedBy;
                } else {
                    targetObject = mst->targetObject;
                    Ship* mt = mst->targetShip();
                    if (mt && mt->master() == mst) {
                        setTarget(mst);
                        AttackMode = false;
                    }
                }
            }
        }
        if (GameObject* t = target(); t && t->killMe) targetObject.reset();
        if (GameObject::Distance(this, mst) / screen::systemScale > 50 && !mst->isCaravan) {
            setTarget(mst);
            AttackMode = false;
        }
        if (Ship* tShip = targetShip()) {
            if (slaveShipMode == &ShipSlaveAction::Attack && tShip != mst && !mst->isCaravan)
                AttackMode = mst->AttackMode;
        } else {
            setTarget(mst);
            AttackMode = false;
        }
        if (slaveShipMode == &ShipSlaveAction::Return) {
            AttackMode = false;
            if (target() == mst) {
                if (frame_.aimDistance < distanceToFly + 1) {
                    ShipServices::playSound(x(), y(), EffectsSound::cargoSound);
                    killMe = true;
                }
            } else {
                setTarget(mst);
            }
        }
    } else if (hasMasterShip) {
        AddDamage(100000, &DamageType::Explosion, this, 0);
    }
}

// ---------------------------------------------------------------------------
// Cargo pickup

void Ship::UpdateCargoPickup() {
    FrameValues& f = frame_;
    f.targetDistance = 0;
    GameObject* tgt = target();
    if (!tgt || tgt->killMe) return;
    f.targetDistance = GameObject::Distance(this, tgt);
    CargoBox* box = asBox(tgt);
    if (!box || AFKTime > 0) return;
    if (behaivor == &NPCType::Player) behaivor = &NPCType::Trader;
    const double r = f.targetDistance / screen::systemScale;
    if (!(r < 2 || (r < 5 && behaivor != &NPCType::Player))) return;
    int32_t amount;
    if ((behaivor == &NPCType::Player || behaivor == &NPCType::Trader) && !box->_isMaterial) {
        // The hold that takes the goods is this ship's own.
        const int32_t freeSpace = info->fullCargo() - info->cargo->cargoTotal();
        amount = std::max(0, std::min(freeSpace, box->_cargoCount));
        if (amount == 0) sendMessage(dic("NoFreeSpaceToTakeCargo"), 2, TextColor::Red, "noFreeSpace");
    } else {
        amount = box->_cargoCount;
    }
    if (box->_isMaterial) amount = box->_cargoCount;
    if (amount >= 1) {
        AFKTime = 2;
        LeftEngineOn = RightEngineOn = false;
        bool notice = false;
        if (box->_isMaterial) {
            auto save = Save::current;
            const CraftMaterial* mat = CraftMaterial::getByName(box->_cargoType);
            if (save && save->_extra && mat) save->_extra->AddMaterial(engine::toUint32(mat->_id), mat->_typeName, box->_cargoCount);
        } else {
            info->cargo->AddCargoByName(box->_cargoType, amount);
            notice = isPlayerShip() && amount > 0;
        }
        box->_cargoCount -= amount;
        if (box->_cargoCount <= 0 || box->_isMaterial) box->killMe = true;
        if (behaivor == &NPCType::Player || behaivor == &NPCType::Trader) {
            ShipServices::playEffect(EffectsSound::cargoSound);
            if (box->textureName == "AsteroidCargoPack") {
                if (const GoodsType* g = GoodsType::getByName(box->_cargoType))
                    bus().dispatchEventWith(Events::GOT_MINING_CARGO, true, MiningCargoInfo(g, amount));
            }
            if (notice && isPlayerShip()) sendButtonEnd(std::string("BUTTON_COLLECT_CARGO_") + box->_cargoType);
            targetObject.reset();
        }
    }
    if (behaivor == &NPCType::Pirate) SearchFreeCargoBox();
    if (behaivor == &NPCType::Trader) {
        behaivor = &NPCType::Player;
        targetObject.reset();
    }
}

// ---------------------------------------------------------------------------
// Damage and reactions

void Ship::AddDamage(double amount, const DamageType* kind, GameObject* attacker, double heat) {
    if (!info || !modules || destroyed_) return;
    if (Freeze) Freeze = false;
    double d = 0;
    if (globalSettings::damageActive) {
        damageAccepted += amount * 0.75;
        d = amount * 0.75;
    }
    if (Main::isDebug && isPlayerShip()) d = d / 10;
    if (killMe) return;
    Ship* pl = playerShip();
    Ship* atkShip = asShip(attacker);
    const bool byPlayer = attacker && pl && (attacker == pl || (atkShip && atkShip->master() == pl));
    RegisterAttack(attacker);
    if (behaivor != &NPCType::Player) DefensiveReflexes();
    if (!info) return;
    Module* hullModule = modules->at(0);
    hull = hullModule ? dynamic_cast<const Hull*>(hullModule->Type()) : nullptr;
    const double kinK = hull ? koef(hull->KineticResistKoef) : 1;
    const double thermK = hull ? koef(hull->thermalResistKoef) : 1;
    const double explK = hull ? koef(hull->ExplosionResistKoef) : 1;
    PlayerAttackNotices(attacker, byPlayer);
    const bool automatonAttacker = atkShip && atkShip->type == ShipType::AUTOMATON;
    if (info->Shield() > 0 && !info->ShieldIsBroken()) {
        const double s = d * info->ShieldsPipDmgKoefDecrease;
        double loss = s;
        if (kind == &DamageType::Plasma) {
            loss = s;
        } else if (kind == &DamageType::Hook) {
            loss = 0;
            info->Hull(info->Hull() - s * kinK);
            SlowShip(0.5);
        } else if (kind == &DamageType::Gauss) {
            loss = automatonAttacker ? s * 1.5 : s;
        } else if (kind == &DamageType::Kinetic) {
            loss = s / 2;
        } else if (kind == &DamageType::ThermoKinetic) {
            loss = s * 0.7;
            info->Hull(info->Hull() - s * 0.3 * kinK);
        } else if (kind == &DamageType::Thermo) {
            loss = s;
            info->Temperature += heat / 3 * thermK;
        } else if (kind == &DamageType::Explosion) {
            if (behaivor != &NPCType::Player && !NPC_Missile_Defence_checked) {
                if (info->turretCount > 0) MissileDefenceActivated = true;
                NPC_Missile_Defence_checked = true;
            }
            loss = s * 0.5;
        }
        if (loss != 0) info->Shield(info->Shield() - loss);
        if (info->Shield() < 0) {
            info->Shield(0);
            info->ShieldIsBroken(true);
            ShipServices::playSound(x(), y(), EffectsSound::PowerOff);
        }
    } else {
        const double h = d * (std::isnan(info->armorStrenght) ? 1 : info->armorStrenght);
        if (byPlayer) bountyForPlayer = true;
        const int32_t slots = modules->size();
        if (kind == &DamageType::Hook) {
            info->Hull(info->Hull() - h * kinK);
            SlowShip(0.5);
        } else if (kind == &DamageType::Gauss) {
            const double g = automatonAttacker ? h * 1.5 : h;
            info->Hull(info->Hull() - g * 0.7 * thermK);
            const int32_t slot = Rndm::integer(1, 7);
            if (g > 0) ModuleWear(slot, 0, true, std::min(1.0, g / 120));
        } else if (kind == &DamageType::Plasma) {
            info->Hull(info->Hull() - h * thermK);
            const int32_t slot = Rndm::integer(1, 7);
            ModuleWear(slot, 0, true, std::min(1.0, h / 200));
        } else if (kind == &DamageType::Kinetic) {
            info->Hull(info->Hull() - h * kinK);
        } else if (kind == &DamageType::Thermo) {
            info->Hull(info->Hull() - h / 2 * thermK);
            info->Temperature += heat / 1.5 * thermK;
        } else if (kind == &DamageType::ThermoKinetic) {
            info->Hull(info->Hull() - h * kinK * thermK);
        } else if (kind == &DamageType::Explosion) {
            info->Hull(info->Hull() - h * explK);
            const int32_t slot = Rndm::integer(0, slots);
            ModuleWear(slot, 0, false, 0);
        }
    }
    if (info->Hull() < 0) KillSteps(kind, byPlayer);
    AFKTime = 0;
    Retaliate(attacker, byPlayer);
}

void Ship::ModuleWear(int32_t slot, double, bool byFraction, double fraction) {
    Module* m = modules->at(slot);
    if (!m) return;
    if (byFraction)
        m->integrity -= m->integrityMax / 12 * fraction;
    else
        m->integrity -= m->integrityMax / 30;
    if (m->integrity < 0) m->integrity = 0;
    modules->CheckModules();
}

void Ship::KillSteps(const DamageType* kind, bool byPlayer) {
    info->Hull(0);
    Ship* pl = playerShip();
    auto save = Save::current;
    if (byPlayer && pl && pl->info && GameObject::Distance(this, pl) < pl->info->scannerPhaseDist) {
        const CraftMaterial* mat = nullptr;
        if (type == ShipType::AUTOMATON)
            mat = CraftMaterial::AutomatonData;
        else if (behaivor == &NPCType::LawForces)
            mat = CraftMaterial::SecurityFirmware;
        else if (type != ShipType::SARF_SCOUT && type != ShipType::ANGLER_MOTHER)
            mat = CraftMaterial::ShieldsAnalysis;
        if (mat && save && save->_extra) save->_extra->AddMaterial(engine::toUint32(mat->_id), mat->_typeName, 1);
    }
    if (byPlayer && std::string(behaivor->_typeName) == NPCType::LawForces._typeName)
        ShipServices::unlockAchievement("Lawbreaker");
    if (byPlayer) ShipServices::dailyTask("RareCannonUser", 1, kind ? kind->_typeName : std::string());
    killMe = true;
}

void Ship::RegisterAttack(GameObject* attacker) {
    if (behaivor == &NPCType::Miner)
        behaivor = engine::Random::next() > 0.4 ? &NPCType::TraderNoWeapons : &NPCType::Trader;
    Ship* atk = asShip(attacker);
    if (!atk || massLockContains(*info, atk)) return;
    // Only ships are kept in the attacker list.
    const size_t prev = info->MASS_LOCK.size();
    if (Ship* am = atk->master(); am && !massLockContains(*info, am)) massLockPush(*info, am);
    massLockPush(*info, atk);
    if (prev == 0 && autoAttackAnswer() && behaivor == &NPCType::Player) {
        AttackMode = true;
        bool ahead = false;
        if (Ship* p = playerShip(); p && p->modules)
            ahead = p->modules->AttackModeWeaponGroup != 0 || p->modules->SwitchWeaponsGroup(false);
        if (ahead) {
            AttackMode = true;
            behaivor = &NPCType::Trader;
            setTarget(atk);
            auto arrow = std::make_shared<ArrowTarget>();
            arrow->arrowObject = weakOf(atk);
            arrow->arrowX = atk->x();
            arrow->arrowY = atk->y();
            arrow->arrowText = atk->Name;
            bus().dispatchEventWith(Events::SET_ARROW_TO_OBJECT, true, arrow);
        } else {
            AttackMode = false;
        }
    }
    if (behaivor == &NPCType::LawForces && atk == playerShip()) {
        auto save = Save::current;
        if (save && save->_extra) save->_extra->AddKarma(-1, "");
    }
}

void Ship::DefensiveReflexes() {
    if (damageAccepted > (info->HullMax + info->ShieldMax) / 8) {
        damageAccepted = 0;
        if (ChaffActivatedTime < 1 && info->ChaffIndex > -1) {
            Module* c = modules->at(info->ChaffIndex);
            if (c && c->totalAmmo > 0) {
                info->ActivateExternal(&ModuleSubType::ChaffLauncher);
                ChaffActivatedTime = ShipsManager::currentTime;
            }
        }
        if (type == ShipType::ANGLER_MOTHER) {
            ShipServices::playRndSound(x(), y(), "swarmPainArray");
        } else if (type == ShipType::AUTOMATON) {
            ShipServices::playRndSound(x(), y(), "alienAutomatonArray");
        } else if (AttackMode && targetShip() && !isPlayerShip()) {
            double best = std::numeric_limits<double>::max();
            const auto list = info->MASS_LOCK;
            for (const auto& w : list) {
                auto m = w.lock();
                if (!m || m->killMe || !m->info || m->behaivor == &NPCType::Ally) continue;
                if (GameObject::Distance(m.get(), this) / screen::systemScale > 25) continue;
                const double v = m->info->Hull() + m->info->Shield();
                if (best > v) {
                    targetObject = m;
                    best = v;
                }
            }
        }
    }
    if (ShieldCellActivatedTime < 1 && info->ShieldCellsIndex > -1 && !info->ShieldIsBroken() &&
        info->Temperature < 90 && info->Shield() < info->ShieldMax / 3 && info->cellsCount > 0) {
        if (isPlayerShip()) times += 1;
        Module* cm = modules->at(info->ShieldCellsIndex);
        if (const auto* bank = cm ? dynamic_cast<const ShieldCellBank*>(cm->Type()) : nullptr) {
            ShieldRegPerSec = bank->shieldPerSec;
            ShieldCellDurationTime = bank->duration;
        }
        info->ActivateExternal(&ModuleSubType::ShieldCellBank);
        ShieldCellActivatedTime = ShipsManager::currentTime;
    }
}

void Ship::PlayerAttackNotices(GameObject* attacker, bool byPlayer) {
    if (!byPlayer) return;
    if (isCaravan) {
        CaravanAttackedBy = weakOf(attacker);
        if (!wasFirstAttackedMessage) {
            sendDialog(dic("TraderAngry"), 2, charType);
            wasFirstAttackedMessage = true;
        }
    }
    if (hasMasterShip) {
        if (Ship* m = master(); m && m->isCaravan) m->CaravanAttackedBy = weakOf(attacker);
    }
}

void Ship::Retaliate(GameObject* attacker, bool byPlayer) {
    Ship* atk = asShip(attacker);
    if (!((!target() || !AttackMode) && atk && atk->target() == this)) return;
    const bool stronger = (atk->type->rare - 1) > type->rare;
    if (isPlayerShip()) return;
    const NPCType* b = behaivor;
    const double hullShare = info->HullMax > 0 ? info->Hull() / info->HullMax : 0;
    const bool fight = (b == &NPCType::Pirate && !ShipServices::stationClose()) ||
                       (b == &NPCType::Trader && (!isCaravan || hullShare < 0.5)) || b == &NPCType::LawForces ||
                       b == &NPCType::Enemy || b == &NPCType::Fighter || (b == &NPCType::TraderNoWeapons && stronger);
    if (fight) {
        setTarget(atk);
        AttackMode = true;
        std::string key = "PirateAngry";
        if (b == &NPCType::Trader || b == &NPCType::TraderNoWeapons)
            key = "TraderAngry";
        else if (b == &NPCType::LawForces)
            key = "LawForcesMessageToPlayer";
        if (byPlayer && !wasFirstAttackedMessage) {
            sendDialog(dic(key), 2, charType);
            wasFirstAttackedMessage = true;
        }
    } else if (b == &NPCType::TraderNoWeapons) {
        if (ShipServices::isDestPoint(target())) targetObject.reset();
        if (info->cargo && info->cargo->cargoTotal() > 0) {
            DropAllCargo();
            if (byPlayer) sendDialog(dic("NoWeaponsTraderDropCargo"), -1, charType);
        }
        AFKTime = 0;
    } else if (b == &NPCType::Automaton || b == &NPCType::Angler) {
        setTarget(atk);
        AttackMode = true;
        ShipServices::playSound(x(), y(), b == &NPCType::Automaton ? EffectsSound::automaton : EffectsSound::swarm);
        if (atk->info) massLockPush(*atk->info, this);
    }
}

// ---------------------------------------------------------------------------
// Destruction

void Ship::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    auto keepAlive = weak_from_this().lock();
    Ship* pl = playerShip();
    const double hullNow = info ? info->Hull() : 0;
    if (info && hullNow > 0) {
        if (pl && pl != this && pl->info && pl->target() == this &&
            GameObject::Distance(this, pl) < pl->info->scannerPhaseDist) {
            sendButtonEnd(std::string("BUTTON_ACTION_WARP_TRACK_") + Name);
            auto save = Save::current;
            if (save && save->_extra)
                save->_extra->AddMaterial(engine::toUint32(CraftMaterial::WarpAnalysis->_id),
                                          CraftMaterial::WarpAnalysis->_typeName, 1);
        }
    } else if (info) {
        sendButtonEnd(std::string("BUTTON_ACTION_SHIP_DESTROYED_") + Name);
        const double p = particlesQuality();
        if (!type->smokeOnLowHull) {
            ShipServices::addShipPartBio(this, 10, 0);
            ShipServices::addTempAnglerBigPart(this, 3);
            ShipServices::playOrContinueWithDistance(x(), y(), EffectsSound::swarmDead);
        } else {
            if (p >= 1) ShipServices::addExplosionWaveEffect(this, type->shipSize() * 0.125);
            ShipServices::addExplosion(this, 0, 0);
            ShipServices::addExplosion(this, PI / 1.5, 0.8);
            ShipServices::addExplosion(this, PI * 1.3, 0.5);
            ShipServices::addExplosion(this, 0, 1.2);
            if (p >= 2) {
                ShipServices::addExplosion(this, PI / 1.5, 2);
                ShipServices::addExplosion(this, PI * 1.3, 2.5);
                const uint32_t tint = _img_color ? _img_color->color() : 0xff666666u;
                double spread = 0.1, sc = 0.3, sp = 4;
                bool large = false, medium = false;
                switch (type->shipSize()) {
                    case 5: spread = 0.25; sc = 0.7; large = medium = true; sp = 10; break;
                    case 4: spread = 0.2; sc = 0.35; large = medium = true; sp = 7; break;
                    case 3: spread = 0.2; sc = 0.3; medium = true; sp = 5; break;
                    default: break;
                }
                ShipServices::addBigShipWreck(x(), y(), spread, sc, large, medium, true, sp, speedX, speedY, tint);
            } else {
                ShipServices::addTempShipBigPart(this, 3);
                ShipServices::addTempShipPart(this, 10, 8);
            }
        }
        DropAllCargo();
        if (keepAlive)
            bus().dispatchEventWith(Events::SHIP_DESTROYED, true, std::static_pointer_cast<Ship>(keepAlive));
        if (bountyForPlayer) {
            if (behaivor == &NPCType::Pirate) {
                PirateBounty();
            } else if (type == ShipType::AUTOMATON) {
                ShipServices::unlockAchievement("AlienTech");
            } else if (type == ShipType::ANGLER_MOTHER) {
                ShipServices::unlockAchievement("SwarmHunter");
                auto save = Save::current;
                if (save && save->_progress) save->_progress->AddBounty("Angler", "Eta Serpentis", 600000);
                sendMessage(dic("NewBounty") + StringSupport::PriceAddDots(600000, "CR"), 4, TextColor::Blue, "bounty");
            } else if (behaivor == &NPCType::LawForces) {
                ShipServices::dailyTask("GuardsHunter", 1, "");
            } else if (behaivor == &NPCType::Enemy) {
                ShipServices::dailyTask("PiratesHunt", 1, "");
            }
        }
    }
    // carrier and fighters
    if (auto mst = MasterShip.lock(); mst && !mst->killMe) {
        if (hullNow > 0 && slaveShipMode == &ShipSlaveAction::Return && mst->modules && mst->info) {
            const int32_t k = mst->modules->GetModulesIndexByCategory(&ModuleSubType::FighterHangar);
            if (k >= 0) {
                if (Module* hm = mst->modules->at(k)) {
                    const int32_t full = hm->Type() ? hm->Type()->fullAmmo : hm->totalAmmo + 1;
                    hm->totalAmmo = std::min(hm->totalAmmo + 1, full);
                    mst->info->RecalcAmmo();
                }
            }
        }
        auto& list = mst->SlaveShips;
        for (size_t i = 0; i < list.size(); ++i) {
            auto s = list[i].lock();
            if (s.get() == this || list[i].expired()) {
                if (s.get() == this) {
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
            }
        }
    }
    MasterShip.reset();
    SlaveShips.clear();
    targetObject.reset();
    auto drop = [this](engine::Image*& img) {
        if (img) removeChild(img, true);
        img = nullptr;
    };
    drop(ship_img_engineLeft);
    drop(ship_img_engineRight);
    drop(ship_img_engineFrontLeft);
    drop(ship_img_engineFrontRight);
    normalTextures.reset();
    drop(_img);
    drop(_img_color);
    potentionalTargets.clear();
    potentionalTargetsLen = 0;
    removeListenersOf(this);
    BaseShip::Destroy();
    if (!isDisposed()) dispose();
    if (ShipsManager::player_ship.get() == this) ShipsManager::player_ship.reset();
}

void Ship::PirateBounty() {
    ShipServices::dailyTask("PiratesHunt", 1, "");
    const double G = (12.0 - type->rare) * 10000;
    int32_t bounty = engine::toInt32(G + G * (1 - Level->_percentLevel) + engine::Random::next() * 2000);
    if (type == ShipType::HYPERION || type == ShipType::TITAN) bounty = engine::wrapAdd(bounty, 150000);
    std::string system = ShipServices::bountySystem();
    auto save = Save::current;
    if (save && save->_progress) save->_progress->AddBounty(Name, system, bounty);
    sendMessage(dic("NewBounty") + StringSupport::PriceAddDots(bounty, "CR"), 4, TextColor::Blue, "bounty");
    if (pirateScanned && engine::Random::next() > 0.2) {
        const std::string other = ShipServices::bonusSystem();
        if (!other.empty()) {
            const int32_t bonus =
                engine::toInt32(std::floor(bounty / 2.0 + bounty / 2.0 * engine::Random::next()));
            if (save && save->_progress) save->_progress->AddBounty(Name, other, bonus);
            sendMessage(dic("NewBountyBns") + StringSupport::PriceAddDots(bonus, "CR"), 4, TextColor::Blue,
                        "bntBonus");
        }
    }
    if (engine::Random::next() > 0.8) {
        if (save && save->_extra) save->_extra->AddKarma(1, "");
    }
}

// ---------------------------------------------------------------------------
// Cargo, fighters, boost, braking, save

void Ship::DropCargo(const std::string& name, int32_t amount) { ShipServices::addCargoBox(this, x(), y(), name, amount); }

void Ship::DropAllCargo() {
    if (!info || !info->cargo) return;
    std::string protName = GoodsType::Gold->_typeName;
    int32_t protCount = 0;
    if (isPlayerShip() && ShipServices::storyDeliveryGoods) {
        auto pg = ShipServices::storyDeliveryGoods();
        if (!pg.first.empty()) {
            protName = pg.first;
            protCount = pg.second;
        }
    }
    CargoData& hold = *info->cargo;
    const auto types = hold.cargoType;
    const auto counts = hold.cargoCount;
    for (size_t i = 0; i < types.size() && i < counts.size(); ++i) {
        int32_t left = counts[i];
        const GoodsType* g = GoodsType::getByName(types[i]);
        if (protCount > 0 && g && protName == g->_typeName) left = std::max(0, left - protCount);
        while (left > 0) {
            const int32_t c = engine::toInt32(engine::Random::next() * 17 + 3);
            DropCargo(types[i], std::min(left, c));
            left -= c;
        }
    }
    hold.cargoType.clear();
    hold.cargoCount.clear();
    if (protCount > 0) hold.AddCargoByName(protName, protCount);

    if (!isPlayerShip()) {
        const std::vector<const CraftMaterial*>* list = nullptr;
        if (type == ShipType::SARF_SCOUT || type == ShipType::ANGLER_MOTHER || type == ShipType::ANGLER_B)
            list = nullptr;
        else if (type == ShipType::HYPERION || type == ShipType::TITAN)
            list = &CraftMaterial::fromHyperion;
        else if (type == ShipType::AUTOMATON)
            list = &CraftMaterial::fromAutomaton;
        else if (type == ShipType::NEMESIS)
            list = &CraftMaterial::fromNemesis;
        else if (behaivor == &NPCType::LawForces && type != ShipType::ROGUE && type != ShipType::THORN &&
                 type != ShipType::VERTEX_F)
            list = &CraftMaterial::fromLawShip;
        else if (behaivor == &NPCType::Pirate)
            list = &CraftMaterial::fromPirate;
        else
            list = &CraftMaterial::fromNPC;
        if (list)
            for (const CraftMaterial* m : *list)
                if (m) ShipServices::addMaterialCargo(this, x(), y(), m->_typeName, 1);
    }
    if (type == ShipType::SARF_SCOUT && ShipServices::atZentarksDiamondPoint())
        DropCargo(GoodsType::ZentarksDiamond->_typeName, 1);
    const int32_t J = Rndm::integer(0, 20);
    const bool hostileKind = type == ShipType::AUTOMATON || type == ShipType::ANGLER_B ||
                             type == ShipType::ANGLER_MOTHER || type == ShipType::SARF_SCOUT;
    if ((behaivor == &NPCType::Pirate || behaivor == &NPCType::Enemy) && !hostileKind) {
        if (J == 0)
            DropCargo(GoodsType::EscapePodRarePirate->_typeName, 1);
        else if (J >= 1 && J <= 5)
            DropCargo(GoodsType::EscapePodPirate->_typeName, 1);
    } else if (behaivor == &NPCType::Miner || behaivor == &NPCType::Explorer || behaivor == &NPCType::Trader ||
               behaivor == &NPCType::TraderNoWeapons) {
        if (J == 0)
            DropCargo(GoodsType::EscapePodRare->_typeName, 1);
        else if (J >= 1 && J <= 5)
            DropCargo(GoodsType::EscapePod->_typeName, 1);
    }
}

void Ship::SearchFreeCargoBox() {
    auto boxes = ShipServices::cargoBoxes();
    const size_t n = boxes.size();
    for (size_t i = 0; i < n; ++i) {
        auto& b = boxes[i];
        if (!b || b->killMe || b->_isMaterial) continue;
        if (dist(this, b.get()) / screen::systemScale <= globalSettings::shipNPCViewDistance) {
            targetObject = b;
            return;
        }
    }
}

void Ship::SendToCollectCargo(CargoBox* box, bool automatic) {
    if (speed > 5 || !box || box->killMe) return;
    auto point = [&] {
        if (automatic) return;
        auto arrow = std::make_shared<ArrowTarget>();
        arrow->arrowObject = weakOf(box);
        arrow->arrowX = box->x();
        arrow->arrowY = box->y();
        arrow->arrowText = box->Name;
        bus().dispatchEventWith(Events::SET_ARROW_TO_OBJECT, true, arrow);
    };
    if (GameObject::Distance(this, box) / screen::systemScale <= 2 && !automatic) {
        point();
        return;
    }
    Ship* pl = playerShip();
    if (!pl || !pl->info || pl->killMe) {
        point();
        return;
    }
    if (pl->info->cargo->cargoTotal() >= pl->info->fullCargo() && !box->_isMaterial) {
        if (!automatic) sendMessage(dic("NoFreeSpaceToTakeCargo"), 2, TextColor::Red, "noFreeSpace");
        return;
    }
    const int32_t ci = pl->modules->GetModulesIndexByCategory(&ModuleSubType::CargoDroneController);
    Module* m = ci >= 0 ? pl->modules->at(ci) : nullptr;
    if (!m) {
        point();
        return;
    }
    if (box->_DroneSended) return;
    const int32_t drones = pl->info->cargo->GetCargoTypeCountByName(GoodsType::Drone->_typeName);
    if (drones < 1) {
        if (!automatic) sendMessage(dic("DronesStateNoDrones"), 2, TextColor::Red, "noFreeSpace");
        if (m->Type() && m->ammo >= m->Type()->fullAmmo) point();
        return;
    }
    if (m->ammo <= 0) {
        if (!automatic) sendMessage(dic("DronesStateBusy"), 2, TextColor::Red, "noFreeSpace");
        return;
    }
    droneSendCount += 1;
    m->ammo -= 1;
    pl->info->cargo->AddCargoByName(GoodsType::Drone->_typeName, -1);
    bool brake = false;
    if (droneSendCount >= 21) {
        droneSendCount = 0;
        brake = true;
    }
    ShipServices::addCargoDrone(this, box, m->Type() ? m->Type()->bulletSpeed : 0, brake);
}

void Ship::SendFighters() {
    const int32_t k = modules->GetModulesIndexByCategory(&ModuleSubType::FighterHangar);
    if (k < 0) return;
    bool any = false;
    for (auto& w : SlaveShips) {
        if (auto s = w.lock()) {
            s->slaveShipMode = &ShipSlaveAction::Attack;
            any = true;
        }
    }
    if (any) return;
    Module* hm = modules->at(k);
    if (!hm || hm->totalAmmo < 1) return;
    if (type == ShipType::ANGLER_MOTHER)
        ShipServices::playRndSound(x(), y(), "swarmAttackArray");
    else
        ShipServices::playSound(x(), y(), EffectsSound::cargoDrop);
    if (auto self = weak_from_this().lock())
        bus().dispatchEventWith(Events::MAKE_FIGHTERS, true, std::static_pointer_cast<Ship>(self));
    if (info) info->RecalcAmmo();
}

void Ship::ReturnFightersToMasterShip() {
    for (auto& w : SlaveShips)
        if (auto s = w.lock()) s->slaveShipMode = &ShipSlaveAction::Return;
}

void Ship::EnginesBoost() {
    if (enginesBoost > 1) return;
    const bool player = isPlayerShip();
    if (modules->powerEng < info->AfterburnerPowerRequements) {
        if (player) {
            ShipServices::playEffect(EffectsSound::enginesError);
            sendMessage(dic("BoostNoEnergy"), 2, TextColor::Red, "nopower");
        }
        return;
    }
    if (speed > info->SpeedMaxWithPriority * (enginesBoostMax / 3 + 1)) {
        if (player) {
            ShipServices::playEffect(EffectsSound::enginesError);
            sendMessage(dic("BoostToFast"), 2, TextColor::Red, "nopower");
        }
        return;
    }
    ShipServices::playOrContinueWithDistance(x(), y(), EffectsSound::EnginesBoost);
    if (player) Render::SHAKE = 4;
    modules->powerEng -= info->AfterburnerPowerRequements;
    enginesBoost = enginesBoostMax;
    enginesBoostAmpl = 1.5;
}

void Ship::SlowShip(double k) {
    if (speed < 1) return;
    const double a = std::atan2(speedY, speedX);
    const double bx = std::fabs(std::cos(a) * speed * k);
    const double by = std::fabs(std::sin(a) * speed * k);
    auto reduce = [](double& v, double b) {
        if (v > 0)
            v = std::max(0.0, v - b);
        else if (v < 0)
            v = std::min(0.0, v + b);
    };
    reduce(speedX, bx);
    reduce(speedY, by);
}

std::shared_ptr<ShipData> Ship::Save() {
    auto d = std::make_shared<ShipData>();
    d->Type = type->_typeName;
    d->Station = "";
    if (modules) d->TakeSlots(modules->ModulesBlocks);
    if (_img_color) {
        const uint32_t top = static_cast<uint32_t>(engine::shl(engine::toInt32(_img_color->alpha() * 256), 24));
        d->color = (_img_color->color() & 0xFFFFFF) + top;
    } else {
        // No paint mask: plain white at full alpha.
        d->color = 0xFFFFFF;
    }
    return d;
}
