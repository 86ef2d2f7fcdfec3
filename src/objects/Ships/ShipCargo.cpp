#include "objects/Ships/Ship.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/rendering/BlendMode.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "objects/CargoBox.h"
#include "data/DamageType.h"
#include "objects/Ships/NPCLeaveStationInfo.h"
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

// A ship's cargo: picking up boxes, dropping cargo and sending drones or
// the ship itself to collect a box.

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
            services().playEffect(EffectsSound::cargoSound);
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
// Cargo drops and collection

void Ship::DropCargo(const std::string& name, int32_t amount) { services().addCargoBox(this, x(), y(), name, amount); }

void Ship::DropAllCargo() {
    if (!info || !info->cargo) return;
    std::string protName = GoodsType::Gold->_typeName;
    int32_t protCount = 0;
    if (isPlayerShip() && services().storyDeliveryGoods) {
        auto pg = services().storyDeliveryGoods();
        if (!pg.first.empty()) {
            protName = pg.first;
            protCount = pg.second;
        }
    }
    CargoData& hold = *info->cargo;
    const auto types = hold.cargoType;
    const auto counts = hold.cargoCount;
    // What stays aboard for the delivery: never more than the hold holds of it,
    // so emptying the hold creates no goods.
    int32_t held = 0;
    for (size_t i = 0; i < types.size() && i < counts.size(); ++i) {
        const GoodsType* g = GoodsType::getByName(types[i]);
        if (g && protName == g->_typeName) held += std::max(0, counts[i]);
    }
    protCount = std::min(protCount, held);
    int32_t keepLeft = protCount;
    for (size_t i = 0; i < types.size() && i < counts.size(); ++i) {
        int32_t left = counts[i];
        const GoodsType* g = GoodsType::getByName(types[i]);
        if (keepLeft > 0 && g && protName == g->_typeName) {
            const int32_t kept = std::min(keepLeft, std::max(0, left));
            left -= kept;
            keepLeft -= kept;
        }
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
                if (m) services().addMaterialCargo(this, x(), y(), m->_typeName, 1);
    }
    if (type == ShipType::SARF_SCOUT && services().atZentarksDiamondPoint())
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
    auto boxes = services().cargoBoxes();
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
    // Nothing is sent while the ship moves fast; a tap is told why.
    if (speed > kCollectMaxSpeed) {
        if (!automatic) sendMessage(dic("CargoCollectTooFast"), 2, TextColor::Red, "noFreeSpace");
        return;
    }
    if (!box || box->killMe) return;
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
    services().addCargoDrone(this, box, m->Type() ? m->Type()->bulletSpeed : 0, brake);
}
