#pragma once
// The display side of the surface: its drawing layers in a fixed order, the
// depth-sorted list of world objects, the camera that follows the rover, the
// zoom and the shake. It also takes removed objects off the display and
// destroys their physics bodies, before the frame's physics step.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "universe/Landing/LandingArt.h"

class b2World;
class GameObjectBox2D;
class LinesBatch;

class PlanetRender : public engine::Sprite {
public:
    explicit PlanetRender(b2World* world);
    ~PlanetRender() override;

    // Puts an object on the object layer once; `layer` is ignored.
    void Add(const std::shared_ptr<GameObjectBox2D>& object, int32_t layer);
    void Update(double dt);
    double GetDistancePercent(double x, double y) const;
    // The camera centres on a screen of another size from now on.
    void fitToScreen(double width, double height);
    void Destroy();

    // The camera object's position, or nothing.
    GameObjectBox2D* camera() const { return CAMERA_OBJECT.lock().get(); }

    b2World* b2World_ = nullptr;
    std::shared_ptr<engine::Sprite> layer0, layer1, layerSurface, layer2, layer_weather;
    std::shared_ptr<LinesBatch> lineBatch;
    std::vector<std::shared_ptr<GameObjectBox2D>> obj;
    int32_t count = 0;
    std::weak_ptr<GameObjectBox2D> CAMERA_OBJECT;
    double shakeProcess = 0;
    double shakeShift = 0;
    // The pictures of the landing shown, for the pieces the surface managers make.
    LandingArt art;
    // The screen the camera centres on (logical pixels).
    double viewWidth = 0, viewHeight = 0;

    static double SHAKE;
    static double viewScale;
    static double viewScaleDest;

private:
    void Remove(GameObjectBox2D& object, int32_t index);
    static bool zort(const engine::DisplayObject& a, const engine::DisplayObject& b);
};
