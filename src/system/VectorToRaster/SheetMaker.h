#pragma once
// Makes the game's texture atlases from vector sheets. One sheet maker is made
// at start-up and owned by the game; what makes atlases is handed it. It keeps
// the sheets it draws in its cache folder (loaded from there while their
// drawings are unchanged) and has its drawings made by its drawing process,
// which its destructor ends (and waits for).
//
// Two calls make an atlas of a definition (SheetDef):
//   prepare  the sheet drawn or loaded and packed; needs no GPU, any thread;
//   upload   its texture and regions; the GL thread only (a sheet not prepared
//            is prepared there).
#include <memory>
#include <string>

#include "system/VectorToRaster/AtlasSheet.h"
#include "system/VectorToRaster/SheetDef.h"
#include "system/VectorToRaster/SvgDrawingProcess.h"

namespace engine {
class TextureAtlas;
}

class SheetMaker {
public:
    using Sheet = AtlasSheet;

    // `cacheFolder`: where drawn sheets are kept ("<name>.sheet"); empty: every
    // sheet is drawn. `drawingProgram`: the program started to draw (see
    // SvgDrawingProcess); empty: drawn in this process. Made on the GL thread
    // when there is a GPU (it reads the GPU's largest texture side).
    explicit SheetMaker(std::string cacheFolder = {}, std::string drawingProgram = {});
    ~SheetMaker();
    SheetMaker(const SheetMaker&) = delete;
    SheetMaker& operator=(const SheetMaker&) = delete;

    // The sheet of the definition: the kept one, or drawn (and kept). nullptr
    // (logged) when nothing could be drawn, or with keptOnly when none is kept.
    // Any thread.
    std::unique_ptr<Sheet> prepare(const SheetDef& def) const;
    // The atlas of a sheet prepared for the same definition, or (`prepared`
    // null) of the sheet prepared here; written to the export folder when the
    // definition names one. A premultiplied sheet is prepared again for an
    // export. nullptr (logged) when nothing could be made. GL thread only.
    std::shared_ptr<engine::TextureAtlas> upload(const SheetDef& def, std::unique_ptr<Sheet> prepared = nullptr);

    // Ends the drawing process now (when one runs); the next drawing starts another.
    void finishDrawing() { drawing_.finish(); }
    const SvgDrawingProcess& drawing() const { return drawing_; }
    const std::string& cacheFolder() const { return cacheFolder_; }
    // The packing limit of a definition, kGpuSide resolved.
    int maxSideOf(const SheetDef& def) const { return def.maxSide == SheetDef::kGpuSide ? gpuSide_ : def.maxSide; }

private:
    std::unique_ptr<Sheet> draw(const SheetDef& def) const;
    std::unique_ptr<Sheet> loadKept(const SheetDef& def, bool unpack) const;
    bool keep(const SheetDef& def, const Sheet& sheet) const;
    std::string keptPath(const SheetDef& def) const;

    const std::string cacheFolder_;
    const int gpuSide_;
    // Drawings are sent to it from any thread: it takes one request at a time.
    mutable SvgDrawingProcess drawing_;
};
