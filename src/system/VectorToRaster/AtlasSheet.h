#pragma once
// A sheet drawn and packed on the CPU, not yet on the GPU: what the dynamic
// atlas makes of a vector sheet and what the sheet cache keeps of it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/textures/Bitmap.h"
#include "system/VectorToRaster/TextureItem.h"

struct AtlasSheet {
    std::string name;                 // the export name ("txtr_main")
    engine::Bitmap bitmap;            // straight alpha, unless premultiplied
    std::vector<TextureItem> items;   // drawing order; graphics already freed; unplaced ones left out of the atlas
    // A kept sheet loaded with its pixels still packed (the bitmap empty):
    // they are unpacked when the atlas is first drawn (see DynamicAtlas::upload).
    std::shared_ptr<const std::vector<uint8_t>> packed;
    int packedWidth = 0, packedHeight = 0;
    bool premultiplied = false;       // the bitmap's colours already times alpha, as the GPU takes them
};
