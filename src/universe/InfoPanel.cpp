/*
 * Builds the background and two text fields once and refits them on each SetText. The plain text
 * goes into the hidden field, whose box then sets the size of both the visible field and the
 * background. The members are bare pointers to children, so Destroy clears them as it removes the
 * objects.
 */
#include "universe/InfoPanel.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "objects/ui/MapTextures.h"
#include "base/Text.h"
#include "base/screen.h"
#include "base/GameAtlases.h"
#include "base/Platform.h"

InfoPanel::InfoPanel() {
    auto tex = MapTextures::First(GameAtlases::MAIN_SPRITES, "blackPanel", "MAIN_SPRITES");
    auto bg = std::make_shared<engine::Image>(tex);
    // The stretchable centre; a smaller panel texture keeps 11-point corners.
    double tw = tex->width(), th = tex->height();
    // The fixed grid needs 11 + 68 = 79 by 11 + 14 = 25 points of texture. A 60 point wide one
    // gets a centre of 60 - 22 = 38; with 24 or less in either direction no centre would be left
    // worth stretching, so no grid is set.
    if (tw >= 90 && th >= 36) {
        bg->setScale9Grid(engine::Rectangle(11, 11, 68, 14));
    } else if (tw > 24 && th > 24) {
        bg->setScale9Grid(engine::Rectangle(11, 11, tw - 22, th - 22));
    }
    bg->setScale(0.5);
    bg->setAlpha(0.7);
    bg->setTouchable(false);
    bgImage = addChild(std::move(bg));

    auto makeText = [](bool html) {
        auto t = std::make_shared<Text>("???", Platform::ConsoleFontSizePlus + 5, 0xADECFF, "left", Platform::Console2_name,
                                        false);
        t->setAlpha(1);
        t->setPosition(6, 5);
        t->setTouchable(false);
        // Only the HTML field has auto-size switched off, so its box stays as SetText sets it.
        if (html && t->text_field) {
            engine::TextFormat f = t->text_field->format();
            f.verticalAlign = engine::Align::Top;
            t->text_field->setFormat(f);
            t->text_field->setAutoSize(engine::TextFieldAutoSize::None);
            t->text_field->setWordWrap(false);
            t->text_field->setIsHtmlText(true);
            // A first box until SetText measures the text: a resize keeps the measured one.
            t->text_field->setBoxSize(screen::width, screen::height);
        }
        return t;
    };
    txt = addChild(makeText(true));
    txt_hidden = addChild(makeText(false));
    txt_hidden->setVisible(false);
    setTouchable(false);
}

void InfoPanel::SetText(const std::string& text, const std::string& measure) {
    if (!txt || !txt_hidden || !txt->text_field || !txt_hidden->text_field) return;
    // The hidden field must get its text before its box is read. A box of 100 x 20 gives a text
    // box of 103 x 21 and a background of 110 x 27.
    txt_hidden->setText(measure);
    txt->text_field->setText(text);
    double w = txt_hidden->text_field->boxWidth();
    double h = txt_hidden->text_field->boxHeight();
    txt->text_field->setBoxSize(w + 3, h + 1);
    if (bgImage) {
        bgImage->setWidth(w + 10);
        bgImage->setHeight(h + 7);
    }
}

void InfoPanel::Destroy() {
    if (txt) {
        txt->Destroy();
        txt = nullptr;
    }
    if (txt_hidden) {
        txt_hidden->Destroy();
        txt_hidden = nullptr;
    }
    if (bgImage) {
        removeChild(bgImage, true);
        bgImage = nullptr;
    }
}

// Goes over the raw characters once, so the ampersands it inserts are not escaped again. Text that
// is already escaped would be escaped twice. Other bytes pass unchanged, which keeps UTF-8 intact.
std::string InfoPanel::Escape(const std::string& raw) {
    std::string out;
    out.reserve(raw.size());
    for (char c : raw) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}
