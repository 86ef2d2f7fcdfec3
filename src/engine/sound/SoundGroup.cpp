/*
 * Owns a group's sound instances and finds them by name. The vector holds the instances and the
 * map points at the same heap objects, so addSound fills both together. Plays resolve the name
 * through getSound and pass on to the instance, which reads the master level back from the group.
 */
#include "engine/sound/SoundGroup.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/sound/SoundData.h"
#include "engine/sound/SoundInstance.h"

namespace engine {

SoundGroup::SoundGroup(std::string name) : name_(std::move(name)) {}
SoundGroup::~SoundGroup() = default;

SoundInstance* SoundGroup::addSound(const std::string& name, std::shared_ptr<SoundData> data) {
    auto it = byName_.find(name);
    SoundInstance* inst;
    if (it != byName_.end()) {
        inst = it->second;
    } else {
        instances_.push_back(std::make_unique<SoundInstance>(name, this));
        inst = instances_.back().get();
        byName_[name] = inst;
    }
    // Null data becomes a silent recording. An existing instance keeps its address, so pointers
    // handed out earlier get the new recording.
    inst->setData(data ? std::move(data) : SoundData::silent(name));
    return inst;
}

SoundInstance* SoundGroup::addFile(const std::string& name, const std::string& path) {
    return addSound(name, SoundData::fromFile(path));
}

bool SoundGroup::hasSound(const std::string& name) const { return byName_.count(name) != 0; }

SoundInstance* SoundGroup::getSound(const std::string& name) {
    auto it = byName_.find(name);
    if (it != byName_.end()) return it->second;
    Log::errorOnce("sound: group '" + name_ + "' has no sound '" + name + "' (it plays as silence)");
    // This registers the name, so hasSound() is true for it from now on.
    return addSound(name, SoundData::silent(name));
}

SoundInstance* SoundGroup::play(const std::string& name, double volume, double startTime, int loops,
                                bool allowMultiple, bool allowInterrupt, bool seamless) {
    return getSound(name)->play(volume, startTime, loops, allowMultiple, allowInterrupt, seamless);
}

SoundInstance* SoundGroup::playFx(const std::string& name, double volume, double startTime, int loops) {
    // With multiple playbacks allowed, the interrupt flag is not consulted.
    return getSound(name)->play(volume, startTime, loops, true, false, false);
}

SoundInstance* SoundGroup::playLoop(const std::string& name, double volume, double startTime, bool seamless) {
    return getSound(name)->play(volume, startTime, SoundInstance::LOOP_FOREVER, false, true, seamless);
}

void SoundGroup::stopAll() {
    for (auto& i : instances_) i->stop();
}

void SoundGroup::setMasterVolume(double v) {
    // NaN counts as 0; applyVolume() then rescales what is already playing.
    masterVolume_ = std::isnan(v) ? 0.0 : v;
    for (auto& i : instances_) i->applyVolume();
}

void SoundGroup::setVolume(double v) {
    for (auto& i : instances_) i->setVolume(v);
}

void SoundGroup::update(int32_t nowMs) {
    // Counting by index stays valid even if the vector grows during the loop.
    for (size_t k = 0; k < instances_.size(); ++k) instances_[k]->update(nowMs);
}

} // namespace engine
