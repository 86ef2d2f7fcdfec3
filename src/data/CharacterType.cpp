/*
 * Builds the fixed set of characters as static constants and finds them by name or at random. The
 * constructor passes each portrait count through textureNames, which turns it into a list of
 * texture names. GetTypeByName searches the list from all() in order, while the two random pickers
 * use small tables of their own. Results are pointers to these constants, so callers must not free
 * them. The strings are built at program start-up, so a static initialiser in another source file
 * can't rely on them.
 */
#include "data/CharacterType.h"

#include "base/Rndm.h"

namespace {

// The result has at least one name: a count of 1 or less gives the base itself, while
// "char_Tourist" with 4 gives char_Tourist1 to char_Tourist4.
std::vector<std::string> textureNames(const char* base, int portraits) {
    if (portraits <= 1) return {base};
    std::vector<std::string> names;
    for (int i = 1; i <= portraits; ++i) names.push_back(std::string(base) + std::to_string(i));
    return names;
}

} // namespace

CharacterType::CharacterType(const char* member, const char* display, const char* textureBase, int portraits)
    : constName(member), _typeName(display), _textureName(textureNames(textureBase, portraits)) {}

const CharacterType CharacterType::None{"None", "", "char_none", 1};
const CharacterType CharacterType::Assistant{"Assistant", "ARIA", "char_hologramAI", 1};
const CharacterType CharacterType::Eva{"Eva", "Eva", "char_Eva", 1};
// Its four portraits have the same texture names as the single portraits of Tourist1 to Tourist4,
// so renaming one of those textures affects both.
const CharacterType CharacterType::Informant{"Informant", "Informant", "char_Tourist", 4};
const CharacterType CharacterType::PoliceForces{"PoliceForces", "Police Forces", "char_Police", 1};
const CharacterType CharacterType::PoliceHead{"PoliceHead", "Police Head", "char_policeHead", 1};
// Shares char_Pirate1 to char_Pirate4 with the four pirates below in the same way.
const CharacterType CharacterType::Henry{"Henry", "Henry", "char_Pirate", 4};
const CharacterType CharacterType::DragTrader{"DragTrader", "Dealer", "char_dragDealer", 1};
const CharacterType CharacterType::EvilRobo{"EvilRobo", "RT-01", "char_evilRobo", 1};
const CharacterType CharacterType::Orsolt{"Orsolt", "Orsolt", "char_walker", 1};
const CharacterType CharacterType::Kaito{"Kaito", "Kaito", "char_Kaito", 1};
const CharacterType CharacterType::Ruby{"Ruby", "Ruby", "char_Ruby", 1};
const CharacterType CharacterType::Victor{"Victor", "Victor", "char_Victor", 1};
const CharacterType CharacterType::Dina{"Dina", "Dina", "char_dina", 1};
const CharacterType CharacterType::Automaton{"Automaton", "Automaton", "char_automaton", 1};
const CharacterType CharacterType::DailyTask{"DailyTask", "Daily Task", "char_dailyTask", 1};
const CharacterType CharacterType::Expedition{"Expedition", "Expedition", "char_dailyExploration", 1};
// Pirate1 to Pirate4 have the same display name, so they are told apart by member name or address.
const CharacterType CharacterType::Pirate1{"Pirate1", "Pirate", "char_Pirate1", 1};
const CharacterType CharacterType::Pirate2{"Pirate2", "Pirate", "char_Pirate2", 1};
const CharacterType CharacterType::Pirate3{"Pirate3", "Pirate", "char_Pirate3", 1};
const CharacterType CharacterType::Pirate4{"Pirate4", "Pirate", "char_Pirate4", 1};
const CharacterType CharacterType::Tourist1{"Tourist1", "Pilot", "char_Tourist1", 1};
const CharacterType CharacterType::Tourist2{"Tourist2", "Pilot", "char_Tourist2", 1};
const CharacterType CharacterType::Tourist3{"Tourist3", "Pilot", "char_Tourist3", 1};
const CharacterType CharacterType::Tourist4{"Tourist4", "Pilot", "char_Tourist4", 1};
const CharacterType CharacterType::BralenVostrik{"BralenVostrik", "Bralen Vostrik", "char_BralenVostrik", 1};
const CharacterType CharacterType::drQuillam{"drQuillam", "Dr. Quillam", "char_drQuillam", 1};
const CharacterType CharacterType::Tamsk{"Tamsk", "Tamsk", "char_Tamsk", 1};
const CharacterType CharacterType::Yorel{"Yorel", "Yorel", "char_Yorel", 1};
const CharacterType CharacterType::Mireth{"Mireth", "Mireth", "char_Mireth", 1};

// A new constant has to be added here by hand, or GetTypeByName won't find it; the order also
// decides which of several equal display names wins.
const std::vector<const CharacterType*>& CharacterType::all() {
    static const std::vector<const CharacterType*> list = {&None, &Assistant, &Eva, &Informant, &PoliceForces, &PoliceHead, &Henry, &DragTrader, &EvilRobo, &Orsolt, &Kaito, &Ruby, &Victor, &Dina, &Automaton, &DailyTask, &Expedition, &Pirate1, &Pirate2, &Pirate3, &Pirate4, &Tourist1, &Tourist2, &Tourist3, &Tourist4, &BralenVostrik, &drQuillam, &Tamsk, &Yorel, &Mireth};
    return list;
}

// Two passes, so a member name anywhere in the list beats a display name: "Pirate1" matches in the
// first pass, while "Pirate" matches in the second and gives Pirate1 too, the first with that
// display name.
const CharacterType* CharacterType::GetTypeByName(const std::string& name) {
    for (const CharacterType* c : all())
        if (c->constName == name) return c;
    for (const CharacterType* c : all())
        if (!c->_typeName.empty() && c->_typeName == name) return c;
    return nullptr;
}

const CharacterType* CharacterType::GetRandomPirateChar() {
    static const CharacterType* const pick[4] = {&Pirate1, &Pirate2, &Pirate3, &Pirate4};
    const int32_t i = Rndm::integer(0, 4);
    // A draw outside the table, such as 4, gives Pirate1 instead of reading past the end.
    return pick[i >= 0 && i < 4 ? i : 0];
}

// Works like GetRandomPirateChar, with Tourist1 as the choice for an out-of-range draw.
const CharacterType* CharacterType::GetRandomTouristChar() {
    static const CharacterType* const pick[4] = {&Tourist1, &Tourist2, &Tourist3, &Tourist4};
    const int32_t i = Rndm::integer(0, 4);
    return pick[i >= 0 && i < 4 ? i : 0];
}
