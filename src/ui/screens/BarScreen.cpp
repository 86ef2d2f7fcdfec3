/*
 * Runs the bar page of a station, where the player buys drinks, hears rumours or a job offer and
 * hires pilots. Functions such as ServeDrink, QuestOffers and MercenaryOffers hold the rules, and
 * the handlers apply them to Save::current and the page. A paid drink leads to UpdateBarText,
 * which fills the talk panel; questIndexShowed remembers the job on show, or -1, and the accept
 * steps act on it. Pilots are tied together by one index shared by fleet, panels and the selection
 * event. buildPage lowers the general music and stopMusic has to restore it on each way out.
 */
#include "ui/screens/BarScreen.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Convert.h"
#include "engine/events/Event.h"
#include "engine/sound/SoundGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/VerticalLayout.h"
#include "objects/Ships/Ship.h"
#include "system/ShipType.h"
#include "base/screen.h"
#include "base/GameAtlases.h"
#include "base/GameGlobals.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "system/Events.h"
#include "data/FactionType.h"
#include "system/Fleet.h"
#include "system/Quests/QuestDifficulty.h"
#include "system/Quests/QuestSettings.h"
#include "system/Quests/StoryMod.h"
#include "system/Ranks/CombatRanks.h"
#include "base/Rndm.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/QuestSaveData.h"
#include "system/Save/QuestsSave.h"
#include "system/Save/Save.h"
#include "system/chances/BarRumor.h"
#include "data/CharacterType.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/DrunkBar.h"
#include "ui/elements/FactionStandings.h"
#include "ui/elements/MercenaryPlanel.h"
#include "ui/elements/QuestItemPlnel.h"
#include "ui/elements/RowIndexData.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"
#include "ui/MarketMenu.h"
#include "universe/Managers/FleetManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Universe.h"
#include "base/ScreenFit.h"

using namespace engine;

namespace {
// Marks an empty entry in questsActiveID. It is the largest 32-bit unsigned number, so no quest
// can use it as its ID.
constexpr uint32_t kFreeSlot = 4294967295u;

} // namespace

// The three tables and DrinkKeys run in parallel: one index means the same drink in all four, so a
// new drink needs an entry in each.
const std::vector<int32_t> BarScreen::drinksCost = {30, 10, 35, 8};
// What a drink adds to the drunk value by itself.
const std::vector<int32_t> BarScreen::drinksValue = {15, 15, 15, 8};
// Used just for comparison with the previous drink; see DrinkPoints.
const std::vector<int32_t> BarScreen::drinksValueStrength = {8, 10, 7, 2};

const std::vector<std::string>& BarScreen::DrinkKeys() {
    static const std::vector<std::string> keys = {"BarDrinkWhiskey", "BarDrinkVodka", "BarDrinkBourbon",
                                                  "BarDrinkEnergyDrink"};
    return keys;
}

// This and the next three read the station from the port hand-over; without one they answer with
// an empty name or 0.
std::string BarScreen::stationName() {
    const PortHandOver* port = MarketMenu::portHandOver();
    return port ? port->barStationName : std::string();
}
int32_t BarScreen::stationID() {
    const PortHandOver* port = MarketMenu::portHandOver();
    return port ? port->barStationID : 0;
}
int32_t BarScreen::x_space() {
    const PortHandOver* port = MarketMenu::portHandOver();
    return port ? port->barXSpace : 0;
}
int32_t BarScreen::y_space() {
    const PortHandOver* port = MarketMenu::portHandOver();
    return port ? port->barYSpace : 0;
}

BarScreen::BarScreen() : PortScreen("BarHeader") {
    setHeaderForm(HeaderForm::Back, "MenuClose");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
    // Kept in the order of DrinkKeys, so that drinkRow can use one index for both the label and
    // the price.
    for (const auto& k : DrinkKeys()) drinks.push_back(Text(k));
}

// Covers a page destroyed without dispose; after an earlier stop the call does nothing.
BarScreen::~BarScreen() { stopMusic(); }

std::string BarScreen::PlayerLang() { return StoryMod::PlayerLang(); }

// A drink stronger than the one before adds the difference: index 1 after index 3 gives 15 + (10 -
// 2) = 23, while index 0 after index 1 stays at 15. A prev outside the table, such as -1, means
// there was no earlier drink. The caller must have checked i.
int32_t BarScreen::DrinkPoints(int32_t i, int32_t prev) {
    int32_t points = drinksValue[static_cast<size_t>(i)];
    if (prev >= 0 && prev < static_cast<int32_t>(drinksValueStrength.size())) {
        const int32_t d = drinksValueStrength[static_cast<size_t>(i)] - drinksValueStrength[static_cast<size_t>(prev)];
        if (d > 0) points += d;
    }
    return points;
}

bool BarScreen::ServeDrink(CargoData& cargo, ExtraData& extra, int32_t i, int32_t& prev) {
    if (i < 0 || i >= static_cast<int32_t>(drinksCost.size())) return false;
    // Worked out before prev is overwritten; otherwise the drink would be compared with itself and
    // the bonus would always be 0.
    const int32_t points = DrinkPoints(i, prev);
    prev = i;
    const int32_t price = drinksCost[static_cast<size_t>(i)];
    // The balance must exceed the price: 30 credits do not buy a drink for 30, 31 do. Both sides
    // are widened so that the comparison does not depend on the signedness of their types.
    if (!(static_cast<int64_t>(price) < static_cast<int64_t>(cargo.balance))) return false;
    cargo.AddBalance(-price);
    // The value stops at 100: 95 plus 15 gives 100, not 110.
    extra.drunk = std::min<uint32_t>(100, extra.drunk + static_cast<uint32_t>(points));
    return true;
}

// Gives the first empty slot, or -1 when all are taken. QuestOffers uses it to hold back offers
// and acceptMission_Handler to find the place to write to.
int32_t BarScreen::FreeQuestSlot(const QuestsSave& quests) {
    for (size_t k = 0; k < quests.questsActiveID.size(); ++k)
        if (quests.questsActiveID[k] == kFreeSlot) return static_cast<int32_t>(k);
    return -1;
}

// Returns positions in `list`, not quest IDs, in list order. A quest must match the language, be
// neither active nor completed, have its required quests done and belong to this place.
std::vector<int32_t> BarScreen::QuestOffers(const std::vector<std::shared_ptr<QuestSettings>>& list,
                                            const QuestsSave& quests, const std::string& lang,
                                            const std::string& station, int32_t x, int32_t y, bool ownRepaired) {
    std::vector<int32_t> out;
    // With no free slot a job could not be accepted, so none is offered and the bar falls back to
    // rumours.
    if (list.empty() || FreeQuestSlot(quests) < 0) return out;
    for (size_t i = 0; i < list.size(); ++i) {
        const QuestSettings* qs = list[i].get();
        if (!qs || qs->Lang != lang) continue;
        const auto& active = quests.questsActiveID;
        if (std::find(active.begin(), active.end(), qs->ID) != active.end()) continue;
        auto state = quests.FindQuestSaveData(qs->ID);
        if (state && state->isCompleted) continue;
        if (!qs->isReqQuestsCompleted()) continue;
        bool placed = false;
        // A fixed quest belongs to the station of the same name, and some also need the player's
        // own station repaired. A random station quest belongs to every station inside its radius.
        // A quest marked only as random space matches neither branch and is not offered in a bar.
        if (!qs->isRandomStationQuest && !qs->isRandomSpaceQuest) {
            placed = qs->StationName == station && (!qs->OwnStationRequired || ownRepaired);
        } else if (qs->isRandomStationQuest) {
            // Converted to double before subtracting, so distant coordinates cannot overflow an
            // integer.
            const double dx = static_cast<double>(qs->RandomQuestX) - x, dy = static_cast<double>(qs->RandomQuestY) - y;
            // The radius itself is outside: a quest 3 and 4 away lies at distance 5 and needs a
            // radius above 5.
            placed = std::sqrt(dx * dx + dy * dy) < qs->RandomQuestRadius;
        }
        if (placed) out.push_back(static_cast<int32_t>(i));
    }
    return out;
}

// Like QuestOffers, this returns positions in the given list.
std::vector<int32_t> BarScreen::RumourCandidates(const std::vector<BarRumor>& rumours, const std::string& lang) {
    std::vector<int32_t> out;
    for (size_t i = 0; i < rumours.size(); ++i)
        if (rumours[i].Lang == lang) out.push_back(static_cast<int32_t>(i));
    return out;
}

// The three pilot numbers depend on the movement seed and the station alone: seed 1000 at station
// 7 asks for pilots 1007, 1008 and 1009. Fewer than three come back when some are already flying.
std::vector<std::shared_ptr<Fleet>> BarScreen::MercenaryOffers(uint32_t movementSeed, int32_t stationID,
                                                              const std::vector<std::string>& flyingNames) {
    // Unsigned arithmetic, so a large seed or a negative station ID wraps around instead of
    // overflowing.
    const uint32_t base = movementSeed + static_cast<uint32_t>(stationID);
    Rndm::seed(base + 200u);
    Rndm::reset();
    std::vector<std::shared_ptr<Fleet>> out;
    for (uint32_t i = 0; i < 3; ++i) {
        // Every pilot is drawn, so those after a skipped one stay the same.
        auto pilot = Fleet::GetPilot(base + i);
        if (!pilot) continue;
        // Pilots are recognised by name, which is how a hired one disappears from the offers on
        // the next visit.
        if (std::find(flyingNames.begin(), flyingNames.end(), pilot->Name) != flyingNames.end()) continue;
        out.push_back(pilot);
    }
    return out;
}

// Returns the text key of the first rule that fails, in the order level, fleet size, big ships; an
// empty string means the pilot can be hired.
std::string BarScreen::MercenaryRefusal(const Fleet& pilot, const std::vector<std::shared_ptr<Fleet>>& current,
                                        double battleProgress) {
    const CombatRanks& rank = *CombatRanks::GetRank(battleProgress);
    if (!pilot.isAllowedByLevel(rank)) return "MercenarAlertLevel";
    if (!Fleet::isAllowedByFleetSize(current, rank)) return "MercenarAlertSize";
    if (!pilot.isAllowedByBigShips(current, rank)) return "MercenarAlertBigShips";
    return {};
}

void BarScreen::buildPage() {
    if (auto* sound = SoundLite::get()) {
        sound->play_effect(EffectsSound::BarMusic, 1000);
        if (sound->musicGroup) {
            // Remembered before the change, so that stopMusic can put it back: 0.9 drops to 0.3
            // and later returns to 0.9.
            savedMusicVolume = sound->musicGroup->masterVolume();
            sound->musicGroup->setMasterVolume(savedMusicVolume / 3);
        }
        // Set even without a music group, since the bar's own music was started and needs
        // stopping.
        musicOn_ = true;
    }
    useEdgePaddings();
    auto layout = std::make_shared<VerticalLayout>();
    layout->horizontalAlign = HorizontalAlign::JUSTIFY;
    layout->verticalAlign = VerticalAlign::JUSTIFY;
    layout->gap = 5;
    setLayout(layout);
    usePicture("bar");
    auto blue = InterfaceTexture("bg_blue_small");
    auto tab = InterfaceTexture("bg_tab_bg");
    const bool landscape = Landscape();
    columns = addItem(std::make_shared<ColumnsLayout>(landscape ? 2 : 1, "justify", "justify"));

    columns->addChildToColumn(CreateHeader(Upper(Text("BarDrinkHeader")), blue, 1), 1);
    columns->addChildToColumn(
        CreateLayoutContent({Text("BarDrinkType"), Text("BarDrinkCost")}, true, tab, 1, 0xFFFFD270, 9, false), 1);
    for (int32_t i = 0; i < static_cast<int32_t>(drinks.size()); ++i) columns->addChildToColumn(drinkRow(i), 1);

    // A quarter of the screen in landscape and half in portrait: 1000 gives 250 or 500. The
    // callback below repeats the formula and has to change with it.
    const int w = static_cast<int>(toUint32(screen::width * (landscape ? 0.25 : 0.5)));
    const uint32_t drunk = Save::current && Save::current->_extra ? Save::current->_extra->drunk : 0;
    auto bar = std::make_shared<DrunkBar>(drunk, w);
    ScreenFit::keepIn(screenFits(), bar, [landscape](auto& o, double W, double) {
        static_cast<DrunkBar&>(o).setBarsWidth(static_cast<int>(toUint32(W * (landscape ? 0.25 : 0.5))));
    });
    // The page keeps plain pointers to what it puts into the tree, here and below; dispose clears
    // them.
    drunkBar = bar.get();
    auto drunkLabel = Tools::CreateLabel(Text("BarDrinkDrunk"), 10, TextColorScreens::White->_color);
    labels.push_back(drunkLabel.get());
    auto drunkRow = Tools::CreateColumnLayout(2, true, true, "left");
    drunkRow->addChild(drunkLabel);
    drunkRow->addChild(bar);
    layouts.push_back(drunkRow.get());
    columns->addChildToColumn(drunkRow, 1);

    columns->addChildToColumn(CreateHeader(Text("BarDrinkTalk"), blue, 1), 2);
    auto talk = std::make_shared<QuestItemPlnel>(0, 2 * w);
    ScreenFit::keepIn(screenFits(), talk, [](auto& o, double W, double) { o.setWidth(W / 2.0); });
    QuestPanel = talk.get();
    // Picks one of the numbered default texts for the time before the first drink.
    const int32_t n = Rndm::integer(1, 4);
    QuestPanel->ChangeData(0, FirstTexture(GameAtlases::VECTOR_SPRITES, "icon_bar"), "", true, Text("BarDefaultTalkHeader"),
                           Text("BarDefaultText" + std::to_string(n)), 32, QuestItemPlnel::Difficulty::Story());
    // The talk stands as tall as the longest the drinks may bring, so that the
    // pilots under it stay where a finger aims at them.
    QuestPanel->ReserveHeightFor(TalksToCome());
    columns->addChildToColumn(talk, 2);

    columns->addChildToColumn(CreateHeader(Text("MercenariesHeader"), blue, 1), 2);
    {
        Universe* u = Universe::getInstance();
        // Collects the names of the player's fleet and of the other ships in space, so that nobody
        // is offered for hire while already flying.
        std::vector<std::string> flying;
        for (const auto& f : FleetManager::fleet)
            if (f) flying.push_back(f->Name);
        if (u && u->shipsManager)
            for (const auto& s : u->shipsManager->shipsNPC)
                if (s) flying.push_back(s->Name);
        fleet = MercenaryOffers(Universe::movementSeed, stationID(), flying);
        for (size_t j = 0; j < fleet.size(); ++j) {
            // The row carries its position j, which comes back in MERCENARY_SELECTED as an index
            // into fleet. One panel is added per pilot, so panels[j] belongs to fleet[j].
            auto row = std::make_shared<MercenaryPlanel>(fleet[j].get(), static_cast<int32_t>(j), false);
            panels.push_back(row.get());
            columns->addChildToColumn(row, 2);
        }
    }
    listen(Events::QUEST_SELECTED, [this](Event&) { onQuestSelected(); });
    listen(Events::MERCENARY_SELECTED, [this](Event& e) {
        // An event without row data is ignored.
        if (const auto* d = e.dataAs<RowIndexData>()) onMercenarySelected(d->index);
    });
}

std::shared_ptr<LayoutGroup> BarScreen::drinkRow(int32_t i) {
    auto row = Tools::CreateColumnLayout(2, true, true, "left");
    auto buttonCell = Tools::CreateRowLayout(1, 0, 0, "center", true);
    auto button = std::make_shared<Button>();
    button->setLabel(drinks[static_cast<size_t>(i)]);
    // The index is captured by value because the handler runs long after this call has returned.
    button->addEventListener(EventType::TRIGGERED, this, [this, i](Event&) { DrinkButton_triggeredHandler(i); });
    buttons.push_back(button.get());
    buttonCell->addChild(button);
    layouts.push_back(buttonCell.get());
    row->addChild(buttonCell);
    auto price = std::make_shared<Label>();
    StyleLabel(*price, 8, 0xFFFFFFFF);
    price->setText(Upper(std::to_string(drinksCost[static_cast<size_t>(i)]) + " CR"));
    price->setTouchable(false);
    auto priceCell = Tools::CreateRowLayout(1, 0, 0, "center", true);
    priceCell->addChild(price);
    labels.push_back(price.get());
    layouts.push_back(priceCell.get());
    row->addChild(priceCell);
    layouts.push_back(row.get());
    return row;
}

void BarScreen::DrinkButton_triggeredHandler(int32_t index) {
    auto save = Save::current;
    if (!save || !save->_cargo || !save->_extra) return;
    // The index comes from drinkRow and lies within the tables, so a refusal here can only mean
    // too little money.
    if (!ServeDrink(*save->_cargo, *save->_extra, index, prev_drink_index)) {
        ShowAlert("NotEnoughCreditsWarning", "NotEnoughCreditsHeader", {"OkButton"});
        return;
    }
    if (drunkBar) drunkBar->ChangeValue(save->_extra->drunk);
    PlaySound(EffectsSound::BarDrink);
    UpdateBarText();
}

// Decides what the talk panel shows after a drink or an answer: one job at most while the page
// lives, otherwise a random rumour.
void BarScreen::UpdateBarText() {
    auto save = Save::current;
    if (!save || !save->_quests || !QuestPanel) return;
    const std::string lang = PlayerLang();
    const std::vector<int32_t> offers = QuestOffersHere(*save, lang);
    if (!offers.empty() && !job_showed) {
        // Set as soon as a job is shown, whether or not it gets accepted, so the next call goes on
        // to the rumours.
        job_showed = true;
        // The pick serves directly as an index, so Rndm::integer has to leave out its upper bound:
        // three offers need 0, 1 or 2.
        questIndexShowed = offers[static_cast<size_t>(Rndm::integer(0, static_cast<double>(offers.size())))];
        const QuestSettings& qs = *StoryMod::eQuestsSettings[static_cast<size_t>(questIndexShowed)];
        const auto& ship = ShipsManager::player_ship;
        // The difficulty is rated against the player's ship; without one its cost counts as 0.
        const int32_t cost = ship && ship->type ? ship->type->baseCost : 0;
        const QuestDifficulty& d = QuestDifficulty::GetDifficulty(cost, qs.MaxEnemyShipCost, qs.EnemyAutoLVL);
        std::shared_ptr<Texture> portrait;
        if (qs.CharImage && !qs.CharImage->_textureName.empty())
            portrait = FirstTexture(GameAtlases::VECTOR_SPRITES_CHARS, qs.CharImage->_textureName.front());
        QuestPanel->ChangeData(1, portrait, qs.CharName, false, qs.QuestName, qs.QuestDescription, 48,
                               QuestItemPlnel::Difficulty::Of(d));
        return;
    }
    // Withdraws the earlier offer, so that a later QUEST_SELECTED finds no job to accept.
    questIndexShowed = -1;
    const std::vector<int32_t> candidates = RumourCandidates(StoryMod::Rumors, lang);
    // With no rumour in this language the panel keeps what it shows.
    if (candidates.empty()) return;
    const int32_t r = candidates[static_cast<size_t>(Rndm::integer(0, static_cast<double>(candidates.size())))];
    QuestPanel->ChangeData(0, FirstTexture(GameAtlases::VECTOR_SPRITES, "icon_bar"), "", true, Text("BarDefaultTalkHeader"),
                           StoryMod::Rumors[static_cast<size_t>(r)].text, 32, QuestItemPlnel::Difficulty::Story());
}

// The save must have its quest data, which both callers check first. Without an own station the
// repaired condition counts as unmet.
std::vector<int32_t> BarScreen::QuestOffersHere(const Save& save, const std::string& lang) {
    const bool ownRepaired = save._ownStation && save._ownStation->isRepaired();
    return QuestOffers(StoryMod::eQuestsSettings, *save._quests, lang, stationName(), x_space(), y_space(), ownRepaired);
}

// Lists each talk UpdateBarText could choose, because the choice is random and made later. The
// headings, texts and the values 48 and 32 must match what is passed to ChangeData there, or the
// reserved height would not fit.
std::vector<QuestItemPlnel::Talk> BarScreen::TalksToCome() {
    std::vector<QuestItemPlnel::Talk> talks;
    auto save = Save::current;
    const std::string lang = PlayerLang();
    if (save && save->_quests) {
        for (int32_t i : QuestOffersHere(*save, lang)) {
            const QuestSettings& qs = *StoryMod::eQuestsSettings[static_cast<size_t>(i)];
            talks.push_back({qs.QuestName, qs.QuestDescription, true, 48});
        }
    }
    for (int32_t r : RumourCandidates(StoryMod::Rumors, lang))
        talks.push_back({Text("BarDefaultTalkHeader"), StoryMod::Rumors[static_cast<size_t>(r)].text, false, 32});
    return talks;
}

// Checks reputation first, then karma, and stops with an alert at the first failure; only then is
// the player asked to confirm.
void BarScreen::onQuestSelected() {
    if (questIndexShowed < 0 || static_cast<size_t>(questIndexShowed) >= StoryMod::eQuestsSettings.size()) return;
    const QuestSettings& qs = *StoryMod::eQuestsSettings[static_cast<size_t>(questIndexShowed)];
    const auto fail = [](const std::string& message, const char* titleKey) {
        ShowAlertText(message, titleKey, {"OkButton"});
        PlaySound(EffectsSound::error);
    };
    // A minimum of 0 or less means no reputation is needed.
    if (qs.FactionMinRep > 0) {
        // Stays 0 when the quest has no faction or it is not among the standings, which then fails
        // any positive minimum.
        double rep = 0;
        // Factions are matched by type name, not by address.
        for (const auto& st : FactionStandings::OfCurrentGame())
            if (st.faction && qs.Faction && std::string(st.faction->_typeName) == qs.Faction->_typeName) {
                rep = st.faction_reputation;
                break;
            }
        if (rep < qs.FactionMinRep) {
            return fail(Text("QuestRepReqAlert") + (qs.Faction ? qs.Faction->Name() : std::string()) + ": " +
                            std::to_string(qs.FactionMinRep),
                        "QuestRepReqAlertH");
        }
    }
    const int32_t karma = Save::current && Save::current->_extra ? Save::current->_extra->karma : 0;
    // Both karma limits are inclusive: with 10 and 50, a karma of 10 or 50 passes.
    if (karma < qs.MinKarma) return fail(Text("QuestKarmaReqHighAlert") + std::to_string(qs.MinKarma), "QuestKarmaReqAlertH");
    if (karma > qs.MaxKarma) return fail(Text("QuestKarmaReqLowAlert") + std::to_string(qs.MaxKarma), "QuestKarmaReqAlertH");
    // The alert may be answered after the page has gone. The weak reference has to be tested
    // first, since isDisposed already touches the page.
    std::weak_ptr<FeathersControl> self = weak();
    ShowAlertText(Text("MissionAcceptQuestion") + " " + qs.QuestName, "MissionAcceptHeader",
                  {"MissionAcceptYes", "MissionAcceptNo"}, [self, this](const std::string* label) {
                      if (!self.expired() && !isDisposed()) acceptMission_Handler(label);
                  });
    PlaySound(EffectsSound::infoSound);
}

void BarScreen::acceptMission_Handler(const std::string* label) {
    // A null label or any answer but yes declines. The button reports its translated text, so it
    // is compared with the same translation. As the job has been shown already, the panel then
    // turns to a rumour.
    if (!label || *label != Text("MissionAcceptYes")) {
        UpdateBarText();
        return;
    }
    auto save = Save::current;
    if (!save || !save->_quests || questIndexShowed < 0 ||
        static_cast<size_t>(questIndexShowed) >= StoryMod::eQuestsSettings.size())
        return;
    // The slot is looked up when the player answers, not when the job is offered; if none is free,
    // nothing is written.
    const int32_t slot = FreeQuestSlot(*save->_quests);
    if (slot < 0) return;
    save->_quests->questsActiveID[static_cast<size_t>(slot)] = StoryMod::eQuestsSettings[static_cast<size_t>(questIndexShowed)]->ID;
    Universe* world = Universe::getInstance();
    // The ID is already in the save when the world is told, and the hook receives the slot
    // together with the quest's position in eQuestsSettings.
    if (world && world->hooks().setSideStory) world->hooks().setSideStory(slot, questIndexShowed, true);
    PlaySound(EffectsSound::acceptMission);
    // Cleared so that selecting the panel again cannot accept the same job twice.
    questIndexShowed = -1;
    UpdateBarText();
}

void BarScreen::onMercenarySelected(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= fleet.size()) return;
    // Kept for acceptMerc_Handler, because the alert hands back nothing but the label of the
    // chosen button.
    selectedFleetIndex = index;
    const Fleet& pilot = *fleet[static_cast<size_t>(index)];
    // Without progress data the rank is that of a beginner with progress 0.
    const double progress = Save::current && Save::current->_progress ? Save::current->_progress->battleProgress : 0;
    const std::string refusal = MercenaryRefusal(pilot, FleetManager::fleet, progress);
    if (!refusal.empty()) {
        ShowAlert(refusal, "MercenarAlertH", {"OkButton"});
        PlaySound(EffectsSound::error);
        return;
    }
    std::weak_ptr<FeathersControl> self = weak();
    ShowAlertText(Text("MercenarAlertAccept") + " " + pilot.Name + " [" +
                      (pilot.shipType ? pilot.shipType->Name().value_or("") : std::string()) + "]",
                  "MissionAcceptHeader", {"MissionAcceptYes", "MissionAcceptNo"},
                  [self, this](const std::string* label) {
                      if (!self.expired() && !isDisposed()) acceptMerc_Handler(label);
                  });
    PlaySound(EffectsSound::infoSound);
}

void BarScreen::acceptMerc_Handler(const std::string* label) {
    if (!label || *label != Text("MissionAcceptYes")) return;
    if (selectedFleetIndex < 0 || static_cast<size_t>(selectedFleetIndex) >= fleet.size()) return;
    // Held in its own shared pointer, as the pilot now belongs to the player's fleet too. The
    // entry in this page's fleet stays, so the indices of the other rows remain valid.
    const auto pilot = fleet[static_cast<size_t>(selectedFleetIndex)];
    FleetManager::fleet.push_back(pilot);
    // The ship's position is divided by the scale before spawning: x 500 at scale 2 becomes 250.
    // The test for a positive scale rules out a division by zero. Without a ship the pilot is
    // still hired, just not spawned here.
    if (const auto& ship = ShipsManager::player_ship; ship && screen::systemScale > 0)
        FleetManager::SpawnFleet(pilot, ship->x() / screen::systemScale, ship->y() / screen::systemScale, 0, 0, 0, false);
    // The hired pilot's row goes; its slot is cleared so that leaving the bar
    // does not destroy it a second time.
    if (static_cast<size_t>(selectedFleetIndex) < panels.size() && panels[static_cast<size_t>(selectedFleetIndex)]) {
        panels[static_cast<size_t>(selectedFleetIndex)]->Destroy();
        panels[static_cast<size_t>(selectedFleetIndex)] = nullptr;
    }
}

// Called by the back button, dispose and the destructor; the flag lets only the first call act. A
// second one would otherwise overwrite a volume changed in the meantime with the saved one.
void BarScreen::stopMusic() {
    if (!musicOn_) return;
    musicOn_ = false;
    if (auto* sound = SoundLite::get()) {
        sound->stop_effect(EffectsSound::BarMusic);
        if (sound->musicGroup) sound->musicGroup->setMasterVolume(savedMusicVolume);
    }
}

void BarScreen::backButton_triggeredHandler() {
    stopMusic();
    leavePort();
}

// Takes the page apart from the inside out: rows and panels first, then what the page built, then
// the columns holding them, and the base class last. Pointers are nulled on the way, so a repeated
// call does not destroy these objects again.
void BarScreen::dispose() {
    // The music stops however the page goes.
    stopMusic();
    // Taken by reference so that the null lands in the vector; rows of hired pilots are null
    // already.
    for (auto*& p : panels) {
        if (p) p->Destroy();
        p = nullptr;
    }
    panels.clear();
    fleet.clear();
    // The listeners captured this page, so they are removed before it goes.
    for (auto* b : buttons)
        if (b) b->removeEventListeners();
    buttons.clear();
    if (QuestPanel) QuestPanel->Destroy();
    QuestPanel = nullptr;
    if (drunkBar) drunkBar->Destory();
    drunkBar = nullptr;
    releaseBuilt();
    if (columns) columns->Destroy();
    columns = nullptr;
    PortScreen::dispose();
}
