/*
 * Stacks two images of one texture, a grey base and a multiplied layer, so that the colour shades
 * the brush instead of covering it. Without the texture both pointers stay null and setColor()
 * does nothing.
 */
#include "ui/elements/ShipPaintBrush.h"

#include "engine/rendering/BlendMode.h"
#include "engine/display/Image.h"
#include "base/GameAtlases.h"
#include "ui/elements/Tools.h"

ShipPaintBrush::ShipPaintBrush() {
    auto tex = Tools::FirstTexture(GameAtlases::VECTOR_SPRITES, "paintBrush");
    if (!tex) return; // logged by the look-up; an empty swatch
    auto brush = std::make_shared<engine::Image>(tex);
    brush->setColor(0xC6C6C6);
    ColorBrushImg = addChild(brush);
    auto layer = std::make_shared<engine::Image>(tex);
    layer->setBlendMode(engine::BlendMode::Multiply);
    layer->setAlpha(0.85);
    layer->setTouchable(false);
    ColorBrushHoverImg = addChild(layer);
}

ShipPaintBrush::~ShipPaintBrush() = default;

// The factor is 1/256: an alpha byte of 0x80 gives 0.5, and 0xFF gives about 0.996, just short of
// opaque.
double ShipPaintBrush::AlphaFor(uint32_t color) {
    uint32_t a = color >> 24;
    return a == 0 ? 0.85 : a * 0.00390625;
}

void ShipPaintBrush::setColor(uint32_t color) {
    if (!ColorBrushHoverImg) return;
    ColorBrushHoverImg->setColor(color & 0xFFFFFFu);
    ColorBrushHoverImg->setAlpha(AlphaFor(color));
}

// Nulling the pointers makes a later setColor() harmless, and the guard makes a second dispose()
// return at once.
void ShipPaintBrush::dispose() {
    if (isDisposed()) return;
    if (ColorBrushImg) removeChild(ColorBrushImg, true);
    ColorBrushImg = nullptr;
    if (ColorBrushHoverImg) removeChild(ColorBrushHoverImg, true);
    ColorBrushHoverImg = nullptr;
    engine::Sprite::dispose();
}
