#pragma once
// What the pilot log's task rows share (daily task, expeditions): a portrait
// column, a bold header, the row's own text lines, then a state line and a
// reward line. A paid-out task shows in blue on the active-mission skin,
// anything else in white and purple on the purple skin.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/display/Image.h"
#include "engine/ui/Label.h"
#include "ui/elements/ListRow.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"

class TaskRow : public ListRow {
public:
    int32_t textSize = 0;
    double iconsize = 32;
    engine::Image* Icon = nullptr;
    engine::Label* Header = nullptr;
    engine::Label* DiffText = nullptr;
    engine::Label* RewardText = nullptr;
    engine::LayoutGroup* leftRows = nullptr;

protected:
    // The frame and the header; the row then adds its own lines to the
    // returned column, and the state lines last.
    engine::LayoutGroup* BuildFrame(int32_t index, int32_t rowWidth) {
        _index = index;
        textSize = rowWidth;
        engine::LayoutGroup* column = RowLook::BuildTaskFrame(*this, leftRows);
        Header = RowLook::AddTaskLabel(column, 10, true, rowWidth);
        return column;
    }
    engine::Label* AddLine(engine::LayoutGroup* column) { return RowLook::AddTaskLabel(column, 9, false, textSize); }
    void AddStateLines(engine::LayoutGroup* column) {
        DiffText = AddLine(column);
        RewardText = AddLine(column);
    }

    // Every refresh starts here: the new icon at its size, skin and colours
    // for paid or not, the header text; `lines` (the row's own) get the line
    // colour and the width beside the icon.
    void ShowFrame(const std::shared_ptr<engine::Texture>& texture, bool tintIcon, int32_t iconSize, bool paid,
                   const std::string& headerKey, std::initializer_list<engine::Label*> lines) {
        iconsize = iconSize;
        RowLook::ReplaceIcon(Icon, leftRows, texture, iconsize);
        RowLook::SetRowSkin(this, paid ? "BG_ActiveMission" : "BG_Purple", 0.3);
        const uint32_t headerColor = paid ? TextColorScreens::Blue->_color : TextColorScreens::White->_color;
        const uint32_t lineColor = paid ? TextColorScreens::Blue->_color : TextColorScreens::Purple->_color;
        RowLook::SetColor(Header, headerColor);
        for (engine::Label* l : lines) {
            RowLook::SetColor(l, lineColor);
            l->setWidth(textSize - iconsize - 35);
        }
        if (tintIcon && Icon) RowLook::Tint(Icon, headerColor);
        Header->setText("[" + Tools::Text(headerKey) + "]");
        DiffText->setVisible(true);
    }

    void ClearFields() override {
        Icon = nullptr;
        Header = DiffText = RewardText = nullptr;
        leftRows = nullptr;
    }
};
