/*
 * Stateless helpers over the shared sound, text, event bus and player ship objects; a missing
 * sound object, ship or menu leads to no action or null.
 */
#include "ui/HudSupport.h"

#include "engine/events/Bus.h"
#include "objects/Ships/Ship.h"
#include "base/lang.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "system/Events.h"
#include "ui/PopOutMenu.h"
#include "universe/Managers/ShipsManager.h"

std::string HudSupport::Text(const std::string& key) { return lang::textOr(key, key); }

void HudSupport::Play(const EffectsSound& effect, int loops) {
    if (SoundLite* s = SoundLite::get()) s->play_effect(effect, loops);
}

void HudSupport::Stop(const EffectsSound& effect) {
    if (SoundLite* s = SoundLite::get()) s->stop_effect(effect);
}

void HudSupport::SendButton(const std::string& name) {
    engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, name);
}

Ship* HudSupport::LivePlayer() {
    // The plain pointer does not keep the ship alive, so ask again at each use instead of storing
    // it.
    Ship* s = ShipsManager::player_ship.get();
    return s && !s->killMe ? s : nullptr;
}

void HudSupport::Hide(PopOutMenu* menu) {
    if (menu) menu->Hide();
}
