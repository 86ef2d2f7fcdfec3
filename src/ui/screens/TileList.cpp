/*
 * Builds the paged tile grid shared by the catalogues of stars and planets. buildPage sets a list
 * above a page indicator, filters PlanetType::Enum through the subclass's Shows and hands the
 * names to the list. From then on two listeners keep the pair in step: a scroll of the list
 * updates the indicator, and a new choice in the indicator scrolls the list. Both raw pointers
 * stay null until buildPage runs, so the methods that use them check first.
 */
#include "ui/screens/TileList.h"

#include "base/Platform.h"
#include "data/PlanetType.h"
#include "engine/events/Event.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/AnchorLayout.h"
#include "engine/ui/ArrayCollection.h"
#include "engine/ui/DefaultListItemRenderer.h"
#include "engine/ui/List.h"
#include "engine/ui/PageIndicator.h"
#include "engine/ui/TiledRowsLayout.h"
#include "ui/GameMenu.h"

using namespace engine;

TileList::TileList(const std::string& titleKey) : ShipMenuPage(titleKey) {
    setHeaderForm(HeaderForm::Back, "MenuReturn");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
}

TileList::~TileList() = default;

// Compares ids, not a flag on the type: any type whose id is at least the red dwarf's lands on the
// stars page, and the rest land on the planets page.
bool TileList::IsStarType(const PlanetType& type) { return type._id >= PlanetType::StarM_RedDwarf->_id; }

void TileList::buildPage() {
    useEdgePaddings();
    usePageBackground();
    // The grid pages sideways inside the page; the page itself stands still.
    setVerticalScrollPolicy(ScrollPolicy::OFF);
    setLayout(std::make_shared<AnchorLayout>());

    // The indicator is made and added before the list, because the list's layout data anchors to
    // _pageIndicator.
    auto indicator = std::make_shared<PageIndicator>();
    indicator->setDirection(Direction::HORIZONTAL);
    indicator->setPageCount(1);
    indicator->addEventListener(EventType::CHANGE, this, [this](Event&) { pageIndicator_changeHandler(); });
    auto below = std::make_shared<AnchorLayoutData>();
    below->bottom = below->left = below->right = 0;
    indicator->setLayoutData(below);
    _pageIndicator = addItem(indicator);

    auto list = std::make_shared<List>();
    list->setItemRendererFactory(&TileList::tileListItemRendererFactory);
    list->setSnapToPages(true);
    list->setHasScrollBars(false);
    list->setHorizontalScrollPolicy(ScrollPolicy::ON);
    list->setVerticalScrollPolicy(ScrollPolicy::OFF);
    auto tiles = std::make_shared<TiledRowsLayout>();
    tiles->pagingDirection = Direction::HORIZONTAL;
    tiles->useSquareTiles = false;
    tiles->tileHorizontalAlign = HorizontalAlign::JUSTIFY;
    tiles->tileVerticalAlign = VerticalAlign::JUSTIFY;
    tiles->horizontalAlign = HorizontalAlign::JUSTIFY;
    tiles->verticalAlign = VerticalAlign::TOP;
    tiles->requestedColumnCount = 3;
    tiles->distributeWidths = true;
    list->setLayout(tiles);
    list->addEventListener(Scroller::EVENT_SCROLL, this, [this](Event&) { list_scrollHandler(); });
    auto above = std::make_shared<AnchorLayoutData>(0, 0, 0, 0);
    // With an anchor object the bottom distance of 0 is measured from the indicator, not from the
    // page, so the grid ends where the dots begin.
    above->bottomAnchorDisplayObject = _pageIndicator;
    list->setLayoutData(above);
    _list = addItem(list);

    auto items = std::make_shared<ArrayCollection>();
    for (const PlanetType& t : PlanetType::Enum)
        if (Shows(t)) items->addItem(t._typeName);
    SetData(items);
}

void TileList::SetData(std::shared_ptr<ArrayCollection> data) {
    // Before buildPage has made the list, the data is dropped, not kept for later.
    if (_list) _list->setDataProvider(std::move(data));
}

std::shared_ptr<DefaultListItemRenderer> TileList::tileListItemRendererFactory() {
    auto tile = std::make_shared<DefaultListItemRenderer>();
    tile->setHorizontalAlign(HorizontalAlign::CENTER);
    TextFormat f;
    f.font = Platform::Console2_name;
    f.size = 10;
    f.color = 0xFFFFFF;
    f.horizontalAlign = Align::Center;
    tile->setFontStyles(f);
    return tile;
}

void TileList::list_scrollHandler() {
    if (!_list || !_pageIndicator) return;
    // The count comes first, so that the index set next falls within the new number of pages.
    _pageIndicator->setPageCount(_list->horizontalPageCount());
    _pageIndicator->setSelectedIndex(_list->horizontalPageIndex());
}

void TileList::pageIndicator_changeHandler() {
    if (!_list || !_pageIndicator) return;
    // The indicator following the grid (a swipe, a turn under way) asks for no turn.
    if (_list->isDragging() || _pageIndicator->selectedIndex() == _list->horizontalPageIndex()) return;
    _list->scrollToPageIndex(_pageIndicator->selectedIndex(), 0, _list->pageThrowDuration());
}

void TileList::backButton_triggeredHandler() { go(GameMenu::SCREEN_DISCOVERIES_ID); }
