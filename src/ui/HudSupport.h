#pragma once
// Small shared steps of the HUD's action groups: texts by key, sounds, the
// button channel, the live player ship and closing a radial menu. (The
// message log's lines and refusals are the interface's own: inGameUI.)
#include <string>

class EffectsSound;
class PopOutMenu;
class Ship;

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
    // Closes a radial menu when there is one.
    static void Hide(PopOutMenu* menu);
};
