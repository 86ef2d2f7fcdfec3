#pragma once
// A particle system: emits particles at a steady rate (capacity / lifespan per
// second) while it runs, moves them every advance, and draws them as quads of
// one texture in one batch. Driven by a juggler. Subclasses decide how a particle
// starts and moves.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/anim/IAnimatable.h"
#include "engine/display/Mesh.h"
#include "engine/particles/Particle.h"

namespace engine {

class Texture;


class ParticleSystem : public Mesh, public IAnimatable {
public:
    static constexpr double kForever = std::numeric_limits<double>::max();

    ParticleSystem(std::shared_ptr<Texture> texture, double emissionRate, int capacity);
    ~ParticleSystem() override;

    // Emits for the given seconds (forever by default).
    void start(double duration = kForever);
    // Stops emitting; the particles in flight live out their lives unless cleared.
    void stop(bool clearParticles = false);
    void clear();
    // Runs the system for the given time in short steps, so that it shows as if it
    // had been running that long.
    void prewarm(double seconds, double step = 1.0 / 30.0);

    bool isEmitting() const { return emissionTime_ > 0; }
    int numParticles() const { return static_cast<int>(particles_.size()); }
    int capacity() const { return capacity_; }
    void setCapacity(int c);
    double emissionRate() const { return emissionRate_; }
    void setEmissionRate(double r) { emissionRate_ = r > 0 ? r : 0; }
    double emitterX() const { return emitterX_; }
    double emitterY() const { return emitterY_; }
    void setEmitterX(double v) { emitterX_ = v; }
    void setEmitterY(double v) { emitterY_ = v; }
    const std::vector<Particle>& particles() const { return particles_; }

    void advanceTime(double seconds) override;
    void render(Painter& painter) override;
    Rectangle getBounds(DisplayObject* targetSpace) override;
    void dispose() override;

protected:
    virtual void initParticle(Particle& p) = 0;
    virtual void advanceParticle(Particle& p, double seconds) = 0;

    double emitterX_ = 0, emitterY_ = 0;

private:
    void buildGeometry();
    std::vector<Particle> particles_;
    double emissionRate_;
    int capacity_;
    double emissionTime_ = 0;
    double frameTime_ = 0;
    double textureWidth_ = 1, textureHeight_ = 1;
};

} // namespace engine
