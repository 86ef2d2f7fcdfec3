/*
 * Shows a result text and, where they are not zero, a credits panel and a reputation panel. The
 * values come from the class's statics and are read once, while the page is built, so a caller
 * must write them before that. Red marks a loss in both panels.
 */
#include "ui/screens/MissionResultScreen.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/ui/Label.h"
#include "engine/ui/VerticalLayout.h"
#include "ui/MarketMenu.h"
#include "ui/elements/RewardPanel.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"

using namespace engine;

MissionResultScreen::MissionResultScreen() : PortScreen("MissionRewardHeader") {
    setHeaderForm(HeaderForm::Return, "MenuReturn");
    onHeaderButton = [this] { closeButton_triggeredHandler(); };
}

MissionResultScreen::~MissionResultScreen() = default;

// The value is widened to 64 bits before its sign is dropped, so the lowest 32-bit value does not
// overflow. Zero would read "+0".
std::string MissionResultScreen::CreditsLine(int32_t credits) {
    return (credits < 0 ? "-" : "+") + Credits(std::llabs(static_cast<int64_t>(credits)), "");
}

// The format drops trailing zeros: -2.50 gives " -2.5" and 5.0 gives " +5".
std::string MissionResultScreen::ReputationTail(double reputation) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", std::fabs(reputation));
    return (reputation < 0 ? " -" : " +") + std::string(buf);
}

void MissionResultScreen::buildPage() {
    useEdgePaddings();
    auto layout = std::make_shared<VerticalLayout>();
    layout->horizontalAlign = HorizontalAlign::JUSTIFY;
    layout->verticalAlign = VerticalAlign::JUSTIFY;
    layout->gap = 10;
    layout->paddingLeft = layout->paddingRight = 10;
    setLayout(layout);
    usePageBackground();
    auto text = Tools::CreateLabel(result_string, 12, TextColorScreens::Blue->_color, false, true);
    labels.push_back(addItem(text));
    // A zero amount gets no panel, so a result without payment shows the text alone.
    if (result_credits != 0) {
        const auto* colour = result_credits < 0 ? TextColorScreens::Red : TextColorScreens::Blue;
        panels.push_back(addItem(std::make_shared<RewardPanel>("icon_credits", colour, CreditsLine(result_credits),
                                                               Text("MissionRewardCredits"))));
    }
    if (result_reputation != 0) {
        const auto* colour = result_reputation < 0 ? TextColorScreens::Red : TextColorScreens::Green;
        panels.push_back(addItem(std::make_shared<RewardPanel>(
            "icon_reputation", colour, Text("MissionRewardReputation") + ReputationTail(result_reputation),
            Upper(result_station))));
    }
}

void MissionResultScreen::closeButton_triggeredHandler() { go(MarketMenu::SCREEN_MISSIONS_ID); }

// The panels are destroyed and forgotten before the base class tears the page down, so no stale
// pointers remain.
void MissionResultScreen::dispose() {
    for (auto*& p : panels) {
        if (p) p->Destroy();
        p = nullptr;
    }
    panels.clear();
    PortScreen::dispose();
}
