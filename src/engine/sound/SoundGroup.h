#pragma once
// A named group of sounds: one instance per registered name, a master level
// that scales every instance of the group, and plays by name.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class SoundData;
class SoundInstance;

class SoundGroup {
public:
    explicit SoundGroup(std::string name);
    ~SoundGroup();
    SoundGroup(const SoundGroup&) = delete;
    SoundGroup& operator=(const SoundGroup&) = delete;

    const std::string& name() const { return name_; }

    // Registers a recording under a name; registering a name again replaces
    // the recording of its instance.
    SoundInstance* addSound(const std::string& name, std::shared_ptr<SoundData> data);
    SoundInstance* addFile(const std::string& name, const std::string& path);
    bool hasSound(const std::string& name) const;
    // The instance of a name: always the same object. An unregistered name is
    // logged once and gets a silent instance.
    SoundInstance* getSound(const std::string& name);
    const std::vector<std::unique_ptr<SoundInstance>>& instances() const { return instances_; }

    // Plays the name's instance (see SoundInstance::play).
    SoundInstance* play(const std::string& name, double volume = 1, double startTime = 0, int loops = 0,
                        bool allowMultiple = false, bool allowInterrupt = true, bool seamless = false);
    // A playback beside any that is running on the same instance.
    SoundInstance* playFx(const std::string& name, double volume = 1, double startTime = 0, int loops = 0);
    // An endless loop of the name.
    SoundInstance* playLoop(const std::string& name, double volume = 1, double startTime = 0, bool seamless = true);
    void stopAll();

    // Factor on the level of every instance of the group.
    double masterVolume() const { return masterVolume_; }
    void setMasterVolume(double v);
    // Sets the level of every instance of the group.
    void setVolume(double v);

    // Advances the fades of the group's instances.
    void update(int32_t nowMs);

private:
    std::string name_;
    double masterVolume_ = 1;
    std::vector<std::unique_ptr<SoundInstance>> instances_;
    std::unordered_map<std::string, SoundInstance*> byName_;
};

} // namespace engine
