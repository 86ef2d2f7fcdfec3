/*
 * Lists objects of the current star system in two tabs and points the navigation arrow at the one
 * chosen. View picks the tab: 0 shows ships and cargo within sensor range, 1 shows stations, the
 * gate, running events and discovered bodies. Update runs when the page is built, after a tab
 * change and then at the clock's pace; it only adds what is missing and leaves the removal of dead
 * rows to refreshRows. A selection event ends in onObjectSelected, which sends out the arrow and
 * closes the menu.
 */
#include "ui/screens/SystemObjectsScreen.h"

#include <cmath>

#include "engine/Clock.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/ui/ArrayCollection.h"
#include "engine/ui/TabBar.h"
#include "engine/ui/VerticalLayout.h"
#include "objects/GameObject.h"
#include "objects/CargoBox.h"
#include "objects/Planets/PlanetSputAst.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "objects/Stations/Gates.h"
#include "objects/Stations/StationBase.h"
#include "objects/ui/EventPoint.h"
#include "base/screen.h"
#include "system/Events.h"
#include "system/SystemEvents/StarSystemEvent.h"
#include "system/chances/PlanetConfig.h"
#include "data/PlanetType.h"
#include "system/Fitting/Modules.h"
#include "data/ArrowTarget.h"
#include "data/ButtonNames.h"
#include "ui/elements/SystemObjectPanel.h"
#include "universe/Managers/EventManager.h"
#include "universe/Managers/PlanetManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Managers/StationsManager.h"
#include "universe/Universe.h"

using namespace engine;

SystemObjectsScreen::SystemObjectsScreen() : ShipMenuPage("SystemObjectsObjectHeader") {
    setHeaderForm(HeaderForm::Return, "MenuClose");
    onHeaderButton = [this] { closeButton_triggeredHandler(); };
    clock.interval = 1;
}

SystemObjectsScreen::~SystemObjectsScreen() = default;

void SystemObjectsScreen::buildPage() {
    useEdgePaddings();
    usePageBackground();
    auto layout = std::make_shared<VerticalLayout>();
    layout->horizontalAlign = HorizontalAlign::JUSTIFY;
    layout->verticalAlign = VerticalAlign::TOP;
    layout->gap = 0;
    setLayout(layout);
    setTitle(Text(View == 1 ? "SystemObjectsHeaderStarSystem" : "SystemObjectsObjectHeader"));
    auto tabs = std::make_shared<TabBar>();
    tabs->setDataProvider(std::make_shared<ArrayCollection>(
        ArrayCollection::fromStrings({Text("SystemObjectsObjectHeader"), Text("SystemObjectsHeaderStarSystem")})));
    TabControl = addItem(tabs);
    // Selected before the listener is attached, so opening the page does not count as a tab change
    // with its sound and notice.
    TabControl->setSelectedIndex(View == 1 ? 1 : 0);
    TabControl->addEventListener(EventType::CHANGE, this, [this](Event&) { onTabChange(); });
    // Fills the list at once instead of waiting for the clock's first step.
    Update();
    addEventListener(EventType::ENTER_FRAME, this, [this](Event&) { onEnterFrame(); });
    listen(Events::SYSTEM_OBJECT_SELECTED, [this](Event& e) {
        // The event holds a weak reference, so a target that has gone in the meantime arrives as
        // null.
        if (const auto* s = e.dataAs<SystemObjectSelection>()) onObjectSelected(s->target.lock());
    });
}

void SystemObjectsScreen::closeButton_triggeredHandler() {
    PlayButton();
    closeShipMenu();
}

// The order matters: View has to be set and the old tab's rows removed before Update, which adds
// to whatever rows are there.
void SystemObjectsScreen::onTabChange() {
    PlayButton();
    if (TabControl) View = TabControl->selectedIndex();
    destroyRows();
    if (View == 0) {
        setTitle(Text("SystemObjectsObjectHeader"));
        Notice(ButtonNames::BUTTON_TAB_SHIP_OBJECTS);
    } else {
        setTitle(Text("SystemObjectsHeaderStarSystem"));
        Notice(ButtonNames::BUTTON_TAB_PLANET_OBJECTS);
    }
    Update();
}

void SystemObjectsScreen::onEnterFrame() {
    // Runs in each frame, but the list is brought up to date only when the clock reports a full
    // interval.
    if (clock.step(Clock::getTimer())) Update();
}

// Compares the distance in unscaled units with the sensor range. With dx 300, dy 400 and scale 2
// the distance is 500 / 2 = 250, so a range of 250 just includes the object. A scale of zero or
// less counts as 1, which avoids a division by zero. Without a player ship or its data nothing is
// in range.
bool SystemObjectsScreen::InRange(const GameObject& object) {
    Ship* ship = PlayerShip();
    if (!ship || !ship->info) return false;
    const double dx = object.x() - ship->x(), dy = object.y() - ship->y();
    const double scale = screen::systemScale > 0 ? screen::systemScale : 1;
    return std::sqrt(dx * dx + dy * dy) / scale <= ship->info->SensorsDistance;
}

// Skips null objects, objects marked for removal and those that already have a row. Update can
// therefore offer the same objects again at each step without creating duplicates.
void SystemObjectsScreen::addRow(const std::shared_ptr<GameObject>& object) {
    if (!object || object->killMe) return;
    for (SystemObjectPanel* row : panels)
        if (row && row->targetObject() == object) return;
    auto row = std::make_shared<SystemObjectPanel>(object);
    panels.push_back(addItem(row));
}

void SystemObjectsScreen::Update() {
    Universe* world = Universe::getInstance();
    if (View == 0) {
        Ship* ship = PlayerShip();
        // Without a ship or with its sensors off, this tab gets no new rows and the present ones
        // are not refreshed either, because the return comes before refreshRows.
        if (!ship || !ship->modules || !ship->modules->isSensorsOn()) return;
        if (world && world->shipsManager)
            for (const auto& npc : world->shipsManager->shipsNPC)
                if (npc && InRange(*npc)) addRow(npc);
        for (size_t i = 0; i < CargoBox::Boxes.size(); ++i) {
            const auto box = CargoBox::Boxes[i];
            if (!box || box->killMe) continue;
            // A box with nothing left in it is marked for removal here and gets no row.
            if (box->_cargoCount <= 0) {
                box->killMe = true;
                continue;
            }
            if (InRange(*box)) addRow(box);
        }
    } else if (View == 1) {
        // This tab does no range check: its objects are listed wherever they are in the system.
        if (world && world->stationsManager)
            for (const auto& station : world->stationsManager->stations) addRow(station);
        if (StationsManager::_instance && StationsManager::_instance->gate) addRow(StationsManager::_instance->gate);
        // The row stands for the event's point on the map, so an event that has ended or has no
        // point is left out.
        if (EventManager::events)
            for (const auto& ev : *EventManager::events)
                if (ev && !ev->ended && ev->point) addRow(ev->point);
        // Bodies have to be discovered and have a type other than asteroids. Their object is held
        // weakly, and addRow drops the null that an expired one gives.
        if (world && world->planetManager)
            for (const auto& body : world->planetManager->systemObjects)
                if (body && body->discovered && body->type && body->type->_id != PlanetType::Asteroids->_id)
                    addRow(body->obj.lock());
    }
    refreshRows();
}

// Updates the rows in order and removes at most one dead row per call. The erase shifts the later
// rows down, so the loop stops there: if row 2 of five dies, the former rows 3 and 4 are updated
// at the next call.
void SystemObjectsScreen::refreshRows() {
    for (size_t i = 0; i < panels.size(); ++i) {
        SystemObjectPanel* row = panels[i];
        if (!row) continue;
        row->Update();
        if (row->killMe) {
            row->Destroy();
            panels.erase(panels.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void SystemObjectsScreen::destroyRows() {
    for (SystemObjectPanel* row : panels)
        if (row) row->Destroy();
    panels.clear();
}

void SystemObjectsScreen::onObjectSelected(const std::shared_ptr<GameObject>& target) {
    PlayButton();
    if (target) {
        // The arrow gets the object along with its position and name as they are now; these three
        // values are copies taken at the moment of choice.
        auto arrow = std::make_shared<ArrowTarget>();
        arrow->arrowObject = target;
        arrow->arrowX = target->x();
        arrow->arrowY = target->y();
        arrow->arrowText = target->Name;
        Bus::get().dispatchEventWith(Events::SET_ARROW_TO_OBJECT, true, arrow);
    }
    // The menu closes even when the target has gone; only the arrow and the notice need a live
    // object.
    closeShipMenu();
    if (!target) return;
    // The first matching class decides the notice. An object that fits none of the four sets the
    // arrow but sends no notice.
    if (dynamic_cast<PlanetSputAst*>(target.get())) Notice(ButtonNames::BUTTON_SYS_OBJ_SELECT_PLANET);
    else if (dynamic_cast<StationBase*>(target.get())) Notice(ButtonNames::BUTTON_SYS_OBJ_SELECT_STATION);
    else if (dynamic_cast<Ship*>(target.get())) Notice(ButtonNames::BUTTON_SYS_OBJ_SELECT_SHIP);
    else if (dynamic_cast<CargoBox*>(target.get())) Notice(ButtonNames::BUTTON_SYS_OBJ_SELECT_CARGO);
}

void SystemObjectsScreen::dispose() {
    if (isDisposed()) return;
    // Removed before the rows are destroyed, so that no further frame can call Update and fill the
    // list again.
    removeEventListener(EventType::ENTER_FRAME, this);
    destroyRows();
    ShipMenuPage::dispose();
}
