/*
 * Pairs a map icon with a text label and keeps the label on either side of the icon. The
 * constructor builds both children and then calls PlaceLabel, which can be called again to change
 * the side or the line width. Destroy drops the children before the base class runs its own
 * cleanup.
 */
#include "objects/ui/MapPoint.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "objects/ui/MapTextures.h"
#include "base/Text.h"
#include "base/GameAtlases.h"
#include "base/Platform.h"
#include "data/MapMarkerItem.h"

MapPoint::MapPoint(const std::shared_ptr<MapMarkerItem>& p, uint32_t color) : GameObject(0, 0), point(p) {
    auto icon = MapTextures::MakeImage(GameAtlases::VECTOR_SYSTEM_MAP, "iconPoliceShip", true, "VECTOR_SYSTEM_MAP");
    icon->setScale(0.15);
    icon->setAlpha(0.8);
    icon->setPosition(0, 0);
    img = addChild(std::move(icon));
    auto label = std::make_shared<Text>(p ? p->Description : std::string(), Platform::ConsoleFontSizePlus + 8, color,
                                        "left", Platform::Console2_name, false);
    label->setAlpha(0.8);
    label->setX(img->width() * 0.5 + 1);
    label->setY((Platform::ConsoleFontSizePlus + 9) * -0.5);
    label->setTouchable(false);
    txt = addChild(std::move(label));
    setTouchable(false);
    PlaceLabel(false);
}

void MapPoint::PlaceLabel(bool leftOfIcon, double lineWidth) {
    labelLeft_ = leftOfIcon;
    if (!txt || !img) return;
    // A long description wraps rather than running across the map.
    if (txt->text_field && lineWidth != lineWidth_) {
        lineWidth_ = lineWidth;
        engine::TextField& field = *txt->text_field;
        // The field first goes back to its unwrapped width, so the test below measures the natural
        // text and not an earlier wrap.
        field.setAutoSize(engine::TextFieldAutoSize::BothDirections);
        field.setBoxSize(txt->requestedWidth(), field.boxHeight());
        if (field.width() > lineWidth) {
            field.setAutoSize(engine::TextFieldAutoSize::Vertical);
            field.setBoxSize(lineWidth, field.boxHeight());
        }
    }
    const double gap = img->width() * 0.5 + 1;
    // With an icon 20 wide the gap is 11: on the right the label starts at 11, and on the left a
    // label 80 wide starts at -91, so its right edge lies at -11. This has to follow the wrapping,
    // which changes the width.
    txt->setX(leftOfIcon ? -gap - txt->width() : gap);
}

void MapPoint::Destroy() {
    if (img) {
        removeChild(img, true);
        img = nullptr;
    }
    if (txt) {
        txt->Destroy();
        txt = nullptr;
    }
    point = nullptr;
    GameObject::Destroy();
}
