/*
 * Routes keys, text and compositions to the last receiver of a stack, and switches the platform's
 * text entry as the stack fills or empties. The focused field is tracked apart from the stack, so
 * it keeps its focus while another receiver stands above it. The pointers are not owned: a
 * receiver must be released before it is destroyed.
 */
#include "engine/events/TextFocus.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

void TextFocus::focus(Receiver* field) {
    if (!field) return;
    // Stays null when the field already has the focus, so a field is never told that it lost the
    // focus to itself.
    Receiver* before = field_ != field ? field_ : nullptr;
    const bool wasOn = owner() != nullptr;
    owners_.erase(std::remove_if(owners_.begin(), owners_.end(),
                                 [&](const Receiver* r) { return r == field || r == before; }),
                  owners_.end());
    owners_.push_back(field);
    field_ = field;
    followPlatform(wasOn);
    // Called last, so a field that reacts by calling back in finds the new owner already in place.
    if (before) before->focusTaken();
}

void TextFocus::take(Receiver* receiver) {
    if (!receiver) return;
    const bool wasOn = owner() != nullptr;
    owners_.erase(std::remove(owners_.begin(), owners_.end(), receiver), owners_.end());
    owners_.push_back(receiver);
    followPlatform(wasOn);
}

void TextFocus::release(const Receiver* receiver) {
    const bool wasOn = owner() != nullptr;
    owners_.erase(std::remove(owners_.begin(), owners_.end(), receiver), owners_.end());
    if (field_ == receiver) field_ = nullptr;
    followPlatform(wasOn);
}

bool TextFocus::holds(const Receiver* receiver) const {
    return std::find(owners_.begin(), owners_.end(), receiver) != owners_.end();
}

void TextFocus::deliverKey(const KeyboardEvent& key, bool press, const std::string& typed,
                           const std::function<void()>& onward) {
    if (press) dropText_.clear();
    Receiver* r = owner();
    const bool taken = r && r->receiveKey(key);
    if (!taken && onward) onward();
    // A press typing "a" that changes the owner stores "a", and the next deliverText("a") is
    // swallowed. The old owner is only compared by address, since handling the key may have
    // destroyed it.
    if (press && owner() != r) dropText_ = typed;
}

void TextFocus::deliverText(const std::string& utf8) {
    // The platform sends a press's text after the press (before or after it
    // is let go), and before the next press.
    const bool drop = !dropText_.empty() && utf8 == dropText_;
    dropText_.clear();
    if (drop) return;
    if (Receiver* r = owner()) r->receiveText(utf8);
}

void TextFocus::deliverComposition(const std::string& utf8) const {
    if (Receiver* r = owner()) r->receiveComposition(utf8);
}

void TextFocus::followPlatform(bool wasOn) const {
    const bool on = owner() != nullptr;
    // SDL is called only when the stack goes from empty to owned or back, not when one owner
    // replaces another.
    if (on == wasOn || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (on) SDL_StartTextInput();
    else SDL_StopTextInput();
}

} // namespace engine
