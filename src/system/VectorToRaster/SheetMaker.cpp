/*
 * Gets the pixels of a sheet from its kept file or from a new drawing, and hands them to
 * DynamicAtlas to become a texture. Preparing tries the kept file first, then draws, keeps the
 * result and, where asked, premultiplies it. Uploading takes that sheet, or goes through the same
 * steps itself when it was given none. Kept files are found by name and matched by a key of the
 * definition, so both steps reach the same file.
 */
#include "system/VectorToRaster/SheetMaker.h"

#include <filesystem>

#include "engine/Log.h"
#include "engine/textures/GlTexture.h"
#include "engine/textures/TextureAtlas.h"
#include "system/VectorToRaster/DynamicAtlas.h"
#include "system/VectorToRaster/SheetCache.h"

namespace {

// Works in place, with one buffer as source and destination. An empty bitmap is left unmarked; the
// flag set otherwise is what upload checks before an export.
void premultiply(AtlasSheet& sheet) {
    if (sheet.bitmap.empty()) return;
    engine::GlTexture::premultiply(sheet.bitmap.data(), sheet.bitmap.data(),
                                   static_cast<size_t>(sheet.bitmap.width()) * sheet.bitmap.height());
    sheet.premultiplied = true;
}

} // namespace

SheetMaker::SheetMaker(std::string cacheFolder, std::string drawingProgram)
    : cacheFolder_(std::move(cacheFolder)), gpuSide_(DynamicAtlas::maxTextureSize()),
      drawing_(std::move(drawingProgram)) {}

SheetMaker::~SheetMaker() = default;

std::string SheetMaker::keptPath(const SheetDef& def) const {
    return (std::filesystem::path(cacheFolder_) / (def.name + ".sheet")).string();
}

std::unique_ptr<SheetMaker::Sheet> SheetMaker::loadKept(const SheetDef& def, bool unpack) const {
    if (cacheFolder_.empty() || !def.drawings) return nullptr;
    // The limit goes in resolved, not as kGpuSide, so a sheet packed for one GPU limit is not
    // taken for another.
    const uint64_t key = SheetCache::keyOf(*def.drawings, def.name, def.scale, def.margin, def.checkBounds, maxSideOf(def));
    return SheetCache::load(keptPath(def), key, unpack);
}

bool SheetMaker::keep(const SheetDef& def, const Sheet& sheet) const {
    if (cacheFolder_.empty()) return false;
    // These must stay the same arguments as in loadKept, or no stored sheet would be found again.
    // The drawings are dereferenced unchecked: prepare has already refused a null.
    const uint64_t key = SheetCache::keyOf(*def.drawings, def.name, def.scale, def.margin, def.checkBounds, maxSideOf(def));
    return SheetCache::store(keptPath(def), key, sheet);
}

std::unique_ptr<SheetMaker::Sheet> SheetMaker::prepare(const SheetDef& def) const {
    if (!def.drawings) {
        engine::Log::error("atlas '" + def.name + "': no drawings");
        return nullptr;
    }
    if (def.keptOnly) return loadKept(def, true);
    const bool exported = !def.exportFolder.empty();
    if (def.packedUntilDrawn && !cacheFolder_.empty() && !exported) {
        if (auto sheet = loadKept(def, false)) return sheet;
        std::unique_ptr<Sheet> drawn = draw(def);
        if (!drawn) return nullptr;
        // Read back as kept: the drawn pixels go, and the atlas waits packed for its first drawing.
        if (keep(def, *drawn))
            if (auto sheet = loadKept(def, false)) return sheet;
        // Reached when the sheet could not be stored or read back: the whole drawn pixels serve
        // instead.
        if (def.premultiplied) premultiply(*drawn);
        return drawn;
    }
    std::unique_ptr<Sheet> sheet = loadKept(def, true);
    if (!sheet) {
        sheet = draw(def);
        if (!sheet) return nullptr;
        // Stored before premultiplying, so the file holds the pixels as drawn. A failed store is
        // ignored, since the sheet in hand is still good.
        keep(def, *sheet);
    }
    if (def.premultiplied && !exported) premultiply(*sheet);
    return sheet;
}

std::shared_ptr<engine::TextureAtlas> SheetMaker::upload(const SheetDef& def, std::unique_ptr<Sheet> prepared) {
    const bool exported = !def.exportFolder.empty();
    // Exported pictures are straight alpha: a sheet made ready for the GPU is prepared again.
    if (prepared && prepared->premultiplied && exported) prepared.reset();
    if (!prepared && def.packedUntilDrawn && !exported)
        if (auto kept = loadKept(def, false)) return DynamicAtlas::upload(*kept);
    if (!prepared) {
        SheetDef whole = def;
        // With keptOnly left set, prepare would only look for the kept file again and return
        // nullptr; cleared, it draws the sheet.
        whole.keptOnly = whole.packedUntilDrawn = whole.premultiplied = false;
        prepared = prepare(whole);
    }
    if (!prepared) return nullptr;
    auto atlas = DynamicAtlas::upload(*prepared);
    if (atlas && exported) DynamicAtlas::exportSheet(*prepared, def.exportFolder);
    return atlas;
}

std::unique_ptr<SheetMaker::Sheet> SheetMaker::draw(const SheetDef& def) const {
    return DynamicAtlas::rasterise(def, maxSideOf(def), &drawing_);
}
