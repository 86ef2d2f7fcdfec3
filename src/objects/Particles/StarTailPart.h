#pragma once
// A flare or tail part of a star: stands still, grows by half its base scale
// over ten seconds and peaks in opacity at five. A reused part asked for
// another picture swaps its image.
#include "objects/ParticleBase.h"

class StarTailPart : public ParticleBase {
public:
    StarTailPart(const std::string& textureName, double ignored, double direction, double x, double y, bool additive,
                 double baseScale);
    static std::shared_ptr<StarTailPart> Get(const std::string& textureName, double ignored, double direction,
                                             double x, double y, bool additive, double baseScale);
    void UpdateParams(double ignored, double direction, double x, double y, bool additive, double baseScale);
    void Update(double dt) override;
    void Destroy() override;

    double maxTime = 10;
    double LiveTime = 0;
    double maxAlpha = 0.7;
    double speedXDecr = 0;
    double speedYDecr = 0;
    std::string textureName;
    double scale_base = 1;
    double middleTime = 0;

    static ParticleCache<StarTailPart> cache;
};
