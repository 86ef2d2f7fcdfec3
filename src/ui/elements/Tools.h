#pragma once
// Static helpers of the menu rows and screens: layout-group factories, colour
// space conversion, and the small building blocks every row shares (labels in
// the row font, first texture of a name prefix, texts by key, row skins).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/LayoutTypes.h"

#include <functional>
#include "base/GameAtlases.h"

class EffectsSound;
namespace engine {
class Alert;
class DisplayObject;
class Image;
class Label;
class LayoutGroup;
class Texture;
class TextureAtlas;
}

class Tools {
public:
    // A group with a tiled-columns layout: rows of tiles top to bottom.
    // Usual calls: list row line (1, 3, 10, "left", true), two-line block
    // (2, 3, 3, "left", true), header (1, 0, 0, "center", true).
    static std::shared_ptr<engine::LayoutGroup> CreateRowLayout(int rowCount, int gap, int padding,
                                                                const std::string& horizontalAlign,
                                                                bool distributeHeights);
    // A group with a horizontal layout of the given column count.
    static std::shared_ptr<engine::LayoutGroup> CreateTableColumnLayout(int columns);
    // A group with a tiled-rows layout of the given column count; the last
    // argument is accepted and ignored.
    static std::shared_ptr<engine::LayoutGroup> CreateColumnLayout(int columns, bool distributeWidths,
                                                                   bool justifyTiles,
                                                                   const std::string& unused = "left");

    static double hue2rgb(double p, double q, double t);
    // h, s, l in 0..1 -> [r, g, b] in 0..255 (truncated toward zero).
    static std::vector<uint32_t> hslToRgb(double h, double s, double l);
    // r, g, b in 0..255 -> [h, s, l] in 0..1.
    static std::vector<double> rgbToHsl(double r, double g, double b);

    // --- shared row building blocks ---
    static engine::HorizontalAlign horizontalAlignFromName(const std::string& name);
    static engine::VerticalAlign verticalAlignFromName(const std::string& name);
    // The text of a language key, or empty when the key has no entry.
    static std::string Text(const std::string& key);
    // A label in the row font (fresh format), untouchable, centred text.
    static std::shared_ptr<engine::Label> CreateLabel(const std::string& text, double size, uint32_t color,
                                                      bool bold = false, bool wordWrap = false);
    // Changes one label's text colour (low 24 bits), keeping its other styles.
    static void SetLabelColor(engine::Label* label, uint32_t color);
    // ASCII upper case (other bytes, UTF-8 included, stay as they are).
    static std::string ToUpper(const std::string& text);
    // First texture whose name begins with the prefix, or null (logged once per name).
    static std::shared_ptr<engine::Texture> FirstTexture(const std::shared_ptr<engine::TextureAtlas>& atlas,
                                                         const std::string& prefix);
    // An untouchable image of the first texture of the prefix; null when missing.
    static std::shared_ptr<engine::Image> CreateIcon(const std::shared_ptr<engine::TextureAtlas>& atlas,
                                                     const std::string& prefix);
    // A touchable row background of GameAtlases::VECTOR_SPRITES ("BG_ActiveMission" ...)
    // at the given alpha; a plain dim quad stands in when the texture is missing,
    // so the row still answers touches.
    static std::shared_ptr<engine::DisplayObject> CreateRowSkin(const std::string& name, double alpha = 0.3);
    // Same from the interface atlas (GameAtlases::VECTOR_INTERFACE: "bg_blue" ...);
    // the white tab comes tinted as TabSkin tints it.
    static std::shared_ptr<engine::DisplayObject> CreateInterfaceSkin(const std::string& name, double alpha = 1.0);
    // The skin of a tab or table head: an untouchable picture at the alpha. The
    // white tab ("bg_tab_bg_white") is tinted steel blue so that the white titles
    // drawn on it stand out; every tab a page draws is made here or goes through
    // TintTab, so that no page is left with white on white.
    static std::shared_ptr<engine::Image> TabSkin(const std::shared_ptr<engine::Texture>& texture, double alpha = 1.0);
    static void TintTab(engine::Image& image);
    static constexpr uint32_t kWhiteTabTint = 0x4F7388;
    // The text of a key, or the key itself when the dictionary has none
    // (button labels must stay tellable apart).
    static std::string TextOrKey(const std::string& key);
    // A modal, centred alert without icon; the buttons are plain texts, the
    // first the accept button, the refusing one pressed by Escape. onClose gets the chosen label ("" when closed
    // without a button). Null when no pop-up layer exists (logged).
    static engine::Alert* ShowAlert(const std::string& message, const std::string& title,
                                    const std::vector<std::string>& buttons,
                                    std::function<void(const std::string& label)> onClose = {});
    // The alert button that Escape presses: the first whose label is an answer
    // that leaves things as they are ("No", "Cancel", "Keep", "Carry on", ...), or
    // the only button of a notice ("OK"); -1 when a question has no such answer.
    static int CancelButtonIndex(const std::vector<std::string>& labels);
    // Plays a feedback effect once (nothing without a sound manager).
    static void PlayEffect(const EffectsSound& effect);
    // A ship type's picture from the four ship atlases, searched in order; null when none.
    static std::shared_ptr<engine::Image> CreateShipImage(const std::string& spriteName);
};
