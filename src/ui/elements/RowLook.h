#pragma once
// Small look helpers the list rows and cards share on top of Tools: labels in
// the row font with a chosen alignment, recolouring, icon scaling and tinting,
// and the common colour constants of the rows.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/TextFormat.h"
#include "engine/ui/LayoutTypes.h"
#include "base/GameAtlases.h"

namespace engine {
class DisplayObject;
class Image;
class Label;
class LayoutGroup;
class Texture;
}

class RowLook {
public:
    RowLook() = delete;

    static constexpr uint32_t kWhite = 0xFFFFFFFFu;
    static constexpr uint32_t kBlue = 0xFF9FEBFFu;   // blueColor of the table rows

    // A label in the row font: size, colour (low 24 bits used), bold and
    // horizontal alignment; untouchable.
    static std::shared_ptr<engine::Label> MakeLabel(const std::string& text, double size, uint32_t color,
                                                    bool bold = false,
                                                    engine::Align hAlign = engine::Align::Center);
    static void SetColor(engine::Label* label, uint32_t color);
    static void SetBold(engine::Label* label, bool bold);
    // An untouchable image of a texture; null when the texture is null.
    static std::shared_ptr<engine::Image> MakeImage(const std::shared_ptr<engine::Texture>& texture);
    // Uniform scale so the image's width becomes `size` (its unscaled width 0: left as is).
    static void ScaleToWidth(engine::Image* image, double size);
    // Uniform scale so the larger side becomes `size`.
    static void ScaleToFit(engine::Image* image, double size);
    // Uniform scale so the height becomes `size`.
    static void ScaleToHeight(engine::Image* image, double size);
    static void Tint(engine::Image* image, uint32_t color);
    // Sets a row's background to a row skin of GameAtlases::VECTOR_SPRITES, touchable,
    // at the alpha; the previous skin is disposed once by the group.
    static void SetRowSkin(engine::LayoutGroup* row, const std::string& name, double alpha = 0.3);
    // The usual row layout: children side by side, vertically centred, no
    // padding, `gap` apart; from the left, or centred.
    static void UseRowLayout(engine::LayoutGroup& row, double gap, bool centered = false);
    // The usual dialog layout: children stacked full width and height, no
    // gap, `paddingTop` above.
    static void UseStackLayout(engine::LayoutGroup& group, double paddingTop);
    // The frame of the task rows (daily task, expeditions): a horizontal row,
    // the icon column (returned in leftRows) and the text column (returned).
    static engine::LayoutGroup* BuildTaskFrame(engine::LayoutGroup& row, engine::LayoutGroup*& leftRows);
    // A column that takes the rest of its row (a horizontal layout), its lines
    // stacked at the column's full width so that word-wrapped labels wrap in it;
    // `gap` also stands above the first line and below the last.
    static std::shared_ptr<engine::LayoutGroup> RestOfRowColumn(engine::VerticalAlign align, double gap);
    // A left-aligned, wrapped white label of the task rows, rowWidth - 62 wide.
    static engine::Label* AddTaskLabel(engine::LayoutGroup* column, double size, bool bold, int32_t rowWidth);
    // Replaces an icon: the old one leaves with disposal; a new one of the
    // texture (none when null) is scaled to the width and added to the column.
    static void ReplaceIcon(engine::Image*& icon, engine::LayoutGroup* column,
                            const std::shared_ptr<engine::Texture>& texture, double width);
    // Removes a child from its parent with disposal (nothing when null or parentless).
    static void RemoveDisposed(engine::DisplayObject* child);
};
