/*
 * Builds the two forms of an item: one that owns its pixels, and one that carries only a size.
 */
#include "system/VectorToRaster/TextureItem.h"

// The size is read from _graphic, not from the moved-from parameter. That works because the class
// declares _graphic before width_ and height_, so it is initialised first.
TextureItem::TextureItem(engine::Bitmap graphic, std::string textureName, std::string frameName, int32_t frameX,
                         int32_t frameY, int32_t frameWidth, int32_t frameHeight)
    : _graphic(std::move(graphic)), _textureName(std::move(textureName)), _frameName(std::move(frameName)),
      _frameX(frameX), _frameY(frameY), _frameWidth(frameWidth), _frameHeight(frameHeight),
      width_(_graphic.width()), height_(_graphic.height()) {}

TextureItem::TextureItem(int width, int height, std::string textureName, std::string frameName, int32_t frameX,
                         int32_t frameY, int32_t frameWidth, int32_t frameHeight)
    : _textureName(std::move(textureName)), _frameName(std::move(frameName)), _frameX(frameX), _frameY(frameY),
      _frameWidth(frameWidth), _frameHeight(frameHeight), width_(width), height_(height) {}
