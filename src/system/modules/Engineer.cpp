/*
 * Builds the table of engineers and answers lookups in it by station, by system and by module
 * category. MakeEngineers turns each table row into two objects, one for the home post and one for
 * the remote post, which share a type name, a character and the upgrade caps. The objects are
 * owned by enum_, and the named static pointers only point into it. Until MakeEngineers has run,
 * those pointers are null and both Find methods return nullptr.
 */
#include "system/modules/Engineer.h"

#include "base/lang.h"
#include "system/modules/ModuleSubType.h"
#include "data/CharacterType.h"

std::vector<std::shared_ptr<const Engineer>> Engineer::enum_;
const Engineer* Engineer::BralenVostrik = nullptr;
const Engineer* Engineer::DrQuillam = nullptr;
const Engineer* Engineer::SeraphaTamsk = nullptr;
const Engineer* Engineer::Yorel = nullptr;
const Engineer* Engineer::Mireth = nullptr;
const Engineer* Engineer::BralenVostrikRemote = nullptr;
const Engineer* Engineer::DrQuillamRemote = nullptr;
const Engineer* Engineer::SeraphaTamskRemote = nullptr;
const Engineer* Engineer::YorelRemote = nullptr;
const Engineer* Engineer::MirethRemote = nullptr;

namespace {

// A key missing from the language gives an empty string, so an untranslated engineer is still
// built, just without that text.
std::string text(const std::string& key) {
    auto it = lang::dic.find(key);
    return it != lang::dic.end() ? it->second : std::string();
}

// One table row. The first two fields are the addresses of the static pointers to fill, so a
// single loop can set a differently named pointer for each row.
struct Home {
    const Engineer** home;
    const Engineer** remote;
    const char* typeName;
    const CharacterType* character;
    const char* station;
    const char* system;
    const char* textKey;
    const char* remoteStation;
    const char* remoteSystem;
    std::vector<std::pair<const ModuleSubType*, uint32_t>> caps;
};

} // namespace

Engineer::Engineer(const std::string& TypeName_, const CharacterType* Character_, const std::string& StationName_,
                   const std::string& SystemName_, const std::string& Text_, uint32_t ColorFilter_)
    : TypeName(TypeName_), StationName(StationName_), Character(Character_), SystemName(SystemName_), Text(Text_),
      ColorFilter(ColorFilter_) {}

std::string Engineer::Name() const {
    auto it = lang::dic.find("Engr" + TypeName);
    return it != lang::dic.end() ? it->second : TypeName;
}

uint32_t Engineer::MaxLevelFor(const ModuleSubType* category) const {
    // Categories match by address, not by content. The two lists run in parallel, and testing both
    // sizes keeps the index inside the shorter one. BralenVostrik has a cap of 2 for PowerPlant,
    // which gives level 10.
    for (size_t i = 0; i < upgrades.size() && i < levels_max.size(); ++i)
        if (upgrades[i] == category) return levels_max[i] * 5;
    return 0;
}

void Engineer::MakeEngineers() {
    using S = ModuleSubType;
    // Row order becomes the order of enum_: homes at 0 to 4, remote posts at 5 to 9. The type name
    // also forms the language key, so Yorel is looked up as "EngrYorelEngineer".
    const std::vector<Home> table = {
        {&BralenVostrik, &BralenVostrikRemote, "BralenVostrik", &CharacterType::BralenVostrik, "Mark-01 Outpost",
         "LP 104-2", "VostrikText", "Ziyou Base", "Z-635",
         {{&S::LifeSupport, 5}, {&S::Sensors, 5}, {&S::PowerPlant, 2}, {&S::PowerDistributor, 3}}},
        {&DrQuillam, &DrQuillamRemote, "DrQuillam", &CharacterType::drQuillam, "Frontier Lab", "93 Ceti",
         "drQuillamText", "Element Orbital", "Octanur",
         {{&S::DeepSpaceDrive, 5}, {&S::Shields, 5}, {&S::Sensors, 3}}},
        {&SeraphaTamsk, &SeraphaTamskRemote, "SeraphaTamsk", &CharacterType::Tamsk, "GIF Orbital", "Stein 2051",
         "TamskText", "Galar Orbital", "Galar", {{&S::Thrusters, 5}, {&S::PowerPlant, 3}, {&S::LifeSupport, 3}}},
        {&Yorel, &YorelRemote, "YorelEngineer", &CharacterType::Yorel, "Kuaku Station", "LHS 3595", "YorelText",
         "Huaisi Starport", "Hauron",
         {{&S::PulseLaserWeapon, 3}, {&S::LaserWeapon, 3}, {&S::RailgunWeapon, 2}, {&S::TitanLanceWeapon, 3}}},
        {&Mireth, &MirethRemote, "MirethEngineer", &CharacterType::Mireth, "Shahta Outpost", "Eta Serpentis",
         "MirethText", "Avanpost Hub", "Vega 6",
         {{&S::CannonWeapon, 3}, {&S::MissileWeapon, 3}, {&S::FragmentCannonWeapon, 2}, {&S::TorpedoWeapon, 3}}},
    };
    std::vector<std::shared_ptr<const Engineer>> list;
    auto fill = [](Engineer& e, const Home& row) {
        for (const auto& [category, cap] : row.caps) {
            e.upgrades.push_back(category);
            e.levels_max.push_back(cap);
        }
    };
    for (const Home& row : table) {
        auto e = std::make_shared<Engineer>(row.typeName, row.character, row.station, row.system, text(row.textKey),
                                            0xFFFFFFFFu);
        // Filled while the object is still non-const; once in the list it is reachable only as
        // const. Its address stays valid when the list grows, because the vector moves the shared
        // pointers and not the engineers.
        fill(*e, row);
        *row.home = e.get();
        list.push_back(std::move(e));
    }
    const std::string remoteGreeting = text("RemoteEngineer");
    for (const Home& row : table) {
        // The greeting goes straight before the home text with no separator, so any space between
        // them has to come from the language strings.
        auto e = std::make_shared<Engineer>(row.typeName, row.character, row.remoteStation, row.remoteSystem,
                                            remoteGreeting + text(row.textKey), 0xFF52ACDBu);
        fill(*e, row);
        *row.remote = e.get();
        list.push_back(std::move(e));
    }
    // Replaces the old table in one step, after the static pointers already name the new objects.
    // On a rebuild, raw Engineer pointers kept from before dangle unless a shared_ptr still holds
    // their engineer.
    enum_ = std::move(list);
}

const Engineer* Engineer::FindByStation(const std::string& stationName) {
    for (const auto& e : enum_)
        if (e->StationName == stationName) return e.get();
    return nullptr;
}

const Engineer* Engineer::FindBySystem(const std::string& systemName) {
    for (const auto& e : enum_)
        if (e->SystemName == systemName) return e.get();
    return nullptr;
}
