#pragma once
// Drives a set of animatables (tweens, delayed calls, particle systems, other
// jugglers) with the frame time. Each added object gets an id (never 0).
// Objects that report themselves finished are dropped after the advance in
// which they finished, and a finished tween's next tween is added then.
//
// Changing the set from inside an advance is safe: an object removed during
// the advance is not advanced any more in it (and stays alive until its own
// advance returns); an object added during the advance is first advanced in
// the next one. purge() inside an advance stops the rest of that advance.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/anim/IAnimatable.h"
#include "engine/anim/Tween.h"

namespace engine {

class TweenTarget;

class Juggler : public IAnimatable {
public:
    Juggler();
    ~Juggler() override;
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;

    // Adding an object already here returns its id; null (or the juggler itself) gives 0.
    uint32_t add(std::shared_ptr<IAnimatable> object);
    bool contains(const IAnimatable* object) const;
    bool containsID(uint32_t id) const;
    // Both return the id of the removed object, or 0 when it was not here.
    uint32_t remove(const IAnimatable* object);
    uint32_t removeByID(uint32_t id);

    // Tweens of a target (its identity) or of a getter/setter key.
    void removeTweens(const TweenTarget* target);
    void removeTweens(const void* key);
    bool containsTweens(const TweenTarget* target) const;
    bool containsTweens(const void* key) const;

    // Makes, sets up and adds a tween; returns its id.
    uint32_t tween(TweenTarget* target, double time, std::initializer_list<TweenProperty> properties,
                   const TweenOptions& options = {});
    // Calls once after `delay` seconds; returns the id.
    uint32_t delayCall(std::function<void()> call, double delay);
    // Calls every `interval` seconds, `repeatCount` times (0 = until removed).
    uint32_t repeatCall(std::function<void()> call, double interval, int32_t repeatCount = 0);

    // Removes everything.
    void purge();

    void advanceTime(double seconds) override;

    // Sum of the (scaled) time this juggler has advanced.
    double elapsedTime() const { return elapsedTime_; }
    // Multiplies the time handed to the objects; 0 pauses them (negative is refused).
    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale);
    // Objects currently held.
    size_t numObjects() const;

private:
    struct Entry {
        std::shared_ptr<IAnimatable> object;
        uint32_t id = 0;
    };

    void drop(size_t index);
    void dropWhere(const std::function<bool(const Entry&)>& match);
    uint32_t nextID();

    std::vector<Entry> objects_;
    uint32_t lastID_ = 0;
    double elapsedTime_ = 0.0;
    double timeScale_ = 1.0;
    bool advancing_ = false;
};

} // namespace engine
