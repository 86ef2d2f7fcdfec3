/*
 * Builds the vertices of a textured rectangle as one quad, a nine-slice or a run of tiles. Changes
 * of texture or grid go through layout(), which picks one of three builders; these collect quads
 * with addQuad and hand them to setGeometry. Sliced and tiled geometry depends on the object's own
 * scale, so render and getBounds lay it out again when the scale has moved on. A new layout
 * replaces the vertices, so positions or separate corner colours set by hand are lost.
 */
#include "engine/display/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/textures/Texture.h"

namespace engine {

Image::Image(std::shared_ptr<Texture> texture) : Quad(1, 1) {
    setTexture(std::move(texture));
}

// The base class only swaps the pointer, so the size has to be read again here; a null texture
// gives a size of 0 by 0.
void Image::setTexture(std::shared_ptr<Texture> t) {
    Mesh::setTexture(std::move(t));
    readjustSize();
}

void Image::readjustSize() {
    width_ = texture_ ? texture_->width() : 0;
    height_ = texture_ ? texture_->height() : 0;
    layout();
}

void Image::setScale9Grid(std::optional<Rectangle> grid) {
    scale9Grid_ = grid;
    layout();
}

void Image::setTileGrid(std::optional<Rectangle> grid) {
    tileGrid_ = grid;
    layout();
}

void Image::addQuad(std::vector<MeshVertex>& v, std::vector<uint32_t>& idx, double x0, double y0, double x1, double y1,
                    double u0, double v0, double u1, double v1) {
    // Indices count from the quad's first vertex: with four vertices already in v, the triangles
    // are 4,5,6 and 5,7,6.
    uint32_t base = static_cast<uint32_t>(v.size());
    // vertices_ still holds the previous layout until setGeometry runs, so the first vertex's tint
    // and alpha carry over to the new quads.
    uint32_t col = vertices_.empty() ? 0xFFFFFF : vertices_[0].color;
    float a = vertices_.empty() ? 1.f : vertices_[0].alpha;
    auto mk = [&](double x, double y, double u, double vv) {
        MeshVertex m;
        m.x = float(x); m.y = float(y); m.u = float(u); m.v = float(vv); m.color = col; m.alpha = a;
        return m;
    };
    v.push_back(mk(x0, y0, u0, v0));
    v.push_back(mk(x1, y0, u1, v0));
    v.push_back(mk(x0, y1, u0, v1));
    v.push_back(mk(x1, y1, u1, v1));
    for (uint32_t i : {0u, 1u, 2u, 1u, 3u, 2u}) idx.push_back(base + i);
}

void Image::layout() {
    // Remembered even for a plain layout, as render and getBounds compare against these exact
    // values.
    laidScaleX_ = scaleX();
    laidScaleY_ = scaleY();
    if (!texture_) { layoutPlain(); return; }
    // The nine-slice grid wins when both grids are set.
    if (scale9Grid_) layoutScale9();
    else if (tileGrid_) layoutTiles();
    else layoutPlain();
}

void Image::layoutPlain() {
    std::vector<MeshVertex> v;
    std::vector<uint32_t> idx;
    double x0 = 0, y0 = 0, w = width_, h = height_;
    if (texture_ && texture_->frame()) {
        // The stored pixels sit inside the frame; the frame is the logical size.
        const Rectangle& f = *texture_->frame();
        // Frame offsets are in stored pixels, hence the division: a frame x of -4 at scale 2
        // starts the quad at 2 points.
        double s = texture_->scale();
        x0 = -f.x / s;
        y0 = -f.y / s;
        w = texture_->nativeWidth() / s;
        h = texture_->nativeHeight() / s;
    }
    addQuad(v, idx, x0, y0, x0 + w, y0 + h, 0, 0, 1, 1);
    setGeometry(std::move(v), std::move(idx));
}

void Image::layoutScale9() {
    const Rectangle& g = *scale9Grid_;
    double tw = width_, th = height_;
    // The absolute value keeps sizes positive for a mirrored image, and a scale near zero counts
    // as 1 to avoid dividing by it.
    double sx = std::abs(laidScaleX_) > 1e-9 ? std::abs(laidScaleX_) : 1, sy = std::abs(laidScaleY_) > 1e-9 ? std::abs(laidScaleY_) : 1;
    // Texture columns and rows (points) and the same lines in local space, where the
    // corners are shrunk by the scale so they show at their own size.
    double cols[4] = {0, g.x, g.right(), tw}, rows[4] = {0, g.y, g.bottom(), th};
    // With a width of 100, a grid from 20 to 80 and scale 2, left and right are 10 each; drawn at
    // scale 2 they show as 20 again, and the centre takes the other 160.
    double left = g.x / sx, right = (tw - g.right()) / sx, top = g.y / sy, bottom = (th - g.bottom()) / sy;
    // When the image is smaller than its corners, the corners shrink together.
    if (left + right > tw) { double k = tw / (left + right); left *= k; right *= k; }
    if (top + bottom > th) { double k = th / (top + bottom); top *= k; bottom *= k; }
    double xs[4] = {0, left, tw - right, tw}, ys[4] = {0, top, th - bottom, th};
    std::vector<MeshVertex> v;
    std::vector<uint32_t> idx;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Columns or rows squeezed to nothing are skipped, such as the centre when the corners
            // had to shrink.
            if (xs[c + 1] <= xs[c] || ys[r + 1] <= ys[r]) continue;
            addQuad(v, idx, xs[c], ys[r], xs[c + 1], ys[r + 1], cols[c] / tw, rows[r] / th, cols[c + 1] / tw,
                    rows[r + 1] / th);
        }
    setGeometry(std::move(v), std::move(idx));
}

void Image::layoutTiles() {
    const Rectangle& g = *tileGrid_;
    double sx = std::abs(laidScaleX_) > 1e-9 ? std::abs(laidScaleX_) : 1, sy = std::abs(laidScaleY_) > 1e-9 ? std::abs(laidScaleY_) : 1;
    // A grid side of 0 or less means the texture's own side. Dividing by the scale keeps a tile's
    // size on screen constant.
    double tileW = (g.width > 0 ? g.width : width_) / sx, tileH = (g.height > 0 ? g.height : height_) / sy;
    std::vector<MeshVertex> v;
    std::vector<uint32_t> idx;
    if (tileW <= 0 || tileH <= 0) { setGeometry({}, {}); return; }
    // Bounded, so a tiny tile on a huge image cannot flood the batch.
    const int maxTiles = 4096;
    int n = 0;
    // Both loops test n, so reaching the limit ends the rows as well as the current row.
    for (double y = g.y / sy; y < height_ && n < maxTiles; y += tileH)
        for (double x = g.x / sx; x < width_ && n < maxTiles; x += tileW, ++n) {
            // The last tile is cut at the edge and shows only part of the texture: with a width of
            // 100 and tiles of 40, the third is 20 wide and its u ends at 0.5.
            double x1 = std::min(x + tileW, width_), y1 = std::min(y + tileH, height_);
            addQuad(v, idx, x, y, x1, y1, 0, 0, (x1 - x) / tileW, (y1 - y) / tileH);
        }
    setGeometry(std::move(v), std::move(idx));
}

void Image::render(Painter& painter) {
    if ((scale9Grid_ || tileGrid_) && (scaleX() != laidScaleX_ || scaleY() != laidScaleY_)) layout();
    Quad::render(painter);
}

Rectangle Image::getBounds(DisplayObject* targetSpace) {
    // Bounds may be asked for before the next render, so they need the same check.
    if ((scale9Grid_ || tileGrid_) && (scaleX() != laidScaleX_ || scaleY() != laidScaleY_)) layout();
    return Quad::getBounds(targetSpace);
}

} // namespace engine
