/*
 * Shared helpers for building menu rows: layout groups, labels, icons, skins, colour conversion,
 * text lookup, alerts and sound effects. Art is fetched through FirstTexture(), apart from ship
 * pictures, which search several sheets. A missing picture is logged and comes back as null,
 * whereas the skin makers replace it with a plain coloured quad. The helpers keep no state of
 * their own; atlases, texts and the sound player are globals that should be loaded before use.
 */
#include "ui/elements/Tools.h"


#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/TiledColumnsLayout.h"
#include "engine/ui/TiledRowsLayout.h"
#include "engine/ui/Alert.h"
#include "engine/ui/ArrayCollection.h"
#include "base/GameAtlases.h"
#include "base/Platform.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "base/lang.h"

// One alignment name serves both the content within a tile and the tiles within the group. A name
// that horizontalAlignFromName() doesn't know means left.
std::shared_ptr<engine::LayoutGroup> Tools::CreateRowLayout(int rowCount, int gap, int padding,
                                                            const std::string& horizontalAlign,
                                                            bool distributeHeights) {
    auto group = std::make_shared<engine::LayoutGroup>();
    auto l = std::make_shared<engine::TiledColumnsLayout>();
    l->pagingDirection = engine::Direction::VERTICAL;
    l->setPadding(padding);
    l->setGap(gap);
    l->useSquareTiles = false;
    l->tileHorizontalAlign = horizontalAlignFromName(horizontalAlign);
    l->tileVerticalAlign = engine::VerticalAlign::MIDDLE;
    l->horizontalAlign = horizontalAlignFromName(horizontalAlign);
    l->verticalAlign = engine::VerticalAlign::MIDDLE;
    l->requestedRowCount = rowCount;
    l->distributeHeights = distributeHeights;
    group->setLayout(l);
    return group;
}

std::shared_ptr<engine::LayoutGroup> Tools::CreateTableColumnLayout(int columns) {
    auto group = std::make_shared<engine::LayoutGroup>();
    auto l = std::make_shared<engine::HorizontalLayout>();
    l->setPadding(2);
    l->gap = 3;
    l->horizontalAlign = engine::HorizontalAlign::JUSTIFY;
    l->verticalAlign = engine::VerticalAlign::MIDDLE;
    l->requestedColumnCount = columns;
    l->distributeWidths = false;
    group->setLayout(l);
    return group;
}

// The unnamed last argument has no effect. Tiles are set up justified first, and justifyTiles
// false then switches both horizontal alignments to left; l still refers to the layout the group
// was given.
std::shared_ptr<engine::LayoutGroup> Tools::CreateColumnLayout(int columns, bool distributeWidths, bool justifyTiles,
                                                               const std::string&) {
    auto group = std::make_shared<engine::LayoutGroup>();
    auto l = std::make_shared<engine::TiledRowsLayout>();
    l->pagingDirection = engine::Direction::HORIZONTAL;
    l->setPadding(2);
    l->setGap(3);
    l->useSquareTiles = false;
    l->tileHorizontalAlign = engine::HorizontalAlign::JUSTIFY;
    l->tileVerticalAlign = engine::VerticalAlign::MIDDLE;
    l->horizontalAlign = engine::HorizontalAlign::JUSTIFY;
    l->verticalAlign = engine::VerticalAlign::MIDDLE;
    l->requestedColumnCount = columns;
    l->distributeWidths = distributeWidths;
    group->setLayout(l);
    if (!justifyTiles) {
        l->tileHorizontalAlign = engine::HorizontalAlign::LEFT;
        l->horizontalAlign = engine::HorizontalAlign::LEFT;
    }
    return group;
}

// One colour channel at hue position t, where a full turn is 1. It climbs from p to q over the
// first sixth, holds q up to a half, falls back by two thirds and then stays at p. With p 0 and q
// 1, t = 1/12 gives 0.5. The wrap adds or takes off one turn only, so t must lie within -1 to 2.
double Tools::hue2rgb(double p, double q, double t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 0.16666666666666666) return p + (q - p) * 6 * t;
    if (t < 0.5) return q;
    if (t < 0.6666666666666666) return p + (q - p) * (0.6666666666666666 - t) * 6;
    return p;
}

// Takes hue, saturation and lightness as fractions of 1 and returns red, green and blue up to 255.
// For h 0, s 1, l 0.5, q is 1 and p is 0; red is read a third of a turn ahead and gets q, giving
// 255, 0, 0.
std::vector<uint32_t> Tools::hslToRgb(double h, double s, double l) {
    double r, g, b;
    if (s == 0) {
        r = g = b = l;
    } else {
        double q = l < 0.5 ? (s + 1) * l : (s + l) - s * l;
        double p = l + l - q;
        r = hue2rgb(p, q, h + 1.0 / 3);
        g = hue2rgb(p, q, h);
        b = hue2rgb(p, q, h - 1.0 / 3);
    }
    return {engine::toUint32(r * 255), engine::toUint32(g * 255), engine::toUint32(b * 255)};
}

// The reverse of hslToRgb(): channels of 0 to 255 in, fractions of 1 out. Pure green (0, 255, 0)
// has l 0.5, s 1 and a hue of 2 sixths, about 0.333. For a grey the largest and smallest channel
// are equal, so hue and saturation stay 0 and the divisions by d are skipped.
std::vector<double> Tools::rgbToHsl(double r, double g, double b) {
    r /= 255;
    g /= 255;
    b /= 255;
    double mx = std::max(r, std::max(g, b));
    double mn = std::min(r, std::min(g, b));
    double h = 0, s = 0, l = (mx + mn) * 0.5;
    if (mx != mn) {
        double d = mx - mn;
        s = l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
        // The added 6 keeps the hue from going negative when blue exceeds green: magenta (255, 0,
        // 255) gives -1 + 6 = 5, which is 0.833 after the division.
        if (mx == r) h = (g - b) / d + (g < b ? 6 : 0);
        else if (mx == g) h = (b - r) / d + 2;
        else h = (r - g) / d + 4;
        h /= 6;
    }
    return {h, s, l};
}

engine::HorizontalAlign Tools::horizontalAlignFromName(const std::string& name) {
    if (name == "center") return engine::HorizontalAlign::CENTER;
    if (name == "right") return engine::HorizontalAlign::RIGHT;
    if (name == "justify") return engine::HorizontalAlign::JUSTIFY;
    return engine::HorizontalAlign::LEFT;
}

engine::VerticalAlign Tools::verticalAlignFromName(const std::string& name) {
    if (name == "middle") return engine::VerticalAlign::MIDDLE;
    if (name == "bottom") return engine::VerticalAlign::BOTTOM;
    if (name == "justify") return engine::VerticalAlign::JUSTIFY;
    return engine::VerticalAlign::TOP;
}

// A key without a text gives an empty string here; TextOrKey() is the variant that shows the key
// instead.
std::string Tools::Text(const std::string& key) { return lang::textOr(key, std::string()); }

std::shared_ptr<engine::Label> Tools::CreateLabel(const std::string& text, double size, uint32_t color, bool bold,
                                                  bool wordWrap) {
    auto label = std::make_shared<engine::Label>();
    engine::TextFormat f;
    f.font = Platform::Common_nameChina;
    f.size = size;
    // The alpha byte is dropped, so 0xFF9FEBFF is stored as 0x9FEBFF and row colours can be passed
    // in as they are.
    f.color = color & 0xFFFFFFu;
    f.bold = bold;
    f.horizontalAlign = engine::Align::Center;
    f.verticalAlign = engine::Align::Center;
    label->setFontStyles(f);
    label->setWordWrap(wordWrap);
    label->setText(text);
    label->setTouchable(false);
    return label;
}

void Tools::SetLabelColor(engine::Label* label, uint32_t color) {
    if (!label) return;
    // The current format is read and written back with one field changed, so font, size, weight
    // and alignment survive.
    engine::TextFormat f = label->fontStyles();
    f.color = color & 0xFFFFFFu;
    label->setFontStyles(f);
}

// Changes the letters a to z only. Bytes of multi-byte UTF-8 characters never fall in that range,
// so accented or Chinese text passes through intact.
std::string Tools::ToUpper(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Takes the first texture the atlas lists for the prefix. An atlas that isn't loaded ends in the
// same warning and null as an unknown name.
std::shared_ptr<engine::Texture> Tools::FirstTexture(const std::shared_ptr<engine::TextureAtlas>& atlas,
                                                     const std::string& prefix) {
    if (atlas) {
        auto list = atlas->getTextures(prefix);
        if (!list.empty() && list.front()) return list.front();
    }
    engine::Log::warningOnce("row art missing: no texture named " + prefix);
    return nullptr;
}

// Null when there is no such texture, so callers test the result before adding it to a row.
std::shared_ptr<engine::Image> Tools::CreateIcon(const std::shared_ptr<engine::TextureAtlas>& atlas,
                                                 const std::string& prefix) {
    auto tex = FirstTexture(atlas, prefix);
    if (!tex) return nullptr;
    auto img = std::make_shared<engine::Image>(tex);
    img->setTouchable(false);
    return img;
}

namespace {
std::shared_ptr<engine::DisplayObject> toolsSkinFrom(const std::shared_ptr<engine::TextureAtlas>& atlas,
                                                     const std::string& name, double alpha, uint32_t fallback) {
    std::shared_ptr<engine::DisplayObject> skin;
    if (auto tex = Tools::FirstTexture(atlas, name)) {
        auto img = std::make_shared<engine::Image>(tex);
        // Stretch the middle, keep the rounded corners.
        double w = tex->width(), h = tex->height();
        // The middle third in each direction is what stretches: a 48 by 48 texture gets a 16 by 16
        // centre starting at 16, 16. Textures of 12 or less on a side are stretched as a whole.
        if (w > 12 && h > 12) img->setScale9Grid(engine::Rectangle{w / 3, h / 3, w / 3, h / 3});
        skin = img;
    } else {
        skin = std::make_shared<engine::Quad>(32, 32, fallback);
    }
    skin->setAlpha(alpha);
    // The skin has to take touches, since labels from CreateLabel() and icons from CreateIcon()
    // let them through.
    skin->setTouchable(true);
    return skin;
}
} // namespace

std::shared_ptr<engine::DisplayObject> Tools::CreateRowSkin(const std::string& name, double alpha) {
    return toolsSkinFrom(GameAtlases::VECTOR_SPRITES, name, alpha, 0x3A5F7A);
}

std::shared_ptr<engine::DisplayObject> Tools::CreateInterfaceSkin(const std::string& name, double alpha) {
    auto skin = toolsSkinFrom(GameAtlases::VECTOR_INTERFACE, name, alpha, 0x2A4058);
    // The cast fails for the fallback quad, which therefore keeps its own colour.
    if (auto* img = dynamic_cast<engine::Image*>(skin.get())) TintTab(*img);
    return skin;
}

// Unlike the skins above, this one sets no stretch grid and takes no touches.
std::shared_ptr<engine::Image> Tools::TabSkin(const std::shared_ptr<engine::Texture>& texture, double alpha) {
    auto img = std::make_shared<engine::Image>(texture);
    img->setTouchable(false);
    img->setAlpha(alpha);
    TintTab(*img);
    return img;
}

void Tools::TintTab(engine::Image& image) {
    const auto& texture = image.texture();
    // Matches by texture identity, so other art keeps its colour. Testing texture first matters:
    // if the atlas lacks the white tab, the lookup gives null, and an image without a texture
    // would otherwise match it.
    if (texture && texture == FirstTexture(GameAtlases::VECTOR_INTERFACE, "bg_tab_bg_white")) image.setColor(kWhiteTabTint);
}

// Searches the four ship sheets in order and the first hit wins, so a name found on two sheets
// shows the earlier picture. Sheets that aren't loaded are skipped, and null is returned only
// after all have failed.
std::shared_ptr<engine::Image> Tools::CreateShipImage(const std::string& spriteName) {
    for (auto* atlas : {&GameAtlases::VECTOR_SPRITES_SHIPS, &GameAtlases::VECTOR_SPRITES_SHIPS2, &GameAtlases::VECTOR_SPRITES_SHIPS3,
                        &GameAtlases::VECTOR_SPRITES_SHIPS4}) {
        if (!*atlas) continue;
        auto list = (*atlas)->getTextures(spriteName);
        if (!list.empty() && list.front()) {
            auto img = std::make_shared<engine::Image>(list.front());
            img->setTouchable(false);
            return img;
        }
    }
    engine::Log::errorOnce("ship picture missing: " + spriteName);
    return nullptr;
}

std::string Tools::TextOrKey(const std::string& key) {
    auto it = lang::dic.find(key);
    return it == lang::dic.end() || it->second.empty() ? key : it->second;
}

// Compares displayed texts, not keys, so the labels must come from the same language table as
// TextOrKey(). With two buttons of which the second reads as the "NoAnswer" text, the result is 1.
// With several buttons and no refusal among them it is -1.
int Tools::CancelButtonIndex(const std::vector<std::string>& labels) {
    // The answers of the game's questions that change nothing.
    static const char* const kRefusals[] = {
        "NoAnswer",          "MissionAcceptNo", "MissionStillActiveAnswerContinue", "GarageActionCancel",
        "BuyNewShipCancel",  "FleetCancel",     "FleetKickNo",                      "QuestCancelNo",
        "StationSystemUpdNo", "ModsAllowNo",    "ModOverrideNo",                    "OwnStationGuardsH5",
    };
    for (size_t i = 0; i < labels.size(); ++i)
        for (const char* key : kRefusals)
            if (!labels[i].empty() && labels[i] == TextOrKey(key)) return static_cast<int>(i);
    // A notice with one button offers no choice: Escape closes it as the tap would.
    return labels.size() == 1 ? 0 : -1;
}

// Returns null if the alert can't be shown; onClose is never called in that case, so a caller that
// waits for an answer has to check the result.
engine::Alert* Tools::ShowAlert(const std::string& message, const std::string& title,
                                const std::vector<std::string>& buttons,
                                std::function<void(const std::string& label)> onClose) {
    auto data = std::make_shared<engine::ArrayCollection>(engine::ArrayCollection::fromStrings(buttons));
    engine::Alert* alert = nullptr;
    try {
        alert = engine::Alert::show(message, title, data, nullptr, true, true);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("alert could not be shown: ") + e.what());
        return nullptr;
    }
    if (alert) alert->setCancelButtonIndex(CancelButtonIndex(buttons));
    if (alert && onClose) {
        // The callback is captured by copy because the alert closes long after this function has
        // returned. It receives an empty label when the close event carries no string, so onClose
        // must cope with an answer that matches no button.
        alert->addEventListener(engine::Alert::EVENT_CLOSE, alert, [onClose](engine::Event& e) {
            std::string label;
            if (const auto* s = e.dataAs<std::string>()) label = *s;
            onClose(label);
        });
    }
    return alert;
}

void Tools::PlayEffect(const EffectsSound& effect) {
    // Without a sound player the request is silently dropped.
    if (auto* s = SoundLite::get()) s->play_effect(effect, 0);
}
