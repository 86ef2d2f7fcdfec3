/*
 * Draws a two-colour pin on one canvas, with a pivot that puts the object's position below the
 * tip.
 */
#include "objects/ui/MapSelection.h"

#include "engine/display/Canvas.h"

MapSelection::MapSelection(uint32_t topColor, uint32_t bottomColor) : GameObject(0, 0) {
    auto canvas = std::make_shared<engine::Canvas>();
    canvas->beginFill(topColor & 0xFFFFFF, 1);
    canvas->drawPolygon(engine::Polygon({{0, 2}, {3, 0}, {6, 2}, {3, 4}}));
    canvas->beginFill(bottomColor & 0xFFFFFF, 1);
    canvas->drawPolygon(engine::Polygon({{0, 2}, {3, 4}, {6, 2}, {3, 10}}));
    canvas->endFill();
    canvas->setTouchable(false);
    c = addChild(std::move(canvas));
    setPivotX(3);
    // The tip is drawn at y 10, so a pivot at y 12 leaves it 2 units above the object's position,
    // before any scaling.
    setPivotY(12);
    setTouchable(false);
}

void MapSelection::Destroy() {
    if (c) {
        removeChild(c, false);
        c = nullptr;
    }
    GameObject::Destroy();
}
