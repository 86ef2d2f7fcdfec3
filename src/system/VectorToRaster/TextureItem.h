#pragma once
// One rasterised frame of a sheet while the sheet is being built: its pixels, its
// region name, the frame label to record with it, and its place on the sheet.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/textures/Bitmap.h"

class TextureItem {
public:
    TextureItem(engine::Bitmap graphic, std::string textureName, std::string frameName, int32_t frameX = 0,
                int32_t frameY = 0, int32_t frameWidth = 0, int32_t frameHeight = 0);
    // An item already on a sheet: its size without pixels of its own.
    TextureItem(int width, int height, std::string textureName, std::string frameName, int32_t frameX, int32_t frameY,
                int32_t frameWidth, int32_t frameHeight);

    const engine::Bitmap& graphic() const { return _graphic; }
    const std::string& textureName() const { return _textureName; }
    const std::string& frameName() const { return _frameName; }
    int32_t frameX() const { return _frameX; }
    int32_t frameY() const { return _frameY; }
    int32_t frameWidth() const { return _frameWidth; }
    int32_t frameHeight() const { return _frameHeight; }

    // Size of the item on the sheet: its graphic's, kept after the graphic is freed.
    int width() const { return width_; }
    int height() const { return height_; }
    // Place on the sheet, set by the packer.
    int x = 0;
    int y = 0;
    // False when the packer could not find room for it (the region is left out).
    bool placed = true;

    // Frees the pixels once they are on the sheet.
    void disposeGraphic() { _graphic = engine::Bitmap(); }

private:
    engine::Bitmap _graphic;
    std::string _textureName;
    std::string _frameName;
    int32_t _frameX, _frameY, _frameWidth, _frameHeight;
    int width_, height_;
};
