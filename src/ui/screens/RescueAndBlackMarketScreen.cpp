/*
 * Lists the escape pods in the player's hold with a price for each and sells them all at once.
 * DrawInfo rebuilds the whole page from the hold and adds the row prices up in rewardTotal; onSell
 * pays out that same sum, empties the hold of pods and draws the page again. The static
 * isBlackMarket flag selects the captions, the price table and the direction of the karma change.
 * The static helpers hold the rules for listing, pricing and selling and take what they need as
 * arguments, so they do not depend on the page.
 */
#include "ui/screens/RescueAndBlackMarketScreen.h"

#include <memory>

#include "engine/Convert.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/VerticalLayout.h"
#include "sound/EffectsSound.h"
#include "data/GoodsType.h"
#include "system/NameGenerator.h"
#include "system/Ranks/CombatRanks.h"
#include "base/Rndm.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "ui/MarketMenu.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/Tools.h"

using namespace engine;

// The flag is read here for the title and again when drawing and selling, so it must be set before
// the screen is constructed and stay unchanged while the page is open.
RescueAndBlackMarketScreen::RescueAndBlackMarketScreen()
    : PortScreen(isBlackMarket ? "BlackMarket" : "RescueService") {
    setHeaderForm(HeaderForm::Back, "MenuReturn");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
}

RescueAndBlackMarketScreen::~RescueAndBlackMarketScreen() = default;

// The list is filled on the first call and copies the GoodsType pointers as they are then, so the
// goods types must already exist by that time.
const std::vector<const GoodsType*>& RescueAndBlackMarketScreen::PodTypes() {
    static const std::vector<const GoodsType*> list = {GoodsType::EscapePod, GoodsType::EscapePodRare,
                                                       GoodsType::EscapePodPirate, GoodsType::EscapePodRarePirate};
    return list;
}

// An unknown pod has a base of 0 and so fetches nothing. Example: an EscapePod at the rescue
// service with a rank bonus of 0.25 gives 65000 x 1.25 = 81250.
int32_t RescueAndBlackMarketScreen::PodPrice(const GoodsType* pod, bool blackMarket, double rankBonus) {
    double base = 0;
    if (pod == GoodsType::EscapePod) base = blackMarket ? 35000 : 65000;
    else if (pod == GoodsType::EscapePodRare) base = blackMarket ? 65000 : 350000;
    else if (pod == GoodsType::EscapePodPirate) base = blackMarket ? 70000 : 35000;
    else if (pod == GoodsType::EscapePodRarePirate) base = blackMarket ? 450000 : 150000;
    return toInt32(base * (1 + rankBonus));
}

// Repeats each kind as often as it is held: two EscapePod and one EscapePodPirate give three
// entries. A count of zero adds none.
std::vector<const GoodsType*> RescueAndBlackMarketScreen::PodList(const CargoData& cargo) {
    std::vector<const GoodsType*> list;
    for (const GoodsType* pod : PodTypes()) {
        const int32_t n = cargo.GetCargoTypeCountByName(pod->_typeName);
        for (int32_t i = 0; i < n; ++i) list.push_back(pod);
    }
    return list;
}

void RescueAndBlackMarketScreen::SellPods(CargoData& cargo, ExtraData& extra, int32_t total, bool blackMarket) {
    // Adding the negative of the present count brings each kind to zero, whatever number is held.
    for (const GoodsType* pod : PodTypes())
        cargo.AddCargoByName(pod->_typeName, -cargo.GetCargoTypeCountByName(pod->_typeName));
    cargo.AddBalance(total);
    // The limit itself does not count: a sale of exactly 1,000,000 leaves karma as it was.
    if (total > 1000000) extra.AddKarma(blackMarket ? -1 : 1, "");
}

void RescueAndBlackMarketScreen::buildPage() {
    useEdgePaddings();
    setVerticalScrollPolicy(ScrollPolicy::AUTO);
    useColumnLayout(10);
    usePageBackground();
    DrawInfo();
}

// Can be called repeatedly, since it clears the earlier page first. It does not reset rewardTotal,
// though: the prices are added to the value it finds, so that has to be 0 on entry, as it is on a
// new screen and after onSell.
void RescueAndBlackMarketScreen::DrawInfo() {
    clear();
    auto blue = InterfaceTexture("bg_blue_small");
    auto tab = InterfaceTexture("bg_tab_bg");
    auto white = InterfaceTexture("bg_tab_bg_white");
    auto columns = std::make_shared<ColumnsLayout>(1, "justify", "justify");
    columnLayout = addItem(columns);
    const uint32_t rowSize = Landscape() ? 9 : 7;
    columnLayout->addChildToColumn(CreateHeader(Text("EscapePods"), blue, 1), 0);
    auto spacer = Tools::CreateRowLayout(1, 0, 0, "center", true);
    layouts.push_back(spacer.get());
    columnLayout->addChildToColumn(spacer, 0);
    columnLayout->addChildToColumn(
        CreateLayoutContent({Text("RescuePodName"), Text("RescuePodType"),
                             Text(isBlackMarket ? "BlackMarketReward" : "RescuePodReward")},
                            true, white, 1, 0xFFFFFFFF, 10, false),
        0);
    std::vector<const GoodsType*> pods;
    // Without a save or its progress the bonus stays 0 and the base prices apply.
    double bonus = 0;
    if (CargoData* cargo = Hold()) pods = PodList(*cargo);
    if (Save::current && Save::current->_progress)
        bonus = CombatRanks::GetRank(Save::current->_progress->battleProgress)->_rewardBonus;
    const size_t n = pods.size();
    // The count is fixed in n because each pass draws one random pod and erases it from the list.
    // Every pod thus appears exactly once, and the list still has an entry whenever one is drawn.
    // Pilot names are drawn anew on each rebuild and are not stored.
    for (size_t i = 0; i < n; ++i) {
        const int32_t at = Rndm::integer(0, static_cast<double>(pods.size()));
        const GoodsType* pod = pods[static_cast<size_t>(at)];
        pods.erase(pods.begin() + at);
        const std::string pilot = NameGenerator::GetName();
        const int32_t price = PodPrice(pod, isBlackMarket, bonus);
        // Adds up the prices already cut to whole credits, so the total agrees with the rows
        // shown.
        rewardTotal = wrapAdd(rewardTotal, price);
        const bool rare = pod == GoodsType::EscapePodRare || pod == GoodsType::EscapePodRarePirate;
        columnLayout->addChildToColumn(CreateLayoutContent({pilot, pod->Name(), Credits(price)}, true, nullptr, 1,
                                                           rare ? 0xFFD59EFF : 0xFFFFFFFF, rowSize, false),
                                       0);
    }
    if (n >= 1) {
        columnLayout->addChildToColumn(
            CreateLayoutContent({Text(isBlackMarket ? "EscapePodsTotalPrice" : "EscapePodsTotalReward"),
                                 Text("EscapePodsCount")},
                                true, tab, 1, 0xFFFFD270, 11, false),
            0);
        columnLayout->addChildToColumn(
            CreateLayoutContent({Credits(rewardTotal), std::to_string(n)}, true, nullptr, 1, 0xFFFFFFFF, 10, false), 0);
        auto sell = std::make_shared<Button>();
        sell->setLabel(Upper(Text(isBlackMarket ? "BlackMarketSellSlaves" : "RescueGetReward")));
        sell->addEventListener(EventType::TRIGGERED, this, [this](Event&) { onSell(); });
        sellButton_ = sell.get();
        columnLayout->addChildToColumn(sell, 0);
    } else {
        columnLayout->addChildToColumn(CreateHeader(Text("EscapePodsNone"), blue, 0), 0);
    }
}

// Takes the total from the page instead of pricing the pods again, so the player receives the sum
// on display.
void RescueAndBlackMarketScreen::onSell() {
    PlayButton();
    if (rewardTotal <= 0) return;
    auto save = Save::current;
    CargoData* cargo = Hold();
    if (!cargo || !save || !save->_extra) return;
    SellPods(*cargo, *save->_extra, rewardTotal, isBlackMarket);
    PlaySound(EffectsSound::missionReward);
    // Must come before DrawInfo, which adds to this field; otherwise the amount just paid would be
    // counted again.
    rewardTotal = 0;
    DrawInfo();
}

// Works on a page not yet drawn as well, because columnLayout is then null. Both pointers are
// cleared so that nothing refers to destroyed children, and a second call finds no layout to
// destroy.
void RescueAndBlackMarketScreen::clear() {
    sellButton_ = nullptr;
    releaseBuilt();
    if (columnLayout) columnLayout->Destroy();
    columnLayout = nullptr;
}

void RescueAndBlackMarketScreen::backButton_triggeredHandler() {
    PlayButton();
    go(MarketMenu::SCREEN_SHIP_MODULES_GARAGE_ID);
}

void RescueAndBlackMarketScreen::dispose() {
    clear();
    PortScreen::dispose();
}
