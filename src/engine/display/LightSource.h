#pragma once
// A light for sprites with normal maps. It sits on the display list (it draws
// nothing) and lights the lit sprites of its stage while it is on one.
//
// Ambient light adds its colour evenly. A directional light shines along a
// direction: with no rotation it travels to the right (+x); rotationZ turns it in
// the screen's plane (clockwise on screen, y pointing down), rotationY tilts it
// into the screen, so that rotationY = pi/2 shines straight at the faces.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

class LightSource : public DisplayObject {
public:
    enum class Type { Ambient, Directional };

    explicit LightSource(Type type, uint32_t rgb = 0xFFFFFF, double brightness = 1.0);
    ~LightSource() override;
    static std::shared_ptr<LightSource> createAmbientLight(uint32_t rgb = 0xFFFFFF, double brightness = 1.0);
    static std::shared_ptr<LightSource> createDirectionalLight(uint32_t rgb = 0xFFFFFF, double brightness = 1.0);

    Type type() const { return type_; }
    uint32_t color() const { return color_; }
    void setColor(uint32_t rgb) { color_ = rgb & 0xFFFFFF; }
    double brightness() const { return brightness_; }
    void setBrightness(double b) { brightness_ = b; }
    double z() const { return z_; }
    void setZ(double v) { z_ = v; }
    double rotationX() const { return rotationX_; }
    double rotationY() const { return rotationY_; }
    double rotationZ() const { return rotationZ_; }
    void setRotationX(double r) { rotationX_ = r; }
    void setRotationY(double r) { rotationY_ = r; }
    void setRotationZ(double r) { rotationZ_ = r; }

    // The unit vector from a surface towards the light (directional lights), in
    // stage space with y down and z towards the viewer.
    void towardsLight(double& x, double& y, double& z) const;

    // The lights that are on a stage now, in the order they were made.
    static std::vector<LightSource*> activeLights();

    bool getTweenProperty(std::string_view name, double& out) const override;
    bool setTweenProperty(std::string_view name, double value) override;

private:
    Type type_;
    uint32_t color_;
    double brightness_;
    double z_ = 0, rotationX_ = 0, rotationY_ = 0, rotationZ_ = 0;
};

} // namespace engine
