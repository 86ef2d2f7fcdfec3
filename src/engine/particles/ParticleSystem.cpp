/*
 * Keeps the living particles in one vector, ages and adds to them in advanceTime, and turns them
 * into quads when they are drawn or measured. emissionTime_ holds the seconds of emission left,
 * and frameTime_ carries the remainder between births from one step to the next. The subclass
 * hooks run while advanceTime holds a reference into the vector, so they must not clear it or
 * shrink the capacity.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/rendering/Painter.h"
#include "engine/textures/Texture.h"

namespace engine {

namespace {
constexpr int kMaxCapacity = 16383;   // quads of one batch
}

ParticleSystem::ParticleSystem(std::shared_ptr<Texture> texture, double emissionRate, int capacity)
    : emissionRate_(emissionRate > 0 && std::isfinite(emissionRate) ? emissionRate : 0),
      capacity_(std::clamp(capacity, 0, kMaxCapacity)) {
    setTexture(std::move(texture));
    if (texture_) {
        textureWidth_ = texture_->width() > 0 ? texture_->width() : 1;
        textureHeight_ = texture_->height() > 0 ? texture_->height() : 1;
    }
    particles_.reserve(static_cast<size_t>(capacity_));
}

ParticleSystem::~ParticleSystem() = default;

// Shrinking drops the particles at the end of the vector at once. The emission rate stays as it
// was.
void ParticleSystem::setCapacity(int c) {
    capacity_ = std::clamp(c, 0, kMaxCapacity);
    if (static_cast<int>(particles_.size()) > capacity_) particles_.resize(static_cast<size_t>(capacity_));
}

// Ignored while the rate is 0, so the rate has to be set first. A second start replaces the time
// left and does not add to it.
void ParticleSystem::start(double duration) {
    if (emissionRate_ > 0 && duration > 0) emissionTime_ = duration;
}

void ParticleSystem::stop(bool clearParticles) {
    emissionTime_ = 0;
    if (clearParticles) clear();
}

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::prewarm(double seconds, double step) {
    // A step of zero or less would never bring the time left down to 0, and the loop would not
    // end.
    if (!(step > 0)) step = 1.0 / 30.0;
    // Bounded: ten minutes of simulated time at most.
    double left = std::min(seconds, 600.0);
    while (left > 0) {
        double dt = std::min(step, left);
        advanceTime(dt);
        left -= dt;
    }
}

void ParticleSystem::advanceTime(double seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    // Age the living, dropping those whose time is up (order is not kept).
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        if (p.currentTime < p.totalTime) {
            advanceParticle(p, seconds);
            ++i;
        } else {
            // The last particle fills the gap and i stays put, so the moved one is still handled
            // in this pass.
            if (i + 1 != particles_.size()) p = particles_.back();
            particles_.pop_back();
        }
    }
    if (emissionTime_ > 0 && emissionRate_ > 0) {
        double between = 1.0 / emissionRate_;
        frameTime_ += seconds;
        // frameTime_ is the age a particle born now has at the end of the step. At 10 a second, a
        // step of 0.25 s from 0 gives births aged 0.25, 0.15 and 0.05 and leaves -0.05, so the
        // next one comes 0.05 s into the following step.
        while (frameTime_ > 0) {
            if (static_cast<int>(particles_.size()) < capacity_) {
                particles_.emplace_back();
                Particle& p = particles_.back();
                initParticle(p);
                // A particle born earlier in this step has already aged a little;
                // one whose whole life lies inside a long step (a pre-warm) is
                // never seen and leaves its place to a younger one.
                if (p.totalTime > 0 && frameTime_ < p.totalTime) advanceParticle(p, frameTime_);
                else particles_.pop_back();
            }
            // Counted down even when the system is full, so missed births do not pile up into a
            // later burst.
            frameTime_ -= between;
        }
        if (emissionTime_ != kForever) emissionTime_ = std::max(0.0, emissionTime_ - seconds);
    } else {
        // The remainder is a wait until the next birth; dropping it lets a later start emit in its
        // first step.
        frameTime_ = 0;
    }
}

void ParticleSystem::buildGeometry() {
    vertices_.resize(particles_.size() * 4);
    indices_.resize(particles_.size() * 6);
    double hw = textureWidth_ / 2, hh = textureHeight_ / 2;
    for (size_t i = 0; i < particles_.size(); ++i) {
        const Particle& p = particles_[i];
        double c = std::cos(p.rotation) * p.scale, s = std::sin(p.rotation) * p.scale;
        const double cx[4] = {-hw, hw, -hw, hw}, cy[4] = {-hh, -hh, hh, hh};
        const float us[4] = {0, 1, 0, 1}, vs[4] = {0, 0, 1, 1};
        // Clamped before packing, or a channel above 1 would spill into its neighbour's bits. Red
        // 0.5 becomes 128 in bits 16 to 23.
        uint32_t rgb = (uint32_t(std::lround(std::clamp(p.red, 0.0, 1.0) * 255)) << 16) |
                       (uint32_t(std::lround(std::clamp(p.green, 0.0, 1.0) * 255)) << 8) |
                       uint32_t(std::lround(std::clamp(p.blue, 0.0, 1.0) * 255));
        float a = static_cast<float>(std::clamp(p.alpha, 0.0, 1.0));
        for (int k = 0; k < 4; ++k) {
            MeshVertex& v = vertices_[i * 4 + k];
            v.x = static_cast<float>(p.x + c * cx[k] - s * cy[k]);
            v.y = static_cast<float>(p.y + s * cx[k] + c * cy[k]);
            v.u = us[k];
            v.v = vs[k];
            v.color = rgb;
            v.alpha = a;
        }
        uint32_t b = static_cast<uint32_t>(i * 4);
        // Two triangles that share the diagonal between corners 1 and 2; the second particle gets
        // 4, 5, 6 and 5, 7, 6.
        const uint32_t idx[6] = {b, b + 1, b + 2, b + 1, b + 3, b + 2};
        std::copy(idx, idx + 6, indices_.begin() + static_cast<long>(i * 6));
    }
}

void ParticleSystem::render(Painter& painter) {
    if (particles_.empty()) return;
    buildGeometry();
    painter.batchMesh(vertices_, indices_, texture_.get(), smoothing_, repeat_);
}

Rectangle ParticleSystem::getBounds(DisplayObject* targetSpace) {
    // advanceTime leaves the vertices alone, so they may still show an earlier state until rebuilt
    // here.
    buildGeometry();
    return Mesh::getBounds(targetSpace);
}

void ParticleSystem::dispose() {
    particles_.clear();
    emissionTime_ = 0;
    Mesh::dispose();
}

} // namespace engine
