#pragma once
// The horizon of a landing: far clouds, the landscape band and near clouds,
// each a strip of three screen-wide pictures sliding with its own parallax as
// the rover drives.
#include <cstdint>
#include <memory>
#include <vector>

#include "universe/Landing/VisualPlanetManager.h"

class b2World;
class PlanetVisual;
namespace engine { class Image; }

class PlanetBackgroundManager : public VisualPlanetManager {
public:
    PlanetBackgroundManager(PlanetRender* render, b2World* world, double worldScale);
    ~PlanetBackgroundManager() override;

    // `quality`: the particle-quality setting (0 to 3); it decides which cloud strips are made.
    void CreateBackground(const PlanetVisual& look, double quality);
    void Update(double dt, double worldScale) override;
    void CheckPosition(double cameraX);
    // The strips sized and placed again for a screen of another size.
    void fitToScreen(double width, double height);
    void Destroy() override;

    std::vector<std::shared_ptr<engine::Image>> bg_parts, clouds_bg_parts, clouds_fg_parts;
    int32_t bg_partsLength = 0, clouds_bg_partsLength = 0, clouds_fg_partsLength = 0;
    double viewWidth = 0, viewHeight = 0;

private:
    // How a strip's pictures stand on the screen: their scale over the screen's
    // width, and how far above the screen's bottom they reach (in their heights).
    struct StripFit {
        std::vector<std::shared_ptr<engine::Image>>* parts;
        double scaleAdd, heightFactor;
    };
    void FitStrip(const StripFit& strip) const;
    std::vector<StripFit> fits_;
    bool MakeStrip(const std::string& name, double scaleAdd, double heightFactor, uint32_t tint,
                   std::vector<std::shared_ptr<engine::Image>>& strip);
};
