#pragma once
// Textured or coloured triangles: the object every visible leaf is made of.
// Each vertex has a position, texture coordinates (0..1 over the texture), an RGB
// colour and an alpha.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/rendering/MeshVertex.h"
#include "engine/textures/TextureSmoothing.h"

namespace engine {

class LightStyle;
class Texture;

class Mesh : public DisplayObject {
public:
    Mesh() = default;
    Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);

    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    int numVertices() const { return static_cast<int>(vertices_.size()); }
    void setGeometry(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);

    // The colour of every vertex (the first vertex's when read).
    virtual uint32_t color() const;
    virtual void setColor(uint32_t rgb);
    void setVertexColor(int i, uint32_t rgb);
    uint32_t vertexColor(int i) const;
    void setVertexAlpha(int i, double a);
    double vertexAlpha(int i) const;
    void setVertexPosition(int i, double x, double y);
    void setTexCoords(int i, double u, double v);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    virtual void setTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
    TextureSmoothing textureSmoothing() const { return smoothing_; }
    void setTextureSmoothing(TextureSmoothing s) { smoothing_ = s; }
    bool textureRepeat() const { return repeat_; }
    void setTextureRepeat(bool r) { repeat_ = r; }
    // With a light style the mesh is drawn lit by the stage's lights through its normal map.
    const std::shared_ptr<LightStyle>& style() const { return style_; }
    void setStyle(std::shared_ptr<LightStyle> s) { style_ = std::move(s); }

    bool getTweenProperty(std::string_view name, double& out) const override;
    bool setTweenProperty(std::string_view name, double value) override;

    Rectangle getBounds(DisplayObject* targetSpace) override;
    DisplayObject* hitTest(const Point& localPoint) override;
    void render(Painter& painter) override;
    void dispose() override;

protected:
    std::vector<MeshVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::shared_ptr<Texture> texture_;
    TextureSmoothing smoothing_ = TextureSmoothing::Bilinear;
    bool repeat_ = false;
    std::shared_ptr<LightStyle> style_;
};

} // namespace engine
