#pragma once
// Small shared steps of the HUD's action groups: texts by key, sounds, the
// button channel, the live player ship and the red refusal line.
#include <string>

class EffectsSound;
class PopOutMenu;
class Ship;
class TextColor;
class inGameUI;

class HudSupport {
public:
    // The text under a key of the language dictionary (the key itself when missing).
    static std::string Text(const std::string& key);
    static void Play(const EffectsSound& effect, int loops = 0);
    static void Stop(const EffectsSound& effect);
    // Sends an action name on the button channel (end of touch).
    static void SendButton(const std::string& name);
    // The player's ship when it exists and is not marked for removal.
    static Ship* LivePlayer();
    // A line on the HUD's message log.
    static void Message(inGameUI& ui, const std::string& text, double seconds, const TextColor& color,
                        const std::string& kind);
    // The sound of an error, then a red two-second line with the text of `key`.
    static void Refuse(inGameUI& ui, const std::string& key, const std::string& kind);
    // Closes a radial menu when there is one.
    static void Hide(PopOutMenu* menu);
    // Closes every radial menu of the HUD but `keep`.
    static void HideMenusBut(inGameUI& ui, const PopOutMenu* keep);
};
