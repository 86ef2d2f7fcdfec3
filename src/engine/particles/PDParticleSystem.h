#pragma once
// The particle system of the usual particle-designer XML configuration: a
// gravity emitter (particles fly out at a speed and angle and feel gravity and
// radial and tangential acceleration) or a radial emitter (particles circle the
// emitter between a start and an end radius), with lifespan, size, rotation and
// colour that change from start to end values, each with a random variance.
#include <string>

#include "engine/particles/ColorArgb.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

class PDParticleSystem : public ParticleSystem {
public:
    enum EmitterType { Gravity = 0, Radial = 1 };

    // A broken or empty configuration logs an error and gives a system that never emits.
    PDParticleSystem(const std::string& configXml, std::shared_ptr<Texture> texture);
    static std::shared_ptr<PDParticleSystem> fromFile(const std::string& path, std::shared_ptr<Texture> texture);
    bool configOk() const { return configOk_; }

    // The configuration's values; the game changes some after loading.
    int emitterType = Gravity;
    double emitterXVariance = 0, emitterYVariance = 0;
    double defaultDuration = -1;   // seconds; -1 runs forever
    double lifespan = 1, lifespanVariance = 0;
    double startSize = 10, startSizeVariance = 0, endSize = 10, endSizeVariance = 0;
    double emitAngle = 0, emitAngleVariance = 0;   // radians
    double startRotation = 0, startRotationVariance = 0, endRotation = 0, endRotationVariance = 0;   // radians
    double speed = 0, speedVariance = 0;
    double gravityX = 0, gravityY = 0;
    double radialAcceleration = 0, radialAccelerationVariance = 0;
    double tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    double maxRadius = 0, maxRadiusVariance = 0, minRadius = 0, minRadiusVariance = 0;
    double rotatePerSecond = 0, rotatePerSecondVariance = 0;   // radians
    ColorArgb startColor, startColorVariance, endColor, endColorVariance;
    int blendFactorSource = 1, blendFactorDestination = 771;

    // Emits for the configuration's duration (forever when it is -1).
    void startDefault();
    // Capacity and rate follow maxParticles and the lifespan.
    void updateEmissionRate();

protected:
    void initParticle(Particle& p) override;
    void advanceParticle(Particle& p, double seconds) override;

private:
    bool parse(const std::string& xml);
    void applyBlendFactors();
    bool configOk_ = false;
};

} // namespace engine
