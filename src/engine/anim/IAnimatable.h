#pragma once
// Anything a juggler can drive: it is told how much time has passed and says
// when it has nothing left to do, at which point the juggler drops it.
#include <memory>

namespace engine {

class IAnimatable {
public:
    virtual ~IAnimatable() = default;

    virtual void advanceTime(double seconds) = 0;

    // True once the object is done; a juggler removes it after the advance in
    // which this became true.
    virtual bool isAnimationFinished() const { return false; }

    // What should run after this object finished normally (a tween's next
    // tween); the juggler that drops the finished object adds it in its place.
    virtual std::shared_ptr<IAnimatable> nextAnimatable() const { return nullptr; }

    // Told when a juggler removes the object before it finished (remove,
    // removeByID, removeTweens, purge). Tweens and delayed calls use it to stop
    // catching up in the advance that is running (a repeating call removed by
    // its own function is not called again).
    virtual void onRemovedFromJuggler() {}
};

} // namespace engine
