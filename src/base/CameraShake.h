#pragma once
// The camera's shake, for the packages below the renderer that set it off (a
// ship's hard landing, a shock wave): its strength, which the renderer plays
// out and lets fade (0: still). The renderer is a CameraShake, so it reads as
// Render::SHAKE where the renderer is known.
class CameraShake {
public:
    static inline double SHAKE = 0;
};
