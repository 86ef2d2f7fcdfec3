/*
 * Lists the arena levels as rows and leads the player from a tapped row to that level's star on
 * the galaxy map. A tap arrives as an event, its index is stored in selectedIndex, and a
 * confirmation alert decides whether the map opens. Row colours depend on the arena level stored
 * in the save's extra data.
 */
#include "ui/screens/RatingBattlesScreen.h"

#include "assets/DBs.h"
#include "engine/events/Event.h"
#include "engine/ui/VerticalLayout.h"
#include "sound/EffectsSound.h"
#include "system/Arena/ArenaLevel.h"
#include "system/Events.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Save.h"
#include "data/ButtonNames.h"
#include "ui/GameMenu.h"
#include "ui/elements/RatingBattleItem.h"
#include "ui/elements/RowIndexData.h"
#include "universe/GalaxyMap.h"
#include "data/RealStar.h"

using namespace engine;

RatingBattlesScreen::RatingBattlesScreen() : ShipMenuPage("Arena_Header") {
    setHeaderForm(HeaderForm::Back, "MenuReturn");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
}

RatingBattlesScreen::~RatingBattlesScreen() = default;

void RatingBattlesScreen::buildPage() {
    usePlainPage(0, 0);
    DrawShipsList();
    listen(Events::RATING_BATTLE_ITEM, [this](Event& e) {
        if (const auto* d = e.dataAs<RowIndexData>()) onBattleSelected(d->index);
    });
}

void RatingBattlesScreen::DrawShipsList() {
    // The rows were given pointers into levels, so they are destroyed before that vector is
    // cleared and refilled.
    Destory();
    Save* save = GameSave();
    const uint32_t done = save && save->_extra ? save->_extra->arenaLVL : 0;
    levels.clear();
    for (const ArenaLevel& level : ArenaLevel::Levels) {
        ArenaLevelRowData row;
        row.systemName = level.systemName;
        for (const ArenaBot& bot : level.Bots) row.botShips.push_back(bot.ship);
        levels.push_back(row);
    }
    rows.push_back(addItem(std::make_shared<RatingBattleItem>(0, nullptr, true, false, true)));
    // This second loop starts only once levels is complete, because a later push_back could
    // reallocate the vector and leave the rows with dangling pointers. With done = 2, rows 0 and 1
    // count as won, row 2 is the next battle and the rest are still to come.
    for (size_t k = 0; k < levels.size(); ++k)
        rows.push_back(addItem(std::make_shared<RatingBattleItem>(static_cast<int32_t>(k + 1), &levels[k], done > k,
                                                                  done == k, false)));
}

void RatingBattlesScreen::onBattleSelected(int32_t index) {
    PlayButton();
    // The index is zero-based here and checked before it is used on Levels; the alert shows it
    // plus one.
    if (index < 0 || static_cast<size_t>(index) >= ArenaLevel::Levels.size()) return;
    selectedIndex = index;
    const std::string message = Text("RatingBattleActionQ") + " №" + std::to_string(index + 1) + " [" +
                                ArenaLevel::Levels[static_cast<size_t>(index)].systemName + "]";
    // The alert can outlive the page, so its callback tests the weak handle before it touches
    // anything through this.
    std::weak_ptr<FeathersControl> self = weak();
    ShowAlertText(message, "RatingBattleActionH", {"RatingBattleActionOne", "GarageActionCancel"},
                  [self, this](const std::string* chosen) {
                      if (self.expired() || isDisposed()) return;
                      ActionSelected_Handler(chosen);
                  });
}

void RatingBattlesScreen::ActionSelected_Handler(const std::string* chosen) {
    // The answer is compared as translated text, not as a key; a null answer or the cancel button
    // ends here.
    if (!chosen || *chosen != Text("RatingBattleActionOne")) return;
    PlayButton();
    // The index is copied first so that nothing after closeShipMenu has to read a member of this
    // page.
    const int32_t index = selectedIndex;
    closeShipMenu();
    if (index < 0 || static_cast<size_t>(index) >= ArenaLevel::Levels.size()) return;
    const std::string& name = ArenaLevel::Levels[static_cast<size_t>(index)].systemName;
    if (name.empty()) return;
    auto star = DBs::GetSystem(name);
    if (!star) return;
    // The map is centred on the star before the notice that opens it goes out.
    if (GalaxyMap::_instance) GalaxyMap::_instance->MoveToPoint(star->x_pixel, star->y_pixel);
    Notice(ButtonNames::BUTTON_SCREEN_GALAXY_MAP);
    PlaySound(EffectsSound::map_open);
}

void RatingBattlesScreen::backButton_triggeredHandler() { go(GameMenu::SCREEN_INFO_ID); }

void RatingBattlesScreen::Destory() {
    for (RatingBattleItem* row : rows)
        if (row) row->Destroy();
    rows.clear();
}

void RatingBattlesScreen::dispose() {
    if (isDisposed()) return;
    Destory();
    ShipMenuPage::dispose();
}
