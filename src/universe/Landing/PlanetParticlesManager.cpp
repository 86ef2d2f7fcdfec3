/*
 * Runs the drifting weather of a landing and passes dust puffs on as world objects. CreateWeather
 * fills weatherParts, UpdateWeather then moves and wraps the flakes, and fitToScreen spreads them
 * over a new screen size. Flakes are owned here and stay out of the object list, while a puff goes
 * through AddObject and follows the base manager's rules.
 */
#include "universe/Landing/PlanetParticlesManager.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/display/Image.h"
#include "base/screen.h"
#include "base/Rndm.h"
#include "universe/Landing/LandingArt.h"
#include "universe/Landing/PlanetRender.h"
#include "universe/Landing/PlanetVisual.h"
#include "universe/Landing/dirtPart.h"
#include "universe/Landing/weatherPart.h"

namespace {
// The weather's speeds are pixels per frame of a 60-frame second.
constexpr double kFramesPerSecond = 60;
}

PlanetParticlesManager::PlanetParticlesManager(PlanetRender* render, b2World* world_, double worldScale_)
    : VisualPlanetManager(render), world(world_), worldScale(worldScale_) {
    viewWidth = screen::width;
    viewHeight = screen::height;
}

// Defined here because deleting through the unique_ptr members needs the full weatherPart type.
PlanetParticlesManager::~PlanetParticlesManager() = default;

void PlanetParticlesManager::CreateWeather(const PlanetVisual& visual) {
    weatherLevel = visual.weatherLevel;
    if (weatherLevel < 0) return;
    const int32_t n = static_cast<int32_t>(visual.weatherPart->size());
    if (n == 0) return;
    const double b = weatherPartsBorders;
    for (int k = 0; k < 30; ++k) {
        // A higher level widens the choice of pictures; the clamp keeps the index inside the list
        // even if the random call returns its upper bound.
        const int32_t pick = std::clamp(Rndm::integer(0, std::min(weatherLevel + 1, n)), 0, n - 1);
        auto part = std::make_unique<weatherPart>();
        part->img = art().Image((*visual.weatherPart)[static_cast<size_t>(pick)]);
        if (part->img && RENDER) RENDER->layer_weather->addChild(part->img);
        part->scale = Rndm::Float(0.2, 0.4);
        if (part->img) part->img->setScale(part->scale);
        part->X = (viewWidth + 2 * b) * engine::Random::next() - b;
        part->Y = (viewHeight + 2 * b) * engine::Random::next() - b;
        // A random starting age staggers the flakes, so they don't all change speed in the same
        // frame.
        part->timeNoChange = engine::Random::next() * 2;
        if (part->img) part->img->setColor(visual.backgroundColor & 0xFFFFFF);
        weatherParts.push_back(std::move(part));
    }
    weatherParts_len = 30;
}

void PlanetParticlesManager::UpdateWeather(double dt, double shiftX) {
    const double b = weatherPartsBorders;
    for (int32_t i = 0; i < weatherParts_len; ++i) {
        weatherPart& p = *weatherParts[static_cast<size_t>(i)];
        if (p.timeNoChange > 2) {
            // At level 2 and scale 0.3 this gives -1.5 to -0.9 pixels per frame, a drift to the
            // left of 54 to 90 pixels a second.
            p.speedX = (Rndm::Float(-1, 1) - 2.0 * weatherLevel) * p.scale;
            p.speedY = 1 * p.scale;
            p.timeNoChange = 0;
        }
        p.timeNoChange += dt;
        // Moved by time, so the weather drifts alike at any frame rate.
        p.X += p.speedX * dt * kFramesPerSecond - shiftX;
        p.Y += p.speedY * dt * kFramesPerSecond;
        // A flake re-enters one pixel inside the opposite border: with width 800 and border 50,
        // one that passes -50 returns at 849, short of the 850 that would send it back.
        if (p.X < -b) p.X = viewWidth + b - 1;
        else if (p.X > b + viewWidth) p.X = 1 - b;
        if (p.Y < -b) p.Y = viewHeight + b - 1;
        else if (p.Y > b + viewHeight) p.Y = 1 - b;
        if (p.img) p.img->setPosition(p.X, p.Y);
    }
}

void PlanetParticlesManager::fitToScreen(double width, double height) {
    if (destroyed() || width <= 0 || height <= 0) return;
    const double b = weatherPartsBorders;
    for (int32_t i = 0; i < weatherParts_len; ++i) {
        weatherPart& p = *weatherParts[static_cast<size_t>(i)];
        // The borders count as part of the span: going from width 800 to 1200, X 400 becomes 450 /
        // 900 * 1300 - 50 = 600.
        if (viewWidth > 0) p.X = (p.X + b) / (viewWidth + 2 * b) * (width + 2 * b) - b;
        if (viewHeight > 0) p.Y = (p.Y + b) / (viewHeight + 2 * b) * (height + 2 * b) - b;
        if (p.img) p.img->setPosition(p.X, p.Y);
    }
    viewWidth = width;
    viewHeight = height;
}

void PlanetParticlesManager::AddDirt(double x, double y, double speedX, double speedY, uint32_t color, double ageReset) {
    if (destroyed()) return;
    std::shared_ptr<dirtPart> p = dirtPart::Get("snowPart0", speedX, speedY, color, ageReset, art());
    p->setPosition(x, y);
    AddObject(p);
}

void PlanetParticlesManager::Destroy() {
    if (destroyed()) return;
    for (std::unique_ptr<weatherPart>& p : weatherParts) {
        if (p) p->Destroy();
        p.reset();
    }
    weatherParts.clear();
    // UpdateWeather and fitToScreen loop up to this length, so it must drop to zero along with the
    // list.
    weatherParts_len = 0;
    VisualPlanetManager::Destroy();
}
