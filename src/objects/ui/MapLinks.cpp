/*
 * Plays the map sounds by one of two routes: a hook that is set replaces the sound manager
 * entirely, and the early return keeps both from sounding.
 */
#include "objects/ui/MapLinks.h"

#include "objects/GameObject.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"

void MapLinks::SelectSound() const {
    if (playSelectSound) {
        playSelectSound();
        return;
    }
    if (SoundLite* s = SoundLite::get()) {
        // The pick may be null, and then nothing plays.
        if (const EffectsSound* e = s->GetRandomSound(s->planetSelectArray)) s->play_effect(*e, 0);
    }
}

void MapLinks::ErrorSound() const {
    if (playErrorSound) {
        playErrorSound();
        return;
    }
    if (SoundLite* s = SoundLite::get()) s->play_effect(EffectsSound::error, 0);
}

void MapLinks::ScannerSound(bool on) const {
    if (scannerSound) {
        scannerSound(on);
        return;
    }
    if (SoundLite* s = SoundLite::get()) {
        // The hum needs a later call with false to stop it.
        if (on) s->play_effect(EffectsSound::scannerBg, 999999);
        else s->stop_effect(EffectsSound::scannerBg);
    }
}
