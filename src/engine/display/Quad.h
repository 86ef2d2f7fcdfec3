#pragma once
// A coloured rectangle; each corner may have its own colour and alpha
// (0 top left, 1 top right, 2 bottom left, 3 bottom right).
#include "engine/display/Mesh.h"

namespace engine {

class Quad : public Mesh {
public:
    Quad(double width, double height, uint32_t rgb = 0xFFFFFF);
    // Sets the rectangle the quad covers in its own space.
    void setBounds(double x, double y, double width, double height);
    // Mirrors the texture coordinates.
    void readjustSize(double width, double height);
};

} // namespace engine
