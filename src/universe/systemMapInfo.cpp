/*
 * Stacks a name line, a thin separator and a backed area with two more text lines, and keeps raw
 * pointers to these children. Positions are worked out once, in the constructor, from the heights
 * of the texts; a later change of width stretches only the two images. After Destory the pointers
 * are null.
 */
#include "universe/systemMapInfo.h"

#include "engine/display/Image.h"
#include "objects/ui/MapTextures.h"
#include "base/Text.h"
#include "base/GameAtlases.h"
#include "base/Platform.h"

systemMapInfo::systemMapInfo(double width) {
    margin = 2;
    auto sep = MapTextures::MakeImage(GameAtlases::VECTOR_SYSTEM_MAP, "infoSepeartor", false, "VECTOR_SYSTEM_MAP");
    sep->setHeight(2);
    auto back = MapTextures::MakeImage(GameAtlases::VECTOR_SYSTEM_MAP, "infoBG", false, "VECTOR_SYSTEM_MAP");
    // The background is added before the separator and the texts, so it is drawn beneath them.
    bg = addChild(std::move(back));
    sparator = addChild(std::move(sep));

    PlanetNameText = addChild(std::make_shared<Text>("-", Platform::ConsoleFontSizePlus + 11, 0xFFFFFFFF, "center",
                                                     Platform::Console2_name, false));
    PlanetInfo = addChild(std::make_shared<Text>("-", Platform::ConsoleFontSizePlus + 8, 0xFFFFFFFF, "center",
                                                 Platform::Console2_name, false));
    CoordsText = addChild(std::make_shared<Text>("X: 00000 ls  Y: 00000 ls", Platform::ConsoleFontSizePlus + 8,
                                                 0xFFFFFFFF, "center", Platform::Console2_name, false));

    // Each part is placed from the one above it, so the order matters. With a name 20 high, the
    // separator lies at 22 and, being 2 high, lets the background start at 24.
    sparator->setY(PlanetNameText->height() + margin);
    bg->setY(sparator->y() + sparator->height());
    bg->setWidth(width);
    sparator->setWidth(width);
    PlanetNameText->setX(margin + Platform::_SHIFT_LEFT);
    PlanetInfo->setX(PlanetNameText->x());
    PlanetInfo->setY(bg->y() + margin);
    CoordsText->setX(PlanetNameText->x());
    CoordsText->setY(PlanetInfo->y() + PlanetInfo->height() + margin);
    bg->setHeight(CoordsText->y() + CoordsText->height() + margin - bg->y() + Platform::_SHIFT_BOTTOM);
    hhh = bg->y() + bg->height();
}

void systemMapInfo::setPanelWidth(double width) {
    if (bg) bg->setWidth(width);
    if (sparator) sparator->setWidth(width);
}

void systemMapInfo::Destory() {
    // Pointers are cleared as the parts go, so a repeated call skips them.
    if (sparator) {
        removeChild(sparator, true);
        sparator = nullptr;
    }
    if (bg) {
        removeChild(bg, true);
        bg = nullptr;
    }
    for (Text** t : {&PlanetNameText, &PlanetInfo, &CoordsText}) {
        if (*t) {
            (*t)->Destroy();
            *t = nullptr;
        }
    }
    removeFromParent(false);
}
