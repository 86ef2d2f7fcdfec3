#include "engine/lighting/LightStyle.h"

#include "engine/display/Mesh.h"
#include "engine/lighting/LitBatch.h"
#include "engine/textures/GlTexture.h"
#include "engine/textures/Texture.h"

namespace engine {

bool LightStyle::render(const Mesh& mesh, Painter& painter) const {
    if (!normalTexture_ || !normalTexture_->base() || normalTexture_->base()->disposed()) return false;
    const std::shared_ptr<Texture>& tex = mesh.texture();
    if (!tex || !tex->base() || tex->base()->disposed()) return false;
    LitBatch::forPainter(painter).add(mesh, *this, painter);
    return true;
}

} // namespace engine
