// One picture of a vector sheet drawn as the game draws it at start-up (its
// first file, at scale 1, no margin), and the alpha of one of its pixels: for
// tests that look at the shape of our own art.
#pragma once

#include <string>

#include "system/VectorToRaster/SvgRasterizer.h"

namespace test_support {

// The picture `name` of the sheet `sheet`; a failed result when either is missing.
SvgRasterizer::Result sheetPicture(const std::string& sheet, const std::string& name);
// The alpha (0 to 255) of the pixel at (x, y).
int alphaAt(const engine::Bitmap& b, int x, int y);

} // namespace test_support
