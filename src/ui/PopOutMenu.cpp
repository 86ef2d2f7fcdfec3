#include "ui/PopOutMenu.h"

#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "render/CanvasButton.h"

namespace {

void playPopOutSound(const EffectsSound& effect) {
    if (SoundLite* s = SoundLite::get()) s->play_effect(effect, 0);
}

}  // namespace

void PopOutMenu::AddButton(std::shared_ptr<CanvasButton> button) {
    if (!button) return;
    button->setAlpha(0);
    button->setVisible(false);
    button->setTouchable(false);
    buttons_.push_back(addChild(std::move(button)));
    placeEnds();
}

void PopOutMenu::Show() {
    if (state_ > 0) return;
    state_ = Opening;
    playPopOutSound(EffectsSound::openFadeOut);
}

void PopOutMenu::Hide() {
    if (state_ < 0) return;
    state_ = Closing;
    // Entries flying home take no touch: a tap meant for what lies under the
    // menu's centre (the own ship) must not open an entry that is closing.
    for (CanvasButton* b : buttons_) b->setTouchable(false);
    playPopOutSound(EffectsSound::openFadeIn);
}

void PopOutMenu::ShowHide() {
    if (state_ < 0) {
        // Shown at once; touched once they stand open (see Update).
        for (CanvasButton* b : buttons_) b->setVisible(true);
        Show();
    } else if (state_ >= Opening) {
        Hide();
    }
}

void PopOutMenu::Update(double dt) {
    if (state_ == Opening) {
        // Entries flying out from the menu's centre take no touch until they
        // are halfway out: a second tap on what lies under the centre (the
        // own ship) must not open the entry passing over it.
        progress_ += dt / OpenSeconds;
        if (progress_ >= 1) {
            progress_ = 1;
            state_ = Open;
        }
        for (CanvasButton* b : buttons_) {
            b->setVisible(true);
            b->setTouchable(progress_ >= kTouchedFrom);
        }
    } else if (state_ == Closing) {
        progress_ -= dt / OpenSeconds;
        if (progress_ <= 0) {
            progress_ = 0;
            state_ = Closed;
        }
    } else {
        return;
    }
    for (size_t i = 0; i < buttons_.size(); ++i) {
        CanvasButton* b = buttons_[i];
        b->setPosition(endX[i] * progress_, endY[i] * progress_);
        b->setAlpha(progress_);
        if (state_ == Closed) {
            b->setVisible(false);
            b->setTouchable(false);
        }
    }
}

void PopOutMenu::fitToScreen() {
    placeEnds();
    for (size_t i = 0; i < buttons_.size() && i < endX.size(); ++i)
        buttons_[i]->setPosition(endX[i] * progress_, endY[i] * progress_);
}

void PopOutMenu::Destroy() {
    for (CanvasButton* b : buttons_) b->Destroy();
    buttons_.clear();
    removeChildren(0, -1, true);
    if (parent()) removeFromParent(true);
}
