#include "engine/events/TextFocus.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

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
    followPlatform(wasOn);
}

bool TextFocus::holds(const Receiver* receiver) const {
    return std::find(owners_.begin(), owners_.end(), receiver) != owners_.end();
}

void TextFocus::deliverText(const std::string& utf8) const {
    if (Receiver* r = owner()) r->receiveText(utf8);
}

void TextFocus::deliverComposition(const std::string& utf8) const {
    if (Receiver* r = owner()) r->receiveComposition(utf8);
}

void TextFocus::followPlatform(bool wasOn) const {
    const bool on = owner() != nullptr;
    if (on == wasOn || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (on) SDL_StartTextInput();
    else SDL_StopTextInput();
}

} // namespace engine
