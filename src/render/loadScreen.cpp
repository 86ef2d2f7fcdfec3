#include "render/loadScreen.h"

#include <algorithm>
#include <cstdio>

#include "engine/Log.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "render/screen.h"
#include "root/Game.h"
#include "root/Main.h"

loadScreen::loadScreen() {
    const double w = screen::width, h = screen::height;
    std::shared_ptr<engine::Texture> bgTex = Game::MAIN_SPRITES ? Game::MAIN_SPRITES->getTexture("menu_bg") : nullptr;
    if (bgTex) {
        auto bg = std::make_shared<engine::Image>(bgTex);
        // Cover the whole screen, keeping the picture's proportions.
        double s = std::max(w / bg->width(), h / bg->height());
        bg->setScale(s);
        bg->setPosition((w - bg->width()) / 2, (h - bg->height()) / 2);
        addChild(bg);
    } else {
        engine::Log::error("loading screen: no region 'menu_bg' in the main atlas");
        addChild(std::make_shared<engine::Quad>(w, h, 0x000000));
    }
    std::shared_ptr<engine::TextureAtlas> logoAtlas = Game::AM ? Game::AM->getTextureAtlas("zorvek") : nullptr;
    std::shared_ptr<engine::Texture> logoTex;
    if (logoAtlas) {
        auto all = logoAtlas->getTextures("zorvek");
        if (!all.empty()) logoTex = all.front();
    }
    if (logoTex) {
        auto logo = std::make_shared<engine::Image>(logoTex);
        double fit = std::min(1.0, std::min(w * 0.5 / logo->width(), h * 0.35 / logo->height()));
        logo->setScale(fit);
        logo->alignPivot();
        logo->setPosition(w / 2, h * 0.42);
        addChild(logo);
    } else {
        engine::Log::error("loading screen: no region 'zorvek...' in the atlas 'zorvek'");
    }
    engine::TextFormat fmt;
    fmt.font = Main::Console2_name;
    fmt.size = 12 + Main::ConsoleFontSizePlus;
    fmt.color = 0xFFFFFF;
    auto tf = std::make_shared<engine::TextField>(w, 30, FormatProgress(0), fmt);
    tf->setPosition(0, h * 0.78);
    text_ = addChild(tf);
}

loadScreen::~loadScreen() = default;

std::string loadScreen::FormatProgress(int32_t percent) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "[ LOADING %03d %% ]", std::clamp(percent, 0, 999));
    return buf;
}

void loadScreen::SetPercent(int32_t percent) {
    percent_ = percent;
    if (text_) text_->setText(FormatProgress(percent));
}

std::string loadScreen::progressText() const { return FormatProgress(percent_); }

void loadScreen::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (Game::AM) {
        Game::AM->removeTextureAtlas("zorvek", true);
        Game::AM->removeTexture("zorvek", true);
    }
    auto self = shared_from_this();
    removeFromParent(true);
}
