#pragma once
// A quad showing a texture. With a nine-slice grid the corners keep their size
// when the image is scaled; with a tile grid the texture repeats instead of stretching.
#include <optional>

#include "engine/display/Quad.h"

namespace engine {

class Image : public Quad {
public:
    explicit Image(std::shared_ptr<Texture> texture);

    void setTexture(std::shared_ptr<Texture> t) override;
    // Sets the size to the texture's own.
    void readjustSize();

    // The stretchable centre, in texture points.
    const std::optional<Rectangle>& scale9Grid() const { return scale9Grid_; }
    void setScale9Grid(std::optional<Rectangle> grid);
    // The size of one tile in points (as seen on screen).
    const std::optional<Rectangle>& tileGrid() const { return tileGrid_; }
    void setTileGrid(std::optional<Rectangle> grid);

    void render(Painter& painter) override;
    Rectangle getBounds(DisplayObject* targetSpace) override;

private:
    void layout();
    void layoutPlain();
    void layoutScale9();
    void layoutTiles();
    void addQuad(std::vector<MeshVertex>& v, std::vector<uint32_t>& idx, double x0, double y0, double x1, double y1,
                 double u0, double v0, double u1, double v1);

    std::optional<Rectangle> scale9Grid_;
    std::optional<Rectangle> tileGrid_;
    double laidScaleX_ = 0, laidScaleY_ = 0;
    double width_ = 0, height_ = 0;   // unscaled size in points
};

} // namespace engine
