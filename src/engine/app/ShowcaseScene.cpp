/*
 * Paints a four-shape atlas in code and builds one sprite from it and some text. The children go
 * in from back to front: background, 160 small images, a large diamond, a polygon, a glow, the
 * title and the status line, so the order of the addChild calls decides what covers what. Nothing
 * is random: the same width and height give the same layout.
 */
#include "engine/app/ShowcaseScene.h"

#include <cmath>

#include "engine/display/Canvas.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"

namespace engine {

std::shared_ptr<TextureAtlas> ShowcaseScene::makeAtlas() {
    // Four 32x32 cells: a disc, a ring, a diamond and a star-like cross.
    Bitmap b(128, 32);
    for (int cell = 0; cell < 4; ++cell)
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // The middle of a 32-pixel cell lies between pixels 15 and 16, hence 15.5.
                double dx = x - 15.5, dy = y - 15.5, r = std::sqrt(dx * dx + dy * dy);
                double a = 0;
                switch (cell) {
                // Clamping a distance to 0..1 gives the shapes a soft edge about one pixel wide.
                // The disc is opaque up to r = 14, half clear at 14.5 and gone at 15.
                case 0: a = std::clamp(15.0 - r, 0.0, 1.0); break;
                // Opaque within 1.5 pixels of radius 11, gone at 2.5.
                case 1: a = std::clamp(2.5 - std::abs(r - 11), 0.0, 1.0); break;
                case 2: a = std::clamp(15.0 - (std::abs(dx) + std::abs(dy)), 0.0, 1.0); break;
                // The smaller of the two distances is low near either axis, which gives two
                // crossing bars; the second factor cuts their ends to the disc.
                case 3: a = std::clamp(3.0 - std::min(std::abs(dx), std::abs(dy)), 0.0, 1.0) * std::clamp(15.0 - r, 0.0, 1.0); break;
                }
                uint32_t alpha = static_cast<uint32_t>(a * 255);
                // The pixels are white and the shape is in the alpha alone, so an image can be
                // tinted to any colour.
                b.setPixel32(cell * 32 + x, y, (alpha << 24) | 0xFFFFFF);
            }
    auto atlas = std::make_shared<TextureAtlas>(Texture::fromBitmap(b));
    // In the order of the cases above: name i belongs to the cell that starts at x = i * 32.
    const char* names[4] = {"disc", "ring", "diamond", "cross"};
    for (int i = 0; i < 4; ++i) atlas->addRegion(names[i], Rectangle(i * 32, 0, 32, 32));
    return atlas;
}

std::shared_ptr<Sprite> ShowcaseScene::create(int w, int h) {
    auto root = std::make_shared<Sprite>();
    auto bg = std::make_shared<Quad>(w, h, 0x0B1630);
    bg->setVertexColor(2, 0x02040A);
    bg->setVertexColor(3, 0x02040A);
    root->addChild(bg);

    auto atlas = makeAtlas();
    auto field = std::make_shared<Sprite>();
    const char* names[4] = {"disc", "ring", "diamond", "cross"};
    const uint32_t colours[4] = {0xFFE9A0, 0x7FD4FF, 0xFF8A65, 0xC5E1A5};
    for (int i = 0; i < 160; ++i) {
        auto img = std::make_shared<Image>(atlas->getTexture(names[i % 4]));
        img->alignPivot();
        // The remainders scatter the images by a fixed rule. On a stage of 800 by 600, image 10
        // stands at x = 970 mod 800 = 170 and y = (530 + 93) mod 600 = 23.
        img->setPosition(std::fmod(i * 97.0, w), std::fmod(i * 53.0 + (i % 7) * 31.0, h));
        img->setScale(0.3 + (i % 5) * 0.15);
        img->setRotation(i * 0.37);
        img->setColor(colours[i % 4]);
        img->setAlpha(0.4 + (i % 3) * 0.3);
        field->addChild(img);
    }
    root->addChild(field);

    auto big = std::make_shared<Image>(atlas->getTexture("diamond"));
    big->alignPivot();
    // Makes the 32-pixel cell a fifth of the stage height before it is turned: 120 when h is 600.
    big->setScale(h / 160.0);
    big->setRotation(M_PI / 7);
    big->setColor(0xFF5050);
    big->setPosition(w * 0.25, h * 0.5);
    root->addChild(big);

    auto canvas = std::make_shared<Canvas>();
    canvas->beginFill(0x40C080, 0.85);
    Polygon hull;
    // The points below are in units of s around (cx, cy), so the outline keeps its shape at any
    // stage size.
    double cx = w * 0.72, cy = h * 0.5, s = h * 0.25;
    const double pts[][2] = {{0, -1}, {0.35, 0.2}, {0.9, 0.6}, {0.3, 0.55}, {0, 0.9}, {-0.3, 0.55}, {-0.9, 0.6}, {-0.35, 0.2}};
    for (auto& p : pts) hull.addVertex(cx + p[0] * s, cy + p[1] * s);
    canvas->drawPolygon(hull);
    canvas->endFill();
    root->addChild(canvas);

    auto glow = std::make_shared<Image>(atlas->getTexture("disc"));
    glow->setBlendMode(BlendMode::Add);
    glow->alignPivot();
    glow->setScale(h / 80.0);
    glow->setColor(0x3050FF);
    glow->setAlpha(0.6);
    glow->setPosition(w * 0.5, h * 0.5);
    root->addChild(glow);

    TextFormat title;
    title.font = "DejaVu Sans";
    title.size = h / 10.0;
    title.bold = true;
    title.color = 0xE8F0FF;
    root->addChild(std::make_shared<TextField>(w, h / 6.0, "ORVANDEL", title));

    // Registered before the field below, whose format asks for the font by this name.
    BitmapFont::registerFont("console", "basis33", 16);
    TextFormat console;
    console.font = "console";
    console.size = 32;
    console.color = 0x7CFC9A;
    console.horizontalAlign = Align::Left;
    auto status = std::make_shared<TextField>(w, 48, "[ LOADING 100 % ]  \u0417\u0432\u0435\u0437\u0434\u0430 \u2605", console);
    // The field is 48 high, so it ends 8 above the bottom edge.
    status->setPosition(16, h - 56);
    root->addChild(status);
    return root;
}

} // namespace engine
