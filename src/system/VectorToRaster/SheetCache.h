#pragma once
// Vector sheets drawn once and kept in the player's data folder: a sheet whose
// drawings, scale and drawing library are unchanged loads from its file
// instead of being drawn again at every start. A missing, stale or damaged
// file is drawn anew (and written again).
#include <cstdint>
#include <memory>
#include <string>

#include "system/VectorToRaster/AtlasSheet.h"

class VectorSheet;

class SheetCache {
public:
    // What a drawn sheet depends on: every drawing's bytes and name, the scale,
    // margin and bounds check, the largest texture side, the drawing library's
    // version and the file format.
    static uint64_t keyOf(const VectorSheet& container, const std::string& exportName, double scale, double margin,
                          bool checkBounds, int maxTextureSize);
    // The sheet kept under the key, or nullptr (a damaged file is logged as a
    // warning) when there is none.
    // With `unpack` false the pixels stay packed in the sheet (AtlasSheet::packed),
    // for unpack() when they are wanted.
    static std::unique_ptr<AtlasSheet> load(const std::string& path, uint64_t key, bool unpack = true);
    // Packed pixels of a kept sheet as its bitmap; empty (logged) when they are broken.
    static engine::Bitmap unpack(const std::vector<uint8_t>& packed, int width, int height, const std::string& name);
    static bool store(const std::string& path, uint64_t key, const AtlasSheet& sheet);
};
