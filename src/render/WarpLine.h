#pragma once
// A warp streak of the particle field: seen and drifting only while the
// player's ship warps in, at the highest particles setting.
#include "render/SpacePartical.h"

class WarpLine : public SpacePartical {
public:
    explicit WarpLine(std::shared_ptr<engine::Texture> texture);
    void Update(double dt) override;

    // Whether the player's ship warps in; the field sets it before each update.
    bool warpIn = false;
};
