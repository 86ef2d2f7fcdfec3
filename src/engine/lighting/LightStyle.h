#pragma once
// How a mesh is lit: its normal map (a texture laid out like the mesh's own, in
// which red is the normal's x, green its "up" and blue its z towards the viewer)
// and the share of ambient, diffuse and specular light, with the shininess of the
// highlights. A mesh with a style is drawn by the lit batch with the lights of the stage.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/rendering/MeshVertex.h"
#include "engine/textures/TextureSmoothing.h"

namespace engine {

class Painter;
class Texture;

class LightStyle {
public:
    explicit LightStyle(std::shared_ptr<Texture> normalTexture = nullptr) : normalTexture_(std::move(normalTexture)) {}

    const std::shared_ptr<Texture>& normalTexture() const { return normalTexture_; }
    void setNormalTexture(std::shared_ptr<Texture> t) { normalTexture_ = std::move(t); }

    double ambientRatio = 0.5;
    double diffuseRatio = 0.5;
    double specularRatio = 0.1;
    double shininess = 1.0;

    // Draws a mesh's triangles lit; false when it cannot (no usable normal map
    // or texture), so the caller draws them plainly.
    bool render(const std::vector<MeshVertex>& vertices, const std::vector<uint32_t>& indices,
                const std::shared_ptr<Texture>& texture, TextureSmoothing smoothing, Painter& painter) const;

private:
    std::shared_ptr<Texture> normalTexture_;
};

} // namespace engine
