/*
 * Moves the module in a slot of the flown ship into the save's module storage. The storage keeps
 * two parallel lists, modules and station names, paired by index, so they are repaired first and
 * then grown together. RackNeeded is asked while the module is still fitted.
 */
#include "ui/screens/ModuleStorage.h"

#include <memory>

#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "system/Save/CargoData.h"
#include "system/Save/Module.h"
#include "system/Save/ModulesData.h"
#include "system/Save/Save.h"
#include "system/Fitting/Modules.h"
#include "ui/screens/DockRules.h"
#include "ui/screens/DockScreen.h"

namespace {
Module* moduleInSlot(int32_t slot) {
    Ship* p = DockScreen::playerShip();
    return p && p->modules ? p->modules->at(slot) : nullptr;
}
} // namespace

bool ModuleStorage::RackNeeded(int32_t slot) {
    Ship* p = DockScreen::playerShip();
    if (!p || !p->info) return false;
    const int32_t aboard = p->info->cargo ? p->info->cargo->cargoTotal() : 0;
    return DockRules::RackRemovalBlocked(moduleInSlot(slot), p->info->fullCargo(), aboard);
}

bool ModuleStorage::PutInStorage(int32_t slot, const std::string& station, bool recalc, bool checkRack) {
    if (checkRack && RackNeeded(slot)) {
        DockScreen::ShowAlert("RemoveCargoRackError", "", {"OkButton"});
        return false;
    }
    Module* m = moduleInSlot(slot);
    Save* s = DockScreen::game();
    if (!m || !s) return false;
    if (!s->_modulesStorage) s->_modulesStorage = std::make_shared<ModulesData>();
    ModulesData& store = *s->_modulesStorage;
    store.RepairLists();
    store.Modules.push_back(m->Clone());
    store.Station.push_back(station);
    // The slot is emptied last: m points at the fitted module without owning it, so the clone has
    // to be taken before Remove lets that module go.
    DockScreen::playerShip()->modules->Remove(slot, recalc);
    return true;
}
