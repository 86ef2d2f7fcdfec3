/*
 * Gives the choices of filtering used when a texture is sampled.
 */
#pragma once

namespace engine {

enum class TextureSmoothing { None, Bilinear, Trilinear };

} // namespace engine
