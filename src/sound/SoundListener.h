#pragma once
// Where the player hears the world from. The scene in flight is the listener:
// it tells how loud a point of the world sounds, 1 at the camera, 0 at the
// edge of hearing, negative beyond. One listener hears at a time, the one
// that started listening last; with none, nothing in the world is heard.
class SoundListener {
public:
    virtual double GetDistancePercent(double x, double y) const = 0;

    // The listener that hears now, or nullptr.
    static SoundListener* current();
    // Makes the listener the one that hears.
    static void listen(SoundListener* listener);
    // The listener stops hearing (nothing changes when another one hears).
    static void leave(const SoundListener* listener);

protected:
    ~SoundListener() = default;
};
