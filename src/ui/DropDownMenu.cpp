/*
 * Switches the menu's state and plays a sound on each switch, then lays the entries out in one
 * column. Show and Hide only start a move.
 */
#include "ui/DropDownMenu.h"

#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "render/CanvasButton.h"

namespace {

void playDropDownSound(const EffectsSound& effect) {
    if (SoundLite* s = SoundLite::get()) s->play_effect(effect, 0);
}

}  // namespace

void DropDownMenu::Show() {
    if (state_ == Opening) return;
    state_ = Opening;
    playDropDownSound(EffectsSound::openFadeOut);
}

void DropDownMenu::Hide() {
    if (state_ == Closing) return;
    state_ = Closing;
    playDropDownSound(EffectsSound::openFadeIn);
}

void DropDownMenu::placeEnds() {
    const size_t n = buttons_.size();
    endX.assign(n, 0);
    endY.assign(n, 0);
    double sum = 0;
    for (size_t i = 0; i < n; ++i) {
        // With dropPadding 10 and heights 40 and 30, direction 1 gives 10 and 50, direction -1
        // gives 10 and -30.
        endY[i] = dropPadding + direction * sum;
        sum += buttons_[i]->height();
    }
}
