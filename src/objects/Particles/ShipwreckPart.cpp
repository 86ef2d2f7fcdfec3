/*
 * Scatters the remains of a ship as slowly turning sprites that drift outwards and lose speed.
 * GetWreckParts picks sprites, places and speeds, and takes each part from Get, which reuses a
 * pooled part only if it has the same sprite. Update runs the fade-in, the lifetime and the
 * fade-out, and sets killMe at the end; Destroy returns the part to the pool. UpdateParams leaves
 * the speeds alone, so GetWreckParts sets them after each Get.
 */
#include "objects/Particles/ShipwreckPart.h"

#include <cmath>
#include <numbers>

#include "engine/Convert.h"
#include "engine/Random.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "base/Rndm.h"

ParticleCache<ShipwreckPart> ShipwreckPart::cache{"ShipwreckPart"};

ShipwreckPart::ShipwreckPart(const std::string& name, double x, double y, double scale, double maxAlive)
    : ParticleShipBase(name, x, y, 0, 0), textureName(name) {
    if (_img) {
        if (auto& tex = _img->texture()) {
            _img->setPivotX(tex->width() / 2);
            _img->setPivotY(tex->height() / 2);
        }
        _img->setScale(scale);
        _img->setTouchable(false);
    }
    setTouchable(false);
    UpdateParams(x, y, maxAlive);
}

std::shared_ptr<ShipwreckPart> ShipwreckPart::Get(const std::string& name, double x, double y, double scale,
                                                  double maxAlive) {
    // The first pooled part of the same sprite, taken out where it lies so the
    // others keep their order.
    for (size_t i = 0; i < cache.size(); ++i) {
        if (cache[i]->textureName != name) continue;
        // Brings the match to the end of the pool, where popFromPool takes it.
        cache.moveToBack(i);
        auto p = popFromPool<ShipwreckPart>(cache);
        p->UpdateParams(x, y, maxAlive);
        p->unVisibleTime = 0;
        p->killMe = false;
        return p;
    }
    return std::make_shared<ShipwreckPart>(name, x, y, scale, maxAlive);
}

void ShipwreckPart::UpdateParams(double x, double y, double maxAlive) {
    if (_img) _img->setRotation(engine::Random::next() * 2 * std::numbers::pi);
    // A maxAlive of 0 means no time limit: the part is opaque at once and skips both fades in
    // Update. Otherwise it starts invisible and fades in.
    setAlpha(maxAlive == 0 ? 1.0 : 0.0);
    maxAliveTime = maxAlive;
    aliveTime = 0;
    setPosition(x, y);
    // Two degrees per second, clockwise or anticlockwise with equal chance.
    rotationDirection = Rndm::boolean(0.5) ? 2 * std::numbers::pi / 180 : -2 * std::numbers::pi / 180;
}

void ShipwreckPart::Update(double dt) {
    if (killMe) return;
    setX(x() + speedX * dt);
    setY(y() + speedY * dt);
    // Time constant of the slowdown: a part with a 20 s lifetime loses about 1/30 of its speed per
    // second, one without a limit about a tenth.
    double k = maxAliveTime > 0 ? 1.5 * maxAliveTime : 10.0;
    speedX -= speedX * dt / k;
    speedY -= speedY * dt / k;
    if (visible())
        unVisibleTime = 0;
    else
        unVisibleTime += dt;
    if (maxAliveTime > 0) {
        aliveTime += dt;
        if (aliveTime > maxAliveTime) {
            // A fully opaque part takes two seconds to fade, and killMe follows on the next update
            // after alpha has run out.
            if (alpha() > 0)
                setAlpha(alpha() - 0.5 * dt);
            else
                killMe = true;
        } else if (alpha() < 1) {
            setAlpha(alpha() + dt);
        }
    }
    // Counts unbroken time out of sight, since a visible update resets it. For a part without a
    // lifetime this is the only end that Update gives it.
    if (unVisibleTime > 60) killMe = true;
    if (_img) _img->setRotation(_img->rotation() + rotationDirection * dt);
}

void ShipwreckPart::Destroy() { returnToPool<ShipwreckPart>(cache); }

std::vector<std::shared_ptr<ShipwreckPart>> ShipwreckPart::GetWreckParts(double x, double y, double size, double scale,
                                                                         double maxAlive, bool big, bool medium,
                                                                         bool small, double speed, double vx, double vy,
                                                                         uint32_t colour) {
    std::vector<std::shared_ptr<ShipwreckPart>> parts;
    // Distances from the wreck's centre, in whole units that grow with size: a size of 1.5 makes
    // R90 270 and R150 450.
    const int32_t R20 = engine::toInt32(2 * size * 20);
    const int32_t R30 = engine::toInt32(2 * size * 30);
    const int32_t R90 = engine::toInt32(2 * size * 90);
    const int32_t R120 = engine::toInt32(2 * size * 120);
    const int32_t R150 = engine::toInt32(2 * size * 150);
    const double turn = 2 * std::numbers::pi;
    // Sends a part away along the angle it was placed at, on top of the wreck's own velocity. At
    // angle 0 with speed 100 and a draw of 0.4, speedX is 70 + vx. The axes draw separately, so
    // the course can stray a little from the angle.
    auto drift = [&](ShipwreckPart& p, double a) {
        p.speedX = std::cos(a) * speed * (engine::Random::next() * 0.5 + 0.5) + vx;
        p.speedY = std::sin(a) * speed * (engine::Random::next() * 0.5 + 0.5) + vy;
    };
    auto tint = [&](ShipwreckPart& p) {
        // Keeps the low 24 bits, so a colour of 0xFF336699 tints with 0x336699.
        if (p._img) p._img->setColor(colour & 0xFFFFFFu);
    };
    if (big) {
        for (int32_t i = 0; i < 6; ++i) {
            int32_t d = Rndm::integer(R90, R150);
            // The six big parts stand 60 degrees apart and use sprites 1 to 6 once each; only
            // their distance is random.
            double a = i * turn / 6;
            auto p = Get("shipWreckPartBig" + std::to_string(i + 1), x + d * std::cos(a), y + d * std::sin(a),
                         scale * 0.6, maxAlive);
            drift(*p, a);
            tint(*p);
            parts.push_back(std::move(p));
        }
    }
    if (medium) {
        for (int32_t i = 0; i < 4; ++i) {
            double u = Rndm::Float(0, 1);
            int32_t d = Rndm::integer(R30, R90);
            double a = u * turn;
            // Four parts share two sprites, in the order 1, 2, 1, 2, at random angles.
            auto p = Get("shipWreckPartMedium" + std::to_string(i % 2 + 1), x + d * std::cos(a), y + d * std::sin(a),
                         scale * 0.8, maxAlive);
            drift(*p, a);
            tint(*p);
            parts.push_back(std::move(p));
        }
    }
    if (small) {
        for (int32_t i = 0; i < 8; ++i) {
            double u = Rndm::Float(0, 1);
            int32_t d = Rndm::integer(R20, R120);
            double a = u * turn;
            // Eight parts go twice through sprites 1 to 4.
            auto p = Get("shipWreckPartSmall" + std::to_string(i % 4 + 1), x + d * std::cos(a), y + d * std::sin(a),
                         scale * 1.3, maxAlive);
            drift(*p, a);
            tint(*p);
            parts.push_back(std::move(p));
        }
    }
    // The largest class asked for decides the number, and one pilot appears even when all three
    // flags are false.
    int32_t pilots = big ? 3 : (medium ? 2 : 1);
    for (int32_t k = 0; k < pilots; ++k) {
        int32_t d = Rndm::integer(R20, R120);
        double a = k * turn / 3;
        // Each axis shortens d by its own draw, so pilots can lie closer in than R20. They get a
        // fixed scale of 0.2 and no tint.
        double px = x + d * engine::Random::next() * std::cos(a);
        double py = y + d * engine::Random::next() * std::sin(a);
        auto p = Get("astpnaut" + std::to_string(k % 3 + 1), px, py, 0.2, maxAlive);
        drift(*p, a);
        parts.push_back(std::move(p));
    }
    return parts;
}
