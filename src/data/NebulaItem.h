#pragma once
// A nebula of the nebula database: name, kind ("n" diffuse, else planetary),
// light-year position (x, y in the plane with y toward the top, z height),
// colours, colour steps, noise size and diameter. The galaxy map sets its
// pixel diameter and its image.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class DisplayObject;
class Texture;
}

class NebulaItem {
public:
    NebulaItem() = default;
    // From one database row; a null row sets nothing. The own texture is looked
    // up in the atlas "Stars" when the game's asset manager has it.
    explicit NebulaItem(const nlohmann::json* row);

    std::string Name;
    std::string type;
    double x = std::numeric_limits<double>::quiet_NaN();
    double z = std::numeric_limits<double>::quiet_NaN();
    double y = std::numeric_limits<double>::quiet_NaN();
    std::vector<uint32_t> colors;
    uint32_t colors_steps = 0;
    uint32_t colors_noiseSize = 0;
    uint32_t nebulaSizeLy = 0;
    double nebulaSizePixel = std::numeric_limits<double>::quiet_NaN();
    std::shared_ptr<engine::Texture> textureOwn;
    // The image the galaxy map shows for it (not owned); nullptr until drawn.
    engine::DisplayObject* image = nullptr;

    // The own texture, else "NebulaDefault" / "NebulaDefaultPlanetary" of the atlas "Stars".
    std::shared_ptr<engine::Texture> GetTexture() const;
    // True when the point lies strictly inside the drawn image's circle.
    bool CheckInside(double px, double py, double unused = 0) const;
    // The texture name of the own picture: "Nebula" + Name with its first space as "_".
    static std::string ownTextureName(const std::string& name);
    // Parses "c1,c2,...:steps:noise".
    void parseColors(const std::string& text);
};
