/*
 * Asks the game services for a leaderboard or the achievements and opens the page that shows the
 * answer. A tap reaches OnButtonEndTouch, whose handlers note in awaiting what was asked for and
 * then send the request. The answer comes back as an event on the service, and the listeners set
 * up in buildPage compare it with awaiting before they move on. Those listeners capture this page,
 * so they have to be removed before it goes.
 */
#include "ui/screens/LeadersAndAchivsScreen.h"

#include <utility>

#include "base/GameAtlases.h"
#include "system/Save/GameServicesState.h"
#include "system/Save/GameServiceFlags.h"
#include "engine/events/Event.h"
#include "engine/services/GameServices.h"
#include "system/Save/GoogleGameServices.h"
#include "ui/HelpMenu.h"
#include "ui/screens/GameServicesScreen.h"
#include "system/Events.h"
#include "system/Save/CloudLeaderboards.h"
#include "data/ButtonNames.h"
#include "ui/elements/ButtonPanleWithIcon.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/Tools.h"

using namespace engine;

LeadersAndAchivsScreen::LeadersAndAchivsScreen() : ShipMenuPage("RatingsBtn") {
    setHeaderForm(HeaderForm::Back, "MenuReturn");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
}

LeadersAndAchivsScreen::~LeadersAndAchivsScreen() {
    stopListeningToServices();
    // Cleared only while it still points here, so that a newer page that has taken the place stays
    // registered.
    if (_instance == this) _instance = nullptr;
}

namespace {
// A leaderboard's page: the title and the note of its row (text keys).
std::pair<std::string, std::string> boardKeys(const std::string& board) {
    // The text keys match those of the board's row in buildPage and should change together with
    // them. An unknown board gets the general title and an empty note key.
    if (board == CloudLeaderboards::ExploredSystemsId) return {"ExplSysRatingsBtn", "Achiv_dscr_systems"};
    if (board == CloudLeaderboards::ExploredPlanetsId) return {"ExplPlnsRatingsBtn", "Achiv_dscr_planets"};
    if (board == CloudLeaderboards::ArenaScoreId) return {"Arena_Score", "Achiv_dscr_battles"};
    return {"RatingsBtn", ""};
}
} // namespace

// Called from both dispose and the destructor. The reset makes the second call do nothing, and a
// page destroyed without dispose still takes its listeners off the service.
void LeadersAndAchivsScreen::stopListeningToServices() {
    if (listened_) listened_->removeListenersOf(this);
    listened_.reset();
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
        // The plain pointer is kept for dispose, while the shared one goes to the column layout.
        buttons.push_back(row.get());
        columnLayout->addChildToColumn(row, r.column);
    }
    listen(Events::BUTTON_END_TOUCH, [this](Event& e) {
        if (const auto* name = e.dataAs<std::string>()) OnButtonEndTouch(*name);
    });
    // The desktop's service answers a screen request with what the screen
    // would show: the page that asked shows it on the game services' page.
    listened_ = GameServicesState::GameServicesWorker ? GameServicesState::GameServicesWorker->extension : nullptr;
    if (listened_) {
        listened_->addEventListener(GameServices::SCORES_LOADED, this, [this](Event& e) {
            const auto* list = e.dataAs<GameServices::ScoreList>();
            // Drops an answer that is no longer wanted. If the player taps systems and then
            // planets, awaiting holds the planets board, so a late systems answer doesn't match
            // and is ignored.
            if (!list || awaiting.empty() || list->leaderboard != awaiting) return;
            // Cleared before the move, so a repeated answer can't open the page a second time.
            awaiting.clear();
            const auto [title, note] = boardKeys(list->leaderboard);
            go(HelpMenu::SCREEN_GAME_SERVICES_ID, GameServicesScreen::Board(title, note, list->scores));
        });
        listened_->addEventListener(GameServices::ACHIEVEMENTS_LOADED, this, [this](Event& e) {
            const auto* list = e.dataAs<std::vector<GameServices::Achievement>>();
            // This answer has no identifier of its own to compare, so the fixed marker stands for
            // it.
            if (!list || awaiting != kAchievements) return;
            awaiting.clear();
            go(HelpMenu::SCREEN_GAME_SERVICES_ID, GameServicesScreen::Achievements(*list));
        });
    }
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
    // Set before the request, since an answer that arrives during the call would be dropped if
    // awaiting were still empty. The other handlers keep the same order.
    awaiting = CloudLeaderboards::ExploredSystemsId;
    if (GameServicesState::CloudLeaderbords) GameServicesState::CloudLeaderbords->ShowExploredSystems();
}

void LeadersAndAchivsScreen::ExplPlnsRatings_triggeredHandler() {
    PlayButton();
    awaiting = CloudLeaderboards::ExploredPlanetsId;
    if (GameServicesState::CloudLeaderbords) GameServicesState::CloudLeaderbords->ShowExploredPlanets();
}

void LeadersAndAchivsScreen::ArenaScore_triggeredHandler() {
    PlayButton();
    awaiting = CloudLeaderboards::ArenaScoreId;
    if (GameServicesState::CloudLeaderbords) GameServicesState::CloudLeaderbords->ShowArenaScore();
}

void LeadersAndAchivsScreen::Achievements_triggeredHandler() {
    PlayButton();
    // Returns before awaiting is touched, so a leaderboard asked for earlier can still open when
    // its answer comes.
    if (!GameServiceFlags::GameAchivesReady) return;
    awaiting = kAchievements;
    // The desktop's service has no screen of its own: it answers with the list.
    if (GameServicesState::GameServicesWorker && GameServicesState::GameServicesWorker->extension)
        GameServicesState::GameServicesWorker->extension->loadAchievements();
}

void LeadersAndAchivsScreen::backButton_triggeredHandler() {
    PlayButton();
    hideHelpMenu();
}

void LeadersAndAchivsScreen::dispose() {
    if (isDisposed()) return;
    // The buttons are destroyed before the column layout that holds them, and the list is emptied
    // so that no stale pointers remain.
    for (ButtonPanleWithIcon* b : buttons)
        if (b) b->Destroy();
    buttons.clear();
    if (columnLayout) columnLayout->Destroy();
    columnLayout = nullptr;
    stopListeningToServices();
    ShipMenuPage::dispose();
}
