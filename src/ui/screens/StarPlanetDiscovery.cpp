/*
 * Fills a page with one header row and a row for each planet type except the asteroids.
 * DrawShipsList clears the earlier rows through Destory before adding new ones, so it can be
 * called again without doubling the list.
 */
#include "ui/screens/StarPlanetDiscovery.h"

#include "data/PlanetType.h"
#include "ui/GameMenu.h"
#include "ui/elements/StarPlanetDiscoveryItem.h"

StarPlanetDiscovery::StarPlanetDiscovery() : ShipMenuPage("DiscoveredPlanetsStars") {
    setHeaderForm(HeaderForm::Back, "MenuReturn");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
}

StarPlanetDiscovery::~StarPlanetDiscovery() = default;

void StarPlanetDiscovery::buildPage() {
    usePlainPage(0, 0);
    DrawShipsList();
}

void StarPlanetDiscovery::DrawShipsList() {
    Destory();
    // A null type together with true makes the header row.
    rows.push_back(addItem(std::make_shared<StarPlanetDiscoveryItem>(nullptr, true)));
    // The loop goes by reference because each row is given the type's address; a copy would be
    // gone after its turn.
    for (const PlanetType& type : PlanetType::Enum)
        if (type._id != PlanetType::Asteroids->_id)
            rows.push_back(addItem(std::make_shared<StarPlanetDiscoveryItem>(&type, false)));
}

void StarPlanetDiscovery::Destory() {
    for (StarPlanetDiscoveryItem* row : rows)
        if (row) row->Destroy();
    rows.clear();
}

void StarPlanetDiscovery::backButton_triggeredHandler() { go(GameMenu::SCREEN_INFO_ID); }

void StarPlanetDiscovery::dispose() {
    if (isDisposed()) return;
    Destory();
    ShipMenuPage::dispose();
}
