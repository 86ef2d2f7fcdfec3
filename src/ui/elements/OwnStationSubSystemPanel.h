#pragma once
// One facility of the player's own station: icon, level and a summary of
// what the level gives. A tap runs the whole upgrade: the checks (station
// repaired, quest reached, trade experience, credits, maximum level), the
// price question, the payment and the new level (kept in the save's
// own-station record; nothing is written to storage here).
#include <cstdint>
#include <string>

#include "ui/elements/ListRow.h"

namespace engine {
class Image;
class Label;
}
class OwnStationData;

class OwnStationSubSystemPanel : public ListRow {
public:
    static constexpr uint32_t _Subsystem_modulesStore = 0;
    static constexpr uint32_t _Subsystem_traders = 1;
    static constexpr uint32_t _Subsystem_storage = 2;
    static constexpr uint32_t _Subsystem_warpJump = 3;
    static constexpr uint32_t _Subsystem_guardsControlCenter = 4;
    static constexpr uint32_t _Subsystem_bar = 5;
    static constexpr uint32_t _Subsystem_repairStation = 6;
    static constexpr uint32_t _Subsystem_shipsShop = 7;

    const uint32_t _Subsystem_modulesStore_maxLevel = 6;
    const uint32_t _Subsystem_traders_maxLevel = 6;
    const uint32_t _Subsystem_storage_maxLevel = 6;
    const uint32_t _Subsystem_warpJump_maxLevel = 6;
    const uint32_t _Subsystem_guardsControlCenter_maxLevel = 3;
    const uint32_t _Subsystem_bar_maxLevel = 1;
    const uint32_t _Subsystem_repairStation_maxLevel = 1;
    const uint32_t _Subsystem_shipsShop_maxLevel = 1;

    // The quests whose saved state opens the bar and the traders.
    static constexpr uint32_t barQuestID = 100041;
    static constexpr uint32_t tradersQuestID = 100040;

    explicit OwnStationSubSystemPanel(uint32_t subsystem);
    ~OwnStationSubSystemPanel() override;

    uint32_t subsystem = 0;
    uint32_t upgradeCost = 0;
    engine::Label* LevelHeader = nullptr;
    engine::Label* SystemNameHeader = nullptr;
    engine::Label* InfoHeader = nullptr;
    engine::Image* icon = nullptr;
    engine::DisplayObject* imgBg = nullptr;

    void Update();
    void processUpgradePrepare();
    bool processUpgrade(bool checkOnly);
    void upgrade_alert_closeHandler(const std::string& label);

    // Trade experience the traders need to leave a level.
    static uint32_t TradeExpNeeded(uint32_t level);
    // The facility's current level (0 without a game; 0xFFFFFFFF for an unknown id).
    uint32_t CurrentLevel() const;
    uint32_t MaxLevel() const;

protected:
    void OnRowTap() override { processUpgradePrepare(); }
    void ClearFields() override;

private:
    uint32_t* levelField(OwnStationData& data) const;
    void failWith(const std::string& message, const std::string& title);
    void sendMaxLevelNotice();
    // The row can be gone while its question is open.
    std::weak_ptr<engine::DisplayObject> self();
};
