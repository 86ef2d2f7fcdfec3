/*
 * Builds a ship's pictures from its hull type, recolours it and writes its save record. The
 * constructor lets BaseShip make the slot set and figures first, then hooks up the cargo callback,
 * settles whether front engines are wanted and calls DrawShip. DrawShip picks one atlas, makes the
 * images, measures the hull and attaches the layers back to front; the sizes it stores come from
 * the hull picture. The paint layer it may create is what SetColor, _colorReduced and Save later
 * work on, and each of them copes with its absence.
 */
#include "objects/Ships/Ship.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/rendering/BlendMode.h"
#include "engine/display/Image.h"
#include "engine/lighting/LightStyle.h"
#include "engine/events/Bus.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "objects/CargoBox.h"
#include "data/DamageType.h"
#include "objects/Ships/NPCLeaveStationInfo.h"
#include "objects/Ships/PlayerFigures.h"
#include "data/NPCType.h"
#include "objects/Ships/ShipInfo.h"
#include "data/ShipLevel.h"
#include "objects/Ships/ShipServices.h"
#include "data/ShipSlaveAction.h"
#include "objects/Ships/ShipTarget.h"
#include "system/ShipType.h"
#include "sound/EffectsSound.h"
#include "base/screen.h"
#include "base/GameAtlases.h"
#include "base/GameGlobals.h"
#include "base/Platform.h"
#include "base/globalSettings.h"
#include "base/lang.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "system/Goods/MiningCargoInfo.h"
#include "system/MathE.h"
#include "system/Missions/DialogText.h"
#include "base/Rndm.h"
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
#include "system/Fitting/Modules.h"
#include "system/modules/PowerDistributor.h"
#include "system/modules/RepairModule.h"
#include "system/modules/ShieldCellBank.h"
#include "system/modules/Shields.h"
#include "data/ArrowTarget.h"
#include "data/MessageInfo.h"
#include "data/TextColor.h"
#include "objects/Ships/ShipsWorld.h"
#include "objects/Ships/ShipParts.h"

// A ship's construction, look and save record; its piloting, combat and cargo
// are in ShipPiloting.cpp, ShipCombat.cpp and ShipCargo.cpp.

double Ship::shipBaseScale = 0.23;
int32_t Ship::totalAllyCount = 0;

namespace {

// The player whom every ship's figures compare themselves with: the ships'
// own player ship.
class ShipsPlayer final : public PlayerFigures {
public:
    // The player's ship is looked up on each call, so figures made earlier follow a change of
    // player. The result is null with no player ship, or once that ship's figures are released.
    const ShipInfo* playerInfo() const override {
        const Ship* p = ShipsWorld::player_ship.get();
        return p ? p->info.get() : nullptr;
    }
    const ShipType* playerType() const override {
        const Ship* p = ShipsWorld::player_ship.get();
        return p ? p->type : nullptr;
    }
    // The charge the ships of the system keep for the player's drive.
    double neutronCharge() const override {
        return ShipsWorld::_instance ? ShipsWorld::_instance->neutronCharging : 0;
    }
    // Only the player's own figures ask it: the player's ship unlocks it.
    void unlockLongJump() const override {
        const Ship* p = ShipsWorld::player_ship.get();
        if (p && p->services().unlockAchievement) p->services().unlockAchievement("FlightToDistantStars");
    }
};

// One object without state serves all ships. Each ship's figures receive its address from the
// constructor below.
const ShipsPlayer shipsPlayer;

} // namespace

// ---------------------------------------------------------------------------
// Construction and look

Ship::Ship(const ShipType* shipType, bool wantFrontEngines, std::shared_ptr<const ShipServices> services)
    : BaseShip(shipType, &shipsPlayer),
      rotationBase(PI * -0.5),
      behaivor(&NPCType::Player),
      Level(&ShipLevel::Level1),
      alienSwarmCrawl(engine::Random::next() * PI * 2),
      services_(services ? std::move(services) : ShipServices::defaults()) {
    addTag(TagShip);
    // BaseShip has already made the figures, so their first hold can get the callback here.
    // TakeHold does the same for a hold that replaces it.
    if (info && info->cargo) info->cargo->lineChanged = services_->cargoChanged;
    frontEngines = wantFrontEngines;
    // Texture mods overrule the caller's wish. This has to be settled before DrawShip, which reads
    // frontEngines to decide whether to build those pictures.
    if (texturesModsOn()) frontEngines = false;
    // Grows with the hull's mnvr from a floor of 0.3: an mnvr of 5 gives 1.2 and 10 gives 2.1.
    rotationInertMax = type->mnvr / 5 * 0.8999999999999999 + 0.3;
    DrawShip();
    // The main engine pictures start invisible; DrawShip has already done the same for the front
    // ones. Both pointers are null when the hull has no engine art.
    if (ship_img_engineLeft) ship_img_engineLeft->setAlpha(0);
    if (ship_img_engineRight) ship_img_engineRight->setAlpha(0);
}

Ship::~Ship() = default;

void Ship::TakeHold(std::shared_ptr<CargoData> hold) {
    if (!info || !hold) return;
    // The callback is attached before the move, which leaves the local pointer empty. A null hold,
    // or a ship whose figures are gone, changes nothing.
    hold->lineChanged = services_->cargoChanged;
    info->cargo = std::move(hold);
}

void Ship::DrawShip() {
    lastShootTime = ShipsWorld::currentTime;
    struct Candidate {
        std::shared_ptr<engine::TextureAtlas> atlas, light;
        double scale;
    };
    const Candidate cands[4] = {
        {GameAtlases::VECTOR_SPRITES_SHIPS, GameAtlases::VECTOR_SPRITES_SHIPS_LIGHT, GameAtlases::AtlasShips1ScaleKoef},
        {GameAtlases::VECTOR_SPRITES_SHIPS2, GameAtlases::VECTOR_SPRITES_SHIPS2_LIGHT, GameAtlases::AtlasShips2ScaleKoef},
        {GameAtlases::VECTOR_SPRITES_SHIPS3, GameAtlases::VECTOR_SPRITES_SHIPS3_LIGHT, GameAtlases::AtlasShips3ScaleKoef},
        {GameAtlases::VECTOR_SPRITES_SHIPS4, GameAtlases::VECTOR_SPRITES_SHIPS4_LIGHT, GameAtlases::AtlasShips4ScaleKoef},
    };
    const std::string sprite = type->spriteName;
    // The engine picture decides which atlas a hull belongs to, and the first match wins. The
    // fourth atlas is the fallback and is not probed, so it may be null or lack the sprite; the
    // lookups below then yield no picture and that layer is left out.
    const Candidate* chosen = &cands[3];
    for (int i = 0; i < 3; ++i) {
        if (cands[i].atlas && !cands[i].atlas->getTextures(sprite + "_eng").empty()) {
            chosen = &cands[i];
            break;
        }
    }
    // Undoes the scale the atlas was packed at, so hulls from different atlases come out in the
    // same units: a scale of 0.5 gives 2. Zero or a negative scale counts as 1.
    const double s = chosen->scale > 0 ? 1 / chosen->scale : 1;
    auto atlas = chosen->atlas;
    // A world run without pictures (a benchmark, a test of the simulation) is
    // told once; a hull missing from loaded atlases is told by its type.
    const bool noShipArt = std::none_of(std::begin(cands), std::end(cands), [](const Candidate& c) { return c.atlas != nullptr; });
    if (noShipArt) engine::Log::errorOnce("Ship: no ship atlas is loaded; ships are drawn without art");
    auto first = [&](const std::shared_ptr<engine::TextureAtlas>& a,
                     const std::string& prefix) -> std::shared_ptr<engine::Texture> {
        // A missing atlas and a missing picture both come back as null, so callers need a single
        // test.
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
        // The right engine is the left picture mirrored by a negative X scale, which matters for
        // its placement further down.
        engR->setScaleX(-engR->scaleX());
    } else if (!noShipArt) {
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
            // Measured before scaling, because the pivot is set in the picture's own units. It
            // lies at the bottom centre, and the nozzle turns around that point.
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
        // With a light picture the hull is lit by the system's star; the
        // brightness setting trades the even light against the star's.
        if (normalTextures) {
            // A higher contrast lowers the even light and the shininess together. At 0.25 the
            // ambient ratio is 0.75 and the shininess 24.25; at 1 they are 0 and 1.
            const double c = settings()->_settings4.settingsLightingContrast;
            auto style = std::make_shared<engine::LightStyle>(normalTextures);
            style->ambientRatio = 1 - c;
            style->diffuseRatio = 0.6;
            style->specularRatio = 0.4;
            style->shininess = (1 - c) * 31 + 1;
            hullImg->setStyle(std::move(style));
        }
    } else if (!noShipArt) {
        engine::Log::errorOnce("Ship: no hull art for hull type " + type->_typeName);
    }
    // The half sizes are in world units: a hull 200 wide gives 200 * 0.5 * 0.23 = 23. Without a
    // hull picture both are 0, and the radius below is held at 1.
    shipHalfWidth = w * 0.5 * shipBaseScale;
    shipHalfHeight = h * 0.5 * shipBaseScale;
    // A non-zero shift is a share of the half width, so 0.5 on a half width of 23 gives 11.5. Zero
    // means the hull type sets none, and the full half width is used.
    rareEnginesShift = type->rareEnginesShift != 0 ? type->rareEnginesShift * shipHalfWidth : shipHalfWidth;
    shipRadius = std::max(1, engine::toInt32(std::max(shipHalfWidth, shipHalfHeight)));
    if (type->colors && !type->colors->empty() && hullImg) {
        if (auto colTex = first(atlas, sprite + "_color")) {
            colorImg = std::make_shared<engine::Image>(colTex);
            colorImg->setScale(s);
            // The paint is widened by 2 and moved out by 1, so it overlaps the hull's edge evenly:
            // over a hull 100 wide at -50, a mask of the same size becomes 102 wide at -51.
            colorImg->setWidth(colorImg->width() + 2);
            colorImg->setHeight(colorImg->height() + 2);
            colorImg->setX(imgX - 1);
            colorImg->setY(imgY - 1);
            colorImg->setTouchable(false);
            colorImg->setBlendMode(engine::BlendMode::Multiply);
            const auto& colors = *type->colors;
            // The draw is clamped to the last index, since a result equal to the list's size would
            // read past its end: with 3 colours, a 3 becomes 2. The mask then drops the top byte,
            // as opacity is set separately.
            const int32_t idx = Rndm::integer(0, static_cast<double>(colors.size()));
            colorImg->setColor(colors[static_cast<size_t>(std::clamp<int32_t>(idx, 0, int32_t(colors.size()) - 1))] &
                               0xFFFFFF);
            colorImg->setAlpha(0.7);
        }
    }
    if (engL) {
        // The mirrored picture extends to the left of its X, so both engines meet on the centre
        // line. With a width of 40, the left one covers -40 to 0 and the right one runs from 40
        // back to 0.
        const double ew = engL->width();
        engL->setX(-ew);
        engL->setY(imgY);
        engL->setTouchable(false);
        engR->setX(ew);
        engR->setY(imgY);
        engR->setTouchable(false);
    }
    // The shifts are shares of the hull's half size, and the right side repeats the left with X
    // and rotation negated. These are attached before the hull, so it covers their inner ends.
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
    // Later children are drawn on top. The paint must follow the hull because it multiplies the
    // colours beneath it, and the main engines go over both.
    if (hullImg) _img = addChild(hullImg);
    if (colorImg) _img_color = addChild(colorImg);
    if (engL) {
        ship_img_engineLeft = addChild(engL);
        ship_img_engineRight = addChild(engR);
    }
    // Read last, when the pictures are attached and count towards the height.
    baseHeight = height();
}

void Ship::SetColor(uint32_t color) {
    // Only the colour changes and the layer keeps its own opacity. A hull without a paint layer
    // ignores the call.
    if (_img_color) _img_color->setColor(color & 0xFFFFFF);
}

uint32_t Ship::_colorReduced() const {
    if (_img_color) {
        double h, s, l;
        rgbToHsl(_img_color->color(), h, s, l);
        // Halves the saturation and keeps hue and lightness, so pure red FF0000 becomes about
        // BF4040. Without a paint layer, the hull type's first colour is returned as it is, or 0
        // if it has none.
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

bool Ship::isPlayerShip() const { return ShipsWorld::player_ship.get() == this; }

const PlayerControls& Ship::playerControls() const {
    // Stands in when the services carry no controls. It is static so that the returned reference
    // outlives the call.
    static const PlayerControls released;
    return services_->controls ? *services_->controls : released;
}

void Ship::SendNoPower(bool thrusters) {
    // The category's type name completes the dictionary key, so the message says which module ran
    // short.
    const ModuleSubType& cat = thrusters ? ModuleSubType::Thrusters : ModuleSubType::PowerDistributor;
    sendMessage(dic("NoPower") + dic(std::string("ModuleSubType") + cat._typeName), 2, TextColor::Red, "nopower");
}

// ---------------------------------------------------------------------------
// Save

std::shared_ptr<ShipData> Ship::Save() {
    // The record takes the hull type's name, the slots and the paint; the station is left blank
    // here.
    auto d = std::make_shared<ShipData>();
    if (type)
        d->Type = type->_typeName;
    else
        engine::Log::errorOnce("a ship without a hull type is saved without one");
    d->Station = "";
    if (modules) d->TakeSlots(modules->ModulesBlocks);
    if (_img_color) {
        // Opacity goes into the top byte, above the 24 colour bits, so the sum cannot disturb
        // them. The starting alpha of 0.7 gives 179, or B3, and paint 3366CC is stored as
        // B33366CC.
        const uint32_t top = static_cast<uint32_t>(engine::shl(engine::toInt32(_img_color->alpha() * 256), 24));
        d->color = (_img_color->color() & 0xFFFFFF) + top;
    } else {
        // No paint mask: plain white at full alpha.
        d->color = 0xFFFFFF;
    }
    return d;
}
