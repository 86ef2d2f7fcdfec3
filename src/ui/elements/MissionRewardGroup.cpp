#include "ui/elements/MissionRewardGroup.h"

#include <cmath>

#include "engine/io/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/Toast.h"
#include "engine/ui/VerticalLayout.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "system/StringSupport.h"
#include "ui/elements/RewardPanel.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"

MissionRewardGroup::MissionRewardGroup(const std::string& header, double reputation, const std::string& name,
                                       int32_t credits, const std::string& materials) {
    RowLook::UseStackLayout(*this, 10);

    auto headerRow = std::make_shared<engine::LayoutGroup>();
    RowLook::UseRowLayout(*headerRow, 0);
    auto left = Tools::CreateLabel("", 12, 0);
    left->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(10));
    auto head = Tools::CreateLabel(header, 12, TextColorScreens::White->_color, false, true);
    head->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(80));
    auto right = Tools::CreateLabel("", 12, 0);
    right->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(10));
    headerRow->addChild(left);
    HeaderLabel = headerRow->addChild(head);
    headerRow->addChild(right);
    addChild(headerRow);

    if (credits != 0) {
        const int64_t mag = credits < 0 ? -static_cast<int64_t>(credits) : credits;
        // |INT32_MIN| does not fit an int32: group the digits of the wide value.
        std::string amount = mag > INT32_MAX ? engine::NumberFormat::groupDigits(std::to_string(mag))
                                             : StringSupport::PriceAddDots(static_cast<int32_t>(mag), "");
        panels.push_back(addChild(std::make_shared<RewardPanel>(
            "icon_credits", credits > 0 ? TextColorScreens::Blue : TextColorScreens::Red,
            std::string(credits > 0 ? "+" : "-") + amount, Tools::Text("MissionRewardCredits"))));
    }
    if (reputation != 0 && !std::isnan(reputation)) {
        panels.push_back(addChild(std::make_shared<RewardPanel>(
            "icon_reputation", reputation > 0 ? TextColorScreens::Green : TextColorScreens::Red,
            std::string(reputation > 0 ? "+" : "-") + engine::NumberFormat::toString(std::fabs(reputation)) + " " +
                Tools::Text("MissionRewardReputation"),
            Tools::ToUpper(name))));
    }
    if (credits == 0 && (reputation == 0 || std::isnan(reputation)) && name.empty() && materials.empty()) {
        panels.push_back(addChild(std::make_shared<RewardPanel>(
            "icon_reputation", TextColorScreens::Red, Tools::ToUpper(Tools::Text("QuestFailureDiscrHeader")),
            Tools::ToUpper(Tools::Text("QuestFailureDiscrText")))));
    }
    if (!materials.empty()) {
        panels.push_back(addChild(std::make_shared<RewardPanel>("icon_materials", TextColorScreens::Purple, materials,
                                                                Tools::Text("MissionRewardMaterials"))));
    }

    auto button = std::make_shared<engine::Button>();
    button->setLabel(Tools::Text("MissionAcceptReward"));
    button->addEventListener(engine::EventType::TRIGGERED, this,
                             [this](engine::Event& e) { button_triggeredHandler(e); });
    AcceptButton = addChild(button);
}

MissionRewardGroup::~MissionRewardGroup() = default;

void MissionRewardGroup::ShowCard(const std::string& header, double reputation, const std::string& name,
                                  int32_t credits, const std::function<std::shared_ptr<engine::Toast>()>& skin) {
    if (!engine::PopUpManager::root()) return;
    auto card = std::make_shared<MissionRewardGroup>(header, reputation, name, credits, "");
    // No time limit: the card's accept button closes it.
    card->setToast(skin ? engine::Toast::showContent(card, 0, skin) : engine::Toast::showContent(card, 0));
}

void MissionRewardGroup::setToast(engine::Toast* t) {
    toast_ = t ? t->weak() : std::weak_ptr<engine::FeathersControl>();
}

engine::Toast* MissionRewardGroup::toast() const {
    auto sp = toast_.lock();
    return sp ? dynamic_cast<engine::Toast*>(sp.get()) : nullptr;
}

void MissionRewardGroup::button_triggeredHandler(engine::Event&) {
    if (auto* t = toast()) {
        if (!t->isClosing() && !t->isDisposed()) t->close();
    }
    toast_.reset();
    if (auto* s = SoundLite::get()) s->play_effect(EffectsSound::menuClick, 0);
}

void MissionRewardGroup::dispose() {
    if (isDisposed()) return;
    toast_.reset();
    if (AcceptButton) AcceptButton->removeEventListeners();
    AcceptButton = nullptr;
    HeaderLabel = nullptr;
    for (auto*& p : panels) {
        if (p) p->Destroy();
        p = nullptr;
    }
    panels.clear();
    engine::LayoutGroup::dispose();
}
