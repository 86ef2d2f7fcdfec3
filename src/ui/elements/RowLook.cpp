#include "ui/elements/RowLook.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/VerticalLayout.h"
#include "ui/elements/Tools.h"

std::shared_ptr<engine::Label> RowLook::MakeLabel(const std::string& text, double size, uint32_t color, bool bold,
                                                  engine::Align hAlign) {
    auto label = Tools::CreateLabel(text, size, color & 0xFFFFFFu, bold, false);
    engine::TextFormat f = label->fontStyles();
    f.size = size;
    f.color = color & 0xFFFFFFu;
    f.bold = bold;
    f.horizontalAlign = hAlign;
    f.verticalAlign = engine::Align::Center;
    label->setFontStyles(f);
    label->setTouchable(false);
    return label;
}

void RowLook::SetColor(engine::Label* label, uint32_t color) { Tools::SetLabelColor(label, color); }

void RowLook::SetBold(engine::Label* label, bool bold) {
    if (!label) return;
    engine::TextFormat f = label->fontStyles();
    f.bold = bold;
    label->setFontStyles(f);
}

std::shared_ptr<engine::Image> RowLook::MakeImage(const std::shared_ptr<engine::Texture>& texture) {
    if (!texture) return nullptr;
    auto image = std::make_shared<engine::Image>(texture);
    image->setTouchable(false);
    return image;
}

void RowLook::ScaleToWidth(engine::Image* image, double size) {
    if (!image || !image->texture()) return;
    double w = image->texture()->width();
    if (!(w > 0)) return;
    image->setScale(size / w);
}

void RowLook::ScaleToFit(engine::Image* image, double size) {
    if (!image || !image->texture()) return;
    double w = image->texture()->width(), h = image->texture()->height();
    double m = w > h ? w : h;
    if (!(m > 0)) return;
    image->setScale(size / m);
}

void RowLook::ScaleToHeight(engine::Image* image, double size) {
    if (!image || !image->texture()) return;
    double h = image->texture()->height();
    if (!(h > 0)) return;
    image->setScale(size / h);
}

void RowLook::Tint(engine::Image* image, uint32_t color) {
    if (image) image->setColor(color & 0xFFFFFFu);
}

void RowLook::SetRowSkin(engine::LayoutGroup* row, const std::string& name, double alpha) {
    if (!row) return;
    auto skin = Tools::CreateRowSkin(name, alpha);
    if (skin) {
        skin->setTouchable(true);
        skin->setAlpha(alpha);
    }
    row->setBackgroundSkin(std::move(skin));
}

void RowLook::RemoveDisposed(engine::DisplayObject* child) {
    if (child && child->parent()) child->parent()->removeChild(child, true);
}

void RowLook::UseRowLayout(engine::LayoutGroup& row, double gap, bool centered) {
    auto layout = std::make_shared<engine::HorizontalLayout>();
    layout->setPadding(0);
    layout->gap = gap;
    layout->horizontalAlign = centered ? engine::HorizontalAlign::CENTER : engine::HorizontalAlign::LEFT;
    layout->verticalAlign = engine::VerticalAlign::MIDDLE;
    row.setLayout(layout);
}

void RowLook::UseStackLayout(engine::LayoutGroup& group, double paddingTop) {
    auto layout = std::make_shared<engine::VerticalLayout>();
    layout->horizontalAlign = engine::HorizontalAlign::JUSTIFY;
    layout->verticalAlign = engine::VerticalAlign::JUSTIFY;
    layout->gap = 0;
    layout->paddingTop = paddingTop;
    layout->paddingLeft = 0;
    layout->paddingRight = 0;
    group.setLayout(layout);
}

engine::LayoutGroup* RowLook::BuildTaskFrame(engine::LayoutGroup& row, engine::LayoutGroup*& leftRows) {
    auto layout = std::make_shared<engine::HorizontalLayout>();
    layout->horizontalAlign = engine::HorizontalAlign::LEFT;
    layout->gap = 3;
    // The text keeps off the row's right border as the icon keeps off its left.
    layout->paddingRight = 10;
    row.setLayout(layout);
    leftRows = row.addChild(Tools::CreateRowLayout(1, 3, 10, "left", true));
    return row.addChild(RestOfRowColumn(engine::VerticalAlign::TOP, 5));
}

std::shared_ptr<engine::LayoutGroup> RowLook::RestOfRowColumn(engine::VerticalAlign align, double gap) {
    auto column = std::make_shared<engine::LayoutGroup>();
    column->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(100));
    auto vl = std::make_shared<engine::VerticalLayout>();
    vl->horizontalAlign = engine::HorizontalAlign::JUSTIFY;
    vl->verticalAlign = align;
    vl->gap = gap;
    vl->paddingTop = gap;
    vl->paddingBottom = gap;
    column->setLayout(vl);
    return column;
}

engine::Label* RowLook::AddTaskLabel(engine::LayoutGroup* column, double size, bool bold, int32_t rowWidth) {
    auto label = MakeLabel("", size, kWhite, bold, engine::Align::Left);
    label->setWidth(rowWidth - 32 - 30);
    label->setWordWrap(true);
    return column->addChild(label);
}

void RowLook::ReplaceIcon(engine::Image*& icon, engine::LayoutGroup* column,
                          const std::shared_ptr<engine::Texture>& texture, double width) {
    if (icon) {
        RemoveDisposed(icon);
        icon = nullptr;
    }
    if (!column) return;
    if (auto image = MakeImage(texture)) {
        ScaleToWidth(image.get(), width);
        icon = column->addChild(image);
    }
}
