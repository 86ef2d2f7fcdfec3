/*
 * Holds the spotlight's settings and mirrors them into the effect that draws them. Each setter
 * stores its value in the filter first, then, once createEffect has run, copies it to the live
 * effect and asks for a redraw. Tweens reach the same setters by property name, so a tweened value
 * takes the same path as a direct call.
 */
#include "render/SpotlightFilter.h"

#include "render/SpotlightEffect.h"

// With the default radius 0.25 and corona 2 the shader's factor is min(1, 3 - 12 d): full light up
// to d = 1/6, black from d = 0.25.
SpotlightFilter::SpotlightFilter(double x, double y, double radius, double corona)
    : _x(x), _y(y), _radius(radius), _corona(corona) {}

std::unique_ptr<engine::FilterEffect> SpotlightFilter::createEffect() {
    auto e = std::make_unique<SpotlightEffect>();
    // The effect's own defaults for position, corona and radius are NaN, so they must be set
    // before it draws.
    e->_x = _x;
    e->_y = _y;
    e->_corona = _corona;
    e->_radius = _radius;
    e->_red = _r;
    e->_green = _g;
    e->_blue = _b;
    // A borrowed pointer: the returned unique_ptr owns the effect.
    sEffect = e.get();
    return e;
}

void SpotlightFilter::setX(double v) {
    _x = v;
    if (sEffect) { sEffect->_x = v; setRequiresRedraw(); }
}
void SpotlightFilter::setY(double v) {
    _y = v;
    if (sEffect) { sEffect->_y = v; setRequiresRedraw(); }
}
void SpotlightFilter::setRadius(double v) {
    _radius = v;
    if (sEffect) { sEffect->_radius = v; setRequiresRedraw(); }
}
void SpotlightFilter::setCorona(double v) {
    _corona = v;
    if (sEffect) { sEffect->_corona = v; setRequiresRedraw(); }
}
void SpotlightFilter::setRed(double v) {
    _r = v;
    if (sEffect) { sEffect->_red = v; setRequiresRedraw(); }
}
void SpotlightFilter::setGreen(double v) {
    _g = v;
    if (sEffect) { sEffect->_green = v; setRequiresRedraw(); }
}
void SpotlightFilter::setBlue(double v) {
    _b = v;
    if (sEffect) { sEffect->_blue = v; setRequiresRedraw(); }
}

bool SpotlightFilter::getTweenProperty(std::string_view n, double& out) const {
    if (n == "x") out = _x;
    else if (n == "y") out = _y;
    else if (n == "radius") out = _radius;
    else if (n == "corona") out = _corona;
    else if (n == "red") out = _r;
    else if (n == "green") out = _g;
    else if (n == "blue") out = _b;
    else return false;
    return true;
}

bool SpotlightFilter::setTweenProperty(std::string_view n, double v) {
    if (n == "x") setX(v);
    else if (n == "y") setY(v);
    else if (n == "radius") setRadius(v);
    else if (n == "corona") setCorona(v);
    else if (n == "red") setRed(v);
    else if (n == "green") setGreen(v);
    else if (n == "blue") setBlue(v);
    else return false;
    return true;
}
