/*
 * Spreads a set of streaks around one shared centre and passes time, a new centre and teardown on
 * to them. The display list owns the streaks; parts only points at them.
 */
#include "render/HyperSpaceEffect.h"
#include "engine/MathConstants.h"

#include <random>

#include "render/HyperSpacePartical.h"

HyperSpaceEffect::HyperSpaceEffect(int32_t count, double centerX, double centerY, std::function<double()> random) {
    std::mt19937_64 own;
    if (!random) {
        own.seed(std::random_device{}());
        random = [&own] { return std::uniform_real_distribution<double>(0.0, 1.0)(own); };
    }
    for (int32_t i = 0; i < count; ++i) {
        // A streak takes three draws in a fixed order: cycle length and starting time in its
        // constructor, then the direction here.
        auto p = std::make_shared<HyperSpacePartical>(random);
        p->setPosition(1, 1);
        p->direction = random() * 2 * kPi;
        p->centerX = centerX;
        p->centerY = centerY;
        parts.push_back(addChild(p));
    }
}

void HyperSpaceEffect::Update(double dt) {
    for (HyperSpacePartical* p : parts)
        if (p) p->Update(dt);
}

void HyperSpaceEffect::setCentre(double x, double y) {
    for (HyperSpacePartical* p : parts) {
        if (!p) continue;
        p->centerX = x;
        p->centerY = y;
    }
}

void HyperSpaceEffect::Destroy() {
    // Keeps this object alive until the method returns, as leaving the parent may drop the last
    // other reference.
    auto self = weak_from_this().lock();
    for (HyperSpacePartical*& p : parts) {
        if (p) p->Destroy();
        p = nullptr;
    }
    parts.clear();
    removeFromParent(true);
}
