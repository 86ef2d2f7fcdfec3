#pragma once
// One particle of a particle system: where it is, how it looks, and how far
// through its life it is; the rest is the motion state of the system that owns it.

namespace engine {

struct Particle {
    double x = 0, y = 0, scale = 1, rotation = 0, alpha = 1;
    double red = 1, green = 1, blue = 1;
    double currentTime = 0, totalTime = 1;
    // Free for the subclass's motion.
    double startX = 0, startY = 0, velocityX = 0, velocityY = 0;
    double radialAcceleration = 0, tangentialAcceleration = 0;
    double emitRadius = 0, emitRadiusDelta = 0, emitRotation = 0, emitRotationDelta = 0;
    double rotationDelta = 0, scaleDelta = 0;
    double colorDelta[4] = {0, 0, 0, 0};   // red, green, blue, alpha per second
};

} // namespace engine
