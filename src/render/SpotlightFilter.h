#pragma once
// A spotlight on a display object: lit within a soft circle around (x, y)
// (fractions of the object's width and height), dark outside, tinted by the
// light colour. Tweens can drive x, y, radius, corona, red, green and blue.
#include "engine/anim/TweenTarget.h"
#include "engine/filters/FragmentFilter.h"

class SpotlightEffect;

class SpotlightFilter : public engine::FragmentFilter, public engine::TweenTarget {
public:
    explicit SpotlightFilter(double x = 0, double y = 0, double radius = 0.25, double corona = 2);

    double x() const { return _x; }
    double y() const { return _y; }
    double radius() const { return _radius; }
    double corona() const { return _corona; }
    double red() const { return _r; }
    double green() const { return _g; }
    double blue() const { return _b; }
    void setX(double v);
    void setY(double v);
    void setRadius(double v);
    void setCorona(double v);
    void setRed(double v);
    void setGreen(double v);
    void setBlue(double v);

    SpotlightEffect* sEffect = nullptr;

    bool getTweenProperty(std::string_view name, double& out) const override;
    bool setTweenProperty(std::string_view name, double value) override;

protected:
    std::unique_ptr<engine::FilterEffect> createEffect() override;

private:
    double _x, _y, _radius, _corona;
    double _r = 1.0, _g = 1.0, _b = 1.0;
};
