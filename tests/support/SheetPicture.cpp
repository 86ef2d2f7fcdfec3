/*
 * Loads a sheet, finds the named child and rasterises its first file; a child without files is
 * passed over, so a later one of the same name may still serve.
 */
#include "support/SheetPicture.h"

#include "system/VectorToRaster/VectorSheet.h"

namespace test_support {

SvgRasterizer::Result sheetPicture(const std::string& sheet, const std::string& name) {
    auto vs = VectorSheet::load(sheet);
    if (!vs) return {};
    for (const auto& child : vs->children())
        if (child.name == name && !child.files.empty()) return SvgRasterizer::render(child.files[0], 1.0, 0);
    return {};
}

int alphaAt(const engine::Bitmap& b, int x, int y) { return static_cast<int>(b.getPixel32(x, y) >> 24); }

} // namespace test_support
