/*
 * Builds and registers one computer-flown ship, fills the blanks its caller left open by random
 * draws, and fits it with modules that suit its level, ship type and purpose. MakeSingleNPC
 * settles behaviour, type and level in that order, hands the ship to the manager, places it, then
 * calls ApplyShipModulesByLevel. That step takes a shopping list from MakeFittingPlan and turns
 * each wish into a concrete catalogue entry through GetModuleByGrade. Fuel, shield, hull and cargo
 * are filled only afterwards, because they depend on the figures recalculated at the end of the
 * fitting.
 */
#include "universe/Managers/NpcFactory.h"

#include <algorithm>
#include <cmath>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/MathConstants.h"
#include "engine/Random.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "data/ShipLevel.h"
#include "data/ShipPurposeType.h"
#include "system/ShipType.h"
#include "objects/Stations/StationBase.h"
#include "base/screen.h"
#include "base/globalSettings.h"
#include "base/lang.h"
#include "data/GoodsType.h"
#include "system/MathE.h"
#include "system/NameGenerator.h"
#include "base/Rndm.h"
#include "system/Save/CargoData.h"
#include "system/Save/Module.h"
#include "data/SystemSafety.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ChaffLauncher.h"
#include "system/modules/CargoRack.h"
#include "system/modules/DefenceTurret.h"
#include "system/modules/FighterHangar.h"
#include "system/modules/FuelScoop.h"
#include "system/modules/Hull.h"
#include "system/modules/HullReinforcement.h"
#include "system/modules/ModuleGrade.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"
#include "system/Fitting/Modules.h"
#include "system/modules/PlanetScanner.h"
#include "system/modules/RepairModule.h"
#include "system/modules/ShieldCellBank.h"
#include "system/modules/Shields.h"
#include "system/modules/ShieldsBooster.h"
#include "system/modules/SpectrumAnalyzer.h"
#include "data/CharacterType.h"
#include "universe/Managers/ParticalsManager.h"
#include "universe/Managers/PlanetManager.h"
#include "universe/Managers/ShipsManagerFace.h"
#include "universe/Managers/ManagersWorld.h"
#include "universe/Managers/WorldDepths.h"

namespace {

// Levels are ranked by _percentLevel, not by their place in a list. A ship without a level is
// below every floor.
bool npcFactoryAtLeast(const ShipLevel* level, const ShipLevel& floor) {
    return level && level->_percentLevel >= floor._percentLevel;
}

// Appends an entry to a wish list; an entry missing from the catalogue is
// left out with a log line, so one bad entry never stops a fitting.
void npcFactoryWish(std::vector<const BaseModule*>& list, const BaseModule* entry, const char* what) {
    if (!entry) {
        engine::Log::error(std::string("NpcFactory: catalogue entry missing for a fitting wish: ") + what);
        return;
    }
    list.push_back(entry);
}

// The wish lists are served from front to back while slots last, so an entry put in front gets its
// slot before those already listed.
void npcFactoryWishFront(std::vector<const BaseModule*>& list, const BaseModule* entry, const char* what) {
    if (!entry) {
        engine::Log::error(std::string("NpcFactory: catalogue entry missing for a fitting wish: ") + what);
        return;
    }
    list.insert(list.begin(), entry);
}

// 1 + the highest index whose counter is above 0; 0 when none is.
int32_t npcFactoryLargestFree(const std::vector<uint32_t>& counters) {
    // Index i counts the free slots of size i + 1. For counters {2, 0, 1, 0} the scan stops at
    // index 2 and returns 3.
    for (int32_t i = static_cast<int32_t>(counters.size()) - 1; i >= 0; --i)
        if (counters[static_cast<size_t>(i)] > 0) return i + 1;
    return 0;
}

void npcFactoryTakeCounter(std::vector<uint32_t>& counters, int32_t sizeMax) {
    // A slot size outside the table is ignored, so the counters stay unchanged for it.
    const int32_t idx = sizeMax - 1;
    if (idx < 0 || idx >= static_cast<int32_t>(counters.size())) return;
    counters[static_cast<size_t>(idx)] -= 1u;  // unsigned: 0 wraps
}

// Expects r in 0 to 1 and gives each of the four portraits of the chosen group a quarter of that
// range; 0.6, for example, picks the third.
const CharacterType* npcFactoryPortrait(double r, bool pirate) {
    if (pirate) {
        if (r < 0.25) return &CharacterType::Pirate1;
        if (r < 0.5) return &CharacterType::Pirate2;
        if (r < 0.75) return &CharacterType::Pirate3;
        return &CharacterType::Pirate4;
    }
    if (r < 0.25) return &CharacterType::Tourist1;
    if (r < 0.5) return &CharacterType::Tourist2;
    if (r < 0.75) return &CharacterType::Tourist3;
    return &CharacterType::Tourist4;
}

// Ships of this group share the pirate portraits and the hostile power split in MakeSingleNPC. A
// null behaviour belongs to no group.
bool npcFactoryHostileOrEscort(const NPCType* b) {
    return b == &NPCType::Pirate || b == &NPCType::Enemy || (b && b->FollowPlayer);
}

// Draws the goods list for a trader in two steps: first whether the load is illegal, by the
// security of the system, then, if not, which legal list it comes from. With Medium security a
// first draw of 0.15 gives 15, which is under 20, so the load is illegal. A null or unlisted
// security level leaves the chance at 0.
const std::vector<const GoodsType*>& npcFactoryCargoList(const SystemSafety* security) {
    int32_t chance = 0;
    if (security == &SystemSafety::Anarchy) chance = 70;
    else if (security == &SystemSafety::Low) chance = 30;
    else if (security == &SystemSafety::Medium) chance = 20;
    else if (security == &SystemSafety::High) chance = 5;
    if (engine::Random::next() * 100 < chance) return GoodsType::enumNonLegal();
    // This is a fresh draw, independent of the first one. The limits are cumulative, so metals and
    // minerals get 15 points in a hundred and the other lists 10 each.
    const double r = engine::Random::next() * 100;
    if (r < 10) return GoodsType::enumConsumerItems();
    if (r < 20) return GoodsType::enumChemicals();
    if (r < 30) return GoodsType::enumFood();
    if (r < 40) return GoodsType::enumMedicines();
    if (r < 55) return GoodsType::enumMetals();
    if (r < 70) return GoodsType::enumMinerals();
    if (r < 80) return GoodsType::enumTechnology();
    if (r < 90) return GoodsType::enumTextiles();
    return GoodsType::enumWeapons();
}

// Cannons and pulse lasers are left out of this list on purpose of the draw in MakeFittingPlan:
// each weapon pool there holds both, so removing drawn categories can never empty a pool.
bool npcFactoryRemovedWhenDrawn(const ModuleSubType* c) {
    return c == &ModuleSubType::MissileWeapon || c == &ModuleSubType::LaserWeapon ||
           c == &ModuleSubType::RailgunWeapon || c == &ModuleSubType::TitanLanceWeapon ||
           c == &ModuleSubType::TorpedoWeapon || c == &ModuleSubType::GaussWeapon ||
           c == &ModuleSubType::FragmentCannonWeapon;
}

// The caller must look at known before using the result, because 0 is also returned for a category
// without a rule. Railguns, torpedoes and hulls, for instance, have none and keep the priority
// they already had.
uint32_t npcFactoryPriorityOf(const ModuleSubType* c, bool& known) {
    known = true;
    if (c == &ModuleSubType::ShieldsBooster || c == &ModuleSubType::DefenceTurret || c == &ModuleSubType::Heatsink ||
        c == &ModuleSubType::SpectrumAnalyzer || c == &ModuleSubType::MiningWeapon ||
        c == &ModuleSubType::PlanetScanner || c == &ModuleSubType::RepairModule || c == &ModuleSubType::FuelScoop ||
        c == &ModuleSubType::ShieldCellBank)
        return 3;
    if (c == &ModuleSubType::ChaffLauncher || c == &ModuleSubType::PulseLaserWeapon ||
        c == &ModuleSubType::LaserWeapon || c == &ModuleSubType::CannonWeapon ||
        c == &ModuleSubType::FragmentCannonWeapon || c == &ModuleSubType::MissileWeapon)
        return 2;
    known = false;
    return 0;
}

// Fits an entry into a slot; a missing entry leaves the slot as it is.
void npcFactoryFit(Modules& modules, const BaseModule* entry, int32_t slot) {
    if (!entry) {
        engine::Log::error("NpcFactory: no catalogue entry for slot " + std::to_string(slot) + "; slot left as it is");
        return;
    }
    modules.AddToSlotNew(entry, slot, false);
}

}  // namespace

// Finds the largest entry of a category that fits the given size, preferring the asked grade over
// a larger module of another grade. If grade D exists in classes 2 and 5 and grade E in class 4,
// asking for D at size 4 returns the D of class 2. On equal classes the first in catalogue order
// wins. A size of 0 returns null, so callers must check the result.
const BaseModule* NpcFactory::GetModuleByGrade(const ModuleSubType* subType, const ModuleGrade* grade, int32_t size) {
    const auto& all = BaseModule::Enum();
    int32_t best = 0;
    const BaseModule* result = nullptr;
    for (const BaseModule* e : all) {
        if (!e || e->category != subType || e->grade != grade || e->mClass > size) continue;
        if (e->mClass > best) {
            best = e->mClass;
            result = e;
        }
    }
    if (result) return result;
    // Reached only when the asked grade has nothing small enough. Grade is now ignored, so the
    // caller may get a module better or worse than it asked for.
    best = 0;
    for (const BaseModule* e : all) {
        if (!e || e->category != subType || e->mClass > size) continue;
        if (e->mClass > best) {
            best = e->mClass;
            result = e;
        }
    }
    return result;
}

// Only reads the ship and changes nothing on it. It draws from Rndm several times, so two calls
// for the same ship can give different plans. The order of entries in each list is their order of
// claim on the slots.
NpcFactory::FittingPlan NpcFactory::MakeFittingPlan(const Ship& ship) {
    FittingPlan plan;
    plan.mainGrade = &ModuleGrade::GradeE;
    plan.weaponGrade = &ModuleGrade::GradeD;
    plan.hullEntry = Hull::Light;
    const ShipLevel* level = ship.Level;
    const ShipType* type = ship.type;

    // Level table.
    if (level == &ShipLevel::Level2) {
        plan.mainGrade = &ModuleGrade::GradeD;
        // Later only the category and grade of a wish count; its class is chosen again from the
        // free slots. If the largest free optional slot has size 3, this wish becomes a shield of
        // class 3 at most, whatever class the entry here has.
        npcFactoryWish(plan.optionalList, Shields::SixE, "Shields.SixE");
    } else if (level == &ShipLevel::Level3) {
        plan.mainGrade = &ModuleGrade::GradeD;
        npcFactoryWish(plan.optionalList, Shields::FiveD, "Shields.FiveD");
        npcFactoryWish(plan.externalList, ChaffLauncher::ChaffE, "ChaffLauncher.ChaffE");
        npcFactoryWish(plan.externalList, ShieldsBooster::BoosterE, "ShieldsBooster.BoosterE");
        npcFactoryWish(plan.militaryList, HullReinforcement::FirstE, "HullReinforcement.FirstE");
    } else if (level == &ShipLevel::Level4) {
        plan.mainGrade = &ModuleGrade::GradeC;
        npcFactoryWish(plan.optionalList, Shields::FiveC, "Shields.FiveC");
        npcFactoryWish(plan.externalList, ChaffLauncher::ChaffE, "ChaffLauncher.ChaffE");
        // The turret is a matter of luck that improves with the level: the limits 0.7, 0.4 and 0.2
        // give about 30, 60 and 80 percent of the ships one.
        if (Rndm::random() > 0.7) npcFactoryWish(plan.externalList, DefenceTurret::TurretE, "DefenceTurret.TurretE");
        npcFactoryWish(plan.externalList, ShieldsBooster::BoosterE, "ShieldsBooster.BoosterE");
        npcFactoryWish(plan.militaryList, HullReinforcement::FiveE, "HullReinforcement.FiveE");
    } else if (level == &ShipLevel::Level5) {
        plan.mainGrade = &ModuleGrade::GradeB;
        npcFactoryWish(plan.optionalList, Shields::FiveB, "Shields.FiveB");
        npcFactoryWish(plan.externalList, ChaffLauncher::ChaffE, "ChaffLauncher.ChaffE");
        if (Rndm::random() > 0.4) npcFactoryWish(plan.externalList, DefenceTurret::TurretE, "DefenceTurret.TurretE");
        npcFactoryWish(plan.externalList, ShieldsBooster::BoosterC, "ShieldsBooster.BoosterC");
        npcFactoryWish(plan.militaryList, ShieldCellBank::ThirdD, "ShieldCellBank.ThirdD");
        npcFactoryWish(plan.militaryList, HullReinforcement::FiveD, "HullReinforcement.FiveD");
        npcFactoryWish(plan.militaryList, HullReinforcement::FiveD, "HullReinforcement.FiveD");
    } else if (level == &ShipLevel::Level6) {
        plan.mainGrade = &ModuleGrade::GradeA;
        npcFactoryWish(plan.optionalList, Shields::FiveA, "Shields.FiveA");
        npcFactoryWish(plan.externalList, ChaffLauncher::ChaffE, "ChaffLauncher.ChaffE");
        if (Rndm::random() > 0.2) npcFactoryWish(plan.externalList, DefenceTurret::TurretE, "DefenceTurret.TurretE");
        npcFactoryWish(plan.externalList, ShieldsBooster::BoosterA, "ShieldsBooster.BoosterA");
        npcFactoryWish(plan.externalList, ShieldsBooster::BoosterD, "ShieldsBooster.BoosterD");
        npcFactoryWish(plan.externalList, ShieldsBooster::BoosterD, "ShieldsBooster.BoosterD");
        npcFactoryWish(plan.militaryList, ShieldCellBank::FiveA, "ShieldCellBank.FiveA");
        for (int i = 0; i < 6; ++i)
            npcFactoryWish(plan.militaryList, HullReinforcement::FiveD, "HullReinforcement.FiveD");
    }

    // Purpose rules.
    const ShipPurposeType* purpose = type ? type->shipPurpose : nullptr;
    // The purpose rules run after the level table, so they add to its lists and override its hull
    // and weapon grade.
    if (purpose == &ShipPurposeType::Freighter) {
        // The racks join the list behind the shield, so the shield claims the largest optional
        // slot and the racks share what remains.
        for (int i = 0; i < 3; ++i) npcFactoryWish(plan.optionalList, CargoRack::EightD, "CargoRack.EightD");
        if (npcFactoryAtLeast(level, ShipLevel::Level5)) plan.hullEntry = Hull::Mirrored;
        plan.weaponGrade = &ModuleGrade::GradeE;
    } else if (purpose == &ShipPurposeType::Multipurpose) {
        for (int i = 0; i < 2; ++i) npcFactoryWish(plan.optionalList, CargoRack::EightD, "CargoRack.EightD");
        if (npcFactoryAtLeast(level, ShipLevel::Level4))
            npcFactoryWish(plan.militaryList, HullReinforcement::FiveD, "HullReinforcement.FiveD");
        if (npcFactoryAtLeast(level, ShipLevel::Level5)) plan.hullEntry = Hull::Mirrored;
    } else if (purpose == &ShipPurposeType::Explorer) {
        npcFactoryWish(plan.optionalList, PlanetScanner::A, "PlanetScanner.A");
        npcFactoryWish(plan.optionalList, RepairModule::ThirdD, "RepairModule.ThirdD");
        npcFactoryWish(plan.optionalList, FuelScoop::ThirdA, "FuelScoop.ThirdA");
        // Put in front so that the analyzer gets an external slot even when the level's chaff,
        // turret and boosters would use them up.
        npcFactoryWishFront(plan.externalList, SpectrumAnalyzer::SpectrumAnalyzerE, "SpectrumAnalyzer.SpectrumAnalyzerE");
        plan.hullEntry = Hull::Light;
    } else if (purpose == &ShipPurposeType::Combat) {
        npcFactoryWishFront(plan.externalList, ShieldsBooster::BoosterC, "ShieldsBooster.BoosterC");
        if (npcFactoryAtLeast(level, ShipLevel::Level5)) plan.hullEntry = Hull::Military;
    }

    // Fighter hangar.
    if (type && type->maxFighterHangar &&
        (npcFactoryAtLeast(level, ShipLevel::Level5) || type == ShipType::DISCORDIA)) {
        // This type gets its hangar at any level that is planned at all, and in an optional slot
        // ahead of the shield. Other types need Level5 and take theirs through the military list.
        if (type == ShipType::DISCORDIA) {
            npcFactoryWishFront(plan.optionalList, FighterHangar::FighterHangarEight, "FighterHangar.FighterHangarEight");
        } else {
            const ModuleGrade* grade = Rndm::boolean(0.5) ? &ModuleGrade::GradeE : &ModuleGrade::GradeD;
            // The class is bounded by the type's own hangar limit, and the fitting later uses this
            // entry exactly as picked here. The other military wishes are sized again at that
            // point.
            const BaseModule* h =
                GetModuleByGrade(&ModuleSubType::FighterHangar, grade, type->maxFighterHangar->mClass);
            if (h) plan.militaryList.insert(plan.militaryList.begin(), h);
        }
    }

    // Weapon pool.
    std::vector<const ModuleSubType*> pool;
    if (level == &ShipLevel::Level2) {
        pool = {&ModuleSubType::CannonWeapon, &ModuleSubType::LaserWeapon, &ModuleSubType::PulseLaserWeapon};
    } else if (level == &ShipLevel::Level3 || level == &ShipLevel::Level4) {
        pool = {&ModuleSubType::CannonWeapon, &ModuleSubType::LaserWeapon, &ModuleSubType::MissileWeapon,
                &ModuleSubType::PulseLaserWeapon, &ModuleSubType::FragmentCannonWeapon};
    } else if (level == &ShipLevel::Level5) {
        pool = {&ModuleSubType::CannonWeapon,   &ModuleSubType::LaserWeapon,
                &ModuleSubType::MissileWeapon,  &ModuleSubType::PulseLaserWeapon,
                &ModuleSubType::FragmentCannonWeapon, &ModuleSubType::RailgunWeapon,
                &ModuleSubType::TorpedoWeapon};
    } else if (level == &ShipLevel::Level6) {
        pool = {&ModuleSubType::CannonWeapon,  &ModuleSubType::LaserWeapon,          &ModuleSubType::MissileWeapon,
                &ModuleSubType::PulseLaserWeapon, &ModuleSubType::FragmentCannonWeapon, &ModuleSubType::GaussWeapon,
                &ModuleSubType::RailgunWeapon, &ModuleSubType::TorpedoWeapon};
    } else {
        pool = {&ModuleSubType::CannonWeapon, &ModuleSubType::PulseLaserWeapon};
    }
    // Overrides both the weapon grade and the pool chosen by level, so this type draws from two
    // categories even at Level6.
    if (type && type == ShipType::HYPERION) {
        plan.weaponGrade = &ModuleGrade::GradeE;
        pool = {&ModuleSubType::CannonWeapon, &ModuleSubType::PulseLaserWeapon};
    }

    // Weapon categories by size, four passes.
    int32_t prev = -1;
    // Pass 0 chooses the category for weapon slots of size 1, pass 3 for size 4. All slots of one
    // size on the ship therefore carry the same kind of weapon.
    for (int pass = 0; pass < 4; ++pass) {
        const int32_t n = static_cast<int32_t>(pool.size());
        int32_t k = Rndm::integer(0, n);
        // A repeated index is drawn again just once, so the same category can still come up for
        // two sizes in a row.
        if (k == prev) k = Rndm::integer(0, n);
        // Keeps the index inside the pool should the draw return n itself. It relies on the pool
        // never being empty.
        k = std::clamp(k, 0, n - 1);
        const ModuleSubType* c = pool[static_cast<size_t>(k)];
        prev = k;
        // The category was read before the erase, and n is taken anew at the start of each pass,
        // so the shorter pool is indexed correctly. A removed category can serve one size only.
        if (npcFactoryRemovedWhenDrawn(c)) pool.erase(std::find(pool.begin(), pool.end(), c));
        plan.weaponCategories.push_back(c);
    }

    // Capital ships.
    if (type && type->mnvr < 2 && npcFactoryAtLeast(level, ShipLevel::Level4) &&
        (purpose == &ShipPurposeType::Combat || purpose == &ShipPurposeType::Multipurpose)) {
        (void)Rndm::Float(0, 1);
        // This is the fifth category, meant for slots of size 5 and above. Without it such slots
        // fall back to the fourth one.
        plan.weaponCategories.push_back(Rndm::boolean(0.8) ? &ModuleSubType::TitanLanceWeapon
                                                           : &ModuleSubType::RailgunWeapon);
    }
    return plan;
}

// Refits the ship in a fixed order: weapons, main modules, hull, optional, external, then military
// slots. The military step must follow the optional one because it also uses the optional slots
// left free. Ship.Level has to be set before the call, since everything here is chosen by it.
void NpcFactory::ApplyShipModulesByLevel(Ship& ship) {
    if (!ship.type || !ship.modules || !ship.info) {
        engine::Log::error("NpcFactory::ApplyShipModulesByLevel: ship without type, modules or figures");
        return;
    }
    // Returns before priorities and recalculation too, so such a ship keeps its modules and
    // figures exactly as they were built.
    if (ship.type->onlyDefaultModules) return;
    Modules& modules = *ship.modules;
    const int32_t slots = modules.size();
    auto kindOf = [&](int32_t i) { return modules.ModulesRestriction[static_cast<size_t>(i)]; };
    auto sizeOf = [&](int32_t i) { return modules.ModulesSizeMax[static_cast<size_t>(i)]; };

    // Level1 ships and ships without a level keep the modules they have and go straight on to the
    // power priorities.
    if (ship.Level && ship.Level != &ShipLevel::Level1) {
        const FittingPlan plan = MakeFittingPlan(ship);

        // Weapon slots.
        for (int32_t i = 0; i < slots; ++i)
            if (kindOf(i) == &ModuleType::Weapon) modules.ModulesBlocks[static_cast<size_t>(i)] = nullptr;
        for (int32_t i = 0; i < slots; ++i) {
            if (kindOf(i) != &ModuleType::Weapon) continue;
            // Size s reads entry s - 1 of the plan. With four categories a slot of size 2 takes
            // the second, and one of size 6 takes the fourth.
            const int32_t s = sizeOf(i);
            const ModuleSubType* c = nullptr;
            if (s >= 1 && s <= static_cast<int32_t>(plan.weaponCategories.size()))
                c = plan.weaponCategories[static_cast<size_t>(s - 1)];
            else if (s > 0 && !plan.weaponCategories.empty())
                c = plan.weaponCategories.back();  // a slot larger than the plan's sizes takes the largest size's category
            const BaseModule* m = c ? GetModuleByGrade(c, plan.weaponGrade, s) : nullptr;
            // A category may have nothing small enough for the slot; a pulse laser then stands in.
            // If that fails as well, the slot stays empty, as it was cleared above.
            if (!m) m = GetModuleByGrade(&ModuleSubType::PulseLaserWeapon, plan.weaponGrade, s);
            npcFactoryFit(modules, m, i);
        }

        // Main slots, then the plan's hull.
        for (int32_t i = 0; i < slots; ++i) {
            if (kindOf(i) != &ModuleType::MainModule) continue;
            const Module* fitted = modules.at(i);
            if (!fitted || !fitted->Type()) continue;
            // Keeps the kind of module and changes only its grade and class, to the largest that
            // fits the slot. Main slots that are empty stay empty.
            npcFactoryFit(modules, GetModuleByGrade(fitted->Type()->category, plan.mainGrade, sizeOf(i)), i);
        }
        // Comes after the loop so that the hull named by the plan has the last word in slot 0; the
        // loop picks by grade and could replace it.
        if (slots > 0) npcFactoryFit(modules, plan.hullEntry, 0);

        // Optional slots.
        std::vector<uint32_t> optional = ship.type->optional;
        for (int32_t i = 0; i < slots; ++i)
            if (kindOf(i) == &ModuleType::Optional) modules.ModulesBlocks[static_cast<size_t>(i)] = nullptr;
        // Works on a copy of the type's slot counts, so the shared ship type is not altered. Each
        // wish is sized for the largest slot still free: with one free slot of size 5 and one of
        // size 3, the shield is looked up at 5 and the next wish at 3.
        for (const BaseModule* e : plan.optionalList) {
            const int32_t largest = npcFactoryLargestFree(optional);
            const BaseModule* m = GetModuleByGrade(e->category, e->grade, largest);
            if (!m) continue;
            const int32_t k = modules.AddToRandomSlot(m);
            // The counter taken is that of the slot actually filled, which can be larger than the
            // module placed in it. A result of 0 or below uses up no counter.
            if (k > 0) npcFactoryTakeCounter(optional, sizeOf(k));
        }

        // External slots: only empty ones are filled.
        for (const BaseModule* e : plan.externalList) {
            // External wishes are looked up at size 1 and no counts are kept for them. When no
            // slot takes a module, that wish is simply dropped.
            const BaseModule* m = GetModuleByGrade(e->category, e->grade, 1);
            if (!m) continue;
            modules.AddToRandomSlot(m);
        }

        // Military slots, with the optional slots left empty.
        std::vector<uint32_t> military = ship.type->optionalMilitary;
        for (int32_t i = 0; i < slots; ++i)
            if (kindOf(i) == &ModuleType::Military) modules.ModulesBlocks[static_cast<size_t>(i)] = nullptr;
        while (military.size() < optional.size()) military.push_back(0);
        // Counts the optional slots left over as room for military wishes. Military {0, 0, 1} and
        // optional {0, 1, 0, 1} give {0, 1, 1, 1}, so the first wish is sized for 4. The padding
        // just before is needed, as military would otherwise be indexed past its end.
        for (size_t i = 0; i < optional.size(); ++i) military[i] += optional[i];
        for (const BaseModule* e : plan.militaryList) {
            const int32_t largest = npcFactoryLargestFree(military);
            // Level6 asks for many reinforcements; once the room is used up, the remaining wishes
            // fall through here.
            if (largest == 0) continue;
            const BaseModule* m =
                e->category == &ModuleSubType::FighterHangar ? e : GetModuleByGrade(e->category, e->grade, largest);
            if (!m) continue;
            const int32_t k = modules.AddToRandomSlot(m);
            if (k == -1) continue;
            if (k > 0) npcFactoryTakeCounter(military, sizeOf(k));
        }

        // Engineer upgrades for the two top levels.
        if (ship.Level == &ShipLevel::Level5 || ship.Level == &ShipLevel::Level6) {
            // One level is drawn per ship and shared by all its upgraded modules. A draw of 0.4
            // gives 15 at Level6 and 4 at Level5, and the ranges do not overlap downwards: Level6
            // starts at 9.
            const uint32_t u = ship.Level == &ShipLevel::Level6 ? engine::toUint32(Rndm::random() * 15 + 9)
                                                                 : engine::toUint32(Rndm::random() * 10);
            auto upgrade = [&](int32_t slot, uint32_t kind) {
                if (Module* m = modules.at(slot)) {
                    m->upgradeType(kind);
                    m->level(u);
                }
            };
            upgrade(2, 2);
            upgrade(1, 1);
            upgrade(5, 1);
            // Shields have no fixed slot, since they were put into a random one, so they are
            // searched for by category. The category is checked again before the upgrade is
            // applied.
            const int32_t k = modules.GetModulesIndexByCategory(&ModuleSubType::Shields);
            if (k > 0) {
                Module* m = modules.at(k);
                if (m && m->Type() && m->Type()->category == &ModuleSubType::Shields) {
                    m->upgradeType(1);
                    m->level(u);
                }
            }
        }
    }

    // Power priorities.
    for (int32_t i = 0; i < slots; ++i) {
        // Runs for ships of every level, planned or not. Empty slots are skipped.
        Module* m = modules.at(i);
        if (!m || !m->Type()) continue;
        bool known = false;
        const uint32_t p = npcFactoryPriorityOf(m->Type()->category, known);
        if (known) m->priority(p);
    }

    // Must stay behind the last change to modules, upgrades and priorities, so that the figures
    // describe the finished ship. MakeSingleNPC reads the maxima for fuel, shield and hull after
    // this.
    ship.info->recalc(false, true);
    modules.CheckModules();
}

// A null security, type, behaviour or level means that the factory chooses, while null goods means
// a random load. The result is null only when no ship type can be found, and nothing has been
// registered by then. Otherwise the ship returned is already in the manager's list.
std::shared_ptr<Ship> NpcFactory::MakeSingleNPC(ShipsManagerFace& manager, bool warpIn, const SystemSafety* security,
                                                const ShipType* type, const NPCType* behaviour,
                                                const ShipLevel* level, const GoodsType* goods, int32_t count) {
    if (!security) {
        engine::Log::error("NpcFactory::MakeSingleNPC: no security level; the system's High level is used");
        security = &SystemSafety::High;
    }
    // Behaviour.
    if (!behaviour) {
        // The pirate share comes first and the two trader kinds split the rest evenly. With p =
        // 0.2, draws below 0.2 give a pirate, below 0.6 an unarmed trader, and above that an armed
        // one.
        const double p = security->_PiratesPercent;
        const double r = engine::Random::next();
        if (r < p) behaviour = &NPCType::Pirate;
        else if (r < p + (1 - p) * 0.5) behaviour = &NPCType::TraderNoWeapons;
        else behaviour = &NPCType::Trader;
    }
    // At most one miner per system by this rule.
    if (PlanetManager::AsteroidsExist && (behaviour == &NPCType::Trader || behaviour == &NPCType::TraderNoWeapons)) {
        // The rule also applies to a trader the caller asked for by name, so the ship returned can
        // be a miner instead.
        const bool minerThere = std::any_of(manager.shipsNPC.begin(), manager.shipsNPC.end(), [](const auto& s) {
            return s && s->behaivor == &NPCType::Miner;
        });
        // Drawn only while no miner is present. With minersPercent at 0.1 the draw must exceed
        // 0.9, which is one chance in ten.
        if (!minerThere && Rndm::random() > 1 - globalSettings::minersPercent) behaviour = &NPCType::Miner;
    }
    // The type is drawn after the miner rule because it depends on the final behaviour.
    if (!type) type = ShipType::GetRandom(behaviour);
    if (!type) {
        engine::Log::error("NpcFactory::MakeSingleNPC: no ship type available (ship-type table not built)");
        return nullptr;
    }
    if (!level) {
        // Takes the first level whose limit lies above the draw, which needs AllTypes to be in
        // rising order. With limits 0.5 and 0.8 a draw of 0.6 gives the second. If none lies above
        // it, the level stays null and the ship keeps its default modules.
        const double r = Rndm::random();
        for (const ShipLevel* l : ShipLevel::AllTypes)
            if (l->_percentLevel > r) {
                level = l;
                break;
            }
    }

    auto ship = std::make_shared<Ship>(type, false, manager.shipServices());
    ship->setScale(Ship::shipBaseScale);
    ship->behaivor = behaviour;
    ship->Level = level;

    const auto& stations = manager.stations;
    const bool isMiner = behaviour == &NPCType::Miner;
    // This target lasts for ships that warp in. A ship placed near a station below gets that
    // station as its target instead.
    if (!stations.empty() && !isMiner)
        ship->targetObject = stations[static_cast<size_t>(
            std::clamp(Rndm::integer(0, static_cast<double>(stations.size())), 0,
                       static_cast<int32_t>(stations.size()) - 1))];
    if (globalSettings::shipsSelectable) ship->setTouchable(true);
    ship->depth = WorldDepths::depthShips;

    // Name.
    ship->Name = NameGenerator::GetName();
    if (behaviour == &NPCType::Fighter) {
        // The counter belongs to the manager, so fighters made by separate calls are numbered on
        // from one another.
        manager.fighterIndex += 1;
        ship->Name = "F" + std::to_string(manager.fighterIndex);
        ship->wasFirstAttackedMessage = true;
    }
    // Comes after the other naming, so these types carry their type name whatever behaviour they
    // have.
    if (type == ShipType::ANGLER_MOTHER || type == ShipType::ANGLER_B)
        ship->Name = lang::textOr("ShipTypeAngler-B", "");
    else if (type == ShipType::AUTOMATON)
        ship->Name = lang::textOr("ShipTypeAutomaton", "");

    // Portrait.
    if (npcFactoryHostileOrEscort(behaviour) || behaviour == &NPCType::AllyAFK)
        ship->charType = npcFactoryPortrait(Rndm::random(), true);
    else if (behaviour == &NPCType::Trader || behaviour == &NPCType::TraderNoWeapons || isMiner)
        ship->charType = npcFactoryPortrait(Rndm::random(), false);
    else if (behaviour == &NPCType::LawForces)
        ship->charType = &CharacterType::PoliceForces;
    else if (behaviour == &NPCType::Player)
        ship->charType = &CharacterType::Assistant;

    // Power priorities.
    if (ship->modules) {
        // Each split set below shares out six points among weapons, systems and engines.
        // Behaviours without a branch keep the split the ship was built with.
        Modules& m = *ship->modules;
        if (npcFactoryHostileOrEscort(behaviour)) {
            if (Rndm::random() < 0.5) {
                m.powerWepPrior = 1, m.powerSysPrior = 1, m.powerEngPrior = 4;
            } else {
                m.powerWepPrior = 2, m.powerSysPrior = 1, m.powerEngPrior = 3;
            }
        } else if (behaviour == &NPCType::Trader) {
            m.powerWepPrior = 2, m.powerSysPrior = 2, m.powerEngPrior = 2;
        } else if (behaviour == &NPCType::TraderNoWeapons) {
            m.powerWepPrior = 1, m.powerSysPrior = 1, m.powerEngPrior = 4;
        }
    }
    if (behaviour == &NPCType::LawForces) ship->SetColor(0xFFFFFFFF);

    // From here on there is no early return, so a registered ship is also placed, fitted and
    // filled.
    manager.AddShip(ship);

    // Placement.
    if (warpIn) {
        // The ship starts on a circle around the origin and flies inwards: its position uses the
        // negated direction and its speed the direction itself. For a = 0 it stands at (-d, 0) and
        // moves at (3, 0). The rotation is the flight angle plus a quarter turn.
        const double a = 2 * kPi * Rndm::random();
        ship->setScale(0);
        const double d = PlanetManager::warpOutDist + 70;
        ship->setPosition(-std::cos(a) * d, -std::sin(a) * d);
        ship->speedX = std::cos(a) * 3;
        ship->speedY = std::sin(a) * 3;
        ship->setRotation(a + kPi / 2);
        ship->WarpOutScale = true;
        if (ManagersWorld* u = ManagersWorld::_world; u && u->particalManager) u->particalManager->AddWarpEffect(ship.get(), 0);
    } else if (!stations.empty() && !isMiner) {
        const int32_t n = static_cast<int32_t>(stations.size());
        const double r1 = Rndm::random();
        // Rounds r1 * (n + 1) and caps the result at the last index. With three stations, r1 below
        // 0.125 gives 0, below 0.375 gives 1, and the rest gives 2.
        const int32_t i = std::clamp(std::min(engine::toInt32(std::floor(r1 * (n + 1) + 0.5)), n - 1), 0, n - 1);
        const auto& s = stations[static_cast<size_t>(i)];
        const double r2 = Rndm::random();
        if (s) {
            // Puts the ship at a random point on the straight line from the origin to the station.
            // For a station at (800, 400) and r2 = 0.25 that is (200, 100).
            ship->setPosition(r2 * s->x(), r2 * s->y());
            ship->targetObject = s;
            // The heading is computed unnormalised; the display keeps it within -pi..pi.
            const double rot = MathE::CalcAngle(ship->x(), s->x(), ship->y(), s->y()) + kPi / 2;
            ship->setRotation(rot);
            // The quarter turn belongs to the rotation only, so it is taken off again to get the
            // direction of flight towards the station.
            ship->speedX = std::cos(rot - kPi / 2) * 5;
            ship->speedY = std::sin(rot - kPi / 2) * 5;
        }
    } else {
        // Miners, and ships in a system without stations, are scattered over a square of 200
        // scaled units to each side of the origin, with no speed set here.
        const double x = screen::systemScale * (400 * Rndm::random() - 200);
        const double y = screen::systemScale * (400 * Rndm::random() - 200);
        ship->setPosition(x, y);
    }

    // Cleared before the fitting, so modules are added and checked with the limit switched off.
    if (ship->modules) ship->modules->usePowerLimit = false;

    ApplyShipModulesByLevel(*ship);

    if (type == ShipType::ANGLER_MOTHER || type == ShipType::ANGLER_B || type == ShipType::AUTOMATON) {
        // Raised after the fitting, so the modules follow the level passed in or drawn, not
        // Level6.
        ship->Level = &ShipLevel::Level6;
        const GoodsType* trophy = type == ShipType::ANGLER_MOTHER ? GoodsType::AnglerEye
                                  : type == ShipType::ANGLER_B    ? GoodsType::AnglerFang
                                                                  : GoodsType::AutomatonComponent;
        if (ship->info && ship->info->cargo && trophy) ship->info->cargo->AddCargoByName(trophy->_typeName, 1);
    }

    if (ship->info) {
        // Has to wait for the recalculation in the fitting; filling earlier would use the maxima
        // of the default modules.
        ship->info->Fuel(ship->info->FuelMax());
        ship->info->Shield(ship->info->ShieldMax);
        ship->info->Hull(ship->info->HullMax);
    }

    if ((behaviour == &NPCType::Trader || behaviour == &NPCType::TraderNoWeapons) && ship->info && ship->info->cargo) {
        // Without requested goods the hold is filled completely with one random kind. A trader
        // turned into a miner above no longer matches this test and gets no load.
        const int32_t full = ship->info->fullCargo();
        const GoodsType* g = GoodsType::GetRandomGoods(npcFactoryCargoList(security));
        const GoodsType* load = g;
        int32_t amount = full;
        if (goods) {
            load = goods;
            // A count of 0 stands for one unit, and the hold limits the rest: a request for 50
            // with room for 20 loads 20. A negative count loads nothing.
            const int32_t wanted = count == 0 ? 1 : count;
            amount = std::min(wanted, full);
        }
        if (amount > 0 && load) ship->info->cargo->AddCargoByName(load->_typeName, amount);
    }

    ship->addEventListener(engine::EventType::TOUCH, ship.get(), manager.shipTouchHandler());
    return ship;
}
