#pragma once
// An object whose numeric properties tweens can read and write by name.
// Display objects implement it (x, y, scaleX, scaleY, scale, rotation, alpha,
// pivotX, pivotY, width, height, color). Its identity, used to find and remove
// the tweens of an object, is the address of this base; tweens also notice
// when the object has been destroyed and stop touching it.
#include <memory>
#include <string_view>

namespace engine {

class TweenTarget {
public:
    TweenTarget() = default;
    // A copy is a different object: it gets its own identity and lifetime.
    TweenTarget(const TweenTarget&) {}
    TweenTarget& operator=(const TweenTarget&) { return *this; }
    virtual ~TweenTarget() = default;

    // False when the object has no such property.
    virtual bool getTweenProperty(std::string_view name, double& out) const = 0;
    virtual bool setTweenProperty(std::string_view name, double value) = 0;

    const void* tweenIdentity() const { return this; }

    // Expires when this object is destroyed.
    std::weak_ptr<const void> tweenLifetime() const;

private:
    mutable std::shared_ptr<const int> lifetime_;   // made on first request
};

} // namespace engine
