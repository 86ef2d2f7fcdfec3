/*
 * Fills the shared GameAtlases::HELP_SPRITES, either at once or through a frame hook that waits
 * for the prefetch and then calls the same loadNow.
 */
#include "ui/HelpPictures.h"

#include "assets/helpAsset.h"
#include "base/GameAtlases.h"
#include "engine/TimedSection.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetManager.h"
#include "engine/textures/TextureAtlas.h"

std::shared_ptr<engine::TextureAtlas> HelpPictures::loadNow() {
    // Without an asset manager this returns null, and a later call can try again.
    if (GameAtlases::HELP_SPRITES || !GameAtlases::AM) return GameAtlases::HELP_SPRITES;
    // A player's own atlas may be there already.
    GameAtlases::HELP_SPRITES = GameAtlases::AM->getTextureAtlas("help");
    if (!GameAtlases::HELP_SPRITES) {
        GameAtlases::AM->loadCatalogueNow(helpAsset::catalogue());
        GameAtlases::HELP_SPRITES = GameAtlases::AM->getTextureAtlas("help");
    }
    return GameAtlases::HELP_SPRITES;
}

void HelpPictures::prepareAhead() {
    engine::Application* app = engine::Application::current();
    if (!app || GameAtlases::HELP_SPRITES || !GameAtlases::AM) return;
    if (GameAtlases::AM->getTextureAtlas("help")) return;
    GameAtlases::AM->prefetchCatalogue(helpAsset::catalogue());
    // The hook must know its own id to remove itself, but addFrameHook returns it only afterwards,
    // so both share this int.
    auto id = std::make_shared<int>(-1);
    *id = app->addFrameHook([id](double) {
        const std::shared_ptr<engine::AssetManager> am = GameAtlases::AM;
        if (!GameAtlases::HELP_SPRITES && am) {
            // Returning here keeps the hook, which asks again next frame.
            if (!am->cataloguePrefetched(helpAsset::catalogue())) return;
            ORVANDEL_TIMED_SECTION("help pictures made ahead");
            loadNow();
        }
        // Also reached when a page loaded the atlas first or the manager is gone.
        if (engine::Application* current = engine::Application::current()) current->removeFrameHook(*id);
    });
}
