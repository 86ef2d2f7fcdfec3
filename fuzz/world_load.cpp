// A save stream as far as the world's load: the game the reader hands out is
// taken in as the game in play, and the galaxy map opens at its saved place
// (its grid, nebulae, the stars of the sectors around it, the current
// point), as the world does when a game is loaded. Any bytes must give a map
// that opens at once, within the galaxy.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzSupport.h"
#include "base/GameAtlases.h"
#include "base/screen.h"
#include "data/GalaxyScale.h"
#include "engine/assets/AssetManager.h"
#include "engine/io/ByteArray.h"
#include "engine/textures/Bitmap.h"
#include "objects/ui/MapLinks.h"
#include "system/Save/PlayerInfo.h"
#include "system/Save/Save.h"
#include "universe/Galaxy/GalaxyCoords.h"
#include "universe/Galaxy/GalaxyStars.h"
#include "universe/GalaxyMap.h"

namespace {
// The galaxy without its pictures (no generated stars: the map's own work
// is what is fuzzed), made once.
void prepareGalaxy() {
    static const bool done = [] {
        screen::width = 640;
        screen::height = 360;
        if (!GameAtlases::AM) GameAtlases::AM = std::make_shared<engine::AssetManager>();
        GalaxyStars::resetTables();
        engine::Bitmap none(1, 1, 0xFF000000);
        GalaxyStars g;
        g.makeDistributionMap(none, none, none);
        return true;
    }();
    (void)done;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::prepareGameTables();
    fuzz::ensureGpu();
    prepareGalaxy();
    fuzz::startInput();
    engine::ByteArray bytes(data, size);
    std::shared_ptr<Save> game = Save::GetSaveFromBytes(&bytes);
    fuzz::checkUsableGame(game);
    Save::current = game;
    {
        auto map = std::make_shared<GalaxyMap>(std::make_shared<MapLinks>());
        map->Init(game->_player->secXf, game->_player->secYf);
        FUZZ_CHECK(GalaxyScale::onMap(map->xx_float, map->yy_float));
        FUZZ_CHECK(map->PointCurrent != nullptr);
        map->Destroy();
    }
    GalaxyMap::resetStatics();
    Save::current = nullptr;
    return 0;
}
