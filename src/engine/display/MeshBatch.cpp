/*
 * Appends copies of other meshes' triangles to its own, moved and faded as they go in, so later
 * changes to a source mesh do not show. The first mesh sets the texture and smoothing, and clear()
 * lets the next one choose again.
 */
#include "engine/display/MeshBatch.h"

namespace engine {

bool MeshBatch::addMesh(Mesh& mesh, const Matrix* matrix, double alpha) {
    if (count_ == 0 && vertices_.empty()) {
        setTexture(mesh.texture());
        setTextureSmoothing(mesh.textureSmoothing());
    } else if (mesh.texture() != texture_) {
        return false;
    }
    Matrix m = matrix ? *matrix : mesh.transformationMatrix();
    uint32_t base = static_cast<uint32_t>(vertices_.size());
    for (MeshVertex v : mesh.vertices()) {
        Point p = m.transformPoint(v.x, v.y);
        v.x = static_cast<float>(p.x);
        v.y = static_cast<float>(p.y);
        // Three alphas multiply: 0.5 on the vertex, 0.5 passed in and 0.8 on the mesh give 0.2.
        v.alpha = static_cast<float>(v.alpha * alpha * mesh.alpha());
        vertices_.push_back(v);
    }
    for (uint32_t i : mesh.indices()) indices_.push_back(base + i);
    ++count_;
    return true;
}

void MeshBatch::clear() {
    vertices_.clear();
    indices_.clear();
    count_ = 0;
}

} // namespace engine
