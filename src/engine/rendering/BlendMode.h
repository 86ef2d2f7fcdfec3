#pragma once

namespace engine {

// Auto takes the parent's mode; the stage's default is Normal.
enum class BlendMode { Auto, None, Normal, Add, Multiply, Screen, Erase };

} // namespace engine
