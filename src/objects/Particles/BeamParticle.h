#pragma once
// Common ground of the beam weapons (laser, gauss gun, grappling hook, titan
// lance): a stretched image anchored at the firing ship's weapon mount. The
// beam image's pivot is the middle of its bottom edge, so at scale 1 it runs
// from the beam object's origin along local -y; its vertical scale stretches
// it to the measured length. A beam deals its damage at most once.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "objects/ParticleBase.h"
#include "objects/Particles/WorldRef.h"

namespace engine {
class Image;
}

class BeamParticle : public ParticleBase {
public:
    BeamParticle(const std::string& textureName, GameObject* firer, ParticleServices& services);

    // The firer: mount point, and the attacker passed to the damage entry.
    WorldRef _parent;
    // The aimed object.
    WorldRef _target;
    double _damage = std::numeric_limits<double>::quiet_NaN();
    int32_t maxDistanceLs = 45;          // not read by the beams
    double _temperatureIncr = 0;         // heat passed with the hit (always 0)
    double baseImgHeight = 0;            // beam image height at vertical scale 1
    bool damaged = false;                // the one hit has been dealt (or given up)
    double _shiftX = 0;                  // sideways mount offset
    double maxTime = 0.5;
    double LiveTime = 0;
    // The length drawn in the last update, pixels.
    double beamLength = 0;
    // The target's hull radius as collisionRadiusFor measures it.
    int32_t collisionRadius = 900;

    // Aimed beams (laser, gauss gun): aim error in pixels, range factor, and
    // the miss rolled for the current shot with its offset from the target.
    double _aimError = 0;
    double _distanceDecrKoef = 1;
    bool missed = false;
    double missedX = 0;
    double missedY = 0;

protected:
    // Measures the image and puts its pivot at the middle of its bottom edge.
    void measureBeamImage();
    // The mount point of the firer: its position plus the sideways offset along its local x axis.
    static void mountPoint(const GameObject* firer, double shiftX, double& mx, double& my);
    // The whole part of the target ship's radius, or 45 for any other target.
    int32_t collisionRadiusFor(const GameObject* target) const;
    // Stretches the beam image to `length` pixels.
    void stretch(double length);
    // An impact glow from the sprite atlas, pivoted at its centre and added as a child.
    engine::Image* makeImpactImage(const std::string& textureName);
    // The references to other objects dropped, before returning to a pool.
    void dropRefs();
    // A beam of class B from its pool, set up for the new shot in the world of
    // `services` and rearmed, or a new one when the pool is empty. `rest` are the
    // numbers after firer and target.
    template <class B, class... Rest>
    static std::shared_ptr<B> reuseOrMake(ParticleServices& services, const std::string& textureName,
                                          GameObject* firer, GameObject* target, Rest... rest) {
        auto b = popFromPool<B>(B::cache);
        if (!b) return std::make_shared<B>(textureName, firer, target, rest..., services);
        b->services_ = &services;
        b->UpdateParams(firer, target, rest...);
        b->rearm();
        return b;
    }
    // Takes up an aimed shot (laser, gauss gun): ends, damage, mount offset,
    // aim error and range factor; narrows the image and measures the target.
    void bindAimed(GameObject* firer, GameObject* target, double damage, double shiftX, double aimError,
                   double distanceDecrKoef);
    // A beam handed out again by its pool: shown, fully opaque, its hit not yet
    // dealt, its life restarted and placed by a first update.
    void rearm();
    // Takes up firer, target, damage and mount offset of a new shot.
    void bindEnds(GameObject* firer, GameObject* target, double damage, double shiftX);
    // The firer and target, or false when either is gone or not drawn.
    bool liveEnds(GameObject*& firer, GameObject*& target) const;
    // Rolls whether this shot misses: with an aim error a quarter of the shots
    // hit; the others land up to half the error off in each direction.
    void rollMiss();
    // Turns the beam from the mount (mx, my) towards the target, moved by the
    // rolled miss, with a slight random wobble; returns the aiming angle.
    double aimFrom(const GameObject* target, double mx, double my);
    // The aimed beam's length from the mount to the target's hull (half the
    // radius into a ship without a working shield), less a random bit; a range
    // factor below 1 shortens it and makes the shot a miss.
    double aimedLength(const GameObject* target, double mx, double my);
    // Against a working shield adds a shield flash facing the shot at angle
    // `phi` and returns true; otherwise plays the hull impact sound.
    bool shieldTakesHit(GameObject* ship, double phi);
};
