/*
 * Builds the form that finds places on the galaxy map and chooses which markers it shows. Its
 * results go out through GalaxyMap: a search moves the map, a picker sets one of the two filter
 * strings and then dispatches MARKET_MAP_FILTER_CHANGE. The goods and faction filters exclude each
 * other, so choosing one puts the other picker back to its first entry, with isSelecting held
 * meanwhile. Picker positions and the journey live in statics, which lets buildPage restore the
 * former choice when the page is made again.
 */
#include "ui/screens/MAP_FILTER_SCREEN.h"

#include <any>

#include "base/Platform.h"
#include "assets/DBs.h"
#include "engine/events/Event.h"
#include "engine/input/TouchEvent.h"
#include "engine/ui/ArrayCollection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PickerList.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/VerticalLayout.h"
#include "engine/events/Bus.h"
#include "data/StationDBItem.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "data/FactionType.h"
#include "data/GoodsType.h"
#include "data/MarketType.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/Save.h"
#include "system/StringSupport.h"
#include "ui/MapMenu.h"
#include "ui/elements/Tools.h"
#include "ui/keyboard/KeyEvent.h"
#include "ui/keyboard/SoftKeyboard.h"
#include "ui/screens/JourneyLine.h"
#include "universe/Galaxy/GalaxyCoords.h"
#include "universe/GalaxyMap.h"
#include "data/RealStar.h"
#include "universe/Galaxy/SectorLabel.h"
#include "engine/io/Utf16.h"

using namespace engine;

namespace {
// One picker entry: header is the text shown, value the string handed to the map as filter. An
// empty value stands for no filter.
struct FilterItem {
    std::string header;
    std::string value;
};

// Changes a to z alone; other bytes, among them those of accented or Cyrillic letters in UTF-8,
// pass unchanged. Searches therefore ignore case for plain Latin letters, and other letters must
// be typed as stored.
std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Null when there is no picker, nothing is selected or the entry holds another type; the pointer
// form of any_cast reports that without throwing. The result points into the picker's own data, so
// use it at once and don't keep it.
const FilterItem* selectedFilter(PickerList* picker) {
    const std::any* item = picker ? picker->selectedItem() : nullptr;
    return item ? std::any_cast<FilterItem>(item) : nullptr;
}

std::shared_ptr<PickerList> filterPicker(const std::vector<FilterItem>& items) {
    auto picker = std::make_shared<PickerList>();
    // The entries travel as std::any, so the label function must unpack the same type that is
    // packed below; another type would show an empty label.
    picker->setLabelFunction([](const std::any& a) {
        const auto* item = std::any_cast<FilterItem>(&a);
        return item ? item->header : std::string();
    });
    std::vector<std::any> list(items.begin(), items.end());
    picker->setDataProvider(std::make_shared<ArrayCollection>(list));
    return picker;
}

// Asked twice: when the page is built, to decide whether the button exists, and again when it is
// pressed.
bool ownStationFound() {
    Save* save = Save::current.get();
    return save && save->_ownStation && save->_ownStation->MsgStateGet(OwnStationData::msg_isFoundNew);
}
} // namespace

MAP_FILTER_SCREEN::MAP_FILTER_SCREEN() : ShipMenuPage("MapMenuFilterTitle") {
    setHeaderForm(HeaderForm::Back, "MenuReturn");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
}

MAP_FILTER_SCREEN::~MAP_FILTER_SCREEN() = default;

void MAP_FILTER_SCREEN::buildPage() {
    useEdgePaddings();
    usePageBackground();
    auto layout = std::make_shared<VerticalLayout>();
    layout->horizontalAlign = HorizontalAlign::JUSTIFY;
    layout->verticalAlign = VerticalAlign::TOP;
    layout->gap = 10;
    layout->paddingTop = 10;
    setLayout(layout);

    auto input = std::make_shared<TextInput>();
    input->setStyleName(TextInput::ALTERNATE_STYLE_NAME_SEARCH_TEXT_INPUT);
    input->setPrompt(Text("SearchStarDefaultText"));
    StarSearchInput = addItem(input);
    if (Platform::isIOS) {
        StarSearchInput->setIsEditable(false);
        StarSearchInput->addEventListener(EventType::TOUCH, this, [this](Event& e) {
            auto* te = dynamic_cast<TouchEvent*>(&e);
            if (!te) return;
            for (const Touch& t : te->touches())
                if (t.phase == TouchPhase::Ended) onSearchInputSelect();
        });
        listen(Events::TEXTINPUT, [this](Event& e) {
            if (const auto* k = e.dataAs<std::shared_ptr<KeyEvent>>(); k && *k) onKeyboardEvent(**k);
        });
    }
    auto search = std::make_shared<Button>();
    search->setLabel(Text("SearchStarBTN"));
    addItem(search)->addEventListener(EventType::TRIGGERED, this, [this](Event&) { onSearch(); });

    // Entry 0 of both pickers means no filter. The handlers and the reset rely on this when they
    // select index 0.
    std::vector<FilterItem> goods{{Text("GoodsFilterNone"), ""}};
    // Null entries are skipped, so a picker index need not match the position in Enum. Goods
    // without a market get an empty filter value.
    for (const GoodsType* g : GoodsType::Enum)
        if (g) goods.push_back({g->Name(), g->_market ? g->_market->_typeName : ""});
    std::vector<FilterItem> factions{{Text("FactionNone"), ""}};
    for (const FactionType* f : FactionType::Enum)
        if (f) factions.push_back({f->Name(), f->_typeName});

    auto goodsRow = CaptionRow(Text("GoodsFilter"), filterPicker(goods));
    // The picker is fetched back as the row's last child. Should that be another type, the cast
    // gives null, which the later uses check for.
    comboBoxGoods = dynamic_cast<PickerList*>(goodsRow->getChildAt(goodsRow->numChildren() - 1));
    layouts.push_back(addItem(goodsRow));
    auto factionRow = CaptionRow(Text("FactionFilter"), filterPicker(factions));
    comboBoxFactions = dynamic_cast<PickerList*>(factionRow->getChildAt(factionRow->numChildren() - 1));
    layouts.push_back(addItem(factionRow));

    auto reset = std::make_shared<Button>();
    reset->setLabel(Text("ResetFilters"));
    addItem(reset)->addEventListener(EventType::TRIGGERED, this, [this](Event&) { onResetFilters(); });
    if (ownStationFound()) {
        auto own = std::make_shared<Button>();
        own->setLabel(Text("FindOwnStationBtn"));
        addItem(own)->addEventListener(EventType::TRIGGERED, this, [this](Event&) { onFindOwnStation(); });
    }
    auto journey = Tools::CreateColumnLayout(2, true, true, "left");
    auto show = std::make_shared<Button>();
    show->setLabel(Text("ShowJourney"));
    journey->addChild(show)->addEventListener(EventType::TRIGGERED, this, [this](Event&) { onShowJourney(); });
    auto hide = std::make_shared<Button>();
    hide->setLabel(Text("HideJourney"));
    journey->addChild(hide)->addEventListener(EventType::TRIGGERED, this, [this](Event&) { onHideJourney(); });
    layouts.push_back(addItem(journey));

    // The former choice is restored before the CHANGE listeners are attached; the other way round,
    // building the page could run the filter handlers and announce a filter nobody changed.
    if (comboBoxGoods) comboBoxGoods->setSelectedIndex(GoodsSelected);
    if (comboBoxFactions) comboBoxFactions->setSelectedIndex(FactionSelected);
    if (comboBoxGoods) comboBoxGoods->addEventListener(EventType::CHANGE, this, [this](Event&) { onGoodsFilterChange(); });
    if (comboBoxFactions)
        comboBoxFactions->addEventListener(EventType::CHANGE, this, [this](Event&) { onFactionsFilterChange(); });
}

void MAP_FILTER_SCREEN::hideKeyboard() {
    if (SoftKeyboardNow()) SoftKeyboardNow()->setVisible(false);
}

void MAP_FILTER_SCREEN::leave() {
    go(MapMenu::MAP_MAIN_SCREEN_ID);
    hideMapMenu();
}

void MAP_FILTER_SCREEN::backButton_triggeredHandler() {
    hideKeyboard();
    PlayButton();
    leave();
}

void MAP_FILTER_SCREEN::GoToMapPos(double x, double y) {
    if (GalaxyMap::_instance) GalaxyMap::_instance->MoveToPoint(x, y);
    leave();
}

void MAP_FILTER_SCREEN::GoToMapSector(int32_t x, int32_t y, const std::string& name) {
    if (GalaxyMap::_instance) {
        GalaxyMap::_instance->MoveToPoint(x, y);
        GalaxyMap::_instance->SelectStarByName(name);
    }
    leave();
}

void MAP_FILTER_SCREEN::onSearch() {
    PlayButton();
    if (StarSearchInput) Search(StarSearchInput->text());
}

// Tries a whole star name, a part of one, a generated star and then a station, and stops at the
// first hit. When nothing is found the page stays open with the text in place.
bool MAP_FILTER_SCREEN::Search(const std::string& text) {
    if (text.empty()) return false;
    const std::string wanted = upper(text);
    std::shared_ptr<RealStar> found;
    // Whole names get a pass of their own so that a longer name earlier in the list can't win:
    // "Ross 12" is found even if "Ross 128" stands before it.
    for (const auto& star : DBs::STARS())
        if (star && upper(star->Name) == wanted) {
            found = star;
            break;
        }
    // Here the first star in list order that contains the text wins, so "centau" would match
    // "Alpha Centauri".
    if (!found)
        for (const auto& star : DBs::STARS())
            if (star && upper(star->Name).find(wanted) != std::string::npos) {
                found = star;
                break;
            }
    if (found) {
        GoToMapPos(found->x_pixel, found->y_pixel);
        hideKeyboard();
        return true;
    }
    // Three words are a generated star's name ("Zone Ab-Cd B12"), never a
    // station's. Longer texts go to the stations, but a generated name whose
    // zone name holds blanks ("Vela Cradle Ab-Cd B12") is tried as one first:
    // every zone of the galaxy has a name of two words.
    const size_t words = StringSupport::split(text, ' ').size();
    int32_t x = 0, y = 0, n = 0;
    if (words >= 3 && SectorLabel::FindStar(text, x, y, n)) {
        GoToMapSector(x, y, text);
        hideKeyboard();
        return true;
    }
    if (words == 3) return false;
    auto station = DBs::GetStationByNamePart(lower(text));
    // A station without a system object has no map position to go to and counts as not found.
    if (station && station->systemObject) {
        GoToMapPos(station->systemObject->x_pixel, station->systemObject->y_pixel);
        hideKeyboard();
        return true;
    }
    return false;
}

void MAP_FILTER_SCREEN::onSearchInputSelect() {
    if (SoftKeyboardNow()) SoftKeyboardNow()->setVisible(!SoftKeyboardNow()->visible());
}

void MAP_FILTER_SCREEN::onKeyboardEvent(const KeyEvent& key) {
    if (!StarSearchInput) return;
    std::string t = StarSearchInput->text();
    if (key.Char()) {
        StarSearchInput->setText(t + *key.Char());
        return;
    }
    // These codes come without a character of their own: 8 deletes the last one, 13 searches like
    // the button, 32 adds a blank.
    switch (key.charCode()) {
    case 8:
        if (!t.empty()) StarSearchInput->setText(Utf16::substring(t, 0, static_cast<double>(Utf16::length(t)) - 1));
        break;
    case 13: onSearch(); break;
    case 32: StarSearchInput->setText(t + " "); break;
    default: break;
    }
}

void MAP_FILTER_SCREEN::onGoodsFilterChange() {
    const FilterItem* item = selectedFilter(comboBoxGoods);
    // Putting the other picker back to 0 can raise its CHANGE event. Without this flag its handler
    // would clear the filter just chosen and dispatch a second event.
    if (isSelecting || !item) return;
    isSelecting = true;
    GalaxyMap::goodsFilter = item->value;
    GalaxyMap::factionFilter.clear();
    if (comboBoxFactions) comboBoxFactions->setSelectedIndex(0);
    GoodsSelected = comboBoxGoods->selectedIndex();
    FactionSelected = 0;
    // Sent after both filter strings and both indexes are set, so a listener that reads them sees
    // the new state. Choosing goods entry 3 leaves GoodsSelected at 3 and FactionSelected at 0.
    Bus::get().dispatchEventWith(Events::MARKET_MAP_FILTER_CHANGE, true, item->value);
    isSelecting = false;
}

// The mirror image of onGoodsFilterChange; a change to the order or the flag in one belongs in the
// other too.
void MAP_FILTER_SCREEN::onFactionsFilterChange() {
    const FilterItem* item = selectedFilter(comboBoxFactions);
    if (isSelecting || !item) return;
    isSelecting = true;
    GalaxyMap::factionFilter = item->value;
    GalaxyMap::goodsFilter.clear();
    if (comboBoxGoods) comboBoxGoods->setSelectedIndex(0);
    GoodsSelected = 0;
    FactionSelected = comboBoxFactions->selectedIndex();
    Bus::get().dispatchEventWith(Events::MARKET_MAP_FILTER_CHANGE, true, item->value);
    isSelecting = false;
}

void MAP_FILTER_SCREEN::onResetFilters() {
    // Held over both pickers, so the reset sends one event with an empty filter and not one for
    // each picker.
    isSelecting = true;
    if (comboBoxGoods) comboBoxGoods->setSelectedIndex(0);
    if (comboBoxFactions) comboBoxFactions->setSelectedIndex(0);
    GalaxyMap::goodsFilter.clear();
    GalaxyMap::factionFilter.clear();
    GoodsSelected = FactionSelected = 0;
    Bus::get().dispatchEventWith(Events::MARKET_MAP_FILTER_CHANGE, true, std::string());
    isSelecting = false;
    PlayButton();
}

void MAP_FILTER_SCREEN::onFindOwnStation() {
    PlayButton();
    // Guards the dereferences below: it is true just when both the save and its station data
    // exist.
    if (!ownStationFound()) return;
    const OwnStationData& own = *Save::current->_ownStation;
    // Turns the station's sector position into map pixels. Y changes sign because the two axes run
    // in opposite directions. If yearsInPixel were 2 and both starts 100, the position (40, 40)
    // would give the pixel (120, 80).
    GoToMapPos(own._secX / GalaxyCoords::yearsInPixel + GalaxyCoords::startX,
               -own._secY / GalaxyCoords::yearsInPixel + GalaxyCoords::startY);
}

void MAP_FILTER_SCREEN::onShowJourney() {
    PlayButton();
    ShowJourney = true;
    Save* save = GameSave();
    // The points are built anew at each press, from the scan data as it stands now.
    if (save && save->_scan) Journey = JourneyLine::Build(*save->_scan);
    leave();
    GalaxyMap::zoomOut = true;
}

void MAP_FILTER_SCREEN::onHideJourney() {
    PlayButton();
    // Hiding switches the flag alone; the points stay in Journey.
    ShowJourney = false;
    leave();
    GalaxyMap::zoomIn = true;
}

void MAP_FILTER_SCREEN::dispose() {
    if (isDisposed()) return;
    // The touch listener is added on iOS alone, but its removal is asked for on every platform.
    if (StarSearchInput) StarSearchInput->removeEventListener(EventType::TOUCH, this);
    if (comboBoxGoods) comboBoxGoods->removeEventListener(EventType::CHANGE, this);
    if (comboBoxFactions) comboBoxFactions->removeEventListener(EventType::CHANGE, this);
    // The handlers test these pointers, so an event that comes after this does nothing.
    StarSearchInput = nullptr;
    comboBoxGoods = comboBoxFactions = nullptr;
    ShipMenuPage::dispose();
}
