/*
 * Sets up four corners and two triangles once; sizing afterwards only moves the corners.
 */
#include "engine/display/Quad.h"

namespace engine {

Quad::Quad(double w, double h, uint32_t rgb) {
    std::vector<MeshVertex> v(4);
    v[0].u = 0; v[0].v = 0;
    v[1].u = 1; v[1].v = 0;
    v[2].u = 0; v[2].v = 1;
    v[3].u = 1; v[3].v = 1;
    for (auto& q : v) q.color = rgb & 0xFFFFFF;
    // The vertices must be in place before setBounds, since setVertexPosition ignores indices that
    // do not exist yet.
    setGeometry(std::move(v), {0, 1, 2, 1, 3, 2});
    setBounds(0, 0, w, h);
}

void Quad::setBounds(double x, double y, double w, double h) {
    setVertexPosition(0, x, y);
    setVertexPosition(1, x + w, y);
    setVertexPosition(2, x, y + h);
    setVertexPosition(3, x + w, y + h);
}

// Puts the top left corner back at the origin; colours and texture coordinates stay as they are.
void Quad::readjustSize(double w, double h) { setBounds(0, 0, w, h); }

} // namespace engine
