/*
 * Keeps a list of the living lights and feeds the shining ones to the lit batch. Constructing a
 * light adds it to the list and gives LitBatch the function shiningLights, which gathers the
 * lights afresh through activeLights whenever it is called. Changes of colour, angle or visibility
 * therefore need no notification.
 */
#include "engine/display/LightSource.h"

#include <algorithm>
#include <cmath>

#include "engine/lighting/LitBatch.h"

namespace engine {

namespace {
// Holds plain pointers that own nothing; the destructor must take each light out again. Being a
// local static, the list exists by the time the first light registers.
std::vector<LightSource*>& registry() {
    static std::vector<LightSource*> lights;
    return lights;
}

// The lights on a stage as the lit batch draws with them.
std::vector<LitBatch::Light> shiningLights() {
    std::vector<LitBatch::Light> out;
    for (LightSource* l : LightSource::activeLights()) {
        LitBatch::Light light;
        light.ambient = l->type() == LightSource::Type::Ambient;
        light.color = l->color();
        light.brightness = l->brightness();
        if (!light.ambient) l->towardsLight(light.towardsX, light.towardsY, light.towardsZ);
        out.push_back(light);
    }
    return out;
}
} // namespace

LightSource::LightSource(Type type, uint32_t rgb, double brightness)
    : type_(type), color_(rgb & 0xFFFFFF), brightness_(brightness) {
    // A light must not catch touches meant for the objects around it.
    setTouchable(false);
    registry().push_back(this);
    LitBatch::setLightsSource(&shiningLights);
}

LightSource::~LightSource() {
    auto& r = registry();
    // remove keeps the order of the remaining lights, which activeLights relies on for its
    // creation order.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

std::shared_ptr<LightSource> LightSource::createAmbientLight(uint32_t rgb, double brightness) {
    return std::make_shared<LightSource>(Type::Ambient, rgb, brightness);
}

std::shared_ptr<LightSource> LightSource::createDirectionalLight(uint32_t rgb, double brightness) {
    return std::make_shared<LightSource>(Type::Directional, rgb, brightness);
}

// Without rotation the light travels along (1, 0, 0), so the result is (-1, 0, 0); with rotationY
// at pi/2 it travels along -z and the result is (0, 0, 1).
void LightSource::towardsLight(double& x, double& y, double& z) const {
    // Direction of travel, then reversed.
    double cy = std::cos(rotationY_), sy = std::sin(rotationY_);
    double dx = std::cos(rotationZ_) * cy, dy = std::sin(rotationZ_) * cy, dz = -sy;
    double len = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Written as a negated test so that a NaN length also ends here, with a light facing the
    // sprites.
    if (!(len > 0)) { x = 0; y = 0; z = 1; return; }
    x = -dx / len;
    y = -dy / len;
    z = -dz / len;
}

std::vector<LightSource*> LightSource::activeLights() {
    std::vector<LightSource*> out;
    // Only the light's own visible flag is tested, not those of its parents.
    for (LightSource* l : registry())
        if (!l->isDisposed() && l->visible() && l->stage()) out.push_back(l);
    return out;
}

bool LightSource::getTweenProperty(std::string_view n, double& out) const {
    // Names not handled here fall through to the base class, whose answer tells whether the
    // property exists.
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
