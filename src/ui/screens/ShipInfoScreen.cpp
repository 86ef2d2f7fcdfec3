/*
 * Turns the player's ship and the current save into two lists of text pairs and lays them out
 * below a row of three buttons. The static functions do the reckoning; buildPage calls them, wraps
 * each pair in a row widget and passes the totals that StatisticsRows hands back to the
 * leaderboards. Opening the page therefore reaches beyond the screen. The figures are read once,
 * while the page is built, and nothing here refreshes them afterwards.
 */
#include "ui/screens/ShipInfoScreen.h"

#include <bit>
#include <cmath>
#include <numbers>

#include "system/Save/GameServicesState.h"
#include "engine/Convert.h"
#include "engine/events/Event.h"
#include "engine/io/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/VerticalLayout.h"
#include "data/DamageType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "system/ShipType.h"
#include "sound/EffectsSound.h"
#include "data/GoodsType.h"
#include "system/Goods/TradeRouteInfo.h"
#include "system/Save/Achievement.h"
#include "system/Save/CargoData.h"
#include "system/Save/CloudAchievements.h"
#include "system/Save/CloudLeaderboards.h"
#include "system/Save/ExtraData.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Save/ScanData.h"
#include "system/Save/VisitedStarSystem.h"
#include "system/StringSupport.h"
#include "ui/GameMenu.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/ParamString.h"
#include "ui/elements/TextColorScreens.h"
#include "universe/Managers/OwnStationManger.h"
#include "universe/Managers/ShipsManager.h"

using namespace engine;

ShipInfoScreen::ShipInfoScreen() : ShipMenuPage("TitleShipInformation") {
    setHeaderForm(HeaderForm::Back, "MenuReturn");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
}

ShipInfoScreen::~ShipInfoScreen() = default;

// Each set bit counts once wherever it stands: 0b1011 gives 3 and 0 gives 0. StatisticsRows adds
// these counts up over the visited systems.
int32_t ShipInfoScreen::GetScanCount(uint32_t mask) { return std::popcount(mask); }

// The fraction is dropped first, then integer division splits the rest: 3725.9 becomes 3725, which
// is 1 hour, 62 % 60 = 2 minutes and 5 seconds, so "1:02:05".
std::string ShipInfoScreen::PlayTime(double seconds) {
    // NaN, infinity and negative times count as 0 and read "0:00:00". Without this the cast below
    // would be undefined for a value that is not finite.
    const double t = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    const int64_t whole = static_cast<int64_t>(std::floor(t));
    auto two = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return std::to_string(whole / 3600) + ":" + two((whole / 60) % 60) + ":" + two(whole % 60);
}

// The bonus lies between 0 and 7200, so a higher level never scores below a lower one. Level 3
// after 1000 seconds gives 21600 + 6200 = 27800; level 3 at 0 seconds ties with level 4 at 7200 or
// more, both 28800.
int64_t ShipInfoScreen::ArenaScore(uint32_t level, uint32_t lastBattleSeconds) {
    if (level == 0) return 0;
    // The seconds are widened to a signed type before the subtraction; in unsigned arithmetic a
    // battle longer than 7200 seconds would wrap to a huge bonus instead of stopping at 0.
    const int64_t bonus = std::max<int64_t>(0, 7200 - static_cast<int64_t>(lastBattleSeconds));
    return static_cast<int64_t>(level) * 7200 + bonus;
}

// Rounding goes down, not to the nearest tenth, so a figure is never shown higher than it is;
// below zero that means -0.25 becomes -0.3.
std::string ShipInfoScreen::Tenths(double x) { return NumberFormat::toString(std::floor(x * 10) / 10); }

std::vector<std::pair<std::string, std::string>> ShipInfoScreen::ShipRows(const Ship& ship) {
    std::vector<std::pair<std::string, std::string>> rows;
    // A ship without its info record gives an empty list, so the page then shows the block's
    // heading with no rows under it.
    if (!ship.info) return rows;
    ShipInfo& info = *ship.info;
    const int32_t cargo = info.cargo ? info.cargo->cargoTotal() : 0;
    auto unit = [](const char* key) { return " " + Text(key); };
    auto whole = [](double v) { return NumberFormat::toString(std::floor(v)); };
    // The two rotation figures are multiplied by this to turn radians into degrees: 0.5 becomes
    // 28.64..., shown as 28.6.
    constexpr double deg = 180 / std::numbers::pi;
    rows.emplace_back(Text("SystemObjectsTypeShip"), ship.type ? ship.type->Name().value_or("") : "");
    rows.emplace_back(Text("ModuleSubTypeHull"), whole(info.HullMax));
    rows.emplace_back(Text("ModuleSubTypeShields"), whole(info.ShieldMax) + unit("Unit_shields"));
    // The range is worked out for a full tank, not for the fuel now on board, so the row doesn't
    // change as fuel is burnt.
    rows.emplace_back(Text("MaxJumpRange"), Tenths(info.CalcJump(info.FuelMax(), -1)) + unit("Unit_distanceYears"));
    rows.emplace_back(Text("MarketSellBuyCargo"),
                      std::to_string(cargo) + "/" + std::to_string(info.fullCargo()) + unit("Unit_mass"));
    rows.emplace_back(Text("Acceleration"), Tenths(info.Acceleration) + unit("Unit_acceleration"));
    rows.emplace_back(Text("MaxSpeed"), Tenths(info.SpeedMax) + unit("Unit_speed"));
    rows.emplace_back(Text("RotationSpeed"), Tenths(ship.rotationInertMax * deg) + unit("Unit_rotation"));
    rows.emplace_back(Text("RotationAcceleration"), Tenths(info.Rotation * deg) + unit("Unit_rotationAcceleration"));
    // Current mass, then the mass with hold and tank full. With a MassTotal of 100, 8 of 20 cargo
    // and 3 of 5 fuel the row reads 111/125. A missing hold counts as 0 cargo.
    rows.emplace_back(Text("TotalMass"), whole(info.MassTotal + cargo + info.Fuel()) + "/" +
                                             whole(info.MassTotal + info.fullCargo() + info.FuelMax()) + unit("Unit_mass"));
    return rows;
}

std::vector<std::pair<std::string, std::string>> ShipInfoScreen::StatisticsRows(const Save& save, int32_t& planets,
                                                                                int32_t& systems, int64_t& arena) {
    // The outputs are reset before anything is read, so a save without scan data reports zeros
    // instead of whatever the caller had in them.
    planets = 0;
    systems = 0;
    uint64_t dataValue = 0;
    if (save._scan) {
        for (const auto& v : save._scan->Visited) {
            if (!v) continue;
            if (v->discovered != 0) planets += GetScanCount(v->discovered);
            // The service pointer may be null, and then only the achievements are skipped; the
            // planet count above doesn't depend on it. The ids are compared on every call, so
            // Unlock can be called again for a system visited long ago.
            if (GameServicesState::CloudAchives) {
                if (v->systemId == 0x3977A600u) GameServicesState::CloudAchives->Unlock(Achievement::ItExists);
                if (v->systemId == 0x4013E600u) GameServicesState::CloudAchives->Unlock(Achievement::MassiveAndDangerous);
            }
        }
        systems = static_cast<int32_t>(save._scan->Visited.size());
        for (uint32_t value : save._scan->FreshDataValue) dataValue += value;
    }
    arena = save._extra ? ArenaScore(save._extra->arenaLVL, save._extra->arenaLastBattleTimeSec) : 0;
    uint64_t forSale = 0;
    if (save._ownStation) {
        const OwnStationData& own = *save._ownStation;
        for (const TradeRouteInfo& route : OwnStationManger::routes) {
            if (!route.CargoType) continue;
            // cargoType and cargoCount are parallel lists, with the same index for the same goods.
            // Checking both sizes keeps the loop inside the shorter one.
            for (size_t i = 0; i < own.cargoType.size() && i < own.cargoCount.size(); ++i)
                if (own.cargoType[i] == route.CargoType->_typeName) {
                    // The first slot holding the route's goods is taken and the search ends; a
                    // route whose goods are not in the station adds nothing.
                    forSale += own.cargoCount[i];
                    break;
                }
        }
    }
    const ProgressData* p = save._progress.get();
    // The formatter takes an unsigned number, so the sign is split off first: -1234.7 is cut to
    // -1234 and passed on as 1234 behind a "-". Cutting goes toward zero, so -0.5 shows as 0
    // without a sign, and a value that is not finite also shows as 0.
    auto credits = [](double v) {
        const double t = std::isfinite(v) ? std::trunc(v) : 0;
        return t < 0 ? "-" + StringSupport::PriceAddDotsUnsigned(static_cast<uint64_t>(-t), " CR")
                     : StringSupport::PriceAddDotsUnsigned(static_cast<uint64_t>(t), " CR");
    };
    return {
        {Text("TimeInGame"), PlayTime(p ? p->timeSpentInGame : 0)},
        {Text("Arena_Score"), std::to_string(arena)},
        {Text("SystemsExplored"), std::to_string(systems)},
        {Text("PlanetDiscovered"), std::to_string(planets)},
        {Text("CurrentDataCost"), StringSupport::PriceAddDotsUnsigned(dataValue, " CR")},
        {Text("ExplorationCost"), credits(p ? p->discoveryProgress : 0)},
        {Text("CombatCost"), credits(p ? p->battleProgress : 0)},
        {Text("TradeCost"), credits(p ? p->tradeProgress : 0)},
        {Text("OwnStationAvailable4Sale"), std::to_string(forSale)},
    };
}

// Numbering and the alternating 0.3 and 0.15 start afresh with each block, so both columns begin
// with the same shade. The layout has to keep the row alive, because paramStrings stores only a
// bare pointer and the local shared_ptr ends with each pass.
void ShipInfoScreen::addRows(const std::vector<std::pair<std::string, std::string>>& rows, int column, bool gold) {
    for (size_t i = 0; i < rows.size(); ++i) {
        auto row = std::make_shared<ParamString>(static_cast<int32_t>(i), rows[i].first, rows[i].second,
                                                 gold ? TextColorScreens::Gold : TextColorScreens::Blue, 50,
                                                 i % 2 == 0 ? 0.3 : 0.15);
        paramStrings.push_back(row.get());
        columnLayout->addChildToColumn(row, column);
    }
}

void ShipInfoScreen::buildPage() {
    useEdgePaddings();
    usePageBackground();
    auto layout = std::make_shared<VerticalLayout>();
    layout->horizontalAlign = HorizontalAlign::JUSTIFY;
    layout->verticalAlign = VerticalAlign::TOP;
    layout->gap = 10;
    layout->paddingTop = 5;
    setLayout(layout);
    const bool landscape = Landscape();
    columnLayout2 = addItem(std::make_shared<ColumnsLayout>(landscape ? 3 : 1, "justify", "justify"));
    // Each entry holds the address of the member to fill, so one loop can create the buttons and
    // still leave every one reachable by its own name. The entry's position is also its column.
    const struct {
        const char* key;
        Button** field;
        void (ShipInfoScreen::*handler)();
    } buttons[] = {
        {"SelfDestroyBTN", &SelfDestroyBTN, &ShipInfoScreen::SelfDestroyBTN_triggeredHandler},
        {"DiscoveredPlanetsStars", &ShowStarPlanetsDiscoveryBTN, &ShipInfoScreen::ShowStarPlanetsDiscoveryBTN_triggeredHandler},
        {"Arena_LevelsBTN", &ShowRatingBattlesBTN, &ShipInfoScreen::ShowRatingBattlesBTN_triggeredHandler},
    };
    for (int i = 0; i < 3; ++i) {
        auto b = std::make_shared<Button>();
        b->setLabel(Upper(Text(buttons[i].key)));
        *buttons[i].field = b.get();
        // The handler is copied out because the table is a local of buildPage, while the listener
        // runs long after it has returned.
        auto handler = buttons[i].handler;
        b->addEventListener(EventType::TRIGGERED, this, [this, handler](Event&) { (this->*handler)(); });
        columnLayout2->addChildToColumn(b, i);
    }
    columnLayout = addItem(std::make_shared<ColumnsLayout>(landscape ? 2 : 1, "justify", "justify"));
    columnLayout->addChildToColumn(CreateLayoutContent({Upper(Text("ShipSpecHeader")), Upper(Text("ShipSpecValue"))}, true,
                                                       InterfaceTexture("bg_tab_bg_blue"), 1,
                                                       TextColorScreens::Blue->_color, 11),
                                   0);
    // PlayerShip gives null for a ship marked as killed, so its rows are left out while the
    // statistics are still shown.
    if (Ship* ship = PlayerShip()) addRows(ShipRows(*ship), 0, false);
    columnLayout->addChildToColumn(CreateLayoutContent({Upper(Text("GameStatsHeader")), Upper(Text("ShipSpecValue"))}, true,
                                                       InterfaceTexture("bg_tab_bg"), 1, TextColorScreens::Gold->_color, 11),
                                   1);
    if (Save* save = GameSave()) {
        int32_t planets = 0, systems = 0;
        int64_t arena = 0;
        addRows(StatisticsRows(*save, planets, systems, arena), 1, true);
        if (GameServicesState::CloudLeaderbords) {
            GameServicesState::CloudLeaderbords->SubmitExploredPlanets(planets);
            GameServicesState::CloudLeaderbords->SubmitExploredSystems(systems);
            // The score is limited before it is narrowed to 32 bits. From level 298262 on, level x
            // 7200 alone passes INT32_MAX and the cast would no longer keep the value.
            GameServicesState::CloudLeaderbords->SubmitArenaScore(static_cast<int32_t>(std::min<int64_t>(arena, INT32_MAX)));
        }
    }
}

// Nothing is destroyed here; the damage is dealt in self_alert_closeHandler, once the question has
// been answered.
void ShipInfoScreen::SelfDestroyBTN_triggeredHandler() {
    PlaySound(EffectsSound::error);
    AskPage("SelfDestroyQuestion", "SelfDestroyQuestionHeader", {"YesAnswer", "NoAnswer"},
            [this](const std::string* chosen) { self_alert_closeHandler(chosen); });
}

// The answer arrives as the translated label, so it is compared with Text("YesAnswer") and not
// with the key. Null or any other answer leaves ship and page as they are.
void ShipInfoScreen::self_alert_closeHandler(const std::string* chosen) {
    if (chosen && *chosen == Text("YesAnswer")) {
        // The copied pointer holds the ship through both calls, even if the first one makes the
        // manager let go of it.
        if (auto ship = ShipsManager::player_ship) {
            ship->AddDamage(500000, &DamageType::Kinetic, ship.get(), 10);
            ship->AddDamage(500000, &DamageType::Kinetic, ship.get(), 10);
        }
        backButton_triggeredHandler();
    }
    PlayButton();
}

void ShipInfoScreen::ShowStarPlanetsDiscoveryBTN_triggeredHandler() {
    go(GameMenu::SCREEN_DISCOVERIES_PLANETS_ID);
    PlayButton();
}

void ShipInfoScreen::ShowRatingBattlesBTN_triggeredHandler() {
    go(GameMenu::SCREEN_RATING_BATTLES_ID);
    PlayButton();
}

// Reached from the header button and also after a confirmed self-destruction, so both ways leave
// the ship menu in the same state.
void ShipInfoScreen::backButton_triggeredHandler() {
    closeShipMenu();
    PlayButton();
}

void ShipInfoScreen::dispose() {
    if (isDisposed()) return;
    // The rows are detached and the list is emptied before releaseBuilt, while the bare pointers
    // are still good. A row that has already lost its parent is skipped.
    for (ParamString* p : paramStrings)
        if (p && p->parent()) p->removeFromParent(true);
    paramStrings.clear();
    releaseBuilt();
    SelfDestroyBTN = ShowStarPlanetsDiscoveryBTN = ShowRatingBattlesBTN = nullptr;
    ShipMenuPage::dispose();
}
