#pragma once
// Many meshes copied into one, so a crowd of static pieces costs one object.
#include "engine/display/Mesh.h"

namespace engine {

class MeshBatch : public Mesh {
public:
    // Copies the mesh's geometry with the given transform (its own when null) and
    // alpha; a mesh with another texture than the batch's is refused (false).
    bool addMesh(Mesh& mesh, const Matrix* matrix = nullptr, double alpha = 1.0);
    void clear();
    int numMeshes() const { return count_; }

private:
    int count_ = 0;
};

} // namespace engine
