#pragma once
// The galaxy map's filter page: search for a real star (whole name first,
// then part of a name), a generated star by its full name or a station by the
// start of its name, and bring the map there; filter the map's markers by a
// goods category or a faction (one at a time); centre the map on the own
// station once found; switch the journey line on and off. Every action that
// moves the map leaves the page and hides the map menu.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/RoutePoint.h"
#include "ui/screens/ShipMenuPage.h"

namespace engine {
class PickerList;
class TextInput;
}
class KeyEvent;

class MAP_FILTER_SCREEN : public ShipMenuPage {
public:
    // Picker selections kept between visits.
    static inline int32_t GoodsSelected = 0;
    static inline int32_t FactionSelected = 0;
    // The journey line: drawn by the galaxy map while on.
    static inline bool ShowJourney = false;
    static inline std::vector<RoutePoint> Journey;

    MAP_FILTER_SCREEN();
    ~MAP_FILTER_SCREEN() override;

    engine::TextInput* StarSearchInput = nullptr;
    engine::PickerList* comboBoxGoods = nullptr;
    engine::PickerList* comboBoxFactions = nullptr;
    bool isSelecting = false;

    void backButton_triggeredHandler();
    void onSearch();
    // The search itself: true when it found a place (the map was moved).
    bool Search(const std::string& text);
    void onSearchInputSelect();
    void onKeyboardEvent(const KeyEvent& key);
    void onGoodsFilterChange();
    void onFactionsFilterChange();
    void onResetFilters();
    void onFindOwnStation();
    void GoToMapPos(double x, double y);
    void GoToMapSector(int32_t x, int32_t y, const std::string& name);
    void onShowJourney();
    void onHideJourney();
    void dispose() override;

protected:
    void buildPage() override;

private:
    void hideKeyboard();
    void leave();
};
