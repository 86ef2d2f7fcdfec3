#pragma once
// Engineers: story characters who upgrade modules at their stations with the
// upgrade recipes. Five engineers, each with a second, remote post. Each
// serves a fixed set of module categories up to a cap of levels_max x 5.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CharacterType;
class ModuleSubType;

class Engineer {
public:
    Engineer(const std::string& TypeName, const CharacterType* Character, const std::string& StationName,
             const std::string& SystemName, const std::string& Text, uint32_t ColorFilter);

    std::string TypeName;
    std::string StationName;
    const CharacterType* Character;
    std::string SystemName;
    std::string Text;
    std::vector<const ModuleSubType*> upgrades;
    std::vector<uint32_t> levels_max;
    uint32_t ColorFilter;

    // The display name under "Engr" + TypeName (looked up at each read; the
    // type name itself when the language lacks it).
    std::string Name() const;
    // The highest level this engineer gives a module of that category; 0 when not served.
    uint32_t MaxLevelFor(const ModuleSubType* category) const;

    // Every engineer in table order; empty until MakeEngineers runs.
    static std::vector<std::shared_ptr<const Engineer>> enum_;
    static const std::vector<std::shared_ptr<const Engineer>>& Enum() { return enum_; }
    static const Engineer* BralenVostrik;
    static const Engineer* DrQuillam;
    static const Engineer* SeraphaTamsk;
    static const Engineer* Yorel;
    static const Engineer* Mireth;
    static const Engineer* BralenVostrikRemote;
    static const Engineer* DrQuillamRemote;
    static const Engineer* SeraphaTamskRemote;
    static const Engineer* YorelRemote;
    static const Engineer* MirethRemote;

    // Builds (or rebuilds) the table; run after the upgrade recipes and the language.
    static void MakeEngineers();
    // The first engineer working at that station (exact name), or nullptr.
    static const Engineer* FindByStation(const std::string& stationName);
    // The first engineer whose system is that star, or nullptr.
    static const Engineer* FindBySystem(const std::string& systemName);
};
