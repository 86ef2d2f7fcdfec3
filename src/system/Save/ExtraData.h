#pragma once
// Assorted saved state: craft-material counters, karma, drunkenness, fleet
// mode, arena progress, save time, discovery bits, the market clock and four
// texts packed by other subsystems.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/globalSettings.h"
#include "engine/io/IExternalizable.h"

class ExtraData : public engine::IExternalizable {
public:
    static constexpr uint32_t materialCountMax = 50;
    static constexpr size_t materialSlots = 32;

    std::vector<uint32_t> materials = std::vector<uint32_t>(materialSlots, 0);   // fixed length 32
    int32_t karma = 0;
    uint32_t drunk = 0;
    uint32_t fleetMode = 0;
    uint32_t arenaLVL = 0;
    uint32_t arenaLastBattleTimeSec = 0;
    double saveTime = 0;
    uint32_t planetsDiscover1 = 0;
    uint32_t starDiscover1 = 0;
    uint32_t starDiscover2 = 0;
    uint32_t marketCounter = 0;
    std::string lastVisitedSystem = "-";
    std::string MapBookmarks = "?";
    std::string Fleet = "?";
    std::string dailyTaskData = "?";
    bool restoredUnknownSave = false;
    bool reservedBool2 = false;
    bool reservedBool3 = false;
    bool reservedBool4 = false;

    // The market period the market clock is in.
    uint32_t MarketPeriod() const { return marketCounter / globalSettings::marketUpdateSec; }

    // What the HUD shows and the story hears when a material is collected or
    // karma changes. materialCollected is the story's notice, sent even when
    // the counter is full; materialAdded the message and sound once the
    // material is counted. Unset: nothing is shown.
    struct Notices {
        std::function<void(const std::string& materialTypeName)> materialCollected;
        std::function<void(const std::string& materialTypeName)> materialAdded;
        std::function<void(const std::string& text, bool up)> karmaMessage;
    };
    // Not stored: the world that plays this game gives them to its record
    // each time it takes the game (made, loaded, or reloaded in flight).
    Notices notices;

    // Adds to the counter of the material with this id (0..31), up to the maximum.
    // False when the id is out of range or the counter is already full.
    bool AddMaterial(uint32_t materialId, const std::string& materialTypeName, int32_t amount);
    void AddKarma(int32_t change, const std::string& reason = {});
    bool GetStarDiscover(uint32_t n) const;
    void SetStarDiscover(uint32_t n);
    bool GetPlanetDiscover(uint32_t n) const;
    void SetPlanetDiscover(uint32_t n);
    // "HH:NN:SS DD.MM.YY" in local time, the hour after midnight shown as 24.
    std::string saveTimeString() const;

    // A text packed by another subsystem must fit the stream's 65,535-byte
    // limit: bookmarks lose their oldest entries first, any other text falls
    // back to `fallback`; both with a logged warning.
    static std::string capBookmarks(const std::string& packed);
    static std::string capText(const std::string& text, const std::string& fallback, const char* what);

    void writeExternal(engine::AmfWriter& out) override;
    void readExternal(engine::AmfReader& in) override;
    void Print() const {}
};
