/*
 * Keeps one process-wide list of the living lights and answers which of them shine now. The
 * constructor enters a light and the destructor takes it out, so the list can hold plain pointers
 * without owning them. The rotation angles are turned into a direction only when asked for, and
 * the tween methods reach the light's numbers by name.
 */
#include "engine/lighting/LightSource.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Built at the first call, so a light made during static initialisation still finds a list. There
// is no lock.
std::vector<LightSource*>& registry() {
    static std::vector<LightSource*> lights;
    return lights;
}
} // namespace

LightSource::LightSource(Type type, uint32_t rgb, double brightness)
    : type_(type), color_(rgb & 0xFFFFFF), brightness_(brightness) {
    setTouchable(false);
    registry().push_back(this);
}

LightSource::~LightSource() {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

std::shared_ptr<LightSource> LightSource::createAmbientLight(uint32_t rgb, double brightness) {
    return std::make_shared<LightSource>(Type::Ambient, rgb, brightness);
}

std::shared_ptr<LightSource> LightSource::createDirectionalLight(uint32_t rgb, double brightness) {
    return std::make_shared<LightSource>(Type::Directional, rgb, brightness);
}

// Angles of 0 give a travel of (1, 0, 0) and so a result of (-1, 0, 0). rotationX_ takes no part,
// since it would only spin the light about its own ray.
void LightSource::towardsLight(double& x, double& y, double& z) const {
    // Direction of travel, then reversed.
    double cy = std::cos(rotationY_), sy = std::sin(rotationY_);
    double dx = std::cos(rotationZ_) * cy, dy = std::sin(rotationZ_) * cy, dz = -sy;
    double len = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Written as a negation so that a NaN length from a bad angle also ends here, with a light
    // straight from the viewer.
    if (!(len > 0)) { x = 0; y = 0; z = 1; return; }
    x = -dx / len;
    y = -dy / len;
    z = -dz / len;
}

std::vector<LightSource*> LightSource::activeLights() {
    std::vector<LightSource*> out;
    for (LightSource* l : registry())
        if (!l->isDisposed() && l->visible() && l->stage()) out.push_back(l);
    return out;
}

bool LightSource::getTweenProperty(std::string_view n, double& out) const {
    if (n == "brightness") out = brightness_;
    else if (n == "z") out = z_;
    else if (n == "rotationX") out = rotationX_;
    else if (n == "rotationY") out = rotationY_;
    else if (n == "rotationZ") out = rotationZ_;
    else return DisplayObject::getTweenProperty(n, out);
    return true;
}

bool LightSource::setTweenProperty(std::string_view n, double v) {
    if (n == "brightness") brightness_ = v;
    else if (n == "z") z_ = v;
    else if (n == "rotationX") rotationX_ = v;
    else if (n == "rotationY") rotationY_ = v;
    else if (n == "rotationZ") rotationZ_ = v;
    else return DisplayObject::setTweenProperty(n, v);
    return true;
}

} // namespace engine
