#pragma once
// One row of the mission lists (station board and pilot log): the mission
// type's icon, four lines (what, reputation needed, where or how far along,
// reward or time left), a look by state, and whether the goal counts as met
// when seen from here. Everything is computed once, in the constructor.
// A tap sends MISSION_SELECTED with a SelectedData.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/elements/ListRow.h"
#include "ui/elements/MissionRowData.h"

namespace engine {
class Image;
class Label;
}

class MissionCardPanel : public ListRow {
public:
    struct SelectedData {
        int32_t index = 0;
        bool isActive = false;
        bool forceCompleted = false;
    };

    // `stationName`: the station the player is docked at; empty in the pilot log.
    MissionCardPanel(int32_t index, std::shared_ptr<MissionRowData> card, bool active,
                     const std::string& stationName);
    ~MissionCardPanel() override;

    bool _active = false;
    bool forceCompleted = false;
    std::shared_ptr<MissionRowData> _card;
    engine::Image* Icon = nullptr;
    engine::Label* MissionHeader = nullptr;
    engine::Label* ReputationHeader = nullptr;
    engine::Label* DestinationHeader = nullptr;
    engine::Label* RewardHeader = nullptr;

    // The clock of the time-left line: whole hours without padding (also past
    // 24), then minutes and seconds of two digits; 3725 gives "1:02:05".
    static std::string FormatClock(double seconds);

protected:
    void OnRowTap() override;
    void ClearFields() override;
};
