#pragma once
// The result of a finished mission or deal: a free text, the credits gained
// or lost and a reputation change at a station, from the statics a caller
// writes before moving here. Its return button goes to the mission board.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/screens/PortScreen.h"

class RewardPanel;

class MissionResultScreen : public PortScreen {
public:
    static inline std::string result_string;
    static inline int32_t result_credits = 0;
    static inline double result_reputation = 0;
    static inline std::string result_station;

    MissionResultScreen();
    ~MissionResultScreen() override;

    std::vector<RewardPanel*> panels;

    void closeButton_triggeredHandler();
    // "+12,500" / "-300": the credits line of the panel.
    static std::string CreditsLine(int32_t credits);
    // The amount after the reputation caption: " +5", " -2.5".
    static std::string ReputationTail(double reputation);

    void dispose() override;

protected:
    void buildPage() override;
};
