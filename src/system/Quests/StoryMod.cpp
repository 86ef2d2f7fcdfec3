/*
 * Turns parsed quest JSON into registered side quests. LoadStoryMod drives the work: questSettings
 * builds the offer, questStep builds each step with its card, ships, orders and dialog, and
 * questStrength then adds up the ships of all steps. The builders reject a file by throwing
 * QuestFileError, which LoadStoryMod turns into a false result with a reason. Built-in quests have
 * to be loaded before mod quests, because RemoveModQuests cuts the shared lists back to a count.
 * Station tasks are resolved through DBs while loading, so their stations and systems must be
 * known by then.
 */
#include "system/Quests/StoryMod.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "assets/DBs.h"
#include "base/GameAtlases.h"
#include "base/GameGlobals.h"
#include "engine/assets/AssetManager.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/io/NumberFormat.h"
#include "data/NPCType.h"
#include "data/ShipLevel.h"
#include "system/ShipType.h"
#include "data/StationDBItem.h"
#include "data/FactionType.h"
#include "data/GoodsType.h"
#include "system/Missions/DialogText.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/MissionType.h"
#include "system/Missions/ReputationLevel.h"
#include "system/Missions/ShipControl.h"
#include "system/Missions/ShipSpawn.h"
#include "system/Quests/QuestSettings.h"
#include "system/Quests/RandomQuestTrigger.h"
#include "system/Quests/StoryPart.h"
#include "system/Save/SettingsSave.h"
#include "system/chances/BarRumor.h"
#include "data/CharacterType.h"
#include "data/RealStar.h"
#include "system/StringSupport.h"

// LoadStoryMod appends to the first two lists together and only after its last check, so a
// rejected quest leaves neither of them longer. Rumors has no such tie to them.
std::vector<StoryMod::Steps> StoryMod::eQuests;
std::vector<std::shared_ptr<QuestSettings>> StoryMod::eQuestsSettings;
std::vector<BarRumor> StoryMod::Rumors;

namespace {

using json = nlohmann::json;

// A value that cannot be read as the quest format says: the file is rejected.
struct QuestFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A missing key and an explicit null both come back as a null pointer, so callers treat them
// alike. The result points into the given object and is valid only as long as that object lives.
const json* questField(const json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return nullptr;
    return &*it;
}

// A value written as text, as the quest format reads any value where it
// wants a text: a number in its shortest form, a flag as "true" or "false", a
// list as its entries' texts joined by commas (a null entry gives nothing),
// an object as "[object Object]".
std::string questTextOf(const json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    // Whole numbers pass through double too, so one above 2^53 can lose its last digits.
    if (v.is_number()) return engine::NumberFormat::toString(v.get<double>());
    if (v.is_array()) {
        std::string out;
        // The comma is written even around a null entry: [1,null,2] gives "1,,2". Inner lists are
        // flattened by the recursion, so [1,[2,3]] gives "1,2,3".
        for (size_t i = 0; i < v.size(); ++i) {
            if (i > 0) out += ",";
            if (!v[i].is_null()) out += questTextOf(v[i]);
        }
        return out;
    }
    if (v.is_object()) return "[object Object]";
    return {};
}

// Text: nothing for a missing key or null.
std::string questText(const json& o, const char* key, bool* present = nullptr) {
    // The optional flag tells a missing key from an empty text: "" sets it to true, while a
    // missing key or null sets it to false. The returned text is empty in all three cases.
    const json* v = questField(o, key);
    if (present) *present = v != nullptr;
    return v ? questTextOf(*v) : std::string();
}

// Number: NaN for a missing key and for what reads as no number (an object,
// a text that is not one); a list reads as its text.
double questNumber(const json& o, const char* key) {
    const json* v = questField(o, key);
    if (!v) return std::numeric_limits<double>::quiet_NaN();
    if (v->is_number()) return v->get<double>();
    if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
    // A list goes through its joined text, so [5] reads as 5.
    if (v->is_string() || v->is_array()) return engine::NumberFormat::toNumber(questTextOf(*v));
    return std::numeric_limits<double>::quiet_NaN();
}

// Whole number: 0 for a missing key and for anything unreadable.
int32_t questWhole(const json& o, const char* key) {
    // The fallback is 0 and not the record's own default. A caller that wants to keep another
    // default has to test questField first, as questSettings does for MinKarma and MaxKarma.
    if (!questField(o, key)) return 0;
    return engine::toInt32(questNumber(o, key));
}

// The cast keeps the bits of a negative number, so -1 becomes 4294967295.
uint32_t questUnsigned(const json& o, const char* key) { return static_cast<uint32_t>(questWhole(o, key)); }

// Lenient truth test: 0, NaN, an empty text and a missing key are unset. The content of a text is
// not looked at, so even the text "false" counts as set.
bool questFlag(const json& o, const char* key) {
    const json* v = questField(o, key);
    if (!v) return false;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_number()) {
        const double d = v->get<double>();
        return d != 0 && !std::isnan(d);
    }
    if (v->is_string()) return !v->get<std::string>().empty();
    return true;  // an object or a list counts as set
}

// A null result means that there are no entries, and callers simply skip their loop. A value of
// another type throws and so rejects the whole file.
const json* questArray(const json& o, const char* key) {
    const json* v = questField(o, key);
    if (v && !v->is_array()) throw QuestFileError(std::string("\"") + key + "\" is not a list");
    return v;
}

// Hands the entry back unchanged, so that callers can check and use it in one expression. The list
// name serves only the error text.
const json& questEntry(const json& e, const char* list) {
    if (!e.is_object()) throw QuestFileError(std::string("an entry of \"") + list + "\" is not an object");
    return e;
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes above 127 can be where char is signed.
std::string questLower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Looks a hull up by the name used in quest files, ignoring case, so "Zeus" and "zeus" give the
// same ship. Several names differ from the ShipType member they lead to, and "titan" and "reaper"
// share one. An unknown name, or one whose ShipType pointer is null, gives ION.
const ShipType* questShipModel(const std::string& name) {
    using S = ShipType;
    // The table is not static, so the ShipType pointers are read afresh on each call.
    const std::pair<const char*, const ShipType*> models[] = {
        {"ion", S::ION},           {"zeus", S::ZEUS},           {"barracuda", S::AVANT},
        {"leviathan", S::KLA9},    {"atom", S::ATOM},           {"overseer", S::OVERSEER},
        {"porter", S::PORTER},     {"specter", S::SPECTER},     {"goliath", S::GOLIATH},
        {"hawk", S::HAWK},         {"discordia", S::DISCORDIA}, {"therion", S::THERION},
        {"mantis", S::MANTIS},     {"vortex", S::VERTEX},       {"wasp", S::WASP},
        {"cardinal", S::CARDINAL}, {"behemoth", S::KLA8M},      {"pangolin", S::KLA6},
        {"scorpion", S::SCORPION}, {"hyperion", S::HYPERION},   {"titan", S::TITAN},
        {"reaper", S::TITAN},      {"anglerm", S::ANGLER_MOTHER}, {"gladiator", S::GLADIATOR},
        {"anglerb", S::ANGLER_B},  {"automaton", S::AUTOMATON}, {"vanger", S::BURAN},
        {"nemesis", S::NEMESIS},   {"pangolinmk2", S::PANGOLINMK2}, {"viking", S::VIKING},
        {"chaser", S::CHASER},     {"valkiria", S::VALKIRIA},   {"sarffscout", S::SARF_SCOUT},
        {"phoenix", S::PHOENIX},   {"kraken", S::KRAKEN},       {"pilgrim", S::PILGRIM}};
    const std::string lower = questLower(name);
    for (const auto& [n, t] : models)
        if (lower == n && t) return t;
    return S::ION;
}

// The quest ID comes from the enclosing step, not from the dialog entry. An unknown character name
// falls back to Tourist1, so the character pointer is set in every case.
std::shared_ptr<DialogText> questDialog(const json& e, int32_t questID) {
    auto d = std::make_shared<DialogText>();
    d->questID = questID;
    d->Name = questText(e, "Name");
    d->showTimeSec = questWhole(e, "showTimeSec");
    d->text = questText(e, "text");
    d->options = questText(e, "options");
    const CharacterType* c = CharacterType::GetTypeByName(questText(e, "character"));
    d->character = c ? c : &CharacterType::Tourist1;
    return d;
}

// Builds the station task of a step. Unknown type, level, hull and goods names get defaults, but
// an unknown home station or target system throws, because the distance cannot be worked out
// without both.
std::shared_ptr<MissionCard> questCard(const json& e) {
    auto card = std::make_shared<MissionCard>();
    const MissionType* type = MissionType::GetTypeByName(questText(e, "Type"));
    card->Type = type ? type : &MissionType::Courier;
    const ReputationLevel* level = ReputationLevel::GetTypeByName(questText(e, "Level"));
    card->Level = level ? level : &ReputationLevel::LowLevel;
    const ShipType* hull = ShipType::GetTypeByName(questText(e, "TargetShipType"));
    card->TargetShipType = hull ? hull : ShipType::ION;
    card->TargetShipName = questText(e, "TargetShipName");
    // The target's hull is a share of its full hull; without a usable one the ship comes whole.
    const double share = questNumber(e, "TargetShipHull");
    // NaN fails both comparisons, so a missing share leaves the card's own default, just as 0 or
    // 1.5 does.
    if (share > 0 && share <= 1) card->TargetShipHull = share;
    card->Story = questFlag(e, "Story");
    // A reward is paid in credits (never below 0); reputation gained is at most 3, 0 when unreadable.
    card->Reward = std::clamp(questWhole(e, "Reward"), 0, 100000);
    // NaN needs its own test, since std::min(NaN, 3.0) would return NaN. There is no lower limit:
    // -5 stays -5, while 7 becomes 3.
    const double reputation = questNumber(e, "Reputation");
    card->Reputation = std::isnan(reputation) ? 0 : std::min(reputation, 3.0);
    card->TargetSystem = DBs::GetSystem(questText(e, "TargetSystem"));
    // Records whether the key was there at all, as the target pick further down depends on that
    // and not on whether the station was found.
    bool hasStation = false;
    const std::string stationName = questText(e, "TargetStation", &hasStation);
    card->TargetStation = DBs::GetStation(stationName);
    card->HomeStation = questText(e, "HomeStation");
    auto home = DBs::GetStation(card->HomeStation);
    // This has to come before the target pick and the distance, which both dereference the home
    // station and its system.
    if (!home || !home->systemObject)
        throw QuestFileError("\"task_on_station\" names no known home station \"" + card->HomeStation + "\"");
    // Only these two types get a target picked for them, and only when the file gives no
    // TargetStation. A name that is present but unknown or empty blocks the pick. A picked station
    // also replaces the TargetSystem read from the file, so that the two agree.
    if ((card->Type == &MissionType::Courier || card->Type == &MissionType::TransferGoods) && !hasStation) {
        auto target = DBs::GetNextStation(home->systemObject->Name, card->HomeStation, 100, true, -1);
        if (target) {
            card->TargetStation = target;
            card->TargetSystem = target->systemObject;
        }
    }
    // Checked after the pick, so it covers a system named in the file as well as one taken from
    // the picked station.
    if (!card->TargetSystem) throw QuestFileError("\"task_on_station\" has no known target system");
    // The failed lookup has overwritten the card's initial station with null, so the default is
    // taken from a fresh card.
    if (!card->TargetStation) card->TargetStation = MissionCard().TargetStation;
    // Straight-line distance between the two systems: offsets of 3 and 4 give 5.
    const double dx = card->TargetSystem->x - home->systemObject->x;
    const double dy = card->TargetSystem->y - home->systemObject->y;
    card->Distance = std::sqrt(dx * dx + dy * dy);
    card->TargetGoodsCount = std::max(questWhole(e, "TargetGoodsCount"), 0);
    const GoodsType* goods = GoodsType::getByName(questText(e, "TargetGoods"));
    card->TargetGoods = goods ? goods : GoodsType::Water;
    return card;
}

// Builds one ship to spawn. Unknown level and behaviour names fall back to Level1 and Trader.
std::shared_ptr<ShipSpawn> questSpawn(const json& e, bool isMod) {
    auto s = std::make_shared<ShipSpawn>();
    s->Name = questText(e, "Name");
    s->storySpawn = isMod;
    const ShipLevel* level = ShipLevel::GetTypeByName(questText(e, "shipLevel"));
    s->shipLevel = level ? level : &ShipLevel::Level1;
    const NPCType* behaviour = NPCType::GetTypeByName(questText(e, "shipBehavior"));
    s->shipBehaivor = behaviour ? behaviour : &NPCType::Trader;
    // A missing model rejects the file, whereas a model with an unknown name is accepted and flies
    // as ION.
    bool hasModel = false;
    const std::string model = questText(e, "shipModel", &hasModel);
    if (!hasModel) throw QuestFileError("a \"shipSpawn\" entry has no \"shipModel\"");
    s->shipModel = questShipModel(model);
    s->autoLVL = questFlag(e, "autoLVL");
    s->spawnX = questWhole(e, "spawnX");
    s->spawnY = questWhole(e, "spawnY");
    // A number, or a text holding a decimal or "0x" number; unreadable: no tint.
    if (questField(e, "color")) s->color = engine::toUint32(questNumber(e, "color"));
    // Without the key this stays NaN, which differs from a distance of 0.
    s->distanceFromPlayer = questNumber(e, "distanceFromPlayer");
    return s;
}

// Refers to its ship by name only. Nothing checks here that such a ship exists; questStrength
// matches the name against the ships it has gathered so far.
std::shared_ptr<ShipControl> questControl(const json& e) {
    auto c = std::make_shared<ShipControl>();
    c->ShipName = questText(e, "ShipName");
    c->SetTarget = questText(e, "SetTarget");
    c->Attack = questFlag(e, "Attack");
    c->Destroy = questFlag(e, "Destroy");
    const NPCType* behaviour = NPCType::GetTypeByName(questText(e, "shipBehavior"));
    c->shipBehavior = behaviour ? behaviour : &NPCType::Trader;
    return c;
}

// Builds the offer. For a mod, the language comes from the file and both rewards are ignored; for
// a built-in quest, the language is the player's and the rewards are read.
std::shared_ptr<QuestSettings> questSettings(const json& s, bool isMod) {
    auto q = std::make_shared<QuestSettings>();
    q->QuestName = questText(s, "QuestName");
    q->QuestDescription = questText(s, "QuestDescription");
    q->ID = questUnsigned(s, "ID");
    bool hasStation = false;
    q->StationName = questText(s, "StationName", &hasStation);
    q->SystemName.clear();
    // The system is derived from the station and not read from the file. An unknown station leaves
    // it empty.
    if (hasStation)
        if (auto st = DBs::GetStation(q->StationName)) q->SystemName = st->system;
    q->Lang = questText(s, "Lang");
    if (!isMod) q->Lang = StoryMod::PlayerLang();
    q->isRandomStationQuest = questFlag(s, "isRandomStationQuest");
    q->RandomQuestX = questWhole(s, "RandomQuestX");
    q->RandomQuestY = questWhole(s, "RandomQuestY");
    q->RandomQuestRadius = questWhole(s, "RandomQuestRadius");
    q->OwnStationRequired = questFlag(s, "OwnStationRequired");
    q->isRandomSpaceQuest = questFlag(s, "isRandomSpaceQuest");
    q->RandomSpaceQuestChance = questNumber(s, "RandomSpaceQuestChance");
    q->CharName = questText(s, "CharName");
    // A mod's Reward stays 0 here, which makes questStrength compute it. A built-in quest with no
    // Reward, or with 0, gets a computed one in the same way.
    if (!isMod) {
        if (questField(s, "KarmaReward")) q->KarmaReward = questWhole(s, "KarmaReward");
        if (questField(s, "Reward")) q->Reward = questWhole(s, "Reward");
    }
    if (q->Reward > 450000) q->Reward = 450000;
    const CharacterType* who = CharacterType::GetTypeByName(questText(s, "CharImage"));
    q->CharImage = who ? who : &CharacterType::Tourist1;
    // Without limits a quest is open to every karma (the record's -100 to 100).
    if (questField(s, "MinKarma")) q->MinKarma = questWhole(s, "MinKarma");
    if (questField(s, "MaxKarma")) q->MaxKarma = questWhole(s, "MaxKarma");
    // Only the four factions a quest may ask for.
    const std::string faction = questText(s, "Faction");
    // Stays null for any other name. FactionMinRep is then forced to 0, so no reputation limit is
    // kept without a faction.
    q->Faction = nullptr;
    for (const FactionType* f : {&FactionType::GreatEmpire, &FactionType::TradeFederation,
                                 &FactionType::StellarAlliance, &FactionType::Independent})
        if (faction == f->constName) q->Faction = f;
    q->FactionMinRep = q->Faction ? questWhole(s, "FactionMinRep") : 0;
    // The name must match exactly, case included; otherwise the trigger pointer stays null.
    const std::string trigger = questText(s, "RandomSpaceQuestTrigger");
    for (const RandomQuestTrigger* t : RandomQuestTrigger::AllTypes)
        if (trigger == t->_typeName) {
            q->RandomSpaceQuestTrigger = t;
            break;
        }
    // The IDs come as one text separated by semicolons, and a bare number is rejected. Empty
    // pieces are skipped, so "4;;9" gives the IDs 4 and 9.
    if (const json* req = questField(s, "RequestedQuestIDCompleted")) {
        if (!req->is_string()) throw QuestFileError("\"RequestedQuestIDCompleted\" is not a text");
        const std::string text = req->get<std::string>();
        if (!text.empty()) {
            q->RequestedQuestIDCompleted.clear();
            for (const std::string& piece : StringSupport::split(text, ';'))
                if (!piece.empty())
                    q->RequestedQuestIDCompleted.push_back(engine::toUint32(engine::NumberFormat::toNumber(piece)));
        }
    }
    return q;
}

// Builds one step. The ID is read first because every dialog line of the step gets a copy of it.
std::shared_ptr<StoryPart> questStep(const json& e, bool isMod) {
    auto step = std::make_shared<StoryPart>();
    step->questID = questWhole(e, "questID");
    step->ToDO = questText(e, "TODO");
    // Without the key the pointer stays null, which StoryPart keeps distinct from an empty list.
    if (const json* f = questField(e, "failureActions")) {
        if (!f->is_string()) throw QuestFileError("\"failureActions\" is not a text");
        step->failureActions = std::make_shared<std::vector<std::string>>(StringSupport::split(f->get<std::string>(), ';'));
    }
    step->repeatTextTimeSec = questNumber(e, "repeatTextTimeSec");
    step->canSave = questFlag(e, "isCheckPoint");
    // The list always has exactly one entry. "ACTION_WARP_END" becomes "BUTTON_ACTION_WARP_END",
    // the name questStrength searches for when it counts warps.
    step->buttons_task = {"BUTTON_" + questText(e, "completeAction")};
    // A dialogText that is not a list is passed over, unlike the ship lists below, which reject
    // the file. Entries inside a proper list must still be objects.
    if (const json* lines = questField(e, "dialogText"); lines && lines->is_array())
        for (const json& d : *lines) step->dialogText.push_back(questDialog(questEntry(d, "dialogText"), step->questID));
    if (const json* t = questField(e, "task_on_station")) {
        if (!t->is_object()) throw QuestFileError("\"task_on_station\" is not an object");
        step->task_on_station = questCard(*t);
    }
    if (const json* spawns = questArray(e, "shipSpawn"))
        for (const json& s : *spawns) step->shipSpawn.push_back(questSpawn(questEntry(s, "shipSpawn"), isMod));
    if (const json* orders = questArray(e, "shipControl"))
        for (const json& c : *orders) step->shipControl.push_back(questControl(questEntry(c, "shipControl")));
    return step;
}

// Enemy strength from the ships of the steps, then the computed reward.
void questStrength(QuestSettings& q, const StoryMod::Steps& steps) {
    // The three vectors run in parallel, with one index per ship, and must grow together.
    std::vector<std::string> names;
    std::vector<int32_t> costs;
    std::vector<bool> hostile;
    for (const auto& step : steps) {
        const auto& card = step->task_on_station;
        // The target of a pirate hunt is hostile from the start. It is added before the step's
        // spawns, so a spawn with the same name is not counted a second time.
        if (card && card->Type == &MissionType::PirateHunt && card->TargetShipType) {
            names.push_back(card->TargetShipName);
            costs.push_back(card->TargetShipType->baseCost);
            hostile.push_back(true);
        }
        for (const auto& s : step->shipSpawn) {
            // A name counts once for the whole quest, and its first appearance sets the cost.
            if (std::find(names.begin(), names.end(), s->Name) != names.end()) continue;
            names.push_back(s->Name);
            if (s->autoLVL) q.EnemyAutoLVL = true;
            // An auto-levelled ship adds no cost but still counts as one enemy or ally.
            costs.push_back(s->autoLVL || !s->shipModel ? 0 : s->shipModel->baseCost);
            // Spawned ships start as allies; an order has to turn them hostile.
            hostile.push_back(false);
        }
        // Orders are read after the spawns of the same step, so they can find those ships. An
        // order for a ship that first appears in a later step has no effect here. Once hostile, a
        // ship stays hostile for the whole sum.
        for (const auto& c : step->shipControl) {
            auto it = std::find(names.begin(), names.end(), c->ShipName);
            if (it != names.end() && c->SetTarget == "player" && c->Attack) hostile[it - names.begin()] = true;
        }
    }
    for (size_t i = 0; i < names.size(); ++i) {
        if (hostile[i]) {
            q.MaxEnemyShipCost = std::max(q.MaxEnemyShipCost, costs[i]);
            q.EnemiesCount += 1;
            q.TotalEnemiesCost = engine::wrapAdd(q.TotalEnemiesCost, costs[i]);
        } else {
            q.AllyCount += 1;
            q.TotalAllyCost = engine::wrapAdd(q.TotalAllyCost, costs[i]);
        }
    }
    // Positive when the enemies cost more than the allies: 3000 against 1000 gives 2000.
    q.EnemiesVsAllyCost = engine::wrapSub(q.TotalEnemiesCost, q.TotalAllyCost);
    // A reward fixed in the settings stands, so the computation below only fills in a 0.
    if (q.Reward != 0) return;
    double reward = 0;
    // Stronger enemies give 150, and enemies that cost no more than the allies give 50. Each step
    // completed by the end of a warp adds 20. Stronger enemies and three warps make 150 + 60 =
    // 210; with six warps the sum of 270 is cut to 250.
    if (q.EnemiesVsAllyCost > 0) reward += 150;
    else if (q.EnemiesCount > 0) reward += 50;
    int32_t warps = 0;
    for (const auto& step : steps)
        if (!step->buttons_task.empty() && step->buttons_task[0].find("BUTTON_ACTION_WARP_END") != std::string::npos)
            ++warps;
    q.Reward = engine::toInt32(reward + 20.0 * warps);
    if (q.Reward > 250) q.Reward = 250;
}

} // namespace

// Runs the stages in a fixed order: settings, rumours, steps, strength, duplicate check,
// registration. The rumours need the station and language from the settings, and the strength
// needs all the steps.
bool StoryMod::LoadStoryMod(const json& given, bool isMod, std::string* why) {
    auto fail = [&](const std::string& reason) {
        if (why) *why = reason;
        return false;
    };
    // No quest object: the built-in stand-in quest, when the assets have one.
    const json* file = &given;
    if (given.is_null()) {
        file = GameAtlases::AM ? GameAtlases::AM->getObject(kAltQuest) : nullptr;
        if (!file || file->is_null()) return fail("no quest object, and no \"" + std::string(kAltQuest) + "\" to stand in");
    }
    const json& obj = *file;
    // A top-level value that is not an object ends in the same failure as an object without
    // settings.
    const json* settings = obj.is_object() ? questField(obj, "settings") : nullptr;
    if (!settings || !settings->is_object()) return fail("the quest has no \"settings\"");
    try {
        auto q = questSettings(*settings, isMod);
        // The rumours are told as they are read, before the steps: they stay
        // even when the quest is not registered.
        if (const json* list = questArray(obj, "BarRumors")) {
            // Each rumour is stored at once, so if a later entry is malformed, the earlier ones
            // remain in Rumors. Only the exact type "global" drops the tie to the quest's station.
            for (const json& r : *list) {
                const json& e = questEntry(r, "BarRumors");
                BarRumor rumour;
                rumour.text = questText(e, "text");
                rumour.isGlobal = questText(e, "type") == "global";
                if (!rumour.isGlobal) rumour.StationName = q->StationName;
                rumour.Lang = q->Lang;
                // RemoveModQuests finds the rumours to drop by this mark.
                rumour.fromMod = isMod;
                Rumors.push_back(rumour);
            }
        }
        const json* parts = questField(obj, "questParts");
        if (!parts) return fail("the quest has no \"questParts\"");
        if (!parts->is_array()) throw QuestFileError("\"questParts\" is not a list");
        Steps steps;
        for (const json& p : *parts) steps.push_back(questStep(questEntry(p, "questParts"), isMod));
        if (steps.size() < 2) return fail("a quest needs at least two steps");
        questStrength(*q, steps);
        // Keeps IDs unique across built-in and mod quests. A missing ID reads as 0, so a second
        // quest without one is refused as a duplicate.
        for (const auto& other : eQuestsSettings)
            if (other->ID == q->ID) return fail("quest " + std::to_string(q->ID) + " is already loaded");
        // The move empties the local list, so questStrength has to run before this.
        eQuests.push_back(std::move(steps));
        eQuestsSettings.push_back(q);
        if (why) why->clear();
        return true;
    } catch (const QuestFileError& e) {
        // Rejections and JSON library errors become a false result; other exceptions pass on to
        // the caller.
        return fail(e.what());
    } catch (const nlohmann::json::exception& e) {
        return fail(std::string("a value cannot be read: ") + e.what());
    }
}

// Relies on the built-in quests standing first in both lists. With a count of 40 and 43 quests
// loaded, the last three go. A negative count is treated as 0.
void StoryMod::RemoveModQuests() {
    const size_t keep = static_cast<size_t>(std::max<int32_t>(0, GameGlobals::eQuestInitialCount));
    // Without the size test, resize would lengthen a shorter list with empty entries.
    if (eQuests.size() > keep) eQuests.resize(keep);
    if (eQuestsSettings.size() > keep) eQuestsSettings.resize(keep);
    // Rumours of the earlier mod load go with it, so a reload does not double them.
    std::erase_if(Rumors, [](const BarRumor& r) { return r.fromMod; });
}

// The index fits both parallel lists. The first match is enough because LoadStoryMod refuses
// duplicate IDs. An index kept from before RemoveModQuests or reset may no longer be valid.
int32_t StoryMod::QuestIndex(uint32_t id) {
    for (size_t i = 0; i < eQuestsSettings.size(); ++i)
        if (eQuestsSettings[i]->ID == id) return static_cast<int32_t>(i);
    return -1;
}

// Also gives "en" while no settings object exists.
std::string StoryMod::PlayerLang() {
    const std::string code = GameGlobals::save_settings ? GameGlobals::save_settings->_settings.lang : std::string();
    return code.empty() ? std::string("en") : code;
}

// Clears the built-in rumours as well, but leaves GameGlobals::eQuestInitialCount as it was.
void StoryMod::reset() {
    eQuests.clear();
    eQuestsSettings.clear();
    Rumors.clear();
}
