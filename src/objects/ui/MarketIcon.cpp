/*
 * Holds three pictures and shows at most one of them, chosen by kind. Set starts from Hide, so the
 * pictures and kind_ return to the hidden state before a choice is made.
 */
#include "objects/ui/MarketIcon.h"

#include "engine/display/Image.h"
#include "objects/ui/MapTextures.h"
#include "base/GameAtlases.h"

MarketIcon::MarketIcon() {
    normal = addChild(MapTextures::MakeImage(GameAtlases::VECTOR_SPRITES, "marketNormal", false, "VECTOR_SPRITES"));
    mission = addChild(MapTextures::MakeImage(GameAtlases::VECTOR_SPRITES, "missionMarker", false, "VECTOR_SPRITES"));
    auto up = MapTextures::MakeImage(GameAtlases::VECTOR_SPRITES, "engineerMarker", false, "VECTOR_SPRITES");
    up->setScale(0.7);
    upgrades = addChild(std::move(up));
    setTouchable(false);
    Hide();
}

void MarketIcon::Hide() {
    if (normal) normal->setVisible(false);
    if (mission) mission->setVisible(false);
    if (upgrades) upgrades->setVisible(false);
    kind_ = -2;
}

void MarketIcon::Set(int32_t kind) {
    Hide();
    engine::Image* shown = nullptr;
    uint32_t tint = 0;
    switch (kind) {
    case -1: shown = normal; tint = 0xFFFF4F4F; break;
    case 0: shown = normal; tint = 0xFF4FC0FF; break;
    case 1: shown = normal; tint = 0xFFAAE759; break;
    case 7: shown = mission; tint = 0xFFFFB525; break;
    case 8: shown = upgrades; break;
    case 9: shown = mission; tint = 0xFFFFFFFF; break;
    case 10: shown = mission; tint = 0xFF91D31F; break;
    case 11: shown = mission; tint = 0xFF996BE3; break;
    case 12: shown = mission; tint = 0xFF1EB0FF; break;
    // Hide has already run, so an unlisted kind such as 5 leaves everything invisible and kind_ at
    // -2.
    default: return;
    }
    if (!shown) return;
    shown->setVisible(true);
    // The upgrades picture gets no tint in the switch, and the initial 0 would turn it black. For
    // the others the mask drops the alpha byte: 0xFFFF4F4F becomes 0xFF4F4F.
    if (shown != upgrades) shown->setColor(tint & 0xFFFFFF);
    kind_ = kind;
}

void MarketIcon::Destroy() {
    // Looping over the addresses of the fields clears the fields themselves, so a second call
    // finds nothing to remove.
    for (engine::Image** img : {&normal, &mission, &upgrades}) {
        if (*img) {
            removeChild(*img, true);
            *img = nullptr;
        }
    }
    if (parent()) removeFromParent(true);
}
