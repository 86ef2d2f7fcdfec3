/*
 * Reads one material's name and saved count and lays the name out beside a block of count text and
 * bar. The constructor reads the save once, so a later change of the count does not reach an
 * existing row. Only the bar's width can change afterwards, through the callback handed to
 * ScreenFit.
 */
#include "ui/elements/MaterialPanel.h"

#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/VerticalLayout.h"
#include "base/screen.h"
#include "base/Platform.h"
#include "base/globalSettings.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Save.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"
#include "base/ScreenFit.h"

MaterialPanel::MaterialPanel(int32_t materialIndex, const std::shared_ptr<ScreenFit>& fits) {
    _index = materialIndex;
    // Display only.
    removeEventListener(engine::EventType::TOUCH, static_cast<ListRow*>(this));
    auto layout = std::make_shared<engine::VerticalLayout>();
    layout->horizontalAlign = engine::HorizontalAlign::JUSTIFY;
    layout->verticalAlign = engine::VerticalAlign::MIDDLE;
    layout->gap = 3;
    setLayout(layout);

    uint32_t count = 0;
    std::string name;
    // Count and name are looked up apart, so one can be present without the other. A negative
    // index skips both and logs nothing, while an index past the material list is logged once.
    if (materialIndex >= 0) {
        const size_t i = static_cast<size_t>(materialIndex);
        if (Save::current && Save::current->_extra && i < Save::current->_extra->materials.size())
            count = Save::current->_extra->materials[i];
        if (i < CraftMaterial::Enum.size() && CraftMaterial::Enum[i]) name = CraftMaterial::Enum[i]->Name();
        else engine::Log::errorOnce("MaterialPanel: no craft material at index " + std::to_string(materialIndex));
    }

    auto bar = std::make_shared<engine::ProgressBar>();
    bar->setMinimum(0);
    bar->setMaximum(globalSettings::materialCountMax);
    bar->setValue(count);
    // The bar takes half the width left between the two side shifts, less 10: a screen 1000 wide
    // with shifts of 20 on each side gives (1000 - 40) * 0.5 - 10 = 470.
    ScreenFit::keepIn(fits, bar, [](auto& o, double W, double) {
        o.setWidth((W - Platform::_SHIFT_RIGHT - Platform::_SHIFT_LEFT) * 0.5 - 10);
    });

    const uint32_t blue = TextColorScreens::Blue->_color;
    auto nameL = RowLook::MakeLabel(name, 11, blue);
    auto countL = RowLook::MakeLabel(std::to_string(count) + " / " + std::to_string(globalSettings::materialCountMax),
                                     11, blue);
    countL->setAlpha(0.5);

    auto main = Tools::CreateRowLayout(2, 0, 0, "justify", true);
    countLabel = main->addChild(countL);
    Bar = main->addChild(bar);
    auto columns = Tools::CreateColumnLayout(2, true, true, "left");
    nameLabel = columns->addChild(nameL);
    mainLayout = columns->addChild(main);
    columnLayout = addChild(columns);
    RowLook::SetRowSkin(this, "BG_ActiveMission", 0.3);
}

MaterialPanel::~MaterialPanel() = default;

void MaterialPanel::ClearFields() {
    // Bar and labels are owned by the nested groups, so only the pointers are dropped here.
    Bar = nullptr;
    nameLabel = countLabel = nullptr;
    mainLayout = columnLayout = nullptr;
}
