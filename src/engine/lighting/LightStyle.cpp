/*
 * Queues a mesh in the painter's lit batch when its texture and its normal map both have a base
 * that is not disposed, and otherwise returns false before anything is queued.
 */
#include "engine/lighting/LightStyle.h"

#include "engine/lighting/LitBatch.h"
#include "engine/textures/GlTexture.h"
#include "engine/textures/Texture.h"

namespace engine {

bool LightStyle::render(const std::vector<MeshVertex>& vertices, const std::vector<uint32_t>& indices,
                        const std::shared_ptr<Texture>& tex, TextureSmoothing smoothing, Painter& painter) const {
    if (!normalTexture_ || !normalTexture_->base() || normalTexture_->base()->disposed()) return false;
    if (!tex || !tex->base() || tex->base()->disposed()) return false;
    // The ratios are copied per call, so changing the style later affects only meshes added after
    // that.
    LitBatch::Material material;
    material.ambient = ambientRatio;
    material.diffuse = diffuseRatio;
    material.specular = specularRatio;
    material.shininess = shininess;
    LitBatch::forPainter(painter).add(vertices, indices, *tex, *normalTexture_, smoothing, material, painter);
    return true;
}

} // namespace engine
