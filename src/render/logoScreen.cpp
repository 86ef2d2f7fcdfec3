/*
 * Prepares a centred, fully transparent logo and tears it down again within the constructor, which
 * ends by calling Destroy. Destroy announces the end first, then drops the image, leaves the
 * parent if there is one, and removes the atlas last, when the image no longer needs it. The done_
 * flag lets this happen only once.
 */
#include "render/logoScreen.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "base/screen.h"
#include "base/GameAtlases.h"

namespace {
// The preload queue's atlas of the logo screen.
constexpr const char* kLogoAtlas = "secondLogo";
} // namespace

logoScreen::logoScreen() {
    std::shared_ptr<engine::TextureAtlas> atlas = GameAtlases::AM ? GameAtlases::AM->getTextureAtlas(kLogoAtlas) : nullptr;
    std::shared_ptr<engine::Texture> tex;
    if (atlas) {
        auto all = atlas->getTextures("logoZorvek");
        if (!all.empty()) tex = all.front();
    }
    if (tex) {
        auto img = std::make_shared<engine::Image>(tex);
        img->alignPivot();
        img->setPosition(screen::width / 2.0, screen::height / 2.0);
        img->setAlpha(0);
        const double iw = img->width(), ih = img->height();
        // The larger ratio wins, so the logo spans at least a fifth of the screen both ways: 800 x
        // 200 on 1920 x 1080 gives max(0.48, 1.08) = 1.08.
        if (iw > 0 && ih > 0) img->setScale(std::max(0.2 * screen::width / iw, 0.2 * screen::height / ih));
        logoImage = addChild(img);
    } else {
        engine::Log::error(std::string("logo screen: no region 'logoZorvek...' in the atlas '") + kLogoAtlas + "'");
    }
    Destroy();
}

logoScreen::~logoScreen() = default;

void logoScreen::Destroy() {
    if (done_) return;
    // Set before the event goes out, so a handler that calls Destroy again returns at once.
    done_ = true;
    // The start-up code's handler runs inside this call.
    engine::Bus::get().dispatchEventWith("LogoShowEnd", true);
    if (logoImage) {
        removeChild(logoImage, true);
        logoImage = nullptr;
    }
    if (parent()) {
        auto self = weak_from_this().lock();
        removeFromParent(true);
    }
    if (GameAtlases::AM) {
        GameAtlases::AM->removeTextureAtlas(kLogoAtlas, true);
        GameAtlases::AM->removeTexture(kLogoAtlas, true);
    }
}
