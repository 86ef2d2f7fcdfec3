#pragma once
// The characters of story and event dialogs: each with its display name (kept
// as the type name and shown as it stands) and the names of its portrait
// textures in the character sheet ("char_..."). A character with one portrait
// has the base name; one with several has the base name + "1", "2", ...
// Characters are compared by identity; `all` lists them in creation order.
#include <string>
#include <vector>

class CharacterType {
public:
    static const CharacterType None;
    static const CharacterType Assistant;
    static const CharacterType Eva;
    static const CharacterType Informant;
    static const CharacterType PoliceForces;
    static const CharacterType PoliceHead;
    static const CharacterType Henry;
    static const CharacterType DragTrader;
    static const CharacterType EvilRobo;
    static const CharacterType Orsolt;
    static const CharacterType Kaito;
    static const CharacterType Ruby;
    static const CharacterType Victor;
    static const CharacterType Dina;
    static const CharacterType Automaton;
    static const CharacterType DailyTask;
    static const CharacterType Expedition;
    static const CharacterType Pirate1;
    static const CharacterType Pirate2;
    static const CharacterType Pirate3;
    static const CharacterType Pirate4;
    static const CharacterType Tourist1;
    static const CharacterType Tourist2;
    static const CharacterType Tourist3;
    static const CharacterType Tourist4;
    static const CharacterType BralenVostrik;
    static const CharacterType drQuillam;
    static const CharacterType Tamsk;
    static const CharacterType Yorel;
    static const CharacterType Mireth;
    static const std::vector<const CharacterType*>& all();

    const std::string constName;                // the member's name
    const std::string _typeName;                // the display name
    const std::vector<std::string> _textureName;

    // The display name, unchanged.
    const std::string& Name() const { return _typeName; }

    // The character whose member name or display name equals `name`, or nullptr.
    static const CharacterType* GetTypeByName(const std::string& name);
    // Pirate1 to Pirate4, one Rndm::integer(0, 4) draw.
    static const CharacterType* GetRandomPirateChar();
    // Tourist1 to Tourist4, one Rndm::integer(0, 4) draw.
    static const CharacterType* GetRandomTouristChar();

    CharacterType(const CharacterType&) = delete;
    CharacterType& operator=(const CharacterType&) = delete;

private:
    CharacterType(const char* member, const char* display, const char* textureBase, int portraits);
};
