/*
 * Builds the main story's step table in code and can also list the dictionary keys that table
 * reads. Build and TextKeys each run a Builder through buildAll, which calls the chapter functions
 * in story order; each chapter appends its steps and fills them with lines, awaited ids, ships,
 * cards and modules. Because both go through the same path, a key added to a chapter turns up in
 * the key list by itself. Position in the table matters: the first question jumps by step number,
 * so the order of the calls is part of the data.
 */
#include "system/Quests/MainStory.h"

#include <cmath>
#include <initializer_list>

#include "assets/DBs.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "data/NPCType.h"
#include "data/ShipLevel.h"
#include "system/ShipType.h"
#include "base/lang.h"
#include "data/GoodsType.h"
#include "system/Missions/DialogText.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/MissionType.h"
#include "system/Missions/ReputationLevel.h"
#include "system/Missions/ShipControl.h"
#include "system/Missions/ShipSpawn.h"
#include "system/NameGenerator.h"
#include "system/Quests/StoryPart.h"
#include "system/modules/CargoRack.h"
#include "system/modules/MiningWeapon.h"
#include "system/modules/Shields.h"
#include "system/modules/SpectrumAnalyzer.h"
#include "data/ButtonNames.h"
#include "data/CharacterType.h"
#include "data/RealStar.h"

namespace {

using Line = std::shared_ptr<DialogText>;
using C = CharacterType;
using B = ButtonNames;

// Builds the table step by step; in key mode it only lists the keys it reads
// and touches neither the databases nor the shared generator.
class Builder {
public:
    // A null keys pointer means a real build; otherwise the Builder is in key mode and writes into
    // the caller's vector, which must outlive it.
    Builder(int32_t readDelay, double screenWidth, std::vector<std::string>* keys)
        : delay_(readDelay), width_(screenWidth), keys_(keys) {}

    // Filled in story order by step(); Build moves it out once the last chapter is done.
    MainStory::Steps steps;

    // In key mode the key itself is returned as the text. In a real build the text is copied from
    // the dictionary, so a later change of language does not reach steps already built.
    std::string text(const std::string& key) {
        if (keys_) {
            // The search keeps each key once, at the place of its first use: TutorialText55 is
            // read by two tutorial steps but is listed a single time.
            for (const auto& k : *keys_)
                if (k == key) return key;
            keys_->push_back(key);
            return key;
        }
        const auto it = lang::dic.find(key);
        // A key the dictionary lacks gives an empty text and no message; the build goes on.
        return it != lang::dic.end() ? it->second : std::string();
    }

    StoryPart& step(const char* todo, double repeatSec) {
        auto s = std::make_shared<StoryPart>();
        s->ToDO = text(todo);
        s->repeatTextTimeSec = repeatSec;
        steps.push_back(s);
        return *s;
    }

    // A line made apart from any list.
    Line line(const char* speaker, const CharacterType& who, const char* key, int32_t show = -1) {
        // Only the address of the character is kept, so it must outlive the step; callers pass the
        // static CharacterType objects.
        auto d = std::make_shared<DialogText>();
        d->Name = text(speaker);
        // Any negative show time means the usual delay. Zero is a value of its own and is stored
        // as given, as some of the dialogue before the fights does.
        d->showTimeSec = show < 0 ? delay_ : show;
        d->text = text(key);
        d->character = &who;
        return d;
    }
    // The returned pointer is the same line the step holds, so a caller can still add options to
    // it afterwards.
    Line say(StoryPart& s, const char* speaker, const CharacterType& who, const char* key, int32_t show = -1) {
        Line d = line(speaker, who, key, show);
        s.dialogText.push_back(d);
        return d;
    }
    // The assistant's tutorial lines; the last one made is the step's repeat.
    void bot(StoryPart& s, std::initializer_list<const char*> keys) {
        // Lines are appended in the order given. The repeat list is not touched here; callers set
        // it afterwards with repeat or repeatLast.
        for (const char* k : keys) say(s, "TutorialBotName", C::Assistant, k);
    }
    // Replaces the whole repeat list. An empty argument still stores a list, one with no lines,
    // rather than a null pointer.
    static void repeat(StoryPart& s, std::initializer_list<Line> lines) {
        s.dialogTextRepeat = std::make_shared<std::vector<Line>>(lines);
    }
    // Needs at least one line in the step already, since back() on an empty vector is undefined;
    // call it after the lines are added. The repeated line is shared with dialogText, not copied.
    static void repeatLast(StoryPart& s) { repeat(s, {s.dialogText.back()}); }
    // Assigns the list rather than adding to it, so a second call on the same step discards the
    // ids of the first.
    static void await(StoryPart& s, std::initializer_list<std::string> ids) { s.buttons_task = ids; }
    static void hold(StoryPart& s, std::initializer_list<std::string> ids) { s.buttons_task_hold = ids; }

    void eva(StoryPart& s, std::initializer_list<const char*> keys) {
        for (const char* k : keys) say(s, "EvaName", C::Eva, k);
    }

    // The ship is spawned as an enemy; a caller that wants another behaviour changes it through
    // shipSpawn.back() afterwards. The model and level are kept as addresses and must outlive the
    // step.
    void spawn(StoryPart& s, const char* nameKey, const ShipType* type, const ShipLevel& level, double distance = 0) {
        auto sp = std::make_shared<ShipSpawn>();
        sp->Name = text(nameKey);
        sp->shipModel = type;
        sp->shipLevel = &level;
        sp->shipBehaivor = &NPCType::Enemy;
        sp->distanceFromPlayer = distance;
        s.shipSpawn.push_back(sp);
    }
    // The ship is referred to by its translated name, so nameKey must be the same key that was
    // given to spawn.
    void attackPlayer(StoryPart& s, const char* nameKey) {
        auto c = std::make_shared<ShipControl>();
        c->ShipName = text(nameKey);
        c->shipBehavior = &NPCType::Enemy;
        c->SetTarget = "player";
        c->Attack = true;
        s.shipControl.push_back(c);
    }
    // A story fight: one enemy spawned, sent at the player, its destruction awaited.
    void fight(StoryPart& s, const char* nameKey, const ShipType* type, const ShipLevel& level) {
        // The awaited id ends in the ship's translated name, the same text spawn and attackPlayer
        // use, so all three agree in any language. The await at the end replaces ids set earlier
        // on the step.
        spawn(s, nameKey, type, level);
        attackPlayer(s, nameKey);
        await(s, {std::string(B::BUTTON_ACTION_SHIP_DESTROYED_) + text(nameKey)});
    }

    // Null in key mode, and also when the table lacks the star; that second case is only logged,
    // so a card can be built with no target system.
    std::shared_ptr<RealStar> star(const char* name) const {
        if (keys_) return nullptr;
        auto s = DBs::GetSystem(name);
        if (!s) engine::Log::warning(std::string("main story: the star table has no \"") + name + "\"");
        return s;
    }
    // Same contract as star(): null in key mode or for an unknown station, with a warning in the
    // second case.
    std::shared_ptr<StationDBItem> station(const char* name) const {
        if (keys_) return nullptr;
        auto s = DBs::GetStation(name);
        if (!s) engine::Log::warning(std::string("main story: the station table has no \"") + name + "\"");
        return s;
    }
    std::string pilotName() const { return keys_ ? std::string() : NameGenerator::GetName(); }

    double width() const { return width_; }

private:
    int32_t delay_;
    double width_;
    std::vector<std::string>* keys_;
};

// Straight-line distance on the x and y of the stars: offsets of 3 and 4 give 5. A missing star
// gives 0, which is also what key mode gets.
double starDistance(const std::shared_ptr<RealStar>& a, const std::shared_ptr<RealStar>& b) {
    if (!a || !b) return 0;
    return std::sqrt(std::pow(a->x - b->x, 2) + std::pow(a->y - b->y, 2));
}

// The multiplier is raised to the card's level, then scaled by base cost and factor: multiplier 2,
// level 3, base cost 100 and factor 2 give 8 * 100 * 2 = 1600. Type and Level are dereferenced, so
// both must be set on the card first.
int32_t cardReward(const MissionCard& c, double factor) {
    return engine::toInt32(std::pow(c.Type->_costMultiplier, static_cast<double>(c.Level->_level)) *
                           static_cast<double>(c.Type->_baseCost) * factor);
}

// A story card of the trader, sent from Meridian City (reward and distance from its fields).
std::shared_ptr<MissionCard> traderCard(Builder& b, const MissionType& type, double factor, const char* system,
                                        const char* station, bool distance) {
    auto c = std::make_shared<MissionCard>();
    c->Type = &type;
    c->Level = &ReputationLevel::LowLevel;
    c->Story = true;
    // Has to come after Type and Level, which the reward is computed from.
    c->Reward = cardReward(*c, factor);
    c->Reputation = type._reputationBase;
    c->TargetSystem = b.star(system);
    c->TargetStation = b.station(station);
    c->HomeStation = "Meridian City";
    // Measured from Ross 720 to the target system; when the caller passes false, or either star is
    // missing, the distance is 0.
    c->Distance = distance ? starDistance(c->TargetSystem, b.star("Ross 720")) : 0;
    return c;
}

// Steps 1 to 35: the assistant's tutorial.
void tutorial(Builder& b, const std::shared_ptr<RealStar>& sirius, const std::shared_ptr<RealStar>& sol) {
    const std::string L = B::BUTTON_ENGINE_LEFT, R = B::BUTTON_ENGINE_RIGHT;
    {   // 1: the greeting and the question: learn to fly, or skip to step 35.
        StoryPart& s = b.step("StoryTODO1", 20);
        Builder::hold(s, {L});
        b.bot(s, {"TutorialText1"});
        Line q = b.say(s, "TutorialBotName", C::Assistant, "TutorialText2");
        // Each option is a step number, an equals sign and its label, closed by a semicolon. The
        // numbers count from zero: 1 is the second step and 34 the thirty-fifth, the same values
        // those two steps carry as questID. Adding or removing a tutorial step before the
        // thirty-fifth means changing 34 here and there.
        q->options = "1=" + b.text("TutorialText2.1") + ";34=" + b.text("TutorialText2.2") + ";";
        // An empty list: the question has no repeat lines.
        Builder::repeat(s, {});
    }
    {
        StoryPart& s = b.step("StoryTODO2", 20);
        // The zero-based place of this step, which the first answer of the opening question names.
        s.questID = 1;
        Builder::hold(s, {L});
        b.bot(s, {"TutorialText3"});
        Builder::repeatLast(s);
    }
    {
        StoryPart& s = b.step("StoryTODO3", 20);
        Builder::hold(s, {R});
        b.bot(s, {"TutorialText4"});
        Builder::repeatLast(s);
    }
    {
        StoryPart& s = b.step("StoryTODO4", 20);
        // Both engine ids are given to hold, not to await, as in the two steps before with one
        // engine each.
        Builder::hold(s, {L, R});
        b.bot(s, {"TutorialText5"});
        Builder::repeatLast(s);
    }
    // One awaited id each, the last line repeated.
    struct Simple {
        const char* todo;
        double repeatSec;
        const char* id;
        // Refers to an array that lives only until the end of the calling expression, so a Simple
        // is to be used at once and never stored.
        std::initializer_list<const char*> lines;
        bool canSave;
    };
    // Returns the new step so that a call can be chained to set a module or a card, or bound to a
    // reference for further changes.
    auto simple = [&b](const Simple& r) -> StoryPart& {
        StoryPart& s = b.step(r.todo, r.repeatSec);
        Builder::await(s, {r.id});
        b.bot(s, r.lines);
        // Runs after the lines are added, so the list of lines must not be empty.
        Builder::repeatLast(s);
        s.canSave = r.canSave;
        return s;
    };
    simple({"StoryTODO5", 20, B::BUTTON_ACTION_SHOW_SHIP_MENU, {"TutorialText6", "TutorialText7"}, false});
    simple({"StoryTODO5.5", 20, B::BUTTON_SYS_OBJ_SELECT_STATION, {"TutorialText8"}, false});
    simple({"StoryTODO6", 20, B::BUTTON_ACTION_AUTOPILOT, {"TutorialText9", "TutorialText10", "TutorialText11"}, false});
    simple({"StoryTODO7", 80, B::BUTTON_ACTION_SHOW_STATION_MENU, {"TutorialText12"}, false});
    simple({"StoryTODO8", 20, B::BUTTON_SCREEN_PORT_MARKET, {"TutorialText13", "TutorialText14"}, false});
    simple({"StoryTODO9", 20, B::BUTTON_CLICK_GREEN_GOODS, {"TutorialText15", "TutorialText16", "TutorialText17"}, false});
    simple({"StoryTODO10", 20, B::BUTTON_CLICK_BUY_GREEN_GOODS, {"TutorialText18"}, false});
    simple({"StoryTODO11", 80, B::BUTTON_CLICK_SELL_GOODS_WITH_PROFIT, {"TutorialText19"}, true});
    simple({"StoryTODO12", 20, B::BUTTON_SCREEN_PORT_SHIPYARD, {"TutorialText20", "TutorialText21", "TutorialText22"}, true});
    simple({"StoryTODO13", 20, B::BUTTON_SCREEN_PORT_MODULES, {"TutorialText23"}, false});
    // The same shield module is put on this step and the next two, so it is set from the choice of
    // the shields to the purchase.
    simple({"StoryTODO14", 15, B::BUTTON_CLICK_SHIPYARD_MODULES_SHIELDS,
            {"TutorialText24", "TutorialText25", "TutorialText26", "TutorialText27", "TutorialText28", "TutorialText29"},
            false})
        .module_on_station = {Shields::SecondD};
    simple({"StoryTODO15", 15, B::BUTTON_CLICK_SHIPYARD_MODULES_SHIELDS_2D, {"TutorialText30", "TutorialText31"}, false})
        .module_on_station = {Shields::SecondD};
    simple({"StoryTODO16", 20, B::BUTTON_ACTION_SHIPYARD_MODULES_SHIELDS_2D_BUY, {"TutorialText32", "TutorialText33"},
            false})
        .module_on_station = {Shields::SecondD};
    simple({"StoryTODO17", 25, B::BUTTON_SCREEN_MODULES, {"TutorialText34", "TutorialText35"}, true});
    {
        StoryPart& s = b.step("StoryTODO18", 20);
        Builder::await(s, {B::BUTTON_CLICK_TURN_ON_MODULE, B::BUTTON_CLICK_CHANGE_MODULE_PRIORITY});
        // Two ids are awaited here, and the flag is cleared because they form no fixed sequence.
        s.buttons_task_order = false;
        s.canSave = true;
        b.bot(s, {"TutorialText36", "TutorialText37", "TutorialText38", "TutorialText39"});
        // Only the third and fourth of the four lines are repeated; the indices follow the order
        // of the bot call above.
        Builder::repeat(s, {s.dialogText[2], s.dialogText[3]});
    }
    // The first story mission: one card for the offer and its acceptance.
    auto hunt = std::make_shared<MissionCard>();
    // Type and Level are filled in before cardReward reads them, and the pilot's name is drawn
    // here once, so the offer and the acceptance show the same pilot.
    hunt->Type = &MissionType::PirateHunt;
    hunt->TargetShipType = ShipType::ION;
    hunt->TargetShipName = b.pilotName();
    hunt->TargetShipHull = 0.1;
    hunt->Level = &ReputationLevel::LowLevel;
    hunt->Story = true;
    hunt->Reward = cardReward(*hunt, 1);
    hunt->Reputation = hunt->Type->_reputationBase;
    hunt->TargetSystem = sirius;
    // Build makes sure both stars exist; in key mode both are null and the distance becomes 0.
    hunt->Distance = starDistance(sirius, sol);
    // This step and the next hold a pointer to one card, so a change made through either is seen
    // by both.
    simple({"StoryTODO19", 35, B::BUTTON_SCREEN_PORT_MISSIONS, {"TutorialText40"}, false}).task_on_station = hunt;
    simple({"StoryTODO20", 25, B::BUTTON_CLICK_ACCEPT_STORY_MISSION, {"TutorialText41", "TutorialText41.1", "TutorialText48"},
            false})
        .task_on_station = hunt;
    simple({"StoryTODO21", 25, B::BUTTON_SCREEN_GALAXY_MAP, {"TutorialText49"}, true});
    {
        StoryPart& s = b.step("StoryTODO22", 25);
        // The id ends in the star's name as written here, not in a dictionary text, so it does not
        // vary with the language.
        Builder::await(s, {std::string(B::BUTTON_SCREEN_ACTION_ROUTE_SYSTEM_) + "Sirius"});
        b.bot(s, {"TutorialText50"});
        Builder::repeatLast(s);
    }
    simple({"StoryTODO23", 25, B::BUTTON_ACTION_SHOW_SHIP_MENU, {"TutorialText51"}, false});
    simple({"StoryTODO24", 25, B::BUTTON_ACTION_WARP_JUMP, {"TutorialText52", "TutorialText53", "TutorialText54"}, false});
    {
        StoryPart& s = b.step("StoryTODO25", 30);
        Builder::await(s, {std::string(B::BUTTON_ACTION_WARP_END_SYSTEM_) + "Sirius"});
        s.canSave = true;
        b.bot(s, {"TutorialText55", "TutorialText54.1"});
        Builder::repeatLast(s);
    }
    simple({"StoryTODO26", 75, B::BUTTON_ACTION_PIRATE_SPAWN, {"TutorialText55", "TutorialText56"}, false});
    {
        StoryPart& s = b.step("StoryTODO27", 240);
        Builder::await(s, {B::BUTTON_ACTION_MISSION_HUNT_COMPLETE});
        b.bot(s, {"TutorialText57", "TutorialText60"});
        // The repeat line is made apart with line(), so it belongs to the repeat list only and is
        // not part of the step's first dialogue.
        Builder::repeat(s, {b.line("TutorialBotName", C::Assistant, "TutorialText61")});
    }
    simple({"StoryTODO28", 20, B::BUTTON_SCREEN_SYSTEM_OBJECTS_MAP, {"TutorialText62", "TutorialText63"}, true});
    simple({"StoryTODO29", 20, B::BUTTON_ACTION_SELECT_PLANET_WITH_STATION,
            {"TutorialText64", "TutorialText65", "TutorialText66"}, false});
    {
        StoryPart& s = simple({"StoryTODO30", 90, B::BUTTON_SCREEN_PORT_SERVICE, {"TutorialText67", "TutorialText67.1"}, false});
        // Overrides the repeat that simple() has just set: the first line is repeated instead of
        // the last.
        Builder::repeat(s, {s.dialogText[0]});
    }
    {
        StoryPart& s = b.step("StoryTODO31", 20);
        Builder::await(s, {B::BUTTON_SCREEN_ACTION_REPAIR_ALL, B::BUTTON_SCREEN_ACTION_REFUEL});
        s.buttons_task_order = false;
        b.bot(s, {"TutorialText68"});
        Builder::repeatLast(s);
    }
    simple({"StoryTODO32", 240, B::BUTTON_GET_STORY_REWARD, {"TutorialText69", "TutorialText70"}, true});
    {
        StoryPart& s = b.step("StoryTODO33", 240);
        Builder::await(s, {B::BUTTON_ACTION_DIALOG_COMPLETE});
        s.canSave = true;
        b.bot(s, {"TutorialText71"});
        Builder::repeat(s, {});
    }
    {   // 35: where the skip from the first question lands.
        StoryPart& s = b.step("StoryTODO33", 240);
        s.questID = 34;
        Builder::await(s, {B::BUTTON_ACTION_DIALOG_COMPLETE});
        s.canSave = true;
        // Shown for 20 instead of the usual delay.
        b.say(s, "TutorialBotName", C::Assistant, "TutorialText72", 20);
        Builder::repeat(s, {});
    }
}

// Steps 36 to 41: the trader's three story missions.
void traderMissions(Builder& b) {
    auto trader = [&b](StoryPart& s, std::initializer_list<const char*> keys) {
        for (const char* k : keys) b.say(s, "DragTraderName", C::DragTrader, k);
    };
    // Makes two steps for one mission: the offer, which carries the card and ends on acceptance,
    // and the reward step, which ends when the reward is collected. The offer is returned so that
    // a caller can add to it.
    auto pair = [&](const char* offerTodo, std::initializer_list<const char*> offerLines,
                    std::shared_ptr<MissionCard> card, const char* rewardTodo,
                    std::initializer_list<const char*> rewardLines, double offerRepeat) -> StoryPart& {
        StoryPart& offer = b.step(offerTodo, offerRepeat);
        Builder::await(offer, {B::BUTTON_CLICK_ACCEPT_STORY_MISSION});
        offer.canSave = true;
        trader(offer, offerLines);
        offer.task_on_station = std::move(card);
        // Appending this step does not invalidate the offer reference, because the table stores
        // pointers.
        StoryPart& reward = b.step(rewardTodo, 1200);
        Builder::await(reward, {B::BUTTON_GET_STORY_REWARD});
        reward.canSave = true;
        trader(reward, rewardLines);
        return offer;
    };
    // The courier card is made before its step's lines are read.
    auto courier = traderCard(b, MissionType::Courier, 3, "Eta Serpentis", "Tsar Station", true);
    pair("StoryTODO34", {"Story1", "Story1.1", "Story2"}, courier, "StoryTODO35", {"Story3", "Story4"}, 2400);
    // The target is the trader's own station, so no distance is computed and the card keeps 0.
    auto mining = traderCard(b, MissionType::Mining, 2, "Ross 720", "Meridian City", false);
    // The goods are not part of traderCard and are filled in before the card is handed to pair.
    mining->TargetGoodsCount = 1;
    mining->TargetGoods = GoodsType::Diamonds;
    // The module goes on the offer step, the one pair returns, and not on the reward step.
    pair("StoryTODO36", {"Story5"}, mining, "StoryTODO37", {"Story6", "Story7", "Story8"}, 1200).module_on_station = {
        MiningWeapon::FirstD};
    auto delivery = traderCard(b, MissionType::TransferGoods, 10, "Alpha Centauri", "Dorvane Hub", true);
    delivery->TargetGoodsCount = 2;
    delivery->TargetGoods = GoodsType::Narcotics;
    pair("StoryTODO38", {"Story9", "Story10"}, delivery, "StoryTODO39", {"Story11", "Story12", "Story13"}, 1200);
}

// Starts a step that ends when a warp into the named system finishes. The name is joined to the id
// as it stands, so it has to be spelled as in the star table. Lines are added by the caller
// through the returned reference.
StoryPart& arrive(Builder& b, const char* todo, double repeatSec, const char* system, bool canSave) {
    StoryPart& s = b.step(todo, repeatSec);
    Builder::await(s, {std::string(B::BUTTON_ACTION_WARP_END_SYSTEM_) + system});
    s.canSave = canSave;
    return s;
}

// Starts a step that ends on a click on the named station; such steps can always be saved.
StoryPart& visit(Builder& b, const char* todo, double repeatSec, const char* station) {
    StoryPart& s = b.step(todo, repeatSec);
    Builder::await(s, {std::string(B::BUTTON_ACTION_CLICK_STATION_) + station});
    s.canSave = true;
    return s;
}

// Starts a step with one awaited id taken as it is, for the ids that carry no star, station or
// ship name.
StoryPart& await(Builder& b, const char* todo, double repeatSec, const char* id, bool canSave) {
    StoryPart& s = b.step(todo, repeatSec);
    Builder::await(s, {id});
    s.canSave = canSave;
    return s;
}

// Steps 42 to 52: the informant, the mercenary, Henry and the survey of Tetra.
void firstChapter(Builder& b) {
    {
        StoryPart& s = await(b, "StoryTODO40", 80, B::BUTTON_ACTION_WARP_BEGIN, true);
        b.say(s, "SystemSecurityName", C::PoliceForces, "Story14");
        b.eva(s, {"Story15"});
        b.say(s, "SystemSecurityName", C::PoliceForces, "Story16");
        b.eva(s, {"Story17"});
    }
    b.eva(arrive(b, "StoryTODO41", 1200, "LHS 2447", false), {"Story18", "Story19", "Story20", "Story21"});
    {
        StoryPart& s = await(b, "StoryTODO42", 220, B::BUTTON_ACTION_DIALOG_COMPLETE, false);
        b.eva(s, {"Story22"});
        b.say(s, "InformantName", C::Informant, "Story23");
        b.eva(s, {"Story24"});
        b.say(s, "InformantName", C::Informant, "Story25");
        b.say(s, "InformantName", C::Informant, "Story26");
        // Placed half a stage width from the player: a width of 1280 gives 640.
        b.spawn(s, "InformantName", ShipType::ATOM, ShipLevel::Level1, b.width() / 2);
        // spawn has just made the ship an enemy, so its behaviour is changed here; the control
        // below repeats the ally behaviour and, unlike attackPlayer, does not set Attack.
        s.shipSpawn.back()->shipBehaivor = &NPCType::Ally;
        auto c = std::make_shared<ShipControl>();
        c->ShipName = b.text("InformantName");
        c->shipBehavior = &NPCType::Ally;
        c->SetTarget = "player";
        s.shipControl.push_back(c);
    }
    {
        StoryPart& s = b.step("StoryTODO43", 500);
        b.eva(s, {"Story27"});
        b.spawn(s, "MercenaryName", ShipType::VERTEX, ShipLevel::Level2);
        // Removes the informant's ship, found by the same name text the previous step spawned it
        // under. This control is queued ahead of the one that sends the mercenary at the player.
        auto gone = std::make_shared<ShipControl>();
        gone->ShipName = b.text("InformantName");
        gone->Destroy = true;
        s.shipControl.push_back(gone);
        b.attackPlayer(s, "MercenaryName");
        // The same id that fight would await: the prefix followed by the translated name of the
        // ship spawned above.
        Builder::await(s, {std::string(B::BUTTON_ACTION_SHIP_DESTROYED_) + b.text("MercenaryName")});
        // Eva's warning about the ambush, shown after her first line.
        b.eva(s, {"Story28"});
    }
    b.eva(arrive(b, "StoryTODO44", 1200, "Wolf 359", true), {"Story29"});
    b.eva(visit(b, "StoryTODO45", 1200, "Manson Orbital"), {"Story30"});
    b.eva(arrive(b, "StoryTODO46", 1200, "LTT 6774", true), {"Story31", "Story32", "Story33"});
    {
        StoryPart& s = b.step("StoryTODO47", 820);
        b.eva(s, {"Story34"});
        // Stored with a show time of 0 instead of the usual delay, while Eva's lines around it
        // keep the default.
        b.say(s, "HenryVoskName", C::Henry, "Story35", 0);
        b.eva(s, {"Story36"});
        b.fight(s, "HenryVoskName", ShipType::WASP, ShipLevel::Level3);
    }
    {
        // Supplies the repeat time and the save flag; the id passed here is replaced by the next
        // call, which assigns the whole list.
        StoryPart& s = await(b, "StoryTODO48", 1200, "", true);
        Builder::await(s, {std::string(B::BUTTON_ACTION_SCAN_PLANET_) + "Tetra"});
        b.eva(s, {"Story37", "Story38", "Story39"});
    }
    {
        StoryPart& s = b.step("StoryTODO49", 340);
        // Awaits the same scan of Tetra as the step before. The security ship is sent at the
        // player, but its destruction is not what ends the step.
        Builder::await(s, {std::string(B::BUTTON_ACTION_SCAN_PLANET_) + "Tetra"});
        b.eva(s, {"Story40.1"});
        b.spawn(s, "SystemSecurityName", ShipType::VERTEX, ShipLevel::Level3);
        b.attackPlayer(s, "SystemSecurityName");
    }
    b.eva(visit(b, "StoryTODO50", 1200, "Manson Orbital"), {"Story40", "Story41", "Story42"});
}

// Steps 53 to 62: the police, the trader's betrayal, Orsolt and the robot.
void secondChapter(Builder& b) {
    {
        StoryPart& s = await(b, "StoryTODO51", 1200, B::BUTTON_ACTION_WARP_BEGIN, false);
        b.say(s, "PoliceHeadName", C::PoliceHead, "Story43");
        b.eva(s, {"Story44", "Story45"});
        b.say(s, "PoliceHeadName", C::PoliceHead, "Story46");
        b.say(s, "PoliceHeadName", C::PoliceHead, "Story47");
        b.eva(s, {"Story48"});
    }
    // Awaits the warp-end id without a star name, where arrive() ties the step to one system.
    b.eva(await(b, "StoryTODO52", 1200, B::BUTTON_ACTION_WARP_END, false),
          {"Story49", "Story50", "Story51", "Story52", "Story53"});
    {
        StoryPart& s = b.step("StoryTODO53", 12000);
        b.say(s, "DragTraderName", C::DragTrader, "Story54");
        b.eva(s, {"Story55"});
        b.say(s, "DragTraderName", C::DragTrader, "Story56");
        b.fight(s, "DragTraderName", ShipType::FALCON, ShipLevel::Level3);
    }
    b.eva(arrive(b, "StoryTODO54", 1200, "LP 104-2", true), {"Story57", "Story58"});
    b.eva(visit(b, "StoryTODO55", 340, "Mark-01 Outpost"), {"Story58.1"});
    {
        StoryPart& s = arrive(b, "StoryTODO56", 1200, "Wolf 851", true);
        const char* keys[] = {"Story59", "Story60", "Story61", "Story63", "Story64", "Story65", "Story66", "Story67", "Story68"};
        // Even places are Eva's and odd ones Orsolt's: Story59 is hers, Story60 his, and with nine
        // keys she also has the last word. A key inserted in the middle swaps the speakers of all
        // that follow, and the bound must match the array.
        for (size_t i = 0; i < 9; ++i) {
            if (i % 2 == 0)
                b.eva(s, {keys[i]});
            else
                b.say(s, "OrsoltName", C::Orsolt, keys[i]);
        }
    }
    b.eva(visit(b, "StoryTODO57", 1200, "New Horizon"), {"Story69", "Story70"});
    // Set on both the offer and the reward step below, so the same three modules are listed in
    // each.
    const std::vector<const BaseModule*> offer = {MiningWeapon::SecondD, CargoRack::SecondD,
                                                  SpectrumAnalyzer::SpectrumAnalyzerE};
    {
        StoryPart& s = await(b, "StoryTODO58", 120, B::BUTTON_CLICK_ACCEPT_STORY_MISSION, true);
        auto robo = [&](const char* k) { b.say(s, "EvilRoboUnknowName", C::EvilRobo, k); };
        b.eva(s, {"Story71"});
        robo("Story72");
        b.eva(s, {"Story73"});
        robo("Story74");
        robo("Story75");
        robo("Story77");
        b.eva(s, {"Story78"});
        robo("Story79");
        // Filled in by hand because traderCard would set Meridian City as the home station and
        // compute a reward. Here home and target are both New Horizon, and reward, reputation and
        // distance are 0.
        auto c = std::make_shared<MissionCard>();
        c->Type = &MissionType::FindGoods;
        c->Level = &ReputationLevel::LowLevel;
        c->Story = true;
        c->Reward = 0;
        c->Reputation = 0;
        c->TargetSystem = b.star("Wolf 851");
        c->TargetStation = b.station("New Horizon");
        c->HomeStation = "New Horizon";
        c->Distance = 0;
        c->TargetGoodsCount = 1;
        c->TargetGoods = GoodsType::Coltan;
        s.task_on_station = c;
        s.module_on_station = offer;
    }
    {
        // Carries the modules again but no card; the card is set on the offer step alone.
        StoryPart& s = await(b, "StoryTODO59", 1200, B::BUTTON_GET_STORY_REWARD, false);
        b.eva(s, {"Story80"});
        s.module_on_station = offer;
    }
    {
        StoryPart& s = arrive(b, "StoryTODO60", 1200, "Zeta Aquilae", true);
        auto robo = [&](const char* k) { b.say(s, "EvilRoboUnknowName", C::EvilRobo, k); };
        robo("Story81");
        b.eva(s, {"Story82"});
        for (const char* k : {"Story83", "Story84", "Story85", "Story86", "Story87"}) robo(k);
        b.eva(s, {"Story88"});
        robo("Story89");
    }
}

// Steps 63 to 71: Jack Renn, the police's last word, a dark Sol and RT-01.
void lastChapter(Builder& b) {
    {
        StoryPart& s = arrive(b, "StoryTODO61", 1200, "Altair", true);
        auto robo = [&](const char* k) { b.say(s, "EvilRoboUnknowName", C::EvilRobo, k); };
        robo("Story90");
        robo("Story91");
        b.eva(s, {"Story92"});
        robo("Story93");
        b.eva(s, {"Story94"});
        robo("Story95");
        b.eva(s, {"Story96"});
    }
    {
        StoryPart& s = b.step("StoryTODO62", 820);
        b.say(s, "JackRennName", C::Henry, "Story97");
        b.say(s, "EvaName", C::Eva, "Story98", 0);
        b.say(s, "JackRennName", C::Henry, "Story99");
        b.say(s, "EvaName", C::Eva, "Story100", 0);
        b.say(s, "JackRennName", C::Henry, "Story101");
        // Comes after the dialogue, though only the ship, its control and the awaited id are
        // added; the order of the lines is not affected.
        b.fight(s, "JackRennName", ShipType::KLA8M, ShipLevel::Level4);
    }
    b.eva(visit(b, "StoryTODO63", 1200, "Manson Orbital"), {"Story102", "Story103"});
    {
        StoryPart& s = await(b, "StoryTODO64", 220, B::BUTTON_ACTION_WARP_BEGIN, true);
        auto police = [&](const char* k) { b.say(s, "PoliceHeadName", C::PoliceHead, k); };
        police("Story104");
        b.eva(s, {"Story105"});
        police("Story106");
        b.eva(s, {"Story107"});
        police("Story108");
        police("Story109");
        b.eva(s, {"Story110", "Story111"});
    }
    b.eva(visit(b, "StoryTODO65", 1200, "Mark-01 Outpost"), {"Story112", "Story113"});
    {
        StoryPart& s = arrive(b, "StoryTODO66", 1200, "Black Sol", true);
        auto orsolt = [&](const char* k) { b.say(s, "OrsoltName", C::Orsolt, k); };
        b.eva(s, {"Story114"});
        orsolt("Story115");
        b.eva(s, {"Story116"});
        for (const char* k : {"Story117", "Story118", "Story119", "Story120"}) orsolt(k);
        b.eva(s, {"Story121"});
    }
    {
        StoryPart& s = b.step("StoryTODO67", 5240);
        const char* keys[] = {"Story123", "Story124", "Story125", "Story126", "Story127", "Story128"};
        // Eva has the even places and the robot the odd ones. The sixth key is the robot's, so the
        // line added after the loop keeps the speakers alternating. All seven lines have a show
        // time of 0.
        for (size_t i = 0; i < 6; ++i) {
            if (i % 2 == 0)
                b.say(s, "EvaName", C::Eva, keys[i], 0);
            else
                b.say(s, "EvilRoboUnknowName", C::EvilRobo, keys[i], 0);
        }
        // Eva's last call before the fight.
        b.say(s, "EvaName", C::Eva, "Story128.1", 0);
        b.fight(s, "EvilRoboUnknowName", ShipType::CARDINAL, ShipLevel::Level5);
    }
    b.eva(await(b, "StoryTODO68", 1200, B::BUTTON_ACTION_SHOW_STATION_MENU, true), {"Story129", "Story130", "Story131"});
    // The last step of the story; nothing is appended after it.
    b.eva(await(b, "StoryTODO69", 1200, B::BUTTON_ACTION_WARP_BEGIN, true), {"Story132", "Story133"});
}

// The chapters add 35, 6, 11, 10 and 9 steps, which makes the 71 of kStepCount. Their order fixes
// the step numbers, and in key mode also the order of the keys.
void buildAll(Builder& b, const std::shared_ptr<RealStar>& sirius, const std::shared_ptr<RealStar>& sol) {
    tutorial(b, sirius, sol);
    traderMissions(b);
    firstChapter(b);
    secondChapter(b);
    lastChapter(b);
}

} // namespace

std::shared_ptr<MainStory::Steps> MainStory::Build(int32_t readDelay, double screenWidth) {
    Builder b(readDelay, screenWidth, nullptr);
    // Both stars are looked up before anything is built, so a failure leaves no half-made table
    // and draws no name from the shared generator.
    auto sirius = DBs::GetSystem("Sirius");
    auto sol = DBs::GetSystem("Sol");
    if (!sirius || !sol) {
        // Names one star only: if both are missing, the message speaks of Sirius.
        engine::Log::error(std::string("main story: the star table has no \"") + (sirius ? "Sol" : "Sirius") +
                           "\"; the story cannot begin and stays idle");
        return nullptr;
    }
    buildAll(b, sirius, sol);
    // The steps are moved out of the Builder, which is not used again.
    return std::make_shared<Steps>(std::move(b.steps));
}

std::vector<std::string> MainStory::TextKeys() {
    std::vector<std::string> keys;
    // The delay and the width have no effect on which keys are read, so any values would do here.
    Builder b(2, 0, &keys);
    // Null stars are fine in this mode: they only end up as an empty target and a distance of 0.
    buildAll(b, nullptr, nullptr);
    return keys;
}
