#include "ui/elements/QuestItemPlnel.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/VerticalLayout.h"
#include "base/lang.h"
#include "system/Events.h"
#include "system/Quests/QuestDifficulty.h"
#include "ui/elements/RowIndexData.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"

std::string QuestItemPlnel::Difficulty::Name() const {
    return lang::textOr("QuestDiff" + _typeName, _typeName);
}

QuestItemPlnel::Difficulty QuestItemPlnel::Difficulty::Of(const QuestDifficulty& d) { return {d._typeName, d._color}; }

QuestItemPlnel::QuestItemPlnel(int32_t index, int32_t width) {
    _index = index;
    textSize = width;
    engine::LayoutGroup* textColumn = RowLook::BuildTaskFrame(*this, leftRows);

    Header = textColumn->addChild(RowLook::MakeLabel("", 10, RowLook::kWhite, true, engine::Align::Left));
    DiffText = textColumn->addChild(RowLook::MakeLabel("", 9, RowLook::kWhite, false, engine::Align::Left));
    Text = textColumn->addChild(RowLook::MakeLabel("", 9, RowLook::kWhite, false, engine::Align::Left));
    for (auto* l : {Header, DiffText, Text}) {
        l->setWidth(width - iconsize - 30);
        l->setWordWrap(true);
    }
}

QuestItemPlnel::~QuestItemPlnel() = default;

void QuestItemPlnel::ChangeData(int32_t kind, const std::shared_ptr<engine::Texture>& icon,
                                const std::string& /*reserved*/, bool tint, const std::string& header,
                                const std::string& text, int32_t iconSize, const Difficulty& difficulty) {
    if (destroyed()) return;
    iconsize = iconSize;
    if (Icon) {
        RowLook::RemoveDisposed(Icon);
        Icon = nullptr;
    }
    if (auto image = RowLook::MakeImage(icon)) {
        RowLook::ScaleToWidth(image.get(), iconsize);
        Icon = leftRows->addChild(image);
    }
    const bool quest = kind != 0;
    const uint32_t color = quest ? TextColorScreens::Gold->_color : TextColorScreens::Blue->_color;
    if (kind != prevIsQuest) {
        prevIsQuest = kind;
        RowLook::SetRowSkin(this, quest ? "BG_storyMission" : "BG_ActiveMission", 0.3);
    }
    RowLook::SetColor(Header, color);
    RowLook::SetColor(Text, color);
    if (tint && Icon) RowLook::Tint(Icon, color);
    showTexts(header, text, difficulty);
    if (!difficulty.isStory()) RowLook::SetColor(DiffText, difficulty._color);
}

void QuestItemPlnel::showTexts(const std::string& header, const std::string& text, const Difficulty& difficulty) {
    Text->setWidth(textSize - iconsize - 35);
    Header->setText("[" + header + "]");
    Text->setText(text);
    if (difficulty.isStory()) {
        DiffText->setVisible(false);
    } else {
        DiffText->setVisible(true);
        DiffText->setText(Tools::Text("QuestDiff") + ": " + difficulty.Name());
    }
}

void QuestItemPlnel::ReserveHeightFor(std::vector<Talk> talks) {
    reserved_ = std::move(talks);
    invalidate(INVALIDATION_FLAG_SIZE);
}

void QuestItemPlnel::draw() {
    if (reserved_.empty() || !Header || !Text || !DiffText) return ListRow::draw();
    // Each talk laid out in turn at the row's width, then what it shows put back.
    const std::string header = Header->text(), text = Text->text(), difficulty = DiffText->text();
    const bool difficultyShown = DiffText->visible();
    const double shownIcon = iconsize, iconScaleX = Icon ? Icon->scaleX() : 1, iconScaleY = Icon ? Icon->scaleY() : 1;
    setMinHeight(nan());
    double tallest = 0;
    for (const Talk& t : reserved_) {
        iconsize = t.iconSize;
        if (Icon) RowLook::ScaleToWidth(Icon, iconsize);
        showTexts(t.header, t.text, t.difficulty ? Difficulty::VeryHard() : Difficulty::Story());
        ListRow::draw();
        tallest = std::max(tallest, actualHeight());
    }
    iconsize = shownIcon;
    if (Icon) {
        Icon->setScaleX(iconScaleX);
        Icon->setScaleY(iconScaleY);
    }
    Text->setWidth(textSize - iconsize - 35);
    Header->setText(header);
    Text->setText(text);
    DiffText->setText(difficulty);
    DiffText->setVisible(difficultyShown);
    setMinHeight(tallest);
    ListRow::draw();
}

void QuestItemPlnel::OnRowTap() { DispatchRowEvent(Events::QUEST_SELECTED, RowIndexData{_index}); }

void QuestItemPlnel::ClearFields() {
    Icon = nullptr;
    Header = DiffText = Text = nullptr;
    leftRows = nullptr;
}
