#pragma once
// The help pages' pictures: one atlas, not loaded at start-up. The first help
// page that shows them loads it; opening the menu that leads there prepares it
// ahead (decoded on a worker, the texture made in a later frame), so that the
// frame the page first shows in does not decode and upload a large picture.
#include <memory>

namespace engine {
class TextureAtlas;
}

class HelpPictures {
public:
    // The atlas, loaded now unless it is already (GameAtlases::HELP_SPRITES).
    static std::shared_ptr<engine::TextureAtlas> loadNow();
    // Starts decoding the pictures on a worker; a frame hook makes the atlas
    // in the first frame after they are decoded. Nothing when they are loaded
    // already or no application runs frames.
    static void prepareAhead();
};
