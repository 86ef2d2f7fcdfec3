// A picture the player puts in the external "textures" folder, loaded by the
// asset manager as the game loads the folder at start-up: a picture stb cannot
// read, or one too large for the game, is skipped; a taken one is a texture of
// the picture's own size.
#include <cstddef>
#include <cstdint>
#include <string>

#include <stb_image.h>

#include "FuzzSupport.h"
#include "engine/assets/AssetManager.h"
#include "engine/io/Folders.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ensureGpu();
    fuzz::startInput();
    const std::string folder = engine::Folders::join(engine::Folders::externalFilesFolder(), "textures");
    fuzz::clearFolder(folder);
    fuzz::writeFile(engine::Folders::join(folder, "modPicture.png"), data, size);

    engine::AssetManager am(1.0);
    am.enqueueFolder(folder);
    am.loadQueueNow();
    FUZZ_CHECK(am.getTextureNames().size() <= 1);
    auto texture = am.getTexture("modPicture");
    if (!texture) return 0;
    int w = 0, h = 0, n = 0;
    FUZZ_CHECK(stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &n) == 1);
    FUZZ_CHECK(w <= engine::Bitmap::kMaxSide && h <= engine::Bitmap::kMaxSide);
    FUZZ_CHECK(texture->width() == w && texture->height() == h);
    return 0;
}
