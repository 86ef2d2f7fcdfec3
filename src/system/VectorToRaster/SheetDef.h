#pragma once
// What one atlas is made from and how, filled by name:
//     SheetDef{.drawings = sheet.get(), .name = "txtr_main", .scale = 0.5, .checkBounds = true}
// The sheet maker prepares the sheet of a definition on any thread and uploads
// it on the GL thread (SheetMaker::prepare, SheetMaker::upload).
#include <string>

class VectorSheet;

struct SheetDef {
    // The packing limit that stands for the GPU's largest texture side (as the
    // sheet maker found it when it was made).
    static constexpr int kGpuSide = -1;

    const VectorSheet* drawings = nullptr;   // the drawings; nothing is made without them
    std::string name;                        // the atlas's name: its kept file and its export
    double scale = 1;
    double margin = 0;
    bool preserveColor = true;
    // An animated child's frames share one frame rectangle, the union of all of them.
    bool checkBounds = false;
    // Packed within this many pixels a side: kGpuSide, or 0 for no limit.
    int maxSide = kGpuSide;
    // Texture mods: the sheet is also written into this folder as "<name>.png"
    // and "<name>.xml" (made when missing) when it is uploaded; empty: not.
    std::string exportFolder;
    // The pixels made ready for the GPU where the sheet is prepared, so that
    // the upload is only a copy (never for a sheet that is exported: pictures
    // are written with straight alpha).
    bool premultiplied = false;
    // A kept sheet's pixels stay packed as kept (a tenth of their size or less)
    // until something of its atlas is first drawn; a sheet drawn now is kept
    // and read back packed. Without a cache folder, or while exported, the
    // sheet is prepared whole.
    bool packedUntilDrawn = false;
    // prepare reads a kept sheet only (nullptr when none is kept); upload then
    // draws one that was not kept.
    bool keptOnly = false;
};
