#include "ui/screens/LeadersAndAchivsScreen.h"

#include "base/GameAtlases.h"
#include "system/Save/GameServicesState.h"
#include "system/Save/GameServiceFlags.h"
#include "engine/events/Event.h"
#include "system/Events.h"
#include "system/Save/CloudLeaderboards.h"
#include "ui/ButtonNames.h"
#include "ui/elements/ButtonPanleWithIcon.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/Tools.h"

using namespace engine;

std::function<void()> LeadersAndAchivsScreen::showAchievements;

LeadersAndAchivsScreen::LeadersAndAchivsScreen() : ShipMenuPage("RatingsBtn") {
    setHeaderForm(HeaderForm::Back, "MenuReturn");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
}

LeadersAndAchivsScreen::~LeadersAndAchivsScreen() {
    if (_instance == this) _instance = nullptr;
}

void LeadersAndAchivsScreen::buildPage() {
    useEdgePaddings();
    usePageBackground();
    useMiddleColumnLayout();
    columnLayout = addItem(std::make_shared<ColumnsLayout>(Columns(), "justify", "justify"));
    const struct {
        const char* action;
        const char* icon;
        const char* title;
        const char* text;
        int column;
    } rows[] = {
        {ButtonNames::BUTTON_LEADER_BOARD_SYSTEMS, "icon_discovery", "ExplSysRatingsBtn", "Achiv_dscr_systems", 0},
        {ButtonNames::BUTTON_LEADER_BOARD_PLANETS, "icon_landing", "ExplPlnsRatingsBtn", "Achiv_dscr_planets", 1},
        {ButtonNames::BUTTON_LEADER_BOARD_BATTLES, "icon_fleet", "Arena_Score", "Achiv_dscr_battles", 0},
        {ButtonNames::BUTTON_ACHIVs, "icon_bookmark", "AchievementsBtn", "Achiv_dscr_achivs", 1},
    };
    for (const auto& r : rows) {
        auto row = std::make_shared<ButtonPanleWithIcon>(r.action, Tools::FirstTexture(GameAtlases::VECTOR_SPRITES, r.icon),
                                                         Text(r.title), Text(r.text));
        buttons.push_back(row.get());
        columnLayout->addChildToColumn(row, r.column);
    }
    listen(Events::BUTTON_END_TOUCH, [this](Event& e) {
        if (const auto* name = e.dataAs<std::string>()) OnButtonEndTouch(*name);
    });
    _instance = this;
}

void LeadersAndAchivsScreen::OnButtonEndTouch(const std::string& name) {
    if (name == ButtonNames::BUTTON_ACHIVs) Achievements_triggeredHandler();
    else if (name == ButtonNames::BUTTON_LEADER_BOARD_PLANETS) ExplPlnsRatings_triggeredHandler();
    else if (name == ButtonNames::BUTTON_LEADER_BOARD_SYSTEMS) ExplSysRatings_triggeredHandler();
    else if (name == ButtonNames::BUTTON_LEADER_BOARD_BATTLES) ArenaScore_triggeredHandler();
}

void LeadersAndAchivsScreen::ExplSysRatings_triggeredHandler() {
    PlayButton();
    if (GameServicesState::CloudLeaderbords) GameServicesState::CloudLeaderbords->ShowExploredSystems();
}

void LeadersAndAchivsScreen::ExplPlnsRatings_triggeredHandler() {
    PlayButton();
    if (GameServicesState::CloudLeaderbords) GameServicesState::CloudLeaderbords->ShowExploredPlanets();
}

void LeadersAndAchivsScreen::ArenaScore_triggeredHandler() {
    PlayButton();
    if (GameServicesState::CloudLeaderbords) GameServicesState::CloudLeaderbords->ShowArenaScore();
}

void LeadersAndAchivsScreen::Achievements_triggeredHandler() {
    PlayButton();
    if (GameServiceFlags::GameAchivesReady && showAchievements) showAchievements();
}

void LeadersAndAchivsScreen::backButton_triggeredHandler() {
    PlayButton();
    hideHelpMenu();
}

void LeadersAndAchivsScreen::dispose() {
    if (isDisposed()) return;
    for (ButtonPanleWithIcon* b : buttons)
        if (b) b->Destroy();
    buttons.clear();
    if (columnLayout) columnLayout->Destroy();
    columnLayout = nullptr;
    ShipMenuPage::dispose();
}
