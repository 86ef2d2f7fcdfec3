/*
 * Turns particle-designer XML into emitter settings, and those into the start values and
 * per-second changes of single particles. The constructor parses, derives the emission rate and
 * picks a blend mode; after a failed parse capacity and rate stay 0, so nothing is emitted. The
 * base class has initParticle fill a new particle and then calls advanceParticle for its time
 * steps. Random numbers are drawn only at birth; later motion follows from the particle's own
 * fields, the gravity settings and the emitter's position.
 */
#include "engine/particles/PDParticleSystem.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/textures/Texture.h"

namespace engine {

namespace {
// Takes degrees and gives radians: 90 becomes about 1.571.
double deg(double d) { return d / 180.0 * M_PI; }
// A value in [-1, 1).
double spread() { return Random::next() * 2.0 - 1.0; }

pugi::xml_node child(const pugi::xml_node& root, const char* name) {
    // Names are matched without regard to case: files differ in "FinishParticleSizeVariance".
    for (pugi::xml_node n : root.children()) {
        const char* a = n.name();
        const char* b = name;
        while (*a && *b && std::tolower(static_cast<unsigned char>(*a)) == std::tolower(static_cast<unsigned char>(*b))) {
            ++a;
            ++b;
        }
        // Both names must end together, or "speed" would also match "speedVariance".
        if (!*a && !*b) return n;
    }
    return {};
}
// A missing element, a missing attribute and a number that is not finite (as "1e999" reads) all
// give the fallback, so the settings never hold infinity or NaN from the file.
double value(const pugi::xml_node& root, const char* name, double fallback = 0, const char* attr = "value") {
    pugi::xml_node n = child(root, name);
    if (!n) return fallback;
    pugi::xml_attribute a = n.attribute(attr);
    if (!a) return fallback;
    double v = a.as_double(fallback);
    return std::isfinite(v) ? v : fallback;
}
// Whatever is missing counts as 0. For a variance element that means no variation; for a start or
// finish colour it means transparent black.
ColorArgb readColor(const pugi::xml_node& root, const char* name) {
    ColorArgb c;
    pugi::xml_node n = child(root, name);
    if (!n) return c;
    c.red = n.attribute("red").as_double(0);
    c.green = n.attribute("green").as_double(0);
    c.blue = n.attribute("blue").as_double(0);
    c.alpha = n.attribute("alpha").as_double(0);
    return c;
}
} // namespace

// The order matters: parse sets the capacity and the lifespan, and the emission rate is their
// quotient. The blend mode is set even after a failed parse, then from the default factors.
PDParticleSystem::PDParticleSystem(const std::string& xml, std::shared_ptr<Texture> texture)
    : ParticleSystem(std::move(texture), 0, 0) {
    configOk_ = parse(xml);
    if (configOk_) updateEmissionRate();
    applyBlendFactors();
}

std::shared_ptr<PDParticleSystem> PDParticleSystem::fromFile(const std::string& path, std::shared_ptr<Texture> texture) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::error("particle configuration not found: " + path);
        // Empty text makes parse fail, so a missing file still gives an object, with configOk()
        // false, and not a null pointer.
        return std::make_shared<PDParticleSystem>(std::string(), std::move(texture));
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return std::make_shared<PDParticleSystem>(ss.str(), std::move(texture));
}

// Each setting has its own fallback, so a document that lacks some of them still loads. The false
// results all come before the first setting is written, which leaves the defaults and the capacity
// of 0 in place.
bool PDParticleSystem::parse(const std::string& xml) {
    pugi::xml_document doc;
    if (xml.empty() || !doc.load_buffer(xml.data(), xml.size())) {
        Log::error("particle configuration is not valid XML");
        return false;
    }
    pugi::xml_node root = doc.document_element();
    if (!root) {
        Log::error("particle configuration is empty");
        return false;
    }
    emitterX_ = value(root, "sourcePosition", 0, "x");
    emitterY_ = value(root, "sourcePosition", 0, "y");
    emitterXVariance = value(root, "sourcePositionVariance", 0, "x");
    emitterYVariance = value(root, "sourcePositionVariance", 0, "y");
    gravityX = value(root, "gravity", 0, "x");
    gravityY = value(root, "gravity", 0, "y");
    emitterType = static_cast<int>(value(root, "emitterType", 0)) == 1 ? Radial : Gravity;
    // Clamped while still a double, because casting one that is out of range to int is undefined.
    // 20000 becomes 16383, the base class's own limit.
    setCapacity(static_cast<int>(std::clamp(value(root, "maxParticles", 0), 0.0, 16383.0)));
    // The emission rate divides by the lifespan, so it is kept above zero: 100 particles at the
    // floor of 0.01 s give 10000 a second.
    lifespan = std::max(0.01, value(root, "particleLifeSpan", 1));
    lifespanVariance = value(root, "particleLifespanVariance", 0);
    startSize = value(root, "startParticleSize", 10);
    startSizeVariance = value(root, "startParticleSizeVariance", 0);
    // startSize has to be read before this, as it is the fallback: without a finish size the mean
    // size stays constant.
    endSize = value(root, "finishParticleSize", startSize);
    endSizeVariance = value(root, "finishParticleSizeVariance", 0);
    emitAngle = deg(value(root, "angle", 0));
    emitAngleVariance = deg(value(root, "angleVariance", 0));
    startRotation = deg(value(root, "rotationStart", 0));
    startRotationVariance = deg(value(root, "rotationStartVariance", 0));
    endRotation = deg(value(root, "rotationEnd", 0));
    endRotationVariance = deg(value(root, "rotationEndVariance", 0));
    speed = value(root, "speed", 0);
    speedVariance = value(root, "speedVariance", 0);
    radialAcceleration = value(root, "radialAcceleration", 0);
    radialAccelerationVariance = value(root, "radialAccelVariance", 0);
    tangentialAcceleration = value(root, "tangentialAcceleration", 0);
    tangentialAccelerationVariance = value(root, "tangentialAccelVariance", 0);
    maxRadius = value(root, "maxRadius", 0);
    maxRadiusVariance = value(root, "maxRadiusVariance", 0);
    minRadius = value(root, "minRadius", 0);
    minRadiusVariance = value(root, "minRadiusVariance", 0);
    rotatePerSecond = deg(value(root, "rotatePerSecond", 0));
    rotatePerSecondVariance = deg(value(root, "rotatePerSecondVariance", 0));
    startColor = readColor(root, "startColor");
    startColorVariance = readColor(root, "startColorVariance");
    endColor = readColor(root, "finishColor");
    endColorVariance = readColor(root, "finishColorVariance");
    blendFactorSource = static_cast<int>(value(root, "blendFuncSource", 1));
    blendFactorDestination = static_cast<int>(value(root, "blendFuncDestination", 771));
    defaultDuration = value(root, "duration", -1);
    return true;
}

// 300 particles that live 2 s give 150 a second, the rate at which births balance deaths when the
// system is full. Neither setCapacity nor a write to lifespan does this, so call it after changing
// one of them.
void PDParticleSystem::updateEmissionRate() { setEmissionRate(capacity() / lifespan); }

void PDParticleSystem::applyBlendFactors() {
    // Our drawing is premultiplied: source factors of alpha and one are the same thing.
    constexpr int kOne = 1, kSrcAlpha = 770, kOneMinusSrcAlpha = 771, kOneMinusSrcColor = 769, kDstColor = 774,
                  kZero = 0;
    bool srcPlain = blendFactorSource == kOne || blendFactorSource == kSrcAlpha;
    // The default pair 1 and 771 gives Normal, and 770 with 1 gives Add. A pair that matches no
    // case falls back to Normal.
    if (srcPlain && blendFactorDestination == kOne) setBlendMode(BlendMode::Add);
    else if (srcPlain && blendFactorDestination == kOneMinusSrcAlpha) setBlendMode(BlendMode::Normal);
    else if (srcPlain && blendFactorDestination == kOneMinusSrcColor) setBlendMode(BlendMode::Screen);
    else if (blendFactorSource == kDstColor) setBlendMode(BlendMode::Multiply);
    else if (srcPlain && blendFactorDestination == kZero) setBlendMode(BlendMode::None);
    else setBlendMode(BlendMode::Normal);
}

// Any negative duration counts as forever. A duration of 0 emits nothing, since start() ignores
// it.
void PDParticleSystem::startDefault() { start(defaultDuration < 0 ? kForever : defaultDuration); }

// Each value is its mean plus the variance times a fresh number in [-1, 1): a lifespan of 2 with
// variance 0.5 gives 1.5 up to just under 2.5 s. End values are stored as changes per second, so
// that advanceParticle only has to add.
void PDParticleSystem::initParticle(Particle& p) {
    double life = lifespan + lifespanVariance * spread();
    p.currentTime = 0;
    p.totalTime = life > 0 ? life : 0;
    // Leaves before the divisions by life below. With totalTime at 0, advanceTime removes the
    // particle again at once.
    if (life <= 0) return;
    p.x = emitterX_ + emitterXVariance * spread();
    p.y = emitterY_ + emitterYVariance * spread();
    // The emitter's centre at birth, not the particle's own scattered position. Radial and
    // tangential acceleration are measured from this point even if the emitter moves on.
    p.startX = emitterX_;
    p.startY = emitterY_;
    double angle = emitAngle + emitAngleVariance * spread();
    double v = speed + speedVariance * spread();
    p.velocityX = v * std::cos(angle);
    p.velocityY = v * std::sin(angle);
    p.emitRadius = maxRadius + maxRadiusVariance * spread();
    // The radius runs from the maximum at birth to the minimum at the end of life: 100 to 20 over
    // 2 s is -40 a second.
    p.emitRadiusDelta = (minRadius + minRadiusVariance * spread() - p.emitRadius) / life;
    p.emitRotation = angle;
    p.emitRotationDelta = rotatePerSecond + rotatePerSecondVariance * spread();
    p.radialAcceleration = radialAcceleration + radialAccelerationVariance * spread();
    p.tangentialAcceleration = tangentialAcceleration + tangentialAccelerationVariance * spread();
    double size0 = std::max(0.1, startSize + startSizeVariance * spread());
    double size1 = std::max(0.1, endSize + endSizeVariance * spread());
    // The quad is drawn at the texture's width times scale, so the division makes the configured
    // size the drawn width: size 32 on a texture 64 wide gives scale 0.5.
    double tw = texture_ && texture_->width() > 0 ? texture_->width() : 1;
    p.scale = size0 / tw;
    p.scaleDelta = (size1 - size0) / life / tw;
    double c0[4] = {startColor.red + startColorVariance.red * spread(),
                    startColor.green + startColorVariance.green * spread(),
                    startColor.blue + startColorVariance.blue * spread(),
                    startColor.alpha + startColorVariance.alpha * spread()};
    double c1[4] = {endColor.red + endColorVariance.red * spread(), endColor.green + endColorVariance.green * spread(),
                    endColor.blue + endColorVariance.blue * spread(),
                    endColor.alpha + endColorVariance.alpha * spread()};
    p.red = c0[0];
    p.green = c0[1];
    p.blue = c0[2];
    p.alpha = c0[3];
    // Variance may push either end outside 0 to 1. The values stay unclamped here and
    // buildGeometry clamps them for drawing, so the change stays linear: 1.2 to 0.2 over 2 s is
    // -0.5 a second.
    for (int i = 0; i < 4; ++i) p.colorDelta[i] = (c1[i] - c0[i]) / life;
    double r0 = startRotation + startRotationVariance * spread();
    double r1 = endRotation + endRotationVariance * spread();
    p.rotation = r0;
    p.rotationDelta = (r1 - r0) / life;
}

// The step is cut to the life that is left: with 0.1 s to go, a step of 0.25 s moves the particle
// by 0.1 s only.
void PDParticleSystem::advanceParticle(Particle& p, double seconds) {
    double rest = p.totalTime - p.currentTime;
    double t = rest > seconds ? seconds : rest;
    // The negated test also catches NaN. Setting currentTime to totalTime makes the next
    // advanceTime drop the particle.
    if (!(t > 0)) {
        p.currentTime = p.totalTime;
        return;
    }
    p.currentTime += t;
    if (emitterType == Radial) {
        p.emitRotation += p.emitRotationDelta * t;
        p.emitRadius += p.emitRadiusDelta * t;
        // Computed afresh about the emitter's present position, so circling particles follow an
        // emitter that moves. The minus signs put angle 0 on the side of smaller x.
        p.x = emitterX_ - std::cos(p.emitRotation) * p.emitRadius;
        p.y = emitterY_ - std::sin(p.emitRotation) * p.emitRadius;
    } else {
        double dx = p.x - p.startX, dy = p.y - p.startY;
        // The floor avoids a division by zero for a particle still at its start point; its
        // direction is then zero and only gravity acts on it.
        double dist = std::max(0.01, std::sqrt(dx * dx + dy * dy));
        double rx = dx / dist, ry = dy / dist;
        // The tangent is the radial direction turned by a quarter: (1, 0) gives (0, 1).
        double tx = -ry * p.tangentialAcceleration, ty = rx * p.tangentialAcceleration;
        rx *= p.radialAcceleration;
        ry *= p.radialAcceleration;
        p.velocityX += t * (gravityX + rx + tx);
        p.velocityY += t * (gravityY + ry + ty);
        // Uses the velocity just updated: from rest with gravityY 100, a step of 0.1 s gives
        // velocity 10 and a move of 1.
        p.x += p.velocityX * t;
        p.y += p.velocityY * t;
    }
    p.scale = std::max(0.0, p.scale + p.scaleDelta * t);
    p.rotation += p.rotationDelta * t;
    p.red += p.colorDelta[0] * t;
    p.green += p.colorDelta[1] * t;
    p.blue += p.colorDelta[2] * t;
    p.alpha += p.colorDelta[3] * t;
}

} // namespace engine
