#include "ui/elements/RewardPanel.h"

#include "engine/display/Image.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "base/GameAtlases.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"

const char* RewardPanel::BackgroundFor(const TextColorScreens* color) {
    if (color == TextColorScreens::Red) return "bg_red";
    if (color == TextColorScreens::Blue) return "bg_blue";
    if (color == TextColorScreens::Green) return "bg_green";
    if (color == TextColorScreens::Purple) return "bg_purple";
    return "bg_blue";
}

RewardPanel::RewardPanel(const std::string& iconName, const TextColorScreens* color, const std::string& first,
                         const std::string& second)
    : color_(color ? color : TextColorScreens::Blue) {
    RowLook::UseRowLayout(*this, 5, true);

    auto* iconBlock = addChild(Tools::CreateRowLayout(1, 3, 10, "left", true));
    iconBlock->setTouchable(false);
    if (auto icon = Tools::CreateIcon(GameAtlases::VECTOR_INTERFACE, iconName)) {
        double w = icon->width();
        if (w > 0) icon->setScale(32 / w);
        icon->setColor(color_->_color & 0xFFFFFFu);
        Icon = iconBlock->addChild(icon);
    }
    auto* textBlock = addChild(Tools::CreateRowLayout(2, 3, 3, "center", true));
    textBlock->setTouchable(false);
    firstLine = textBlock->addChild(Tools::CreateLabel(first, 10, color_->_color));
    secondLine = textBlock->addChild(Tools::CreateLabel(second, 9, color_->_color));

    auto bg = Tools::CreateInterfaceSkin(BackgroundFor(color_), 1);
    bg->setTouchable(false);
    setBackgroundSkin(bg);
}

RewardPanel::~RewardPanel() = default;

void RewardPanel::Destroy() {
    if (Icon && Icon->parent()) Icon->parent()->removeChild(Icon, true);
    Icon = nullptr;
    if (firstLine && firstLine->parent()) firstLine->parent()->removeChild(firstLine, true);
    firstLine = nullptr;
    if (secondLine && secondLine->parent()) secondLine->parent()->removeChild(secondLine, true);
    secondLine = nullptr;
    if (parent()) {
        auto keep = parent()->removeChild(this, true);
        (void)keep;
    }
}

void RewardPanel::dispose() {
    if (isDisposed()) return;
    Destroy();
    engine::LayoutGroup::dispose();
}
