/*
 * Stacks three wrapping labels in a padded column and picks their colours and the backdrop from
 * the unlocked flag, once, in the constructor.
 */
#include "ui/elements/AchievementRow.h"

#include <algorithm>
#include <memory>

#include "engine/ui/Label.h"
#include "engine/ui/VerticalLayout.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/Tools.h"

AchievementRow::AchievementRow(const std::string& name, const std::string& description, const std::string& state,
                               bool unlocked, double width)
    : unlocked_(unlocked) {
    auto layout = std::make_shared<engine::VerticalLayout>();
    layout->horizontalAlign = engine::HorizontalAlign::LEFT;
    layout->verticalAlign = engine::VerticalAlign::TOP;
    layout->gap = 3;
    layout->paddingTop = layout->paddingBottom = 6;
    layout->paddingLeft = layout->paddingRight = 10;
    setLayout(layout);
    // The 20 is the left and right padding of 10 each: a row 300 wide gives labels of 280. Under a
    // row width of 60 the labels stop shrinking and stay at 40.
    const double textWidth = std::max(40.0, width - 20);
    const uint32_t colour = unlocked ? kUnlockedColour : kLockedColour;
    // Returns the plain pointer from addChild, which the public fields keep, while the row's child
    // list holds the label.
    auto line = [&](const std::string& text, double size, uint32_t c, bool bold) {
        auto label = RowLook::MakeLabel(text, size, c, bold, engine::Align::Left);
        label->setWidth(textWidth);
        label->setWordWrap(true);
        return addChild(label);
    };
    Name = line(name, 10, colour, true);
    Description = line(description, 9, unlocked ? RowLook::kWhite : kLockedColour, false);
    State = line(state, 8, unlocked ? kStateUnlockedColour : kLockedColour, true);
    setBackgroundSkin(Tools::CreateRowSkin(unlocked ? "BG_CompleteMission" : "BG_NonActiveMission", 0.3));
}

AchievementRow::~AchievementRow() = default;
