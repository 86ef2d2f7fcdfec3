/*
 * Builds the page where a fine is paid and bounty vouchers are cashed, and carries out both
 * payments on the current save. The static payment functions take the cargo and progress data as
 * arguments and never touch the page, while the button handlers fetch these from the save, call
 * them, then refresh the labels through UpdateValues. The current system's name selects which fine
 * and which vouchers are meant. Labels and buttons are kept as plain pointers that start out null
 * and go back to null on disposal.
 */
#include "ui/screens/FinesBountiesPort.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/Convert.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/VerticalLayout.h"
#include "sound/EffectsSound.h"
#include "system/Ranks/CombatRanks.h"
#include "system/Save/CargoData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "ui/elements/ColumnsLayout.h"
#include "universe/Managers/FleetManager.h"
#include "universe/Universe.h"

using namespace engine;

FinesBountiesPort::FinesBountiesPort() : PortScreen("FinesAndBountiesScreen") {
    setHeaderForm(HeaderForm::Back, "MenuClose");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
}

FinesBountiesPort::~FinesBountiesPort() = default;

std::string FinesBountiesPort::CurrentSystem() {
    Universe* u = Universe::getInstance();
    return u ? u->currSystemName : std::string();
}

// The product is worked out in double and clamped before the conversion, so a huge total ends at
// the int32 limit. For example, 1000 with a share of 0.25 and a bonus of 0.5 gives 1000 x 0.75 x
// 1.5 = 1125.
int32_t FinesBountiesPort::BountyReward(int32_t total, double fleetShare, double rankBonus) {
    const double worth = total * (1 - fleetShare) * (1 + rankBonus);
    constexpr double most = std::numeric_limits<int32_t>::max(), least = std::numeric_limits<int32_t>::min();
    return toInt32(std::clamp(worth, least, most));
}

bool FinesBountiesPort::PayFine(CargoData& cargo, ProgressData& progress, const std::string& system) {
    const int32_t fine = progress.GetSystemFine(system);
    // A balance equal to the fine is refused too: with a fine of 500, a balance of 500 fails and
    // 501 leaves 1 credit.
    if (static_cast<int64_t>(cargo.balance) <= static_cast<int64_t>(fine)) return false;
    // Widened before the minus sign, so that negating cannot overflow 32 bits.
    cargo.AddBalance(-static_cast<int64_t>(fine));
    progress.ResetFine(system);
    return true;
}

int32_t FinesBountiesPort::ClaimBounties(CargoData& cargo, ProgressData& progress, const std::string& system,
                                         double fleetShare) {
    // Read before battleProgress grows below, so the bonus is that of the rank held before this
    // claim, even if the reward lifts the player to the next one.
    const double bonus = CombatRanks::GetRank(progress.battleProgress)->_rewardBonus;
    const int32_t reward = BountyReward(progress.SellVouchers(system), fleetShare, bonus);
    if (reward < 1) return 0;
    cargo.AddBalance(reward);
    // The reward counts as combat progress as well as money, credit for credit.
    progress.battleProgress += reward;
    return reward;
}

void FinesBountiesPort::buildPage() {
    useEdgePaddings();
    setVerticalScrollPolicy(ScrollPolicy::AUTO);
    auto layout = std::make_shared<VerticalLayout>();
    layout->horizontalAlign = HorizontalAlign::JUSTIFY;
    layout->verticalAlign = Landscape() ? VerticalAlign::MIDDLE : VerticalAlign::TOP;
    layout->gap = 0;
    setLayout(layout);
    usePicture("menumissions");
    columnLayout = addItem(std::make_shared<ColumnsLayout>(2, "justify", "justify"));
    addItem(CreateLayoutContent({Text("FinesHeader"), Text("BountyClaimHeader"), Text("MarketSellBuyBalance")}, true,
                                InterfaceTexture("bg_tab_bg_white"), 1, 0xFFFFFFFF, 11, false));
    addItem(CreateLayoutContent({"-", "-", "-"}, true, nullptr, 1, 0xFFFFFFFF, 11, false));
    // The row just added put its three labels at the end of the list, so they are picked from the
    // back: fine, bounty, balance. Adding another labelled row between these lines would shift
    // them.
    FinesLabel = labels[labels.size() - 3];
    BountyLabel = labels[labels.size() - 2];
    BalanceLabel = labels.back();
    // The column layout shares ownership of the button, which keeps the returned plain pointer
    // usable after the local shared pointer goes. The handler is captured by value because the
    // listener outlives this call.
    const auto makeButton = [this](const char* key, void (FinesBountiesPort::*fn)(), int column) {
        auto b = std::make_shared<Button>();
        b->setHorizontalAlign(HorizontalAlign::LEFT);
        b->setLabel(Text(key));
        b->addEventListener(EventType::TRIGGERED, this, [this, fn](Event&) { (this->*fn)(); });
        Button* raw = b.get();
        columnLayout->addChildToColumn(b, column);
        return raw;
    };
    PayFineBTN = makeButton("FinePayBTN", &FinesBountiesPort::PayFineBTN_triggeredHandler, 0);
    GetBountyClaimsBTN = makeButton("GetBountyClaimBTN", &FinesBountiesPort::GetBountyClaimsBTN_triggeredHandler, 1);
    // UpdateValues both fills the labels and returns the fine, so it must run after the labels are
    // assigned.
    if (UpdateValues() >= 1) ShowAlert("FinesStationWarning", "FinesStationWarningHeader", {"OkButton"});
    PlaySound(EffectsSound::error);
}

int32_t FinesBountiesPort::UpdateValues() {
    auto save = Save::current;
    if (!save || !save->_progress || !save->_cargo) return 0;
    const std::string system = CurrentSystem();
    const int32_t fine = save->_progress->GetSystemFine(system);
    const double bonus = CombatRanks::GetRank(save->_progress->battleProgress)->_rewardBonus;
    if (FinesLabel) FinesLabel->setText(Credits(fine, "CR"));
    // The escort share is passed as 0, so the label shows the worth with the rank bonus but before
    // the share that the claim handler passes in.
    if (BountyLabel) BountyLabel->setText(Credits(BountyReward(save->_progress->GetSystemBounty(system), 0, bonus), "CR"));
    if (BalanceLabel) BalanceLabel->setText(Credits(save->_cargo->balance, "CR"));
    return fine;
}

void FinesBountiesPort::PayFineBTN_triggeredHandler() {
    auto save = Save::current;
    if (!save || !save->_progress || !save->_cargo) return;
    if (PayFine(*save->_cargo, *save->_progress, CurrentSystem())) {
        UpdateValues();
        PlaySound(EffectsSound::infoSound);
        return;
    }
    PlaySound(EffectsSound::error);
    ShowAlert("NotEnoughCreditsWarning", "NotEnoughCreditsWarning", {"OkButton"});
}

void FinesBountiesPort::GetBountyClaimsBTN_triggeredHandler() {
    auto save = Save::current;
    if (!save || !save->_progress || !save->_cargo) return;
    // A result of 0 means nothing was credited, so the labels stay as they are and no reward sound
    // is played.
    if (ClaimBounties(*save->_cargo, *save->_progress, CurrentSystem(), FleetManager::GetFleetReward()) < 1) return;
    UpdateValues();
    PlaySound(EffectsSound::missionReward);
}

void FinesBountiesPort::backButton_triggeredHandler() { leavePort(); }

void FinesBountiesPort::dispose() {
    // Cleared first, so that a later UpdateValues finds null and skips the labels.
    FinesLabel = BountyLabel = BalanceLabel = nullptr;
    PayFineBTN = GetBountyClaimsBTN = nullptr;
    if (columnLayout) columnLayout->Destroy();
    columnLayout = nullptr;
    PortScreen::dispose();
}
