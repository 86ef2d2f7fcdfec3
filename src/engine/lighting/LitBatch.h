#pragma once
// Collects lit meshes (meshes with a LightStyle) into one vertex batch per run of
// equal textures and blend mode, and draws them with the lights of the stage in
// a program of its own. One per painter.
#include <memory>

#include "engine/rendering/Painter.h"

namespace engine {

class LightStyle;
class Mesh;

class LitBatch : public Painter::ForeignBatch {
public:
    static constexpr int kMaxLights = 8;   // directional lights; ambient ones are summed

    static LitBatch& forPainter(Painter& painter);
    LitBatch();
    ~LitBatch() override;

    void add(const Mesh& mesh, const LightStyle& style, Painter& painter);
    void flushBatch(Painter& painter) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
