/*
 * Ties a hull type to its slot set and figures, fills the starting figures and releases both in
 * Destroy.
 */
#include "objects/Ships/BaseShip.h"

#include "objects/Ships/ShipInfo.h"
#include "system/ShipType.h"
#include "system/Fitting/Modules.h"

BaseShip::BaseShip(const ShipType* shipType, const PlayerFigures* player) : GameObject(0, 0), type(shipType) {
    modules = std::make_shared<Modules>(*type);
    info = std::make_shared<ShipInfo>(modules.get(), type, player);
    // The slot set gets a plain pointer back, so it can be linked only once the figures exist.
    modules->info = info.get();
    // Inside a constructor this runs BaseShip's own version, not an override.
    calculateSpecs();
}

BaseShip::~BaseShip() = default;

void BaseShip::calculateSpecs() {
    if (!info) return;
    info->shipName = type->Name().value_or(type->_typeName);
    info->Fuel(info->FuelMax());
    info->SpeedMax = 15;
    info->Shield(info->ShieldMax);
    info->TemperatureBase = type->temperatureBase;
    info->MassTotal = 0;
    info->MassTotal += type->mass;
    info->CalcJump(info->FuelMax(), -1);
}

void BaseShip::Destroy() {
    if (info) info->Destroy();
    if (modules) modules->Destroy();
    modules.reset();
    info.reset();
    GameObject::Destroy();
}
