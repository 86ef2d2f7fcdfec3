#pragma once
// The seven bar rumours built into the game, added once at start-up in Russian
// when the language is "ru", in English otherwise.
#include <string>
#include <vector>

class BarRumor;

class externalRMR {
public:
    // Appends the seven rumours to the list; nothing when the list is null.
    static void LoadExternalRMR(std::vector<BarRumor>* rumors, const std::string& langCode);
};
