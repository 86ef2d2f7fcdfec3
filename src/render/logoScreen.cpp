#include "render/logoScreen.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/events/Bus.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "render/screen.h"
#include "root/Game.h"

logoScreen::logoScreen() {
    auto bg = std::make_shared<engine::Quad>(screen::width, screen::height, 0x000000);
    addChild(bg);
    std::shared_ptr<engine::TextureAtlas> atlas = Game::AM ? Game::AM->getTextureAtlas("secondLogo") : nullptr;
    std::shared_ptr<engine::Texture> tex;
    if (atlas) {
        auto all = atlas->getTextures("logoZorvek");
        if (!all.empty()) tex = all.front();
    }
    if (tex) {
        auto img = std::make_shared<engine::Image>(tex);
        double fit = std::min(1.0, std::min(screen::width * 0.8 / img->width(), screen::height * 0.6 / img->height()));
        img->setScale(fit);
        img->alignPivot();
        img->setPosition(screen::width / 2.0, screen::height / 2.0);
        img->setAlpha(0);
        logo_ = addChild(img);
    } else {
        engine::Log::error("logo screen: no region 'logoZorvek...' in the atlas 'secondLogo'");
    }
    addEventListener(engine::EventType::ENTER_FRAME, this, [this](engine::Event& e) {
        const double* dt = e.dataAs<double>();
        onEnterFrame(dt ? *dt : 0.0);
    });
}

logoScreen::~logoScreen() = default;

void logoScreen::onEnterFrame(double dt) {
    if (done_) return;
    elapsed_ += dt;
    double a;
    if (elapsed_ < FADE_IN) a = elapsed_ / FADE_IN;
    else if (elapsed_ < FADE_IN + HOLD) a = 1;
    else a = 1 - (elapsed_ - FADE_IN - HOLD) / FADE_OUT;
    if (logo_) logo_->setAlpha(std::clamp(a, 0.0, 1.0));
    if (elapsed_ < FADE_IN + HOLD + FADE_OUT) return;
    done_ = true;
    removeEventListener(engine::EventType::ENTER_FRAME, this);
    // Keep this object alive until the end of the handler: the parent may hold the only reference.
    auto self = shared_from_this();
    if (Game::AM) {
        Game::AM->removeTextureAtlas("secondLogo", true);
        Game::AM->removeTexture("secondLogo", true);
    }
    engine::Bus::get().dispatchEventWith("LogoShowEnd", true);
    removeFromParent(true);
}
