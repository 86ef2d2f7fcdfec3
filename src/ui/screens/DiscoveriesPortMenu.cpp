/*
 * Sells the player's scan records at a station and shows what they would bring. The records and
 * the exploration rank's bonus give a profit that is kept between drawing and selling, so the sale
 * pays the figure on display. Selling changes the save first, then reports the result, redraws
 * from the changed save and finally announces the change on the bus. The station comes from the
 * data handed to the port, not from this page.
 */
#include "ui/screens/DiscoveriesPortMenu.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Convert.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toast.h"
#include "engine/ui/VerticalLayout.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "system/Ranks/ExplorationRanks.h"
#include "system/Save/CargoData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Save/ScanData.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/DiscoveryItem.h"
#include "ui/elements/MissionRewardGroup.h"
#include "ui/elements/Tools.h"
#include "ui/MarketMenu.h"
#include "universe/Galaxy/GalaxyStars.h"
#include "universe/Managers/PlanetManager.h"

using namespace engine;

DiscoveriesPortMenu::DiscoveriesPortMenu() : PortScreen("DiscoveriesScreen") {
    setHeaderForm(HeaderForm::Back, "MenuClose");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
}

DiscoveriesPortMenu::~DiscoveriesPortMenu() = default;

std::string DiscoveriesPortMenu::CurrentStation() {
    const PortHandOver* port = MarketMenu::portHandOver();
    // Without port data the station name is empty.
    return port ? port->discoveriesStation : std::string();
}

// Each record is truncated on its own before adding: at a bonus of 0.25, two records of 10 give 12
// each, 24 in all rather than 25. Values that are not positive add nothing. The sum is kept in 64
// bits and capped at the 32-bit maximum instead of wrapping round.
uint32_t DiscoveriesPortMenu::Profit(const std::vector<ScanSource>& records, double bonus) {
    uint64_t sum = 0;
    for (const ScanSource& r : records) {
        const double v = std::trunc(r.price * (bonus + 1));
        if (v > 0) sum += static_cast<uint64_t>(v);
    }
    return sum > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(sum);
}

// Whole division: 199999 credits earn no reputation, 450000 earn 2.
int32_t DiscoveriesPortMenu::ReputationGain(uint32_t profit) { return static_cast<int32_t>(profit / 200000u); }

// Applies a sale to the save. The profit must be worked out beforehand, because the discovery
// progress raised here also sets the rank, and with it the bonus. Parts the save lacks are
// skipped.
void DiscoveriesPortMenu::Sell(Save& save, const std::string& station, uint32_t profit, uint32_t items) {
    if (save._cargo) save._cargo->AddBalance(profit);
    if (save._progress) {
        save._progress->discoveryProgress += profit;
        const int32_t gain = ReputationGain(profit);
        if (gain >= 1) save._progress->AddStationReputation(station, gain);
    }
    if (save._scan) save._scan->DropData(items);
}

void DiscoveriesPortMenu::buildPage() {
    useEdgePaddings();
    useColumnLayout(4);
    usePicture("discoveries");
    auto note = std::make_shared<Label>();
    note->setText(Text("DiscovrRestr"));
    note->setWordWrap(true);
    note->setPadding(10);
    if (auto skin = Tools::CreateRowSkin("BG_NonActiveMission", 0.3)) {
        skin->setTouchable(false);
        note->setBackgroundSkin(skin);
    }
    labels.push_back(addItem(note));
    addItem(CreateLayoutContent({Text("MarketFinanceHeader"), Text("DiscoveryDataAmount"), Text("RankBonus")}, true,
                                InterfaceTexture("bg_tab_bg_white"), 1, 0xFFFFFFFF, 11, false));
    addItem(CreateLayoutContent({"-", "-", "-"}, true, nullptr, 1, 0xFFFFFFFF, 11, false));
    // CreateLayoutContent adds its texts to the shared label list, so the value row's three labels
    // are the last three. A label added between that call and these lines would shift the picks.
    CostLabel = labels[labels.size() - 3];
    DataLabel = labels[labels.size() - 2];
    BonusLabel = labels.back();
    auto sell = std::make_shared<Button>();
    sell->setLabel(Text("SellDiscoveriesBTN"));
    sell->addEventListener(EventType::TRIGGERED, this, [this](Event&) { SellBTN_triggeredHandler(); });
    SellBTN = addItem(sell);
    columnLayout = addItem(std::make_shared<ColumnsLayout>(Landscape() ? 2 : 1, "justify", "justify"));
    // Runs last, as it fills the labels and columns made above.
    SetData();
}

// A scanned system is named as the galaxy's star list of its sector names it;
// a star that list does not hold keeps its number.
std::string DiscoveriesPortMenu::StarName(uint32_t systemId) {
    MarkerInfo star;
    GalaxyStars* stars = GalaxyStars::_instance;
    return stars && stars->FindStarById(systemId, star) ? star.Name : std::string();
}

// Reloads everything shown and the figures the sell button uses. It runs on opening and after a
// sale, so itemsToSell and profit always come from the same reading of the records.
void DiscoveriesPortMenu::SetData() {
    CleanPanels();
    auto save = Save::current;
    data = save && save->_scan ? save->_scan->GetData(StarName) : std::vector<ScanSource>{};
    itemsToSell = static_cast<uint32_t>(data->size());
    const size_t fresh = save && save->_scan ? save->_scan->FreshData.size() : 0;
    const double progress = save && save->_progress ? save->_progress->discoveryProgress : 0;
    // The bonus follows the current discovery progress, so a sale that lifts the rank improves the
    // next one, not itself.
    const double bonus = ExplorationRanks::GetRank(progress)->_rewardBonus;
    profit = Profit(*data, bonus);
    int column = 0;
    for (const ScanSource& r : *data) {
        // Records priced below 1 get no row, yet they stay in the list and count in itemsToSell.
        if (r.price < 1) continue;
        auto row = std::make_shared<DiscoveryItem>(r.name, r.price);
        panels.push_back(row.get());
        // The column counter moves on for shown rows alone, so skipped records leave no gaps in
        // the alternation.
        if (columnLayout) columnLayout->addChildToColumn(row, column++ % 2);
    }
    if (CostLabel) CostLabel->setText("+" + Credits(profit));
    // Records that are worth nothing in total show a dash; otherwise the label gives the number
    // for sale against the number of fresh ones.
    if (DataLabel)
        DataLabel->setText(!data->empty() && profit == 0
                               ? std::string("-")
                               : std::to_string(itemsToSell) + " " + Text("ModulePowerUsingOf") + " " +
                                     std::to_string(fresh));
    // A bonus of 0.25 reads "25%"; fractions of a percent are cut off.
    if (BonusLabel) BonusLabel->setText(std::to_string(toInt32(std::floor(bonus * 100))) + "%");
}

void DiscoveriesPortMenu::CleanPanels() {
    for (auto*& p : panels) {
        if (p) p->Destroy();
        p = nullptr;
    }
    panels.clear();
}

void DiscoveriesPortMenu::SellBTN_triggeredHandler() {
    auto save = Save::current;
    // With nothing to earn or no game loaded, the press just clicks and the records stay.
    if (profit == 0 || !save) {
        PlayButton();
        return;
    }
    // Copied because SetData overwrites the member before this handler ends.
    const uint32_t sold = profit;
    const std::string station = CurrentStation();
    Sell(*save, station, sold, itemsToSell);
    PlaySound(EffectsSound::missionReward);
    // The shown reputation stops at 100, and the credits are clamped to the signed 32-bit maximum
    // before the cast, which would otherwise turn large sums negative.
    ShowMissionResult(Text("DiscoveriesSaleResult"), std::min(100, ReputationGain(sold)), station,
                      static_cast<int32_t>(std::min<uint32_t>(sold, 0x7FFFFFFFu)));
    SetData();
    // Sent after the save and the page are up to date, so listeners read the state following the
    // sale.
    Bus::get().dispatchEventWith(Events::SYSTEM_ID_CHANGED, true, PlanetManager::systemSeed);
}

void DiscoveriesPortMenu::ShowMissionResult(const std::string& text, double reputation, const std::string& station,
                                            int32_t credits) {
    auto group = std::make_shared<MissionRewardGroup>(text, reputation, station, credits, "");
    // The group exists before its toast, so it is given the toast afterwards.
    group->setToast(Toast::showContent(group, 0));
}

void DiscoveriesPortMenu::backButton_triggeredHandler() { leavePort(); }

// Rows are destroyed before the columns that hold them, and the base class comes last. Nulled
// pointers keep SetData from touching widgets that are gone.
void DiscoveriesPortMenu::dispose() {
    CleanPanels();
    CostLabel = DataLabel = BonusLabel = nullptr;
    SellBTN = nullptr;
    if (columnLayout) columnLayout->Destroy();
    columnLayout = nullptr;
    PortScreen::dispose();
}
