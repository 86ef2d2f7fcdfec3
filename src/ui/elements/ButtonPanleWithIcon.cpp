/*
 * Lays out an icon cell and a text cell side by side and, on each draw, gives both labels the
 * width that the icon cell leaves free. The constructor sets no label width, so wrapping depends
 * on draw running with a row width set.
 */
#include "ui/elements/ButtonPanleWithIcon.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "system/Events.h"
#include "data/TextColor.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"

ButtonPanleWithIcon::ButtonPanleWithIcon(const std::string& btnName, const std::shared_ptr<engine::Texture>& icon,
                                         const std::string& title, const std::string& description)
    : _btnName(btnName) {
    auto layout = std::make_shared<engine::HorizontalLayout>();
    layout->horizontalAlign = engine::HorizontalAlign::LEFT;
    layout->verticalAlign = engine::VerticalAlign::MIDDLE;
    layout->gap = 0;
    layout->paddingTop = layout->paddingLeft = layout->paddingRight = 2;
    layout->paddingBottom = 0;
    setLayout(layout);

    auto iconCell = Tools::CreateRowLayout(1, 0, 5, "left", true);
    iconCell_ = addChild(iconCell);
    if (auto image = RowLook::MakeImage(icon)) {
        const double w = icon->width(), h = icon->height();
        // Fits the icon into 32 by 32 with its proportions kept: 64 by 128 takes the smaller of
        // 0.5 and 0.25 and becomes 16 by 32. The size test avoids dividing by zero.
        if (w > 0 && h > 0) image->setScale(std::min(32 / w, 32 / h));
        RowLook::Tint(image.get(), TextColorScreens::Blue->_color);
        image->setAlpha(0.5);
        Icon = iconCell->addChild(image);
    }
    auto textCell = Tools::CreateRowLayout(2, 2, 3, "left", true);
    addChild(textCell);
    Line1 = textCell->addChild(RowLook::MakeLabel(title, 12, TextColor::BlueLight._color, false, engine::Align::Left));
    Line2 = textCell->addChild(RowLook::MakeLabel(description, 9, TextColorScreens::Blue->_color, false, engine::Align::Left));
    Line2->setAlpha(0.8);
    RowLook::SetRowSkin(this, "BG_ActiveMission", 0.45);
    setHeight(80);
}

ButtonPanleWithIcon::~ButtonPanleWithIcon() = default;

void ButtonPanleWithIcon::draw() {
    // The texts get the room the icon leaves (the row's paddings and the text
    // cell's own taken off), so that a long description wraps in the row.
    const double w = explicitWidth();
    // The test w == w is false only for NaN, so a row with no usable width skips this step.
    if (Line1 && Line2 && iconCell_ && w == w && w > 0) {
        // Validated first so that the width read below is current.
        iconCell_->validate();
        // A row of 300 with an icon cell of 32 leaves 258; narrow rows still give 40.
        const double room = std::max(40.0, w - 4 - iconCell_->width() - 6);
        // Labels already set are left alone, so a redraw at the same width changes nothing.
        for (engine::Label* line : {Line1, Line2})
            if (line->width() != room || !line->wordWrap()) {
                line->setWordWrap(true);
                line->setWidth(room);
            }
    }
    // Runs last, so the base class draws with the new label widths.
    ListRow::draw();
}

void ButtonPanleWithIcon::OnRowTap() { DispatchRowEvent(Events::BUTTON_END_TOUCH, _btnName); }

void ButtonPanleWithIcon::ClearFields() {
    Icon = nullptr;
    iconCell_ = nullptr;
    Line1 = Line2 = nullptr;
}
