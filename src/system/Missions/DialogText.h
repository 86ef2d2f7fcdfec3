#pragma once
// One line of a dialog: the display text, the speaker's character (portrait)
// and shown name, the seconds it stays, the answer options
// ("id=label;id=label;") and the quest id returned with every answer.
// A list of lines is the payload of SHOW_DIALOG.
#include <cstdint>
#include <string>

class CharacterType;

class DialogText {
public:
    std::string text;
    const CharacterType* character = nullptr;
    int32_t showTimeSec = 0;
    std::string Name;
    std::string options;
    int32_t questID = 0;
};
