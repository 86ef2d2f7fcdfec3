#pragma once
// Collects lit meshes (meshes with a LightStyle) into one vertex batch per run of
// equal textures and blend mode, and draws them with the lights of the stage in
// a program of its own. One per painter.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/rendering/Painter.h"

namespace engine {

class Texture;

class LitBatch : public Painter::ForeignBatch {
public:
    static constexpr int kMaxLights = 8;   // directional lights; ambient ones are summed

    // A light as the batch draws with it: its colour and brightness, and for
    // a directional one the unit vector from a surface towards it.
    struct Light {
        bool ambient = true;
        uint32_t color = 0xFFFFFF;
        double brightness = 1;
        double towardsX = 0, towardsY = 0, towardsZ = 1;
    };
    // Where the batch finds the lights that shine now, asked at every draw:
    // the lights on the display list give it (none until one is made).
    using LightsSource = std::vector<Light> (*)();
    static void setLightsSource(LightsSource source);

    static LitBatch& forPainter(Painter& painter);
    LitBatch();
    ~LitBatch() override;

    // How a surface takes the light: the shares of ambient, diffuse and
    // specular light and the shininess of its highlights.
    struct Material {
        double ambient = 0.5, diffuse = 0.5, specular = 0.1, shininess = 1.0;
    };
    // Adds a mesh's triangles, with the normal map laid out like its texture.
    void add(const std::vector<MeshVertex>& vertices, const std::vector<uint32_t>& indices, const Texture& texture,
             const Texture& normals, TextureSmoothing smoothing, const Material& material, Painter& painter);
    void flushBatch(Painter& painter) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
