#pragma once
// A part spiralling into a black hole: one full turn from the outer to the inner
// radius over its lifetime, brightening and running from dark red to white,
// then fading for one more second.
#include <vector>

#include "objects/ParticleBase.h"

class BlackHolePart : public ParticleBase {
public:
    BlackHolePart(const std::string& textureName, double ignored, double startAngle, double centreX, double centreY,
                  double outerRadius, double innerRadius, bool additive);
    static std::shared_ptr<BlackHolePart> Get(const std::string& textureName, double ignored, double startAngle,
                                              double centreX, double centreY, double outerRadius, double innerRadius,
                                              bool additive);
    void UpdateParams(double ignored, double startAngle, double centreX, double centreY, double outerRadius,
                      double innerRadius, bool additive);
    void Update(double dt) override;
    void Destroy() override;

    double maxTime = 6;
    double LiveTime = 0;
    double maxAlpha = 0.7;
    double StartAngle = 0;
    double distMax = 1;
    double distMin = 0;
    double distDelta = 0;
    double centerX = 0;
    double centerY = 0;
    double speedXDecr = 0;
    double speedYDecr = 0;

    // Built by the first part ever set up and kept for the run (empty until then).
    static std::vector<uint32_t> gradient;
    static ParticleCache<BlackHolePart> cache;
};
