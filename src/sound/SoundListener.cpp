/*
 * Keeps one pointer, without owning it, to the current listener; leave ignores a listener already
 * replaced.
 */
#include "sound/SoundListener.h"

namespace {
SoundListener* gListener = nullptr;
}  // namespace

SoundListener* SoundListener::current() { return gListener; }

void SoundListener::listen(SoundListener* listener) { gListener = listener; }

void SoundListener::leave(const SoundListener* listener) {
    if (gListener == listener) gListener = nullptr;
}
