/*
 * Turns a mission card into a row with an icon and four lines of text. The constructor works in
 * stages whose order matters, since later ones overwrite earlier ones: texts by mission kind, the
 * check of the player's standing, the test whether the goal is met, and last the skin and colours.
 * The card is shared, and a card that was never started has its Complete flag cleared on the way.
 * Time, cargo and balance are read once, so an existing row does not follow them. A tap passes on
 * the index together with the verdict reached here.
 */
#include "ui/elements/MissionCardPanel.h"

#include <cmath>

#include "assets/DBs.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/display/Image.h"
#include "engine/io/NumberFormat.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/LayoutTypes.h"
#include "engine/ui/TiledLayout.h"
#include "engine/ui/Label.h"
#include "system/ShipType.h"
#include "data/StationDBItem.h"
#include "base/GameAtlases.h"
#include "base/Platform.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "system/Save/CargoData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/StringSupport.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"

namespace {

using MissionCardKind = MissionRowData::Kind;

std::string missionCardInt(int64_t v) { return std::to_string(v); }

int32_t missionCardCargo(const MissionRowData& card) {
    // A card without target goods, or a game without a loaded save, counts as 0 units; that still
    // meets a target count of 0.
    if (!card.TargetGoods || !Save::current || !Save::current->_cargo) return 0;
    return Save::current->_cargo->GetCargoTypeCountByName(card.TargetGoods->_typeName);
}

double missionCardPlayTime() {
    return Save::current && Save::current->_progress ? Save::current->_progress->timeSpentInGame : 0.0;
}

} // namespace

MissionCardPanel::MissionCardPanel(int32_t index, std::shared_ptr<MissionRowData> card, bool active,
                                   const std::string& stationName)
    : _active(active), _card(std::move(card)) {
    _index = index;
    if (!_card) {
        // Nothing to show: an inert, empty row rather than a crash.
        engine::Log::error("MissionCardPanel: no mission card for row " + std::to_string(index));
        setTouchable(false);
        return;
    }
    MissionRowData& c = *_card;
    const uint32_t blue = TextColorScreens::Blue->_color, red = TextColorScreens::Red->_color,
                   green = TextColorScreens::Green->_color, gold = TextColorScreens::Gold->_color;

    // Reputation at the mission's home station.
    double rep = 0;
    if (Save::current && Save::current->_progress) rep = Save::current->_progress->GetStationReputation(c.HomeStation);
    // A debug build replaces the saved standing, so offers needing up to 100 are open.
    if (Platform::isDebug) rep = 100;

    auto layout = std::make_shared<engine::HorizontalLayout>();
    layout->horizontalAlign = engine::HorizontalAlign::LEFT;
    layout->gap = 5;
    setLayout(layout);

    auto iconColumn = Tools::CreateRowLayout(1, 3, 10, "left", true);
    addChild(iconColumn);
    // Without a texture no icon is added, which is why the alpha changes below check Icon first.
    if (auto icon = RowLook::MakeImage(Tools::FirstTexture(GameAtlases::VECTOR_SPRITES, c.Type._icon))) {
        RowLook::ScaleToWidth(icon.get(), 32);
        Icon = iconColumn->addChild(icon);
    }

    // The texts take the rest of the card; a line longer than that wraps.
    auto textColumn = Tools::CreateRowLayout(4, 3, 3, "left", true);
    textColumn->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(100));
    // Applied only when the helper's layout is a tiled one; otherwise the column stays as it was
    // built.
    if (auto* l = dynamic_cast<engine::TiledLayout*>(textColumn->layout().get())) {
        l->distributeWidths = true;
        l->tileHorizontalAlign = engine::HorizontalAlign::JUSTIFY;
    }
    addChild(textColumn);
    MissionHeader = textColumn->addChild(RowLook::MakeLabel("", 10, RowLook::kWhite));
    ReputationHeader = textColumn->addChild(RowLook::MakeLabel("", 9, RowLook::kWhite));
    DestinationHeader = textColumn->addChild(RowLook::MakeLabel("", 9, RowLook::kWhite));
    RewardHeader = textColumn->addChild(RowLook::MakeLabel("", 9, RowLook::kWhite));
    for (engine::Label* l : {MissionHeader, ReputationHeader, DestinationHeader, RewardHeader}) l->setWordWrap(true);

    // Texts.
    const std::string S = c.TargetSystem ? *c.TargetSystem : std::string("-");
    const std::string D = c.TargetSystem ? " (" + missionCardInt(engine::toInt32(c.Distance)) + " ly)  "
                                         : std::string(" ( - ly)  ");
    const std::string T = c.TargetStation ? *c.TargetStation : std::string("-");
    const std::string systemPart = Tools::Text("SystemNameHeader") + ": " + S + D;
    std::string destination = systemPart + " " + Tools::Text("StationNameHeader") + ": " + T;
    std::string suffix;
    // With a count of 20 this reads " 20", then the linking word, then the goods' name; it stays
    // empty when the card names no goods.
    const std::string goodsSuffix =
        c.TargetGoods ? " " + missionCardInt(c.TargetGoodsCount) + Tools::Text("MissionOfWord") + c.TargetGoods->Name()
                      : std::string();
    // Each kind chooses what follows the description and, where system and station do not fit,
    // what the destination line says. Kinds that leave destination alone, such as Mining or
    // Courier, keep the line built above. There is no default case, so a kind added later gets no
    // suffix until it is listed here.
    switch (c.Type.kind) {
    case MissionCardKind::PirateHunt: {
        suffix = " " + c.TargetShipName;
        std::string shipName = c.TargetShipType ? c.TargetShipType->Name().value_or(c.TargetShipType->_typeName) : std::string();
        destination = systemPart + " " + Tools::Text("SystemObjectsTypeShip") + ": " + shipName;
        break;
    }
    case MissionCardKind::FindGoods:
    case MissionCardKind::TransferGoods:
    case MissionCardKind::Mining: suffix = goodsSuffix; break;
    case MissionCardKind::Courier:
        if (c.TargetStation) suffix = Tools::Text("MissionToWord") + *c.TargetStation;
        break;
    case MissionCardKind::Tourist:
        if (c.TargetSystem) suffix = Tools::Text("MissionToWord") + *c.TargetSystem;
        destination = systemPart;
        break;
    case MissionCardKind::MoneyHelp: break;
    case MissionCardKind::BugHunt:
        if (c.TargetSystem) suffix = Tools::Text("MissionInWord") + *c.TargetSystem;
        destination = systemPart;
        break;
    case MissionCardKind::RescueMission:
        suffix = " ";
        destination = Tools::Text("MissionCoords") + ": " + DBs::GetAreaCoords(c.TargetSystem.value_or(""));
        break;
    case MissionCardKind::CaravanHunt:
        if (c.TargetSystem) suffix = Tools::Text("MissionInWord") + *c.TargetSystem;
        break;
    case MissionCardKind::ContractMurder:
    case MissionCardKind::Intimidate: suffix = " " + c.TargetShipName; break;
    }
    MissionHeader->setText(c.Type._description + suffix);
    ReputationHeader->setText(Tools::Text("Reputation") + " " + Tools::Text("RepLevel" + c.Level.Name()));
    DestinationHeader->setText(destination);
    const std::string rewardWord = Tools::Text(c.Type.kind == MissionCardKind::MoneyHelp ? "DonationText" : "Reward");
    RewardHeader->setText(rewardWord + " " + StringSupport::PriceAddDots(c.Reward, "CR ") + Tools::Text("Reputation") +
                          " " + engine::NumberFormat::toString(c.Reputation));

    // Access: an offer above the player's standing is greyed and untouchable.
    if (!_active && rep < c.Level._percent) {
        RowLook::Tint(Icon, 0xA6A6A6);
        if (Icon) Icon->setAlpha(0.5);
        RowLook::SetColor(ReputationHeader, 0xFF7575);
        MissionHeader->setAlpha(0.3);
        RewardHeader->setAlpha(0.3);
        DestinationHeader->setAlpha(0.3);
        setTouchable(false);
    } else {
        RowLook::Tint(Icon, blue);
        RowLook::SetColor(ReputationHeader, 0x75D6FF);
        RowLook::SetColor(MissionHeader, blue);
        setTouchable(true);
    }

    // Whether the goal counts as met from here.
    const int32_t cargo = missionCardCargo(c);
    const double playTime = missionCardPlayTime();
    std::string homeLine;
    bool homeKnown = false;
    if (!c.HomeStation.empty()) {
        // A station the database does not know leaves homeKnown false, and showHome then keeps
        // whatever the destination line already says.
        if (auto home = DBs::GetStation(c.HomeStation)) {
            homeKnown = true;
            homeLine = Tools::Text("SystemNameHeader") + ": " + home->system + " " + Tools::Text("StationNameHeader") +
                       ": " + c.HomeStation;
        }
    }
    auto showHome = [&] {
        if (homeKnown) DestinationHeader->setText(homeLine);
    };
    const MissionCardKind k = c.Type.kind;
    if (k == MissionCardKind::MoneyHelp && _active && Save::current && Save::current->_cargo) {
        // The comparison is strict: for a reward of -500 a balance of 500 is not enough, 501 is.
        // Widening to 64 bits first keeps the absolute value of the lowest 32-bit number in range.
        if (static_cast<int64_t>(Save::current->_cargo->balance) > std::llabs(static_cast<int64_t>(c.Reward)))
            forceCompleted = true;
    }
    // For a courier, being at the target station is enough; a goods transfer also needs the full
    // count aboard. This test does not look at _active, but a card that was never started loses
    // the result again further down.
    if ((k == MissionCardKind::Courier || k == MissionCardKind::TransferGoods) && c.TargetStation && stationName == *c.TargetStation) {
        if (k == MissionCardKind::Courier) forceCompleted = true;
        if (cargo >= c.TargetGoodsCount) forceCompleted = true;
    }
    if (k == MissionCardKind::FindGoods && _active) {
        // Until enough goods are aboard, system and station both read as unknown; after that the
        // line names the home station.
        if (cargo < c.TargetGoodsCount) {
            DestinationHeader->setText(Tools::Text("SystemNameHeader") + ": " + Tools::Text("UnknownStationSystem") +
                                       " " + Tools::Text("StationNameHeader") + ": " +
                                       Tools::Text("UnknownStationSystem"));
        } else {
            forceCompleted = true;
            showHome();
        }
    }
    if (k == MissionCardKind::Mining && _active) {
        if (cargo >= c.TargetGoodsCount) forceCompleted = true;
        if (!c.Failed(playTime)) {
            // The shown amount stops at the target: with 30 units aboard and 20 wanted it reads 20
            // of 20. A failed mission keeps its earlier destination line.
            int32_t mined = cargo < c.TargetGoodsCount ? cargo : c.TargetGoodsCount;
            DestinationHeader->setText(Tools::Text("MinedResult") + " " + missionCardInt(mined) + " " +
                                       Tools::Text("MinedOf") + " " + missionCardInt(c.TargetGoodsCount));
        }
    }
    // Cargo counts here only when the card names no target ship; with a name set, holding the
    // goods does not complete the hunt.
    if (k == MissionCardKind::CaravanHunt && _active && c.TargetShipName.empty() && cargo >= c.TargetGoodsCount) {
        forceCompleted = true;
        showHome();
    }
    // Has to follow all the goal tests, as it takes their result back: once the time is over,
    // goods aboard no longer help, except in a story mission. The card's own Complete flag is not
    // touched.
    if (c.Failed(playTime) && !c.Story) forceCompleted = false;
    if ((k == MissionCardKind::PirateHunt && c.Complete) || forceCompleted) showHome();
    if (k == MissionCardKind::RescueMission && c.Complete) showHome();
    // Comes after every test that can set forceCompleted, so a card that was never started cannot
    // end up as met. The flag is cleared on the shared card itself, and the callback, when there
    // is one, reports that change.
    if (c.TimeStart == MissionRowData::kNeverStarted) {
        if (c.Complete) {
            c.Complete = false;
            if (c.onCompleteCleared) c.onCompleteCleared();
        }
        forceCompleted = false;
    }

    // The look by state.
    std::string bg;
    auto paint = [&](uint32_t color) {
        RowLook::Tint(Icon, color);
        if (Icon) Icon->setAlpha(1);
        for (auto* l : {MissionHeader, ReputationHeader, DestinationHeader, RewardHeader}) RowLook::SetColor(l, color);
        // Runs after the standing check, so a painted card takes touches whatever that check
        // decided.
        setTouchable(true);
    };
    // The first match wins. Completion stands before failure, so a card with Complete set stays
    // green after its time has run out, and a story offer is caught before the plain one.
    if (c.Complete || forceCompleted) {
        bg = "BG_CompleteMission";
        paint(green);
    } else if (!_active && c.Story) {
        bg = "BG_storyMission";
        paint(gold);
    } else if (!_active) {
        // The one state that is not painted: the colours, alphas and touch setting from the
        // standing check remain.
        bg = "BG_NonActiveMission";
    } else if (c.Failed(playTime)) {
        bg = "BG_FailedMission";
        paint(red);
        RewardHeader->setText(Tools::Text("MissionTimeOver"));
    } else if (c.Story) {
        bg = "BG_storyMission";
        paint(gold);
    } else {
        bg = "BG_ActiveMission";
        paint(blue);
        std::string clock = "--:--:--";
        if (c.TimeStart != MissionRowData::kNoTimeLimit) {
            // Time left is the duration less the play time since the start: 3600 seconds, started
            // at 1000 and now at 2500, leave 2100, shown as 35 minutes. A card without a time
            // limit keeps the dashes.
            double left = c.Type._durationSeconds - (playTime - static_cast<double>(c.TimeStart));
            clock = FormatClock(left < 0 ? 0 : left);
        }
        RewardHeader->setText(Tools::Text("MissionTileLeft") + clock);
    }
    RowLook::SetRowSkin(this, bg, 0.3);
}

MissionCardPanel::~MissionCardPanel() = default;

std::string MissionCardPanel::FormatClock(double seconds) {
    // Written as a negation so that NaN also becomes 0; a plain test for values below zero would
    // let it through to the integer cast.
    if (!(seconds > 0)) seconds = 0;
    const double whole = std::floor(seconds);
    const double hours = std::floor(whole / 3600);
    // For 3725 seconds hours is 1 and rest is 125, which gives 2 minutes and 5 seconds, so
    // "1:02:05". The hours stay a double, and only the remainder below 3600 is cast.
    const int64_t rest = static_cast<int64_t>(whole - hours * 3600);
    const int64_t m = rest / 60, s = rest % 60;
    auto two = [](int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return engine::NumberFormat::toString(hours) + ":" + two(m) + ":" + two(s);
}

void MissionCardPanel::OnRowTap() {
    // Sends forceCompleted but not the card's Complete flag, so a receiver that needs the latter
    // must look at the card.
    DispatchRowEvent(Events::MISSION_SELECTED, SelectedData{_index, _active, forceCompleted});
}

void MissionCardPanel::ClearFields() {
    Icon = nullptr;
    MissionHeader = ReputationHeader = DestinationHeader = RewardHeader = nullptr;
    // Gives up only this row's share of the card; other holders keep theirs.
    _card.reset();
}
