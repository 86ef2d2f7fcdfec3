#pragma once
// Pictures the interface tests draw: one object drawn off-screen into a
// bitmap, or the whole stage at twice its size written as a PNG.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/display/Stage.h"
#include "engine/geom/Matrix.h"
#include "engine/rendering/Painter.h"
#include "engine/textures/Bitmap.h"

namespace ui_shots {

// `object` drawn at its own scale over the dark space background; the
// bitmap stays empty when no painter could read the pixels back.
inline engine::Bitmap Snapshot(engine::DisplayObject& object, int w, int h) {
    engine::RenderTexture rt(w, h, true, 1.0);
    rt.clear(0x060A12, 1);
    std::vector<uint32_t> px;
    rt.drawBundled([&] {
        rt.draw(object);
        if (engine::Painter* p = engine::Painter::current()) px = p->readPixels(0, 0, w, h);
    });
    engine::Bitmap bmp(w, h);
    for (int y = 0; y < h && !px.empty(); ++y)
        for (int x = 0; x < w; ++x) bmp.setPixel32(x, y, 0xFF000000 | px[static_cast<size_t>(y) * w + x]);
    return bmp;
}

// The stage drawn at twice its size over black and saved to `path`. False,
// with a failed expectation, when the pixels could not be read back.
inline bool SaveStageShot(engine::Stage& stage, double W, double H, const std::string& path) {
    engine::RenderTexture rt(int(W), int(H), true, 2.0);
    std::vector<uint32_t> px;
    rt.drawBundled([&] {
        rt.clear(0x000000, 1);
        engine::Matrix m;
        rt.draw(stage, &m);
        engine::Painter::current()->flush();
        px = engine::Painter::current()->readPixels(0, 0, int(W * 2), int(H * 2));
    });
    const size_t expected = size_t(W * 2 * H * 2);
    EXPECT_EQ(px.size(), expected);
    if (px.size() != expected) return false;
    engine::Bitmap bmp(int(W * 2), int(H * 2));
    for (int y = 0; y < int(H * 2); ++y)
        for (int x = 0; x < int(W * 2); ++x) bmp.setPixel32(x, y, px[size_t(y) * size_t(W * 2) + size_t(x)] | 0xFF000000u);
    return bmp.savePng(path);
}

} // namespace ui_shots
