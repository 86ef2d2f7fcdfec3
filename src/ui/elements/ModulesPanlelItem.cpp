#include "ui/elements/ModulesPanlelItem.h"

#include <cmath>

#include "engine/Convert.h"
#include "engine/display/Image.h"
#include "engine/input/TouchEvent.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "base/GameAtlases.h"
#include "base/globalSettings.h"
#include "system/Events.h"
#include "system/Save/Module.h"
#include "system/modules/BaseModule.h"
#include "ui/elements/RowIndexData.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/Tools.h"

ModulesPanlelItem::ModulesPanlelItem(int32_t index, const std::shared_ptr<Module>& module, double totalPower)
    : moduleLink(module), _totalPower(totalPower) {
    _index = index;
    RowLook::UseRowLayout(*this, 0);

    auto check = std::make_shared<engine::LayoutGroup>();
    check->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(10));
    checkLayout = addChild(check);
    const char* headerKeys[5] = {"ModuleHeader", "ModuleHeaderClass", "ModuleHeaderPower", "ModuleHeaderPriority",
                                 "ModuleHeaderHealth"};
    const char* startTexts[5] = {"", "", "100%", "1", "100%"};
    const double percents[5] = {30, 10, 20, 10, 20};
    for (int i = 0; i < 5; ++i) {
        auto label = RowLook::MakeLabel(startTexts[i], 10, blueColor);
        label->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(percents[i]));
        labels.push_back(addChild(label));
    }
    ModulePower = labels[2];
    ModulePriority = labels[3];
    ModuleHealth = labels[4];

    if (module) {
        const BaseModule* type = module->Type();
        labels[0]->setText(type ? type->ModuleSubTypeName().value_or("") : module->unknownTypeCategory());
        labels[1]->setText(type ? type->ModuleClassName() : std::string());
        RecheckBG(module->IsOnManual(), module->IsOnAuto(), static_cast<int32_t>(module->priority()), true);
        return;
    }
    // The header row: titles in white, no background, no check box, no touches.
    removeEventListener(engine::EventType::TOUCH, static_cast<ListRow*>(this));
    for (int i = 0; i < 5; ++i) {
        labels[i]->setText(Tools::Text(headerKeys[i]));
        RowLook::SetColor(labels[i], RowLook::kWhite);
        RowLook::SetBold(labels[i], true);
        labels[i]->setPaddingBottom(3);
    }
}

ModulesPanlelItem::~ModulesPanlelItem() = default;

void ModulesPanlelItem::RecheckBG(bool isOnManual, bool isOnAuto, int32_t priority, bool force) {
    if (destroyed() || !moduleLink) return;   // the header row has nothing to redraw
    if (!force && isOnManual == isOnManualSaved && isOnAuto == isOnAutoSaved && priority == prioritySaved) return;
    isOnManualSaved = isOnManual;
    isOnAutoSaved = isOnAuto;
    prioritySaved = priority;

    const BaseModule* type = moduleLink->Type();
    const double share = type ? type->power / _totalPower * 100 : 0;
    powerPercent = std::isfinite(share) ? engine::toInt32(share) : 0;
    ModulePower->setText(std::to_string(powerPercent) + "%");
    ModulePriority->setText(std::to_string(priority));
    ModuleHealth->setText(std::to_string(engine::toInt32(moduleLink->integrityPercent() * 100)) + "%");

    if (isOnCheckbox) {
        isOnCheckbox->removeEventListener(engine::EventType::TOUCH, this);
        RowLook::RemoveDisposed(isOnCheckbox);
        isOnCheckbox = nullptr;
    }
    std::string bg = "BG_FailedMission";
    uint32_t color = redColor;
    if (isOnAuto && isOnManual) {
        bg = "BG_ActiveMission";
        color = blueColor;
    } else if (isOnAuto) {
        bg = "BG_NonActiveMission";
        color = greyColor;
    }
    RowLook::SetRowSkin(this, bg, 0.3);

    std::vector<std::shared_ptr<engine::Texture>> frames;
    if (GameAtlases::VECTOR_SPRITES) frames = GameAtlases::VECTOR_SPRITES->getTextures("checkBox");
    if (frames.empty()) {
        Tools::FirstTexture(GameAtlases::VECTOR_SPRITES, "checkBox");   // logs the missing art once
        return;
    }
    const size_t frame = isOnManual ? 0 : (frames.size() > 1 ? 1 : 0);
    auto box = RowLook::MakeImage(frames[frame]);
    RowLook::ScaleToHeight(box.get(), 24);
    RowLook::Tint(box.get(), color);
    // Art with the checked frame only: the unchecked box is that frame, faded.
    if (!isOnManual && frames.size() < 2) box->setAlpha(0.35);
    box->setTouchable(true);
    box->addEventListener(engine::EventType::TOUCH, this, [this](engine::Event& e) { onCheckTouch(e); });
    isOnCheckbox = checkLayout->addChild(box);
}

void ModulesPanlelItem::onCheckTouch(engine::Event& e) {
    if (destroyed() || !isOnCheckbox || e.target() != static_cast<engine::EventDispatcher*>(isOnCheckbox)) return;
    auto* te = dynamic_cast<engine::TouchEvent*>(&e);
    if (!te || te->touches().empty()) return;
    const engine::Touch& t = te->touches().front();
    if (t.phase == engine::TouchPhase::Began) {
        beginTouchCoords = Coords{t.globalX, t.globalY};
    } else if (t.phase == engine::TouchPhase::Ended) {
        if (!beginTouchCoords) return;
        if (std::fabs(beginTouchCoords->y - t.globalY) <= globalSettings::ScrollMinShift)
            DispatchRowEvent(Events::MODULE_ITEM_CHECKED, RowIndexData{_index});
    }
}

void ModulesPanlelItem::OnRowTap() { DispatchRowEvent(Events::MODULE_ITEM_SELECTED, RowIndexData{_index}); }

void ModulesPanlelItem::Destroy() {
    if (isOnCheckbox) isOnCheckbox->removeEventListener(engine::EventType::TOUCH, this);
    ListRow::Destroy();
}

void ModulesPanlelItem::ClearFields() {
    labels.clear();
    ModulePower = ModulePriority = ModuleHealth = nullptr;
    isOnCheckbox = nullptr;
    checkLayout = nullptr;
    moduleLink.reset();
}
