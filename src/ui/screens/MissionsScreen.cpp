/*
 * Runs the mission board: it shows a station's offers beside the accepted missions that belong
 * there, and handles taking, handing in and declining them. Offers arrive by event, live or kept
 * by the port host until the board is built, and onSetMissions rebuilds the whole page from them.
 * A tap reports a card's index, which is looked up in the list filled along with the cards;
 * selectedMission holds it while an alert is open and blocks further taps. After a change the save
 * is altered first, then the board is rebuilt and the map is told. The static helpers hold the
 * rules and work without a page.
 */
#include "ui/screens/MissionsScreen.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "assets/DBs.h"
#include "engine/Convert.h"
#include "engine/anim/Juggler.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/io/IExternalizable.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Toast.h"
#include "engine/ui/VerticalLayout.h"
#include "data/StationDBItem.h"
#include "base/screen.h"
#include "base/Platform.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "data/FactionType.h"
#include "data/GoodsType.h"
#include "system/Goods/MarketGenerator.h"
#include "system/Missions/DailyEvent.h"
#include "system/Missions/DailyTaskType.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/MissionGenerator.h"
#include "system/Missions/MissionType.h"
#include "system/Missions/ReputationLevel.h"
#include "system/Ranks/MoralityRanks.h"
#include "system/Save/Achievement.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/StringSupport.h"
#include "data/SystemSafety.h"
#include "data/ButtonNames.h"
#include "ui/MarketMenu.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/MissionCardPanel.h"
#include "ui/elements/MissionRewardGroup.h"
#include "ui/elements/MissionRowData.h"
#include "ui/elements/ReputationBar.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"
#include "universe/GalaxyMap.h"
#include "universe/Managers/FleetManager.h"
#include "data/RealStar.h"
#include "base/ScreenFit.h"

using namespace engine;

namespace {
// The count at which another offer is refused: with five accepted the sixth can still be taken,
// with six it cannot.
constexpr size_t kMaxAccepted = 6;

// For these kinds a hand-in removes the target goods from the hold and counts towards trade
// progress and the market counter.
bool missionsIsGoodsKind(const MissionType* t) {
    return t == &MissionType::FindGoods || t == &MissionType::Mining || t == &MissionType::TransferGoods ||
           t == &MissionType::CaravanHunt;
}

void missionsButtonNotice(const char* name) {
    Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, std::string(name));
}

// The accepted missions changed: the galaxy map marks their systems anew.
void missionsChanged() { Bus::get().dispatchEventWith(Events::MARKET_MAP_FILTER_CHANGE, true); }
} // namespace

MissionsScreen::MissionsScreen() : PortScreen("MissionsBoardHeader") {
    setHeaderForm(HeaderForm::Back, "MenuClose");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
}

MissionsScreen::~MissionsScreen() = default;

// Keeps offers that are sent while no board is built. The address of the static tag identifies the
// listener, so calling this again replaces it rather than adding a second one. Offers that arrive
// while there is no port host are dropped.
void MissionsScreen::KeepOffers() {
    static const int tag = 0;
    Bus::get().removeEventListener(Events::SET_MISSIONS, &tag);
    Bus::get().addEventListener(Events::SET_MISSIONS, &tag, [](Event& e) {
        const auto* cards = e.dataAs<Cards>();
        if (!cards) return;
        // A board that is built hears the offers next (it listens after this
        // keeper) and takes them from the port host at once.
        if (PortHandOver* port = MarketMenu::portHandOver()) port->boardOffers = *cards;
    });
}

// Sets up the frame and the listeners, then shows offers that are already waiting. With none
// waiting the page stays without cards until the event comes.
void MissionsScreen::buildPage() {
    useEdgePaddings();
    useColumnLayout(10);
    usePicture("menumissions");
    // The keeper has just stored the same offers, so the stored copy is cleared here; otherwise
    // the next board built would show them again as if they were new.
    listen(Events::SET_MISSIONS, [this](Event& e) {
        const auto* cards = e.dataAs<Cards>();
        if (!cards) return;
        if (PortHandOver* port = MarketMenu::portHandOver()) port->boardOffers.reset();
        onSetMissions(*cards);
    });
    // The tap is handled after the touch that sent it: the board rebuilds its
    // cards, the tapped one too, which must outlive its own touch event.
    listen(Events::MISSION_SELECTED, [this](Event& e) {
        const auto* d = e.dataAs<MissionCardPanel::SelectedData>();
        if (!d) return;
        // The event's data may be gone by the time the delayed call runs, so the tap is copied.
        // The weak pointer is tested before the page is touched, because the page can be destroyed
        // or disposed of in between.
        std::weak_ptr<FeathersControl> self = weak();
        const MissionCardPanel::SelectedData tap = *d;
        juggler().delayCall([self, this, tap] {
            if (!self.expired() && !isDisposed()) onMissionSelect(tap.index, tap.isActive, tap.forceCompleted);
        }, 0);
    });
    PlaySound(EffectsSound::menu_open);
    if (PortHandOver* port = MarketMenu::portHandOver(); port && port->boardOffers) {
        // Moving the cards out leaves the optional set, so it still has to be reset. This is done
        // before the board is built from them.
        Cards offers = std::move(*port->boardOffers);
        port->boardOffers.reset();
        onSetMissions(offers);
    }
}

// The first offer decides, if it names its home station. Otherwise the station noted by the port
// host is used, and without a host the result is empty, which makes onSetMissions stop after
// clearing.
std::string MissionsScreen::BoardStation() const {
    if (!missions.empty() && missions.front() && !missions.front()->HomeStation.empty())
        return missions.front()->HomeStation;
    const PortHandOver* port = MarketMenu::portHandOver();
    return port ? port->missionsStation : std::string();
}

// Keeps the save's order and skips entries that are not MissionCard objects. The cards are shared
// with the save, not copied, so their addresses can be used to remove them later.
MissionsScreen::Cards MissionsScreen::Accepted(const Save& save) {
    Cards out;
    if (!save._progress) return out;
    for (const auto& m : save._progress->missions)
        if (auto card = std::dynamic_pointer_cast<MissionCard>(m)) out.push_back(card);
    return out;
}

// Looks for the very same object, not an equal one, so it needs the card from the save's list and
// not the offer it was cloned from. Erasing drops the list's ownership, so a caller that still
// uses the card must hold its own pointer. A card that is not found changes nothing.
void MissionsScreen::RemoveAccepted(Save& save, const MissionCard* card) {
    if (!save._progress || !card) return;
    auto& list = save._progress->missions;
    auto it = std::find_if(list.begin(), list.end(), [card](const auto& m) { return m.get() == card; });
    if (it != list.end()) list.erase(it);
}

// The heading and the grid are made with the first card, so a board without active missions shows
// neither. The panel's index is the card's position in missionsActive, which is how a later tap
// finds it. The counter runs on across both passes of onSetMissions, so the cards keep alternating
// between columns 0 and 1.
void MissionsScreen::showActive(const std::shared_ptr<MissionCard>& card, int32_t& counter) {
    if (!columnLayoutActive) {
        addItem(CreateHeader(Text("ActiveMissionsHeader"), InterfaceTexture("bg_blue_small"), 1));
        auto grid = std::make_shared<ColumnsLayout>(Landscape() ? 2 : 1, "justify", "justify");
        // Cards of unequal height keep the two columns level, row by row.
        grid->matchRows();
        columnLayoutActive = addItem(grid);
    }
    missionsActive.push_back(card);
    auto panel = std::make_shared<MissionCardPanel>(static_cast<int32_t>(missionsActive.size() - 1),
                                                    MissionRowData::FromCard(card), true, BoardStation());
    cardsActive.push_back(panel.get());
    columnLayoutActive->addChildToColumn(panel, counter % 2);
    ++counter;
}

// Discards everything built and builds it again, for new offers as well as after each change to
// the accepted missions. The offers are stored before the station is asked for, because
// BoardStation reads the first of them. The order of the addItem calls is the order on the page.
void MissionsScreen::onSetMissions(const Cards& offers) {
    ClearCards();
    missions = offers;
    const std::string board = BoardStation();
    // With no offers the board still lists what can be handed in here.
    if (board.empty()) return;
    auto save = Save::current;
    // Without a save or its progress the reputation counts as 0, so the page can still be drawn.
    const double rep = save && save->_progress ? save->_progress->GetStationReputation(board) : 0;
    const ReputationLevel& level = ReputationLevel::GetLevel(rep);

    const CargoData* hold = Hold();
    const int32_t full = FullCargo();
    const int32_t used = hold ? hold->cargoTotal() : 0;
    auto bar = std::make_shared<ProgressBar>();
    bar->setMinimum(0);
    bar->setMaximum(full);
    bar->setValue(used);
    // Given as a function of the screen width so that it can be worked out anew. At a width of 400
    // with no left shift the bar gets 400 / 2 - 10 = 190, and it never drops below 10.
    ScreenFit::keepIn(screenFits(), bar, [](auto& o, double W, double) {
        o.setWidth(std::max(10.0, W / 2 - 10 - Platform::_SHIFT_LEFT));
    });
    CargoBar = bar.get();
    auto cargoLabel = Tools::CreateLabel(std::to_string(used) + " / " + std::to_string(full), 11,
                                         TextColorScreens::Blue->_color);
    labels.push_back(cargoLabel.get());
    auto cargoRow = Tools::CreateRowLayout(2, 0, 0, "center", true);
    cargoRow->addChild(cargoLabel);
    cargoRow->addChild(bar);
    layouts.push_back(cargoRow.get());

    auto repLabel = Tools::CreateLabel(Upper(Text("RepLevel" + level.Name())), 11, TextColorScreens::Blue->_color);
    labels.push_back(repLabel.get());
    auto repBar = std::make_shared<ReputationBar>(rep, ReputationBar::DefaultLevels(), screenFits());
    RepBar = repBar.get();
    auto repRow = Tools::CreateRowLayout(2, 0, 0, "center", true);
    repRow->addChild(repLabel);
    repRow->addChild(repBar);
    layouts.push_back(repRow.get());

    auto tab = InterfaceTexture("bg_tab_bg");
    auto record = DBs::GetStation(board);
    const FactionType* faction = record ? record->fractionType() : nullptr;
    addItem(CreateLayoutContent({Text("StationNameHeader"), Text("FactionHeader")}, true, tab, 1, 0xFFFFD270, 9, false));
    addItem(CreateLayoutContent({board, faction ? faction->Name() : std::string("-")}, true, nullptr, 1, 0xFFBDF2FF, 9,
                                false));
    addItem(CreateLayoutContent({Text("MarketSellBuyCargo"), Text("ReputationNoDots")}, true, tab, 1, 0xFFFFD270, 9,
                                false));
    auto pair = Tools::CreateColumnLayout(2, true, true, "left");
    pair->addChild(cargoRow);
    pair->addChild(repRow);
    layouts.push_back(pair.get());
    addItem(pair);

    // Accepted missions that are offers of this board, then the others of this station.
    const Cards accepted = save ? Accepted(*save) : Cards{};
    // The flags link the passes: an accepted mission shown in the first is skipped in the second,
    // and an offer matched here is left out of the available list.
    std::vector<bool> offerShown(missions.size(), false), acceptedShown(accepted.size(), false);
    int32_t counter = 0;
    // Each accepted mission stops at its first matching offer. Two accepted missions may match the
    // same offer, and both are then shown.
    for (size_t i = 0; i < accepted.size(); ++i)
        for (size_t j = 0; j < missions.size(); ++j)
            if (MissionCard::Compare(missions[j].get(), accepted[i].get())) {
                showActive(accepted[i], counter);
                offerShown[j] = acceptedShown[i] = true;
                break;
            }
    // Adds missions given out by this station or leading to it, so one taken elsewhere can be
    // handed in at its target.
    for (size_t i = 0; i < accepted.size(); ++i) {
        if (acceptedShown[i]) continue;
        const MissionCard& m = *accepted[i];
        if (m.HomeStation == board || (m.TargetStation && m.TargetStation->Name == board)) showActive(accepted[i], counter);
    }

    addItem(CreateHeader(Text("AvailableMissionsHeader"), InterfaceTexture("bg_blue_small"), 1));
    columnLayoutAvailable = addItem(std::make_shared<ColumnsLayout>(Landscape() ? 2 : 1, "justify", "justify"));
    columnLayoutAvailable->matchRows();
    // A message replaces the whole list of offers, but the active missions above it stay usable.
    // Karma counts as 0 when the save holds none.
    moralityMessage = MoralityMessage(board, save && save->_extra ? save->_extra->karma : 0);
    if (moralityMessage.empty()) {
        for (size_t i = 0; i < missions.size(); ++i) {
            if (offerShown[i] || !missions[i]) continue;
            // The index counts the panels shown, not the offers. If the second of three offers is
            // already accepted, the third gets index 1 and is found at offersShown[1]. cardsNew
            // and offersShown must therefore grow together.
            auto panel = std::make_shared<MissionCardPanel>(static_cast<int32_t>(cardsNew.size()),
                                                            MissionRowData::FromCard(missions[i]), false, board);
            // Worked out before the panel is added, so the first card goes to column 0 and the
            // second to column 1.
            const int column = static_cast<int>(cardsNew.size() % 2);
            cardsNew.push_back(panel.get());
            offersShown.push_back(missions[i]);
            columnLayoutAvailable->addChildToColumn(panel, column);
        }
    } else {
        auto label = std::make_shared<Label>();
        if (auto skin = Tools::CreateRowSkin("BG_NonActiveMission", 0.3)) {
            skin->setTouchable(false);
            label->setBackgroundSkin(skin);
        }
        label->setPadding(10);
        label->setWordWrap(true);
        label->setText(moralityMessage);
        labels.push_back(label.get());
        addItem(label);
    }
}

// Empties what onSetMissions built, so it can be built again. The cards go before the grids that
// hold them, and the plain pointers are cleared so that nothing reaches a destroyed object. The
// offers in missions and the selection are left alone, since a rebuild may still need them.
void MissionsScreen::ClearCards() {
    RepBar = nullptr;
    CargoBar = nullptr;
    for (auto* card : cardsNew)
        if (card) card->Destroy();
    for (auto* card : cardsActive)
        if (card) card->Destroy();
    cardsNew.clear();
    cardsActive.clear();
    offersShown.clear();
    missionsActive.clear();
    if (columnLayoutActive) columnLayoutActive->Destroy();
    if (columnLayoutAvailable) columnLayoutAvailable->Destroy();
    columnLayoutActive = columnLayoutAvailable = nullptr;
    releaseBuilt();
    moralityMessage.clear();
}

// Returns why this station gives the player no work, with the rank named in brackets, or an empty
// text when it does. The order of the tests matters: an Idolized player at a Pirates station in an
// Anarchy system is told Average, not Liked, because the faction is tested first. A station
// without a record gives no message.
std::string MissionsScreen::MoralityMessage(const std::string& station, int32_t karma) {
    auto record = DBs::GetStation(station);
    if (!record) return {};
    const MoralityRanks* rank = MoralityRanks::GetRank(karma);
    const SystemSafety* security = record->systemObject ? record->systemObject->security : nullptr;
    const auto bracket = [](const MoralityRanks& r) { return "[" + r.Name() + "]"; };
    if (record->fractionType() == &FactionType::Pirates &&
        (rank == &MoralityRanks::Idolized || rank == &MoralityRanks::Liked))
        return Text("ToHighMorality") + bracket(MoralityRanks::Average);
    if (security == &SystemSafety::Anarchy && rank == &MoralityRanks::Idolized)
        return Text("ToHighMorality") + bracket(MoralityRanks::Liked);
    if (security == &SystemSafety::High && rank == &MoralityRanks::Despised)
        return Text("ToLowMorality") + bracket(MoralityRanks::Disliked);
    return {};
}

// The escorts' share is taken off the reward: 1000 with a share of 0.25 pays 750. MoneyHelp costs
// the player money, so its amount is always zero or negative and the escorts take no part in it.
int32_t MissionsScreen::Payout(const MissionCard& card, double fleetShare) {
    if (card.Type == &MissionType::MoneyHelp) return toInt32(-std::fabs(static_cast<double>(card.Reward)));
    return toInt32(card.Reward * (1 - fleetShare));
}

// The share is mentioned only when its percentage is above zero, so a player without paid escorts
// sees the bare question.
std::string MissionsScreen::AcceptQuestion(const MissionCard& offer, const std::string& header, double fleetShare) {
    std::string text = Text("MissionAcceptQuestion") + " " + header;
    const int32_t percent = offer.EscortsPercent(fleetShare);
    if (percent > 0)
        text += "\n" + Text("MissionAcceptEscortShare") + std::to_string(percent) + "%";
    return text;
}

// The escorts' part is the reward less the payout, 1000 - 750 = 250. MoneyHelp returns early
// because its payout is negative: a reward of 500 paid as -500 would otherwise read as 1000 taken
// by escorts.
std::string MissionsScreen::CompletedText(const MissionCard& card, int32_t payout) {
    std::string text = Text("MissionCompleted");
    if (card.Type == &MissionType::MoneyHelp) return text;
    const int64_t took = static_cast<int64_t>(card.Reward) - payout;
    if (took > 0)
        text += "\n" + Text("MissionEscortsTook") + StringSupport::PriceAddDots(toInt32(static_cast<double>(took)), " CR");
    return text;
}

// Gives the first reason that applies: the number of missions, then a second Tourist, then room or
// money. The three outputs are filled before any of these tests, so they can be set even when
// another refusal is returned. An exact fit is enough, since room and balance are refused just
// when they are smaller than needed.
MissionsScreen::Refusal MissionsScreen::AcceptRefusal(const MissionCard& offer, const Cards& accepted,
                                                      int32_t freeRoom, uint32_t balance, bool& roomShort,
                                                      bool& moneyShort, double& value) {
    roomShort = moneyShort = false;
    value = 0;
    if (offer.Type == &MissionType::TransferGoods && offer.TargetGoods) {
        value = offer.TargetGoods->_basicCost * MarketGenerator::baseCost * offer.TargetGoodsCount;
        roomShort = freeRoom < offer.TargetGoodsCount;
        moneyShort = static_cast<double>(balance) < value;
    }
    if (accepted.size() >= kMaxAccepted) return Refusal::TooMany;
    if (offer.Type == &MissionType::Tourist &&
        std::any_of(accepted.begin(), accepted.end(), [](const auto& m) { return m && m->Type == &MissionType::Tourist; }))
        return Refusal::SecondTourist;
    if (roomShort || moneyShort) return Refusal::NotEnough;
    return Refusal::None;
}

// Both shortages can be listed in one message. The value is printed without trailing zeros, and
// without a fraction when it is whole.
std::string MissionsScreen::NotEnoughMessage(bool roomShort, bool moneyShort, int32_t count, double value) {
    std::string m = Text("MissionNotEnough") + "\n";
    if (roomShort)
        m += Text("MissionNotEnoughCargo") + std::to_string(count) + Text("MissionNotEnoughCargoPart2") + "\n";
    if (moneyShort) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.15g", value);
        m += Text("MissionNotEnoughMoney") + buf + Text("MissionNotEnoughMoneyPart2") + "\n";
    }
    return m;
}

// The thresholds apply to the card's full reward, before the escorts' share: a TransferGoods
// reward of 999999 earns nothing, 1000000 does. A PirateHunt of the highest level earns two
// achievements at once.
std::vector<const Achievement*> MissionsScreen::HandInAchievements(const MissionCard& card) {
    std::vector<const Achievement*> out;
    if (card.Type == &MissionType::PirateHunt) {
        out.push_back(Achievement::BountyHunter);
        if (card.Level == &ReputationLevel::VeryHighLevel) out.push_back(Achievement::ThereSafetyInNumbers);
    } else if (card.Type == &MissionType::Courier) {
        out.push_back(Achievement::Courier);
    } else if (card.Type == &MissionType::TransferGoods && card.Reward > 999999) {
        out.push_back(Achievement::TheTransporter);
    } else if (card.Type == &MissionType::Mining && card.Reward > 1299999) {
        out.push_back(Achievement::AnExperiencedMiner);
    }
    return out;
}

// Books the result into the save but neither removes the card nor stores the game; handInActive
// does both afterwards. Call it once per mission, because a second call would pay again. Parts the
// save lacks are skipped.
int32_t MissionsScreen::HandIn(Save& save, const MissionCard& card, double fleetShare) {
    const int32_t payout = Payout(card, fleetShare);
    if (save._cargo) save._cargo->AddBalance(payout);
    // Trade progress grows by the size of the payment whichever way it went, while the balance
    // above takes the signed amount.
    const double magnitude = std::fabs(static_cast<double>(payout));
    if (missionsIsGoodsKind(card.Type)) {
        if (save._progress) save._progress->tradeProgress += magnitude;
        if (save._extra) {
            // The sum is made in 64 bits and held at the highest 32-bit value, so the counter
            // stops there instead of wrapping round to a small number.
            const uint64_t after = static_cast<uint64_t>(save._extra->marketCounter) +
                                   static_cast<uint64_t>(std::llabs(static_cast<int64_t>(card.TargetGoodsCount)));
            save._extra->marketCounter = after > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(after);
        }
        // The negative count takes the delivered goods out of the hold.
        if (save._cargo && card.TargetGoods) save._cargo->AddCargoByName(card.TargetGoods->_typeName, -card.TargetGoodsCount);
    }
    if (save._progress) {
        save._progress->AddStationReputation(card.HomeStation, card.Reputation);
        if (card.Type == &MissionType::PirateHunt) save._progress->battleProgress += payout;
        if (card.Type == &MissionType::Tourist) save._progress->discoveryProgress += payout;
    }
    return payout;
}

// Stores a clone, so filling in the station and the start time leaves the offer as it was. It
// makes no checks of its own: AcceptRefusal has to be asked first.
std::shared_ptr<MissionCard> MissionsScreen::Accept(Save& save, const MissionCard& offer, const std::string& board) {
    auto mission = offer.Clone();
    // The home station must be known from now on, since reputation is booked to it at hand-in or
    // failure, perhaps while another board is open.
    if (mission->HomeStation.empty()) mission->HomeStation = board;
    if (mission->Type == &MissionType::TransferGoods && mission->TargetGoods) {
        // The goods are handed over at their bare factor (no market base cost).
        if (save._cargo) {
            // The fraction is cut off before charging: three units at a factor of 1.5 come to 4.5
            // and cost 4.
            save._cargo->AddBalance(-static_cast<int64_t>(
                std::trunc(mission->TargetGoodsCount * mission->TargetGoods->_basicCost)));
            save._cargo->AddCargoByName(mission->TargetGoods->_typeName, mission->TargetGoodsCount);
        }
    }
    if (save._progress) {
        save._progress->missions.push_back(mission);
        // A mission without a time limit keeps its marker; otherwise its clock starts at the
        // present game time. The list already holds the same object, so the change reaches the
        // save too.
        if (mission->TimeStart != MissionCard::kNoTimeLimit)
            mission->TimeStart = toInt32(save._progress->timeSpentInGame);
    }
    return mission;
}

// Wraps the handler so that an answer arriving after the page is gone is dropped. The handler gets
// the text of the chosen button, or possibly null, which the handlers that read it must test for.
void MissionsScreen::askText(const std::string& message, const std::string& titleKey,
                             const std::vector<std::string>& buttons, std::function<void(const std::string*)> handler) {
    std::weak_ptr<FeathersControl> self = weak();
    ShowAlertText(message, titleKey, buttons, [self, this, handler](const std::string* chosen) {
        if (self.expired() || isDisposed()) return;
        handler(chosen);
    });
}

// Settles an accepted mission in one of three ways: failed, still running, or done. The card is
// taken by value as a shared pointer because RemoveAccepted and the rebuild drop the other
// references while it is still needed for the result. Save::current must be set, which
// onMissionSelect checks before calling.
void MissionsScreen::handInActive(std::shared_ptr<MissionCard> card, bool forceCompleted) {
    auto save = Save::current;
    // Failure is tested first, so a failed mission is not paid even if forceCompleted is set. It
    // takes away the reputation that success would have given.
    if (card->Failed()) {
        if (save->_progress) save->_progress->AddStationReputation(card->HomeStation, -card->Reputation);
        RemoveAccepted(*save, card.get());
        onSetMissions(Cards(missions));
        missionsChanged();
        PlaySound(EffectsSound::infoSound);
        ShowMissionResult(Text("MissionFailed"), -card->Reputation, card->HomeStation, 0);
        selectedMission = -1;
        return;
    }
    if (!card->Complete && !forceCompleted) {
        // An unfinished story mission cannot be declined from here: the tap is ignored and the
        // selection freed.
        if (card->Story) {
            selectedMission = -1;
            return;
        }
        PlaySound(EffectsSound::infoSound);
        // The selection stays set while the question is open: it tells the handler which mission
        // is meant and holds off other taps.
        askText(Text("MissionStillActive"), "MissionStillActiveHeader",
                {"MissionStillActiveAnswerContinue", "MissionStillActiveAnswerDecline"},
                [this](const std::string* label) { MissionStillActive_Handler(label); });
        return;
    }
    // The payout is kept for the result shown below, so text and panel report the amount that was
    // actually booked.
    const int32_t payout = HandIn(*save, *card, FleetManager::GetFleetReward());
    if (card->Type == &MissionType::Tourist)
        Bus::get().dispatchEventWith(Events::DAILY_TASK_EVENT, true,
                                     std::make_shared<DailyEvent>(&DailyTaskType::TouristWorker, 1, ""));
    if (!card->Story) MissionGenerator::DoneMissions.push_back(card);
    if (card->Type == &MissionType::Courier)
        Bus::get().dispatchEventWith(Events::DAILY_TASK_EVENT, true,
                                     std::make_shared<DailyEvent>(&DailyTaskType::CourierWork, 1, ""));
    for (const Achievement* a : HandInAchievements(*card)) unlock(a);
    // The card leaves the save before the game is stored and the board rebuilt; otherwise it would
    // come back after loading or be listed again.
    RemoveAccepted(*save, card.get());
    if (PortHandOver* port = MarketMenu::portHandOver()) ++port->handIns;
    save->SaveGame(-1, true);
    onSetMissions(Cards(missions));
    missionsChanged();
    PlaySound(EffectsSound::missionReward);
    ShowMissionResult(CompletedText(*card, payout), card->Reputation, card->HomeStation, payout);
    selectedMission = -1;
    // A story mission also closes the board, after the result has been put up.
    if (card->Story) {
        missionsButtonNotice(ButtonNames::BUTTON_GET_STORY_REWARD);
        backButton_triggeredHandler();
    }
}

// Ignores a tap while another is being dealt with, and an index beyond the present list, which a
// delayed tap can carry after a rebuild. An active card goes straight to handInActive; an offer is
// tested first and then leads to a question or a refusal.
void MissionsScreen::onMissionSelect(int32_t index, bool isActive, bool forceCompleted) {
    if (selectedMission != -1 || index < 0) return;
    auto save = Save::current;
    if (!save) return;
    if (isActive) {
        if (static_cast<size_t>(index) >= missionsActive.size()) return;
        selectedMission = index;
        handInActive(missionsActive[static_cast<size_t>(index)], forceCompleted);
        return;
    }
    if (static_cast<size_t>(index) >= offersShown.size()) return;
    selectedMission = index;
    const MissionCard& offer = *offersShown[static_cast<size_t>(index)];
    bool roomShort = false, moneyShort = false;
    double value = 0;
    const CargoData* hold = Hold();
    // Room is what the whole hold takes less what is in it: 100 with 80 used leaves 20. Without a
    // hold the used amount counts as 0.
    const int32_t freeRoom = FullCargo() - (hold ? hold->cargoTotal() : 0);
    // The refusals share this answer, which frees the selection whichever way the alert is closed.
    const auto release = [this](const std::string*) { MissionNotEnoughReqs_Handler(); };
    switch (AcceptRefusal(offer, Accepted(*save), freeRoom, save->_cargo ? save->_cargo->balance : 0, roomShort,
                          moneyShort, value)) {
    case Refusal::TooMany:
        PlaySound(EffectsSound::infoSound);
        askText(Text("MissionsTooManyText"), "MissionsTooManyHeader", {"MissionNotEnoughAnswer"}, release);
        break;
    case Refusal::SecondTourist:
        PlaySound(EffectsSound::infoSound);
        askText(Text("MissionsTooManyTouristText"), "MissionsTooManyHeader", {"MissionNotEnoughAnswer"}, release);
        break;
    case Refusal::NotEnough:
        PlaySound(EffectsSound::infoSound);
        askText(NotEnoughMessage(roomShort, moneyShort, offer.TargetGoodsCount, value), "MissionNotEnoughHeader",
                {"MissionNotEnoughAnswer"}, release);
        break;
    case Refusal::None: {
        PlaySound(EffectsSound::acceptMission);
        std::string header;
        // cardsNew runs parallel to offersShown, so the same index gives the panel whose heading
        // is repeated in the question. Without a panel or heading the question is asked with an
        // empty name.
        if (index < static_cast<int32_t>(cardsNew.size()) && cardsNew[static_cast<size_t>(index)] &&
            cardsNew[static_cast<size_t>(index)]->MissionHeader)
            header = cardsNew[static_cast<size_t>(index)]->MissionHeader->text();
        askText(AcceptQuestion(offer, header, FleetManager::GetFleetReward()), "MissionAcceptHeader",
                {"MissionAcceptYes", "MissionAcceptNo", "ShowOnMap"},
                [this](const std::string* label) { acceptMission_Handler(label); });
        break;
    }
    }
}

// The selection is copied and cleared first, so each way out leaves the board ready for the next
// tap. Answers are compared with the translated texts, because the alert reports the button's text
// and not its key.
void MissionsScreen::acceptMission_Handler(const std::string* label) {
    auto save = Save::current;
    const int32_t index = selectedMission;
    selectedMission = -1;
    if (!label || !save || index < 0 || static_cast<size_t>(index) >= offersShown.size()) return;
    if (*label == Text("MissionAcceptYes")) {
        PlaySound(EffectsSound::infoSound);
        // Holds the offer itself, since it is about to leave missions and the rebuild also empties
        // offersShown.
        std::shared_ptr<MissionCard> offer = offersShown[static_cast<size_t>(index)];
        // Asked before the offer is erased, because the first offer decides the station and this
        // may be the last one.
        const std::string board = BoardStation();
        missions.erase(std::remove(missions.begin(), missions.end(), offer), missions.end());
        auto mission = Accept(*save, *offer, board);
        if (mission->Story) missionsButtonNotice(ButtonNames::BUTTON_CLICK_ACCEPT_STORY_MISSION);
        save->SaveGame(-1, true);
        onSetMissions(Cards(missions));
        missionsChanged();
    } else if (*label == Text("ShowOnMap")) {
        // GoToMissionPoint reads the selection, so it is set again just for that call.
        selectedMission = index;
        GoToMissionPoint();
        selectedMission = -1;
    }
}

// Declining costs the mission's reputation, like a failure, and removes it. Another answer keeps
// the mission and plays a sound, while a null answer merely frees the selection.
void MissionsScreen::MissionStillActive_Handler(const std::string* label) {
    auto save = Save::current;
    const int32_t index = selectedMission;
    selectedMission = -1;
    if (!label || !save) return;
    if (*label == Text("MissionStillActiveAnswerDecline")) {
        if (index < 0 || static_cast<size_t>(index) >= missionsActive.size()) return;
        std::shared_ptr<MissionCard> card = missionsActive[static_cast<size_t>(index)];
        if (save->_progress) save->_progress->AddStationReputation(card->HomeStation, -card->Reputation);
        RemoveAccepted(*save, card.get());
        onSetMissions(Cards(missions));
        missionsChanged();
        PlaySound(EffectsSound::missionFailed);
        ShowMissionResult(Text("MissionFailed"), -card->Reputation, card->HomeStation, 0);
    } else {
        PlaySound(EffectsSound::infoSound);
    }
}

// Frees the selection after a refusal; without this the board would ignore all later taps.
void MissionsScreen::MissionNotEnoughReqs_Handler() {
    PlaySound(EffectsSound::infoSound);
    selectedMission = -1;
}

// The group is made first and given its toast afterwards, because the toast is created around the
// group. The port host also gets a pointer to the result being shown.
void MissionsScreen::ShowMissionResult(const std::string& text, double reputation, const std::string& station,
                                       int32_t credits) {
    auto group = std::make_shared<MissionRewardGroup>(text, reputation, station, credits, "");
    if (PortHandOver* port = MarketMenu::portHandOver()) port->resultShown = group;
    group->setToast(Toast::showContent(group, 0));
}

// Leads to the target system for the four kinds listed, and to the home system for the others. If
// that system is missing or has no name, nothing happens and the board stays open.
void MissionsScreen::GoToMissionPoint() {
    if (selectedMission < 0 || static_cast<size_t>(selectedMission) >= offersShown.size()) return;
    MissionCard& offer = *offersShown[static_cast<size_t>(selectedMission)];
    const MissionType* t = offer.Type;
    const bool atTarget = t == &MissionType::Tourist || t == &MissionType::Courier || t == &MissionType::PirateHunt ||
                          t == &MissionType::TransferGoods;
    std::shared_ptr<RealStar> point;
    if (atTarget) {
        if (offer.TargetSystem && !offer.TargetSystem->Name.empty()) point = offer.TargetSystem;
    } else if (auto home = offer.HomeSystem(); home && !home->Name.empty()) {
        point = home;
    }
    if (!point) return;
    if (GalaxyMap::_instance) GalaxyMap::_instance->MoveToPoint(point->x_pixel, point->y_pixel);
    missionsButtonNotice(ButtonNames::BUTTON_SCREEN_GALAXY_MAP);
    PlaySound(EffectsSound::map_open);
    // The port is set to its station page before it is hidden, so it does not remain on the
    // mission board.
    go(MarketMenu::SCREEN_STATION_ID);
    HidePort();
}

void MissionsScreen::backButton_triggeredHandler() { leavePort(); }

// Stops taking taps before the cards go, and clears its own parts before the base class is
// disposed of. A delayed tap that is still waiting finds the page disposed of and does nothing.
void MissionsScreen::dispose() {
    stopListening(Events::MISSION_SELECTED);
    ClearCards();
    missions.clear();
    selectedMission = -1;
    PortScreen::dispose();
}
