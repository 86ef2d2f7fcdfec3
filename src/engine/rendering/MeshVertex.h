#pragma once
#include <cstdint>

namespace engine {

// A corner of a mesh's triangles: a position, texture coordinates (0..1 over
// the texture), an RGB colour and an alpha. The painter batches these as they
// stand, so a mesh hands its vertices over without copying them.
struct MeshVertex {
    float x = 0, y = 0, u = 0, v = 0;
    uint32_t color = 0xFFFFFF;
    float alpha = 1;
};

} // namespace engine
