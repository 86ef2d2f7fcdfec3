#include "ui/DropDownMenu.h"

#include "sound/EffectsSound.h"
#include "ui/CanvasButton.h"
#include "ui/hud/HudSupport.h"

void DropDownMenu::Show() {
    if (state_ == Opening) return;
    state_ = Opening;
    HudSupport::Play(EffectsSound::openFadeOut, 0);
}

void DropDownMenu::Hide() {
    if (state_ == Closing) return;
    state_ = Closing;
    HudSupport::Play(EffectsSound::openFadeIn, 0);
}

void DropDownMenu::placeEnds() {
    const size_t n = buttons_.size();
    endX.assign(n, 0);
    endY.assign(n, 0);
    double sum = 0;
    for (size_t i = 0; i < n; ++i) {
        endY[i] = dropPadding + direction * sum;
        sum += buttons_[i]->height();
    }
}
