#include "ui/elements/ParamString.h"

#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutTypes.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"

ParamString::ParamString(int32_t, const std::string& name, const std::string& value, const TextColorScreens* color,
                         double nameWidthPercent, double backgroundAlpha) {
    RowLook::UseRowLayout(*this, 0);
    setHeight(25);

    uint32_t rgb = color ? color->_color : TextColorScreens::White->_color;
    auto nameLabel = Tools::CreateLabel(name, 9, rgb, false);
    auto valueLabel = Tools::CreateLabel(value, 9, rgb, false);
    nameLabel->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(nameWidthPercent));
    valueLabel->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(100 - nameWidthPercent));
    labels.push_back(addChild(nameLabel));
    labels.push_back(addChild(valueLabel));

    auto skin = Tools::CreateRowSkin(BackgroundFor(color), backgroundAlpha);
    skin->setTouchable(false);
    setBackgroundSkin(skin);
}

ParamString::~ParamString() = default;

std::string ParamString::BackgroundFor(const TextColorScreens* color) {
    if (color == TextColorScreens::Blue) return "BG_ActiveMission";
    if (color == TextColorScreens::Red) return "BG_FailedMission";
    if (color == TextColorScreens::Green) return "BG_CompleteMission";
    if (color == TextColorScreens::Purple) return "BG_Purple";
    if (color == TextColorScreens::Gold) return "BG_storyMission";
    return "BG_NonActiveMission";
}

void ParamString::Destroy() {
    if (backgroundSkin()) setBackgroundSkin(nullptr);
    for (auto*& l : labels) {
        if (l && l->parent()) l->parent()->removeChild(l, true);
        l = nullptr;
    }
    labels.clear();
    if (parent()) {
        auto keep = parent()->removeChild(this, true);
        (void)keep;
    }
}

void ParamString::dispose() {
    if (isDisposed()) return;
    Destroy();
    engine::LayoutGroup::dispose();
}
