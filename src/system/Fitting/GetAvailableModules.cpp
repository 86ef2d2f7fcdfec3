/*
 * Turns the station into one column of an offer table, sorts the offered categories into an
 * any-size list and a small-size list, then filters the module catalogue against both. Unlocks
 * from the save add to the any-size list, so they may run in any order as long as they come before
 * the catalogue walk. The story step has to come last, because it may empty the result before
 * adding its own offers.
 */
#include "system/Fitting/GetAvailableModules.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/Log.h"
#include "data/StationPurposeType.h"
#include "system/Save/ExtraData.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/QuestSaveData.h"
#include "system/Save/QuestsSave.h"
#include "system/Save/Save.h"
#include "system/Save/ScanData.h"
#include "system/Save/VisitedStarSystem.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"

namespace {

// Offer cells: '-' not offered, 's' size classes 1 to 3, 'a' any size.
// Columns: HiTech, TraderPost, Military, Industrial, own store levels 1 to 6.
struct OfferRow {
    // Compared by address later on, so it must point at the shared static category object and not
    // at a copy.
    const ModuleSubType* category;
    // Indexed directly by column 0 to 9 with no length check, so a new row needs its full ten
    // characters.
    const char* cells; // ten characters
};

// Built on the first call and then kept. The row count is part of the type, so adding a row means
// raising 43 both here and on the table itself; a count set too high would leave a row with null
// cells for addColumn to read.
const std::array<OfferRow, 43>& offerTable() {
    using S = ModuleSubType;
    // Reading a row: CargoRack "sa-aaaaaaa" sells classes 1 to 3 at HiTech, any size at TraderPost
    // and nothing at Military. A row of ten dashes, such as GaussWeapon, is never offered by a
    // station column, so it needs an unlock or a story offer.
    static const std::array<OfferRow, 43> table = {{
        {&S::CargoRack, "sa-aaaaaaa"},
        {&S::FuelTank, "sasassssaa"},
        {&S::Hull, "-aa---aaaa"},
        {&S::DeepSpaceDrive, "as-a-ssssa"},
        {&S::FuelScoop, "sas-ssaaaa"},
        {&S::LifeSupport, "s-sasaaaaa"},
        {&S::Sensors, "a-s-saaaaa"},
        {&S::CargoScanner, "a-a-----aa"},
        {&S::PirateScanner, "-aa------a"},
        {&S::PhaseAnalyzer, "s------aaa"},
        {&S::PlanetaryVehicle, "-a-a----aa"},
        {&S::PlanetScanner, "a--aaaaaaa"},
        {&S::PowerDistributor, "a-s-ssssaa"},
        {&S::PowerPlant, "as-s--sssa"},
        {&S::Shields, "asa-ssaaaa"},
        {&S::Thrusters, "as-asssaaa"},
        {&S::LaserWeapon, "s-a--saaaa"},
        {&S::GaussWeapon, "----------"},
        {&S::RailgunWeapon, "a-----sssa"},
        {&S::SeismicCharges, "---a----aa"},
        {&S::HookWeapon, "----------"},
        {&S::CannonWeapon, "-sas-sssaa"},
        {&S::FragmentCannonWeapon, "-aas-saaaa"},
        {&S::PulseLaserWeapon, "ssassaaaaa"},
        {&S::PlasmaGunWeapon, "a-s----ssa"},
        {&S::MissileWeapon, "--a--ssaaa"},
        {&S::MiningWeapon, "---a---saa"},
        {&S::ShieldsBooster, "a-a--aaaaa"},
        {&S::ShieldCellBank, "--a----saa"},
        {&S::HullReinforcement, "-aa----saa"},
        {&S::DefenceTurret, "-aa--aaaaa"},
        {&S::ChaffLauncher, "-aa--aaaaa"},
        {&S::SpectrumAnalyzer, "a--a------"},
        {&S::Heatsink, "a--aaaaaaa"},
        {&S::RepairModule, "---a-----a"},
        {&S::DeepSpaceDriveBooster, "----------"},
        {&S::FighterHangar, "--a-----sa"},
        {&S::CargoDroneController, "ss-a------"},
        {&S::TorpedoWeapon, "a-s---ssaa"},
        {&S::TitanLanceWeapon, "a----ssaaa"},
        {&S::MineWeapon, "--aa----aa"},
        {&S::ExperimentalBooster, "----------"},
        {&S::Experimental2Booster, "----------"},
    }};
    return table;
}

using List = std::vector<const ModuleSubType*>;

bool contains(const List& list, const ModuleSubType* c) { return std::find(list.begin(), list.end(), c) != list.end(); }

void addColumn(size_t column, List& anySize, List& smallSize) {
    for (const OfferRow& row : offerTable()) {
        const char cell = row.cells[column];
        if (cell == 'a') anySize.push_back(row.category);
        else if (cell == 's') smallSize.push_back(row.category);
    }
}

} // namespace

std::vector<const BaseModule*> GetAvailableModules::Get(const StationPurposeType* purpose, int32_t /*minClass*/,
                                                        int32_t /*maxClass*/, const ModuleSubType* categoryRestriction,
                                                        const ModuleType* slotType, bool ownStation,
                                                        const StoryState& story) {
    std::vector<const BaseModule*> result;
    List anySize;
    List smallSize;
    // Null when no game is loaded. The save-based steps below test it, while the purpose columns
    // and the story step work without it.
    const Save* save = Save::current.get();
    if (!save) engine::Log::errorOnce("module shop opened without a game loaded: only story offers apply");

    // Arena unlock.
    if (save && save->_extra && save->_extra->arenaLVL >= 60) anySize.push_back(&ModuleSubType::DeepSpaceDriveBooster);

    // Station categories.
    if (ownStation) {
        const uint32_t level = (save && save->_ownStation) ? save->_ownStation->_level_modulesStore : 0;
        // Level 1 maps to column 4 and level 6 to column 9, the last one. Any other level adds no
        // category, which keeps the index inside the ten cells.
        if (level >= 1 && level <= 6) addColumn(3 + level, anySize, smallSize);
    } else if (purpose == &StationPurposeType::HiTech) {
        addColumn(0, anySize, smallSize);
    } else if (purpose == &StationPurposeType::TraderPost) {
        addColumn(1, anySize, smallSize);
    } else if (purpose == &StationPurposeType::Military) {
        addColumn(2, anySize, smallSize);
    } else if (purpose == &StationPurposeType::Industrial) {
        addColumn(3, anySize, smallSize);
    }

    // Visited-system unlock (sector 1025 x 998, star 0); missing entries are skipped.
    if (save && save->_scan) {
        // Several matching entries push the category more than once, which changes nothing, since
        // contains only asks whether it is present.
        for (const auto& v : save->_scan->Visited)
            if (v && v->systemId == 1075045888u) anySize.push_back(&ModuleSubType::DeepSpaceDriveBooster);
    }

    // Quest unlock.
    if (save && save->_quests) {
        const auto q = save->_quests->FindQuestSaveData(100010);
        if (q && q->isCompleted) anySize.push_back(&ModuleSubType::GaussWeapon);
    }

    // Catalogue walk.
    if (slotType == nullptr && categoryRestriction == nullptr)
        engine::Log::errorOnce("module shop asked for a slot without a kind");
    const auto& entries = BaseModule::Enum();
    const size_t n = entries.size();
    for (size_t i = 0; i < n; ++i) {
        const BaseModule* e = entries[i];
        if (!e) continue;
        // A category restriction replaces the slot kind test; slotType then matters only for the
        // story offers further down.
        if (categoryRestriction != nullptr) {
            if (e->category != categoryRestriction) continue;
        } else if (!(e->type == slotType || (slotType == &ModuleType::Optional && e->type == &ModuleType::Military))) {
            continue;
        }
        // The any-size list is asked first, so an unlock also lifts the limit of an 's' cell. A
        // category found only in the small list passes with class 3 but not with class 4.
        if (contains(anySize, e->category)) result.push_back(e);
        else if (contains(smallSize, e->category) && e->mClass < 4) result.push_back(e);
    }

    // Story step.
    if (story.running) {
        // Steps below 18 discard stock and unlocks alike. From step 18 on the offers are appended
        // to the stock, so an entry present in both is listed twice.
        if (story.storyQuestID < 18) result.clear();
        if (story.stepExists && story.storyQuestID >= 1 && slotType != nullptr) {
            // Kinds are matched by name text here, not by address, and the walk's rule that an
            // Optional slot also takes Military entries is not applied.
            for (const BaseModule* e : story.moduleOffers)
                if (e && e->type && std::strcmp(e->type->_typeName, slotType->_typeName) == 0) result.push_back(e);
        }
    }
    return result;
}
