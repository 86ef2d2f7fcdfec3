// A texture atlas description the player puts in the external "textures"
// folder beside its sheet, loaded by the asset manager as at start-up. A
// description that is not XML or names no loaded sheet is skipped; a taken
// atlas has only regions of finite size above 0 whose textures can be made
// and measured.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/assets/AssetManager.h"
#include "engine/io/Folders.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"

namespace {

const std::vector<uint8_t>& sheetPng() {
    static const std::vector<uint8_t> png = [] {
        const std::string path = engine::Folders::join(fuzz::scratchFolder(), "sheet.png");
        engine::Bitmap sheet(32, 32, 0xFF336699);
        if (!sheet.savePng(path)) fuzz::fail("the sheet could not be made", __FILE__, __LINE__);
        return *engine::Folders::readBytes(path, engine::Folders::kMaxPictureBytes);
    }();
    return png;
}

bool finitePositive(double v) { return std::isfinite(v) && v > 0; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ensureGpu();
    fuzz::startInput();
    const std::string folder = engine::Folders::join(engine::Folders::externalFilesFolder(), "textures");
    fuzz::clearFolder(folder);
    const std::vector<uint8_t>& png = sheetPng();
    fuzz::writeFile(engine::Folders::join(folder, "modSheet.png"), png.data(), png.size());
    fuzz::writeFile(engine::Folders::join(folder, "modSheet.xml"), data, size);

    engine::AssetManager am(1.0);
    am.enqueueFolder(folder);
    am.loadQueueNow();
    for (const std::string& name : am.getTextureAtlasNames()) {
        auto atlas = am.getTextureAtlas(name);
        FUZZ_CHECK(atlas != nullptr);
        for (const std::string& region : atlas->getNames()) {
            auto texture = atlas->getTexture(region);
            FUZZ_CHECK(texture != nullptr);
            FUZZ_CHECK(finitePositive(texture->width()) && finitePositive(texture->height()));
            FUZZ_CHECK(finitePositive(texture->nativeWidth()) && finitePositive(texture->nativeHeight()));
        }
    }
    return 0;
}
