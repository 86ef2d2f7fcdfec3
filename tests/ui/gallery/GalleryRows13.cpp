// Gallery entries of the station, fleet, log and reward rows with sample data.
#include <memory>

#include "GalleryRows.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/VerticalLayout.h"
#include "objects/GameObject.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "data/ShipLevel.h"
#include "system/ShipType.h"
#include "data/PlanetType.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Fleet.h"
#include "data/GoodsType.h"
#include "system/Goods/TradeRouteInfo.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Module.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/Save.h"
#include "system/Save/ShipData.h"
#include "system/Fitting/ModuleUpgrade.h"
#include "data/CharacterType.h"
#include "ui/elements/AddCargoPanel.h"
#include "ui/elements/AddGuardPanel.h"
#include "ui/elements/CharacterPanel.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/DiscoveryItem.h"
#include "ui/elements/MarketPanel_Item.h"
#include "ui/elements/MissionRewardGroup.h"
#include "ui/elements/OwnStationCargo.h"
#include "ui/elements/OwnStationChangeType.h"
#include "ui/elements/OwnStationGuardsPanel.h"
#include "ui/elements/OwnStationSubSystemPanel.h"
#include "ui/elements/OwnStationTradeRoute.h"
#include "ui/elements/ParamString.h"
#include "ui/elements/ReputationBar.h"
#include "ui/elements/ShipFleetPanel.h"
#include "ui/elements/ShipPaintBrush.h"
#include "ui/elements/StarPlanetDiscoveryItem.h"
#include "ui/elements/SystemObjectPanel.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/UpgradePanel.h"
#include "universe/Managers/ShipsManager.h"

namespace {

using gallery::GalleryAdd;

// A column of rows, as a screen would list them.
template <typename F> std::shared_ptr<engine::DisplayObject> galleryColumn(int n, F make) {
    // Builds n rows by calling make with 0 to n - 1 in order. The layout stretches each row to the
    // column's width, so the width given to the GalleryAdd entry decides how wide the rows are.
    auto g = std::make_shared<engine::LayoutGroup>();
    auto l = std::make_shared<engine::VerticalLayout>();
    l->gap = 2;
    l->horizontalAlign = engine::HorizontalAlign::JUSTIFY;
    g->setLayout(l);
    // make may return null for an index; that row is left out and the loop goes on.
    for (int i = 0; i < n; ++i)
        if (auto row = make(i)) g->addChild(row);
    return g;
}

// Creates the player ship on first need and stores it in ShipsManager, where later entries find it
// too. If a ship is already there it is returned untouched, without the sample cargo and sensor
// range.
std::shared_ptr<Ship> galleryPlayer() {
    if (!ShipsManager::player_ship) {
        auto ship = std::make_shared<Ship>(ShipType::ION, false);
        ship->info->SensorsDistance = 500;
        ship->info->cargo = std::make_shared<CargoData>();
        // Type and count are parallel lists matched by position: 40 of the first goods type and 12
        // of the second. Both must keep the same length.
        ship->info->cargo->cargoType = {GoodsType::Enum[0]->_typeName, GoodsType::Enum[3]->_typeName};
        ship->info->cargo->cargoCount = {40, 12};
        ShipsManager::player_ship = ship;
    }
    return ShipsManager::player_ship;
}

// Index 0 is the header with row number -1; goods follow from 1. Demand is 4 - i, so row 1 shows
// 3, row 4 shows 0 and row 7 shows -3. The price grows from 1250 to 1250 * 49 = 61250 to try
// different text lengths.
GalleryAdd galleryMarket("Market goods rows (header, demand -3..3)", [] {
    return galleryColumn(8, [](int i) -> std::shared_ptr<engine::DisplayObject> {
        if (i == 0) return std::make_shared<MarketPanel_Item>(-1, "", 0, 0, 0, true);
        return std::make_shared<MarketPanel_Item>(i - 1, GoodsType::Enum[size_t(i)]->Name(), (i % 3) * 7,
                                                  1250 * i * i, 4 - i, false);
    });
}, 560);

// Returns one of two sample recipes: 0 gives the first, any other number the second. They are
// static, so the address passed to a panel stays valid after the factory has returned.
const ModuleUpgrade& galleryRecipe(int which) {
    static ModuleUpgrade a(nullptr, "Damage", 1), b(nullptr, "Speed", 2);
    static bool init = false;
    // The fields are filled on the first call and not at program start, because they read
    // CraftMaterial::Enum, which must be ready by then.
    if (!init) {
        init = true;
        a._upgradeMax.damage = 0.25;
        a._upgradeMax.powerDraw = 0.1;
        b._upgradeMax.speedfire = 0.4;
        // Both recipes get the same materials, one list per band of five levels. Level 7 falls
        // into the band 6 to 10, whose single material is Enum[8].
        for (auto* u : {&a, &b}) {
            u->_materials_1_5 = {CraftMaterial::Enum[5], CraftMaterial::Enum[7]};
            u->_materials_6_10 = {CraftMaterial::Enum[8]};
            u->_materials_11_15 = {CraftMaterial::Enum[9]};
            u->_materials_16_20 = {CraftMaterial::Enum[10]};
            u->_materials_21_25 = {CraftMaterial::Enum[11]};
        }
    }
    return which == 0 ? a : b;
}

GalleryAdd galleryUpgrade("Module upgrade rows (installed level 7, not installed)", [] {
    auto cols = std::make_shared<ColumnsLayout>(2, "top", "justify");
    auto module = std::make_shared<Module>();
    // 1 is the number the Damage recipe was constructed with, so row 0 shows as installed and the
    // Speed recipe with number 2 as not installed.
    module->upgradeType(1);
    module->level(7);
    // Stocks the one material that levels 6 to 10 call for, so the installed row has an amount to
    // show. Save::current is used without a check here, so this factory needs a save to be loaded.
    Save::current->_extra->materials[size_t(CraftMaterial::Enum[8]->_id)] = 4;
    for (int i = 0; i < 2; ++i) {
        auto row = std::make_shared<UpgradePanel>(module, &galleryRecipe(i));
        // Called after construction, before the row goes into its column, to fill in the figures
        // from module and save.
        row->UpdateValues();
        // The row number doubles as the column number, which puts the two recipes side by side.
        cols->addChildToColumn(row, i);
    }
    return cols;
}, 620);

GalleryAdd galleryParams("Parameter rows (striped)", [] {
    // Rows 0 to 2 are blue and 3 and 4 gold, while the last argument alternates between 0.3 and
    // 0.15 to make the stripes.
    return galleryColumn(5, [](int i) {
        return std::make_shared<ParamString>(i, "Parameter " + std::to_string(i), std::to_string(100 * i) + " MW",
                                             i < 3 ? TextColorScreens::Blue : TextColorScreens::Gold, 50,
                                             i % 2 == 0 ? 0.3 : 0.15);
    });
}, 360);

GalleryAdd galleryReward("Reward card (credits, reputation, materials)", [] {
    return std::make_shared<MissionRewardGroup>("MISSION COMPLETED", 2.5, "Traders guild", 125000, "3x Iron");
}, 360);

// Zero amounts and empty texts throughout, which shows the card with no reward lines to fill.
GalleryAdd galleryFailure("Reward card (failure)", [] { return std::make_shared<MissionRewardGroup>("Failed", 0, "", 0, ""); }, 360);

GalleryAdd galleryFleet("Fleet rows (present, away)", [] {
    // The first ship is present because shipLink is set; the second has no link and counts as
    // away. Both records carry the same damage and awayFromPlayer, so the link makes the
    // difference.
    return galleryColumn(2, [](int i) {
        Fleet f;
        f.Name = i == 0 ? "Ada Vance" : "Kiro";
        f.shipType = ShipType::ION;
        f.Level = &ShipLevel::Level3;
        f.damage = 42;
        f.awayFromPlayer = 17;
        // Static, so the linked ship outlives this call whichever way shipLink refers to it. The
        // Fleet record itself is a local of the lambda.
        static std::shared_ptr<Ship> escort;
        if (i == 0) {
            escort = std::make_shared<Ship>(ShipType::ION, false);
            escort->info->JumpMaxFullFuel = 14.25;
            f.shipLink = escort;
        }
        return std::make_shared<ShipFleetPanel>(i, f);
    });
}, 520);

GalleryAdd gallerySystemObjects("System object rows (pirate, mercenary, object)", [] {
    // Runs before the rows are made, so that a player ship exists in ShipsManager while the panels
    // are built.
    auto player = galleryPlayer();
    // Holds the objects after the factory returns, while their rows are still on the page.
    // Clearing first releases those of an earlier run.
    static std::vector<std::shared_ptr<GameObject>> keep;
    keep.clear();
    return galleryColumn(3, [&](int i) -> std::shared_ptr<engine::DisplayObject> {
        std::shared_ptr<GameObject> o;
        // The first two are ships that differ in behaviour and name; the third is a bare
        // GameObject, which shows the row for something that is not a ship.
        if (i < 2) {
            auto s = std::make_shared<Ship>(ShipType::ION, false);
            s->behaivor = i == 0 ? &NPCType::Pirate : &NPCType::Mercenary;
            s->Level = &ShipLevel::Level2;
            s->Name = i == 0 ? "Blackjaw" : "Sentinel";
            o = s;
        } else {
            o = std::make_shared<GameObject>(0, 0);
        }
        // The objects stand at x = 400, 800 and 1200, so the sensor range of 500 set in
        // galleryPlayer lies between the first and the second.
        o->setPosition(400.0 * (i + 1), 0);
        keep.push_back(o);
        return std::make_shared<SystemObjectPanel>(o);
    });
}, 420);

GalleryAdd galleryDiscovery("Exploration data rows", [] {
    return galleryColumn(3, [](int i) {
        // Prices and names are matched by index and hold three items each, the count given to
        // galleryColumn; raising that count needs longer arrays.
        const int32_t prices[] = {950, 2000000, 3400000};
        const char* names[] = {"Sol", "Vega", "Deneb"};
        return std::make_shared<DiscoveryItem>(names[i], prices[i]);
    });
}, 400);

GalleryAdd galleryBodies("Body type rows (header, found, not found)", [] {
    // Sets the lowest bit, which marks the body type at index 0 as found. Or-ing keeps other
    // discoveries already in the save.
    Save::current->_extra->planetsDiscover1 |= 1u;
    return galleryColumn(4, [](int i) {
        if (i == 0) return std::make_shared<StarPlanetDiscoveryItem>(nullptr, true);
        // Row 1 takes index 0, the found type, and row 2 takes index 1. Row 3 jumps to two places
        // behind Asteroids, to include a type from further down the table.
        size_t idx = i == 3 ? size_t(PlanetType::Asteroids->_id + 2) : size_t(i - 1);
        return std::make_shared<StarPlanetDiscoveryItem>(&PlanetType::Enum[idx], false);
    });
}, 620);

GalleryAdd galleryFacilities("Own-station facility rows", [] {
    // Two facilities get a level of their own; the others show whatever the save holds. The change
    // stays in the save for entries that run later.
    Save::current->_ownStation->_level_storage = 3;
    Save::current->_ownStation->_level_traders = 2;
    return galleryColumn(8, [](int i) { return std::make_shared<OwnStationSubSystemPanel>(uint32_t(i)); });
}, 480);

GalleryAdd galleryStationCargo("Own-station cargo, guard and route rows", [] {
    // The second argument is true for the first row alone, so both of its states are drawn.
    auto g = galleryColumn(2, [](int i) {
        auto row = std::make_shared<OwnStationCargo>();
        row->Update(i, i == 0, GoodsType::Enum[size_t(i + 2)]->Name(), std::to_string(120 * (i + 1)),
                    std::to_string(300 + i) + " CR");
        return row;
    });
    // galleryColumn returns the general type although it creates a LayoutGroup; the cast gets that
    // type back so that the guard and route rows can join the same column.
    auto* group = dynamic_cast<engine::LayoutGroup*>(g.get());
    auto guard = std::make_shared<OwnStationGuardsPanel>();
    guard->Update(0, ShipType::ION, "Guard ION", "Experience 12");
    group->addChild(guard);
    auto route = std::make_shared<OwnStationTradeRoute>();
    TradeRouteInfo r;
    r.CargoType = GoodsType::Enum[4];
    r.demand = 1.4;
    r.SystemName = "Altair";
    r.StationName = "Outpost 4";
    r.Destionation = 12;
    route->Update(r);
    group->addChild(route);
    return g;
}, 480);

GalleryAdd galleryCargoDialog("Own-station cargo dialog", [] {
    // The dialog takes no arguments, so the player ship and its cargo have to be in place before
    // it is constructed.
    galleryPlayer();
    auto dlg = std::make_shared<AddCargoPanel>();
    return dlg;
}, 520);

GalleryAdd galleryGuardDialog("Own-station guard dialog", [] {
    auto ship = std::make_shared<ShipData>();
    ship->Type = ShipType::ION->_typeName;
    // The ship is placed at the player's own station by copying that station's name, so the two
    // match whatever the save calls it.
    ship->Station = Save::current->_ownStation->_stationName;
    // Replaces the whole ship list of the save, so later factories see this single ship.
    Save::current->_ships = {ship};
    return std::make_shared<AddGuardPanel>();
}, 520);

GalleryAdd galleryTypeDialog("Own-station type dialog", [] { return std::make_shared<OwnStationChangeType>(); }, 520);

GalleryAdd galleryReputation("Reputation bar (45)", [] { return std::make_shared<ReputationBar>(45); }, 640);

GalleryAdd galleryBrush("Paint brush (red, alpha 0x80)", [] {
    auto b = std::make_shared<ShipPaintBrush>();
    // The top byte is alpha, 0x80 or about half, followed by red 0xE0 and green and blue 0x40
    // each.
    b->setColor(0x80E04040);
    return b;
}, 60);

GalleryAdd galleryCharacter("Character panel", [] {
    // The text is made of adjacent literals that are joined without a separator, so the first one
    // needs its trailing space. The long text makes the panel wrap lines at the entry's width.
    return std::make_shared<CharacterPanel>(&CharacterType::Assistant,
                                            "Welcome back, captain. The engineers can fit one upgrade at a time; "
                                            "bring the materials and the credits and we start at once.",
                                            0xFFFFFF);
}, 1200);

} // namespace
