/*
 * Shows one station facility with its icon, level and effect, and carries out its upgrade. An
 * upgrade runs in two passes over the same checks: processUpgradePrepare calls
 * processUpgrade(true), which sets upgradeCost and changes neither balance nor level, and asks the
 * player; a yes leads through upgrade_alert_closeHandler to processUpgrade(false), which pays and
 * raises the level. State is read from Save::current on each call, so the row keeps no copy of the
 * level, and Update must follow a change to show it.
 */
#include "ui/elements/OwnStationSubSystemPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "base/GameAtlases.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "system/Missions/DialogText.h"
#include "system/Save/CargoData.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/QuestsSave.h"
#include "system/Save/Save.h"
#include "system/StringSupport.h"
#include "data/ButtonNames.h"
#include "data/CharacterType.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"

namespace {
struct OwnStationFacilityInfo {
    const char* icon;
    const char* header;
};
// Indexed directly by the subsystem id, so the order must follow the _Subsystem_ constants. The
// size 8 is repeated in the bounds tests of the constructor, CurrentLevel and Update; a further
// facility needs those, this table and the switches changed together.
const OwnStationFacilityInfo kOwnStationFacilities[8] = {
    {"icon_modules", "OwnStationUpgrModulesHdr"}, {"icon_market", "OwnStationUpgrTradeHdr"},
    {"icon_cargo", "OwnStationCargoHeader"},      {"icon_jump", "OwnStationUpgrWarpHdr"},
    {"icon_fleet", "OwnStationUpgrGuardsHdr"},    {"icon_bar", "OwnStationUpgrBarHdr"},
    {"icon_service", "OwnStationUpgrRepairDHdr"}, {"icon_ship", "OwnStationUpgrShipShopHdr"},
};

// Sends the event of a released button under the given name, though no touch is involved, so bus
// listeners waiting for that button hear of the upgrade. The name travels as a std::string, which
// a listener must unpack as that type.
void ownStationButtonNotice(const char* name) {
    engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, std::string(name));
}
} // namespace

OwnStationSubSystemPanel::OwnStationSubSystemPanel(uint32_t id) : subsystem(id) {
    RowLook::UseRowLayout(*this, 3);
    // The texts keep off the row's right border as the icon keeps off its left.
    if (auto* row = dynamic_cast<engine::HorizontalLayout*>(layout().get())) row->paddingRight = 10;

    auto* iconCol = addChild(Tools::CreateRowLayout(1, 3, 10, "left", true));
    auto* levelCol = addChild(Tools::CreateRowLayout(1, 3, 10, "left", true));
    levelCol->setWidth(30);
    // The name and the summary take the rest of the row and wrap in it, so a
    // long summary ("Route range, ly: 12  Price bonus: 2%") takes a second line
    // on a narrow column instead of running past the row.
    auto* textCol = addChild(RowLook::RestOfRowColumn(engine::VerticalAlign::MIDDLE, 3));
    iconCol->setTouchable(false);
    levelCol->setTouchable(false);
    textCol->setTouchable(false);

    // An id of 8 or more has no table entry and gets a row without an icon.
    if (id < 8) {
        if (auto img = Tools::CreateIcon(GameAtlases::VECTOR_SPRITES, kOwnStationFacilities[id].icon)) {
            double m = std::max(img->width(), img->height());
            // Fits the longer side to 26, so an icon of 52 x 40 is scaled by 0.5.
            if (m > 0) img->setScale(26 / m);
            img->setColor(TextColorScreens::Blue->_color & 0xFFFFFFu);
            img->setAlpha(0.8);
            icon = iconCol->addChild(img);
        }
    }
    LevelHeader = levelCol->addChild(Tools::CreateLabel("", 18, TextColorScreens::Green->_color));
    SystemNameHeader = textCol->addChild(Tools::CreateLabel("", 11, TextColorScreens::Blue->_color));
    InfoHeader = textCol->addChild(Tools::CreateLabel("", 10, TextColorScreens::Blue->_color));
    InfoHeader->setAlpha(0.8333333333333334);
    for (engine::Label* l : {SystemNameHeader, InfoHeader}) {
        engine::TextFormat f = l->fontStyles();
        f.horizontalAlign = engine::Align::Left;
        l->setFontStyles(f);
        l->setWordWrap(true);
    }

    auto bg = Tools::CreateRowSkin("BG_ActiveMission", 0.3);
    imgBg = bg.get();
    setBackgroundSkin(bg);
    // Comes last because it writes into the labels created above.
    Update();
}

OwnStationSubSystemPanel::~OwnStationSubSystemPanel() = default;

std::weak_ptr<engine::DisplayObject> OwnStationSubSystemPanel::self() { return weak_from_this(); }

// Returns a pointer into the save data, so the same lookup serves for reading the level and for
// raising it. An unknown id gives null; callers either test for that or have already checked that
// the id is below 8.
uint32_t* OwnStationSubSystemPanel::levelField(OwnStationData& d) const {
    switch (subsystem) {
    case _Subsystem_modulesStore: return &d._level_modulesStore;
    case _Subsystem_traders: return &d._level_traders;
    case _Subsystem_storage: return &d._level_storage;
    case _Subsystem_warpJump: return &d._level_warpJump;
    case _Subsystem_guardsControlCenter: return &d._level_guardsControlCenter;
    case _Subsystem_bar: return &d._level_bar;
    case _Subsystem_repairStation: return &d._level_repairStation;
    case _Subsystem_shipsShop: return &d._level_shipsShop;
    default: return nullptr;
    }
}

// The 0 for an unknown id makes any level count as the maximum, so processUpgrade refuses it.
uint32_t OwnStationSubSystemPanel::MaxLevel() const {
    switch (subsystem) {
    case _Subsystem_modulesStore: return _Subsystem_modulesStore_maxLevel;
    case _Subsystem_traders: return _Subsystem_traders_maxLevel;
    case _Subsystem_storage: return _Subsystem_storage_maxLevel;
    case _Subsystem_warpJump: return _Subsystem_warpJump_maxLevel;
    case _Subsystem_guardsControlCenter: return _Subsystem_guardsControlCenter_maxLevel;
    case _Subsystem_bar: return _Subsystem_bar_maxLevel;
    case _Subsystem_repairStation: return _Subsystem_repairStation_maxLevel;
    case _Subsystem_shipsShop: return _Subsystem_shipsShop_maxLevel;
    default: return 0;
    }
}

// Two different fallbacks: an id outside the table gives 0xFFFFFFFF, while a missing save or
// station gives 0, the same as a facility not yet built.
uint32_t OwnStationSubSystemPanel::CurrentLevel() const {
    auto save = Save::current;
    if (subsystem >= 8) return 0xFFFFFFFFu;
    if (!save || !save->_ownStation) return 0;
    return *levelField(*save->_ownStation);
}

// At level 0 the loop does not run, so the first trade upgrade asks for no experience.
uint32_t OwnStationSubSystemPanel::TradeExpNeeded(uint32_t level) {
    uint32_t need = 0;
    for (uint32_t i = 0; i < level; ++i) need += OwnStationData::SS_maxStorage_calc(level);
    return need;
}

void OwnStationSubSystemPanel::Update() {
    // LevelHeader is null once ClearFields has run, and the texts can no longer be written.
    if (destroyed() || !LevelHeader) return;
    auto save = Save::current;
    OwnStationData* d = save ? save->_ownStation.get() : nullptr;
    // Without a station the facility's name still appears, with level 0 and no summary; an unknown
    // id loses the name too, as the table must not be read for it.
    if (subsystem >= 8 || !d) {
        LevelHeader->setText("0");
        SystemNameHeader->setText(subsystem < 8 ? Tools::Text(kOwnStationFacilities[subsystem].header) : "");
        InfoHeader->setText("");
        return;
    }
    const uint32_t level = *levelField(*d);
    LevelHeader->setText(std::to_string(level));
    SystemNameHeader->setText(Tools::Text(kOwnStationFacilities[subsystem].header));
    std::string info;
    switch (subsystem) {
    case _Subsystem_modulesStore: info = Tools::Text("OwnStationUpgrModulesH1") + ": " + d->SS_moduleShop(); break;
    case _Subsystem_traders:
        info = Tools::Text("OwnStationUpgrTradeH1") + ": " + std::to_string(d->SS_tradersMaxDistance()) + "  " +
               Tools::Text("OwnStationUpgrTradeH2") + ": " + std::to_string(d->SS_tradersPricesBonusPercent()) + "%";
        break;
    case _Subsystem_storage: info = Tools::Text("OwnStationUpgrStorageH1") + ": " + std::to_string(d->SS_maxStorage()); break;
    case _Subsystem_warpJump:
        info = Tools::Text("OwnStationUpgrWarpH1") + ": " + std::to_string(d->SS_warpJumpDistance());
        break;
    case _Subsystem_guardsControlCenter:
        info = Tools::Text("OwnStationUpgrGuardsH1") + ": " + std::to_string(d->SS_maxGuards());
        break;
    // The bar, the repair station and the ship shop have no figure to show, so they switch between
    // one text for level 0 and another for any higher level.
    case _Subsystem_bar: info = Tools::Text(level == 0 ? "OwnStationUpgrBarDH2" : "OwnStationUpgrBarDH1"); break;
    case _Subsystem_repairStation:
        info = Tools::Text(level == 0 ? "OwnStationUpgrRepairDH2" : "OwnStationUpgrRepairDH1");
        break;
    case _Subsystem_shipsShop:
        info = Tools::Text(level == 0 ? "OwnStationUpgrShipShopDH2" : "OwnStationUpgrShipShopDH1");
        break;
    default: break;
    }
    InfoHeader->setText(info);
}

// Only informs the player; the caller still has to return false itself.
void OwnStationSubSystemPanel::failWith(const std::string& message, const std::string& title) {
    Tools::ShowAlert(message, title, {Tools::TextOrKey("OkButton")});
    Tools::PlayEffect(EffectsSound::error);
}

// Repeats the upgrade notice for a facility that already has the level in question, bar 1 or
// traders 6, so a listener waiting for it is served even when no further upgrade can be bought.
// Other facilities and lower levels send nothing.
void OwnStationSubSystemPanel::sendMaxLevelNotice() {
    auto save = Save::current;
    if (!save || !save->_ownStation) return;
    if (subsystem == _Subsystem_bar && save->_ownStation->_level_bar >= 1)
        ownStationButtonNotice(ButtonNames::BUTTON_OWNSTATION_UPGRADE_BAR);
    else if (subsystem == _Subsystem_traders && save->_ownStation->_level_traders >= 6)
        ownStationButtonNotice(ButtonNames::BUTTON_OWNSTATION_UPGRADE_TRADE);
}

void OwnStationSubSystemPanel::processUpgradePrepare() {
    auto save = Save::current;
    if (!save || !save->_ownStation || !save->_cargo) {
        engine::Log::error("own station: no game loaded, the facility cannot be upgraded");
        Tools::PlayEffect(EffectsSound::error);
        return;
    }
    // A damaged station stops here with an assistant's line, before the quest, experience and
    // price checks get a chance to raise their own alerts.
    if (!save->_ownStation->isRepaired()) {
        auto line = std::make_shared<DialogText>();
        line->character = &CharacterType::Assistant;
        line->text = Tools::Text("OwnStationDamaged");
        line->showTimeSec = 20;
        line->options = "";
        engine::Bus::get().dispatchEventWith(Events::SHOW_DIALOG, true,
                                             std::vector<std::shared_ptr<DialogText>>{line});
        Tools::PlayEffect(EffectsSound::error);
        return;
    }
    // Holds a strong reference until the method returns, so the row survives even if something
    // called below drops it from the list.
    auto keep = weak_from_this().lock();
    // This pass also fills upgradeCost, which the question quotes; without it the price would be
    // left from an earlier call.
    if (processUpgrade(true)) {
        Tools::PlayEffect(EffectsSound::error);
        std::weak_ptr<engine::DisplayObject> weak = self();
        // The price formatter is handed a signed 32-bit number, so the unsigned cost is capped
        // first: 3,000,000,000 would become 2,147,483,647 instead of turning negative.
        Tools::ShowAlert(Tools::Text("StationSystemUpdQ") + StringSupport::PriceAddDots(
                                                               static_cast<int32_t>(std::min<uint32_t>(upgradeCost, INT32_MAX)), " CR"),
                         Tools::Text("StationSystemUpdH"),
                         {Tools::TextOrKey("StationSystemUpdYes"), Tools::TextOrKey("StationSystemUpdNo")},
                         [weak](const std::string& label) {
                             // The alert may outlive the row. If the row is gone, lock gives null,
                             // the cast passes the null on and the answer is ignored.
                             auto sp = weak.lock();
                             auto* row = dynamic_cast<OwnStationSubSystemPanel*>(sp.get());
                             if (row && !row->destroyed()) row->upgrade_alert_closeHandler(label);
                         });
    }
    // Reached whether or not the question was shown; the level tests inside decide if anything is
    // sent.
    sendMaxLevelNotice();
}

void OwnStationSubSystemPanel::upgrade_alert_closeHandler(const std::string& label) {
    // The answer is recognised by its caption, so this key must be the one used for the yes
    // button. An empty label, which names no button, counts as a no.
    if (label.empty() || label != Tools::TextOrKey("StationSystemUpdYes")) return;
    // All checks run again here, because balance or level may have changed while the question was
    // open.
    if (!processUpgrade(false)) return;
    Update();
    if (subsystem == _Subsystem_bar) ownStationButtonNotice(ButtonNames::BUTTON_OWNSTATION_UPGRADE_BAR);
    else if (subsystem == _Subsystem_traders) ownStationButtonNotice(ButtonNames::BUTTON_OWNSTATION_UPGRADE_TRADE);
}

bool OwnStationSubSystemPanel::processUpgrade(bool checkOnly) {
    auto save = Save::current;
    if (!save || !save->_ownStation || !save->_cargo) {
        engine::Log::error("own station: no game loaded");
        return false;
    }
    OwnStationData& d = *save->_ownStation;
    // These defaults stay for an id without a level field, and 0xFFFFFFFF >= 0 then ends in the
    // maximum-level refusal before levelField is dereferenced.
    uint32_t level = 0xFFFFFFFFu;
    uint32_t maxLevel = 0;
    // The bar and the traders need their quest in the save; the other facilities go straight on to
    // the level and price checks.
    if (subsystem == _Subsystem_bar || subsystem == _Subsystem_traders) {
        uint32_t quest = subsystem == _Subsystem_bar ? barQuestID : tradersQuestID;
        if (!save->_quests || !save->_quests->FindQuestSaveData(quest)) {
            failWith(Tools::Text("QuestRequiredContent"), Tools::Text("QuestRequiredHeader"));
            return false;
        }
    }
    if (uint32_t* f = levelField(d)) {
        level = *f;
        maxLevel = MaxLevel();
    }
    // From level 6 on, experience is no longer asked for, and the maximum-level check below
    // decides.
    if (subsystem == _Subsystem_traders && level < 6) {
        uint32_t need = TradeExpNeeded(level);
        if (static_cast<double>(need) > d._tradeExp) {
            // Rounded down for display, so the message cannot show enough experience after a
            // refusal: 1499.7 against 1500 is shown as 1499, not 1500.
            double have = std::floor(d._tradeExp);
            failWith(Tools::Text("OwnStationUpgrTradeH5") + std::to_string(static_cast<long long>(have)) +
                         Tools::Text("OwnStationUpgrTradeH6") + std::to_string(need),
                     Tools::Text("OwnStationUpgrTradeH4"));
            return false;
        }
    }
    if (level >= maxLevel) {
        failWith(Tools::Text("OwnStationSubSysMaxUpgH1"), Tools::Text("OwnStationSubSysMaxUpgHd"));
        return false;
    }
    // A facility with a single level costs a flat 1,000,000. The others rise by 200,000 a step:
    // level 0 to 1 costs 200,000, level 4 to 5 costs 1,000,000.
    upgradeCost = maxLevel == 1 ? 1000000u : (level + 1) * 200000u;
    // A balance equal to the cost is enough and leaves 0; because of this test the subtraction
    // below cannot go under zero.
    if (save->_cargo->balance < upgradeCost) {
        failWith(Tools::Text("OwnStationSubSysMaxUpgH2") + std::to_string(upgradeCost),
                 Tools::Text("OwnStationSubSysMaxUpgHd"));
        return false;
    }
    // The dividing line between the two passes: nothing above changes the save, everything below
    // does.
    if (checkOnly) return true;
    save->_cargo->balance -= upgradeCost;
    Tools::PlayEffect(EffectsSound::missionCompleted);
    *levelField(d) += 1;
    // The traders' level determines their range and price bonus, so the routes are announced as
    // outdated. This follows the increment so that listeners read the new level.
    if (subsystem == _Subsystem_traders)
        engine::Bus::get().dispatchEventWith(Events::OWNSTATION_UPDATE_TRADEROUTES, false);
    return true;
}

// Drops the pointers without touching the objects behind them; the null LevelHeader is also what
// makes a later Update return at once.
void OwnStationSubSystemPanel::ClearFields() {
    beginTouchCoords.reset();
    imgBg = nullptr;
    icon = nullptr;
    LevelHeader = SystemNameHeader = InfoHeader = nullptr;
}
