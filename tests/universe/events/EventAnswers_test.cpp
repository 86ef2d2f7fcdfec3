// The answers to event dialogs as one table: event kind x answer x ship state
// gives the event's flags, karma, balance and the spawn requests made.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EventsTestSupport.h"
#include "data/NPCType.h"
#include "data/ShipLevel.h"
#include "system/Save/OwnStationData.h"
#include "system/SystemEvents/StarSystemEventPlace.h"
#include "system/SystemEvents/StarSystemEventType.h"
#include "data/CharacterType.h"
#include "system/Fitting/Modules.h"
#include "system/Save/Module.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleType.h"
#include "support/EnglishTexts.h"

using eventtest::EventWorld;
using ET = StarSystemEventType;

namespace {

StarSystemEvent answerModel(const StarSystemEventType* type) {
    StarSystemEvent ev;
    ev.type = type;
    ev.place = &StarSystemEventPlace::NearSpace;
    ev.dangerousLevel = 3;
    ev.Pirate_char = &CharacterType::Pirate1;
    ev.NPC_char = &CharacterType::Tourist1;
    ev.namePirate = "Varro";
    ev.nameNPC = "Lessa";
    ev.shipPirate = ShipType::VIKING;
    ev.shipNPC = ShipType::ION;
    ev.Pirate_level = &ShipLevel::Level2;
    ev.shipPirateSupport = type == &ET::PirateActivity ? 2 : 0;
    ev.param1 = 3;
    if (type == &ET::Arena) {
        ev.bots = {ArenaBot(ShipType::ION, &ShipLevel::Level2, "", 0), ArenaBot(ShipType::ATOM, &ShipLevel::Level2, "", 0)};
        ev.namePirate = "";
    }
    return ev;
}

struct AnswerCase {
    const char* name;
    const StarSystemEventType* type;
    int32_t code;
    bool shipsGone;     // the event's ships were destroyed before the answer
    bool ended;
    bool armed;         // checkForReward
    bool dialogOpen;    // dialog_active after the answer
    int32_t karma;      // change
    int64_t balance;    // change; -1: any rise (the help reward)
    int32_t requests;   // SPAWN_PIRATE requests of the spawn
};

const AnswerCase kAnswers[] = {
    {"BandStandsDown", &ET::PirateActivity, 99997, false, true, false, false, 0, 0, 1},
    {"BandFights", &ET::PirateActivity, 99998, false, true, true, false, 0, 0, 1},
    {"BandGone", &ET::PirateActivity, 99998, true, true, false, false, 0, 0, 1},
    {"BandUnofferedCode", &ET::PirateActivity, 99996, false, true, false, false, 0, 0, 1},
    {"StationPays", &ET::PirateStationAttack, 99996, false, true, false, false, 0, -200000, 1},
    {"StationRefuses", &ET::PirateStationAttack, 99995, false, true, true, false, 0, 0, 1},
    {"StationDefies", &ET::PirateStationAttack, 99997, false, true, true, false, 0, 0, 1},
    {"ArenaDeclined", &ET::Arena, 99997, false, true, false, false, 0, 0, 2},
    {"ArenaAccepted", &ET::Arena, 99998, false, true, true, false, 0, 0, 2},
    {"ArenaBotsGone", &ET::Arena, 99998, true, true, false, false, 0, 0, 2},
    {"FuelDeclined", &ET::NPCRefueling, 99997, false, false, false, true, 0, 0, 1},
    {"FuelGiven", &ET::NPCRefueling, 99998, false, true, false, false, 1, -1, 1},
    {"FuelShipGone", &ET::NPCRefueling, 99998, true, true, false, false, 0, 0, 1},
    {"RepairGiven", &ET::NPCRepair, 99998, false, true, false, false, 1, -1, 1},
    {"TraderLeft", &ET::PirateVsNPC, 99997, false, true, false, false, -1, 0, 2},
    {"TraderDefended", &ET::PirateVsNPC, 99998, false, true, true, false, 0, 0, 2},
    {"TraderGone", &ET::PirateVsNPC, 99997, true, true, false, false, 0, 0, 2},
    {"AnglerLeft", &ET::AnglerVsNPC, 99997, false, true, false, false, -1, 0, 2},
    {"AnglerFought", &ET::AnglerVsNPC, 99998, false, true, true, false, 0, 0, 2},
    {"LawStayOut", &ET::PirateVsLaw, 99996, false, true, false, false, -2, 0, -1},
    {"LawJoinPolice", &ET::PirateVsLaw, 99997, false, true, true, false, 0, 0, -1},
    {"LawJoinPirates", &ET::PirateVsLaw, 99998, false, true, true, false, 0, 0, -1},
    {"LawUnofferedCode", &ET::PirateVsLaw, 99995, false, false, false, true, 0, 0, -1},
    {"IntimidateLetGo", &ET::Intimidate, 99997, false, true, true, false, 0, 0, 1},
    {"ContractLetGo", &ET::NPCKillContract, 99997, false, true, false, false, 0, 0, 1},
    {"ContractAttacked", &ET::NPCKillContract, 99998, false, true, false, false, 0, 0, 1},
    {"IntimidateTargetGone", &ET::Intimidate, 99998, true, true, true, false, 0, 0, 1},
};

} // namespace

class EventAnswerTable : public EventWorld, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(EventAnswerTable, AnswerGivesFlagsKarmaBalanceAndSpawns) {
    const AnswerCase& c = GetParam();
    Save::current->_cargo->balance = 3000000;
    Save::current->_extra->karma = 10;
    if (Save::current->_ownStation) Save::current->_ownStation->_level_traders = 0;
    player->info->Fuel(player->info->FuelMax());
    auto ev = addEvent(answerModel(c.type));
    ASSERT_TRUE(ev->point);
    approach(*ev);
    ASSERT_TRUE(ev->spawned);
    if (c.requests >= 0) EXPECT_EQ(spawnRequests, c.requests);
    if (c.type == &ET::PirateVsLaw) EXPECT_TRUE(spawnRequests == 6 || spawnRequests == 8) << spawnRequests;
    ASSERT_TRUE(ev->dialog_active) << "the dialog opens once the ships are made";
    ASSERT_FALSE(dialogs.empty());
    if (c.shipsGone) {
        killAll(ev->pirateLink);
        killAll(ev->npcLink);
    }
    const uint32_t before = balance();
    answer(c.code);
    EXPECT_EQ(ev->ended, c.ended);
    EXPECT_EQ(ev->checkForReward, c.armed);
    EXPECT_EQ(ev->dialog_active, c.dialogOpen);
    EXPECT_EQ(karma() - 10, c.karma);
    if (c.balance == -1)
        EXPECT_GT(balance(), before);
    else
        EXPECT_EQ(static_cast<int64_t>(balance()) - before, c.balance);
    if (c.ended) EXPECT_TRUE(ev->point->killMe) << "an ended event's marker goes";
}

INSTANTIATE_TEST_SUITE_P(Events, EventAnswerTable, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventWorld, HelpingWithFuelPaysByPlaceAndTakesTheFuel) {
    player->info->Fuel(10);
    auto ev = addEvent(answerModel(&ET::NPCRefueling));
    approach(*ev);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_NE(dialogs.back().front()->options.find("99998="), std::string::npos) << "10 units of fuel can spare 3";
    const uint32_t before = balance();
    answer(99998);
    const uint32_t paid = balance() - before;
    EXPECT_TRUE(paid == 110000 || paid == 120000) << paid;
    EXPECT_DOUBLE_EQ(player->info->Fuel(), 7);
    EXPECT_EQ(dailySteps, 1);
    Ship* ship = StarSystemEvent::At(ev->npcLink, 0);
    ASSERT_TRUE(ship);
    EXPECT_EQ(ship->AFKTime, 0);
}

TEST_F(EventWorld, FuelEqualToTheRequestOffersOnlyTheRefusal) {
    player->info->Fuel(3);
    auto ev = addEvent(answerModel(&ET::NPCRefueling));
    approach(*ev);
    ASSERT_FALSE(dialogs.empty());
    const std::string& options = dialogs.back().front()->options;
    EXPECT_EQ(options.find("99998="), std::string::npos);
    EXPECT_EQ(options.rfind("99997=", 0), 0u);
}

TEST_F(EventWorld, ADeclinedRequestNeverTakesAnotherEventsAnswer) {
    // Refuse the stranded ship, then answer a band's dialog: the ship gets no help.
    player->info->Fuel(50);
    auto fuel = addEvent(answerModel(&ET::NPCRefueling), 0, 300);
    approach(*fuel);
    answer(99997);
    auto band = addEvent(answerModel(&ET::PirateActivity), 0, 900);
    approach(*band);
    ASSERT_TRUE(band->dialog_active);
    const int32_t k = karma();
    answer(99998);
    EXPECT_FALSE(fuel->ended);
    EXPECT_EQ(karma(), k);
    EXPECT_DOUBLE_EQ(player->info->Fuel(), 50);
    EXPECT_TRUE(band->checkForReward);
}

TEST_F(EventWorld, ADeclinedRequestComesBackOnlyAfterThePlayerHasLeft) {
    // Declined fuel or repair: no second request while the player stays by
    // the ship (every position notice runs the approach again); gone more than
    // 100 units and back, the pilot asks again and the help can be given.
    double dy = 300;
    for (const StarSystemEventType* type : {&ET::NPCRefueling, &ET::NPCRepair}) {
        SCOPED_TRACE(type->Name());
        player->info->Fuel(50);
        StarSystemEvent model = answerModel(type);
        model.nameNPC = type->Name();  // a ship of its own: the spawner makes one ship of a name
        auto ev = addEvent(model, 0, dy);
        dy += 400 * screen::systemScale;  // the next one well away from this one
        ASSERT_TRUE(ev->point);
        approach(*ev);
        ASSERT_EQ(dialogs.size(), 1u);
        answer(99997);
        for (int i = 0; i < 5; ++i) approach(*ev);
        EXPECT_EQ(dialogs.size(), 1u) << "asked again while parked";
        EXPECT_TRUE(ev->dialog_active);
        EXPECT_FALSE(ev->ended);
        const double far = 101 * screen::systemScale;
        positionNotice(ev->point->x() + 99 * screen::systemScale, ev->point->y());
        approach(*ev);
        EXPECT_EQ(dialogs.size(), 1u) << "99 units off is not gone";
        positionNotice(ev->point->x() + far, ev->point->y());
        EXPECT_FALSE(ev->dialog_active);
        approach(*ev);
        ASSERT_EQ(dialogs.size(), 2u);
        const int32_t k = karma();
        answer(99998);
        EXPECT_TRUE(ev->ended);
        EXPECT_EQ(karma(), k + 1) << "helped";
        dialogs.clear();
    }
}

TEST_F(EventWorld, TheLawEventKeepsWaitingThroughTheAssaultsOwnAnswer) {
    // 99995 belongs to the station assault's dialog: a law event waiting at
    // the same time is left as it was, and its own answer still reaches it.
    auto law = addEvent(answerModel(&ET::PirateVsLaw));
    approach(*law);
    ASSERT_TRUE(law->dialog_active);
    answer(99995);
    EXPECT_TRUE(law->dialog_active);
    EXPECT_FALSE(law->ended);
    answer(99997);
    EXPECT_TRUE(law->ended);
    EXPECT_FALSE(law->dialog_active);
    EXPECT_TRUE(law->checkForReward);
}

TEST_F(EventWorld, StoryAnswersLeaveTheEventWaiting) {
    auto band = addEvent(answerModel(&ET::PirateActivity));
    approach(*band);
    answer(34);
    EXPECT_TRUE(band->dialog_active);
    EXPECT_FALSE(band->ended);
}

TEST_F(EventWorld, ThePaymentNeverTakesMoreThanTheBalance) {
    Save::current->_cargo->balance = 150000;
    auto ev = addEvent(answerModel(&ET::PirateStationAttack));
    approach(*ev);
    answer(99996);
    EXPECT_EQ(balance(), 0u);
}

// Taking up one fight after another: each answer that turns the player's guns
// on a band leaves them out, however many fights came before (a second call
// to arms never switches the chosen weapon group off again).
TEST_F(EventWorld, EveryFightAnsweredKeepsThePlayersGunsOut) {
    ASSERT_NE(player->modules, nullptr);
    bool armed = false;
    for (int32_t i = 0; i < player->modules->size(); ++i)
        if (const Module* m = player->modules->at(i); m && m->Type() && m->Type()->type == &ModuleType::Weapon &&
                                                     m->weaponGroupOne() != 0)
            armed = true;
    ASSERT_TRUE(armed) << "the player's ship carries a weapon of the first group";
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        StarSystemEvent model = answerModel(&ET::PirateActivity);
        model.namePirate = "Varro " + std::to_string(k);
        auto ev = addEvent(model, 400.0 * k, 300);
        approach(*ev);
        ASSERT_TRUE(ev->dialog_active);
        answer(99998);
        EXPECT_TRUE(ev->checkForReward);
        EXPECT_TRUE(player->AttackMode);
        EXPECT_EQ(player->modules->AttackModeWeaponGroup, 1);
    }
}

namespace {

// The label of answer `code` in a dialog line's options ("99997=text;...").
std::string answerLabel(const std::string& options, int32_t code) {
    const std::string key = std::to_string(code) + "=";
    const size_t at = options.find(key);
    if (at == std::string::npos) return "";
    const size_t end = options.find(';', at);
    return options.substr(at + key.size(), end == std::string::npos ? std::string::npos : end - at - key.size());
}

bool mentions(const std::string& text, const std::string& word) { return text.find(word) != std::string::npos; }

} // namespace

// In the game's own English, the answers to a request say what they take:
// the pirates' stand-down takes nothing and speaks of no payment, the help
// for a ship out of fuel gives a few units of fuel, and the repair asked for
// is counted in charges of a repair module, also when that is why the player
// cannot help.
TEST_F(EventWorld, EnglishAnswersSayWhatTheyTake) {
    ASSERT_TRUE(testing_support::addEnglishTexts());
    Save::current->_cargo->balance = 50000;
    player->info->Fuel(10);

    auto band = addEvent(answerModel(&ET::PirateActivity));
    approach(*band);
    ASSERT_FALSE(dialogs.empty());
    const DialogText& demand = *dialogs.back().front();
    const std::string standDown = answerLabel(demand.options, 99997);
    ASSERT_FALSE(standDown.empty()) << demand.options;
    answer(99997);
    EXPECT_EQ(balance(), 50000u) << "standing the band down costs nothing";
    for (const std::string& text : {demand.text, standDown}) {
        EXPECT_FALSE(mentions(text, "Pay") || mentions(text, "pay")) << text;
        EXPECT_FALSE(mentions(text, "credit") || mentions(text, "toll")) << text;
    }

    dialogs.clear();
    auto dry = addEvent(answerModel(&ET::NPCRefueling), 6000, 300);
    approach(*dry);
    ASSERT_FALSE(dialogs.empty());
    const DialogText& plea = *dialogs.back().front();
    EXPECT_TRUE(mentions(plea.text, "units of fuel")) << plea.text;
    EXPECT_TRUE(mentions(answerLabel(plea.options, 99998), "units of fuel")) << plea.options;
    answer(99998);
    EXPECT_DOUBLE_EQ(player->info->Fuel(), 7) << "the help gives the 3 units asked for";

    dialogs.clear();
    StarSystemEvent repair = answerModel(&ET::NPCRepair);
    repair.nameNPC = "Tarro";   // a ship of another name: the helped Lessa is still about
    auto wrecked = addEvent(repair, -6000, 300);
    approach(*wrecked);
    ASSERT_FALSE(dialogs.empty());
    const DialogText& mayday = *dialogs.back().front();
    EXPECT_TRUE(mentions(mayday.text, "Repair charges we need: 3.")) << mayday.text;
    EXPECT_TRUE(mentions(mayday.text, "repair module")) << mayday.text;
    const std::string only = answerLabel(mayday.options, 99997);
    EXPECT_TRUE(answerLabel(mayday.options, 99998).empty()) << "no repair module aboard: one answer";
    EXPECT_TRUE(mentions(only, "repair module")) << only;
}
