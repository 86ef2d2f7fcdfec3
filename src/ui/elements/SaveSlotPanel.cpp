/*
 * Shows one stored game as three text lines over a background. The constructor only creates empty
 * labels and leaves all content to UpdateText(), which works out texts, colours, alphas and
 * background from saveSlot, the row index and the note left by ShowSaveResult(). That note
 * survives a refresh, so it stays on the row until the next ShowSaveResult() call replaces it.
 * draw() fits the lines to the row's width before the base class draws.
 */
#include "ui/elements/SaveSlotPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/io/NumberFormat.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "system/ShipType.h"
#include "system/Events.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Save/ShipData.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"

namespace {
constexpr uint32_t kSlotWhite = 0xFFFFFFFF;
constexpr uint32_t kSlotDamagedRed = 0xFFFF6B6B;
// The row's gap between its spacer and its text, and the text column's padding.
constexpr double kRowGap = 3;
constexpr double kColumnPadding = 3;
// Room kept free at the row's right edge.
constexpr double kRightMargin = 6;
}

SaveSlotPanel::SaveSlotPanel(int32_t index, std::shared_ptr<Save> save) : saveSlot(std::move(save)) {
    _index = index;
    RowLook::UseRowLayout(*this, kRowGap);
    auto spacer = Tools::CreateRowLayout(1, 3, 10, "left", true);
    spacer->setTouchable(false);
    spacer_ = addChild(spacer);
    auto column = Tools::CreateRowLayout(3, 3, kColumnPadding, "left", true);
    column->setTouchable(false);
    textColumn_ = addChild(column);
    auto first = Tools::CreateLabel("", 8, 0);
    auto middle = Tools::CreateLabel("", 11, 0);
    auto second = Tools::CreateLabel("", 8, 0);
    // The order of adding decides the order on screen, so the date line goes in before FirstLine
    // despite its name.
    MiddleLine = textColumn_->addChild(middle);
    FirstLine = textColumn_->addChild(first);
    SecondLine = textColumn_->addChild(second);
    UpdateText();
}

SaveSlotPanel::~SaveSlotPanel() = default;

std::string SaveSlotPanel::FormatTime(double seconds) {
    // Written as a negated test so that NaN, which fails every comparison, also ends up as 0.
    if (!(seconds > 0) || !std::isfinite(seconds)) seconds = 0;
    // The cap keeps the conversion in range, since casting a double too large for the integer type
    // is undefined. An input of 3725.9 is cut to 3725, which splits into 1 hour, 2 minutes and 5
    // seconds: "1:02:05".
    const auto whole = static_cast<unsigned long long>(std::floor(std::min(seconds, 1e15)));
    const unsigned long long hours = whole / 3600, minutes = (whole / 60) % 60, secs = whole % 60;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%llu:%02llu:%02llu", hours, minutes, secs);
    return buf;
}

std::string SaveSlotPanel::FormatCredits(uint32_t amount, const std::string& suffix) {
    return engine::NumberFormat::groupDigits(std::to_string(amount)) + suffix;
}

void SaveSlotPanel::UpdateText() {
    // FirstLine stands for all three labels here, because they are set and cleared together.
    if (destroyed() || !FirstLine) return;
    const bool cloud = _index == CloudIndex;
    std::string background = cloud ? "BG_storyMission" : "BG_NonActiveMission";
    uint32_t lineColour = cloud ? TextColorScreens::Gold->_color : kSlotWhite;
    uint32_t middleColour = kSlotWhite;
    double alpha = 0.5;

    Save* game = saveSlot.get();
    // A missing game or one without progress counts as 0 seconds, which selects the dimmed look of
    // an empty slot below.
    time = (game && game->_progress) ? game->_progress->timeSpentInGame : 0;
    const bool damaged = game && game->damaged;
    // An unreadable game has no time or balance to show: its defaults would pass for real ones.
    timeStr = damaged ? "- - -" : FormatTime(time);
    balanceStr = damaged ? "- - -" : FormatCredits(game && game->_cargo ? game->_cargo->balance : 0, " CR");
    std::string first = Tools::Text("TimeInGame") + ": " + timeStr;
    if (time > 0) {
        background = cloud ? "BG_storyMission" : "BG_ActiveMission";
        lineColour = cloud ? TextColorScreens::Gold->_color : TextColorScreens::Blue->_color;
        middleColour = cloud ? TextColorScreens::Gold->_color : TextColorScreens::Green->_color;
        alpha = 1;
    }
    // Has to follow the played look: a damaged game may still carry a time above 0, and its
    // background and date colour must win. The outer lines keep the colour chosen before.
    if (damaged) {
        // A game that could not be read: shown as such, never as a playable one.
        background = "BG_FailedMission";
        middleColour = kSlotDamagedRed;
        alpha = 1;
    }
    setBackgroundSkin(nullptr);
    setBackgroundSkin(Tools::CreateRowSkin(background, 0.3));

    std::string middle = "--:--:--  __.__.__";
    if (damaged) {
        middle = Tools::Text("SaveSlotDamaged");
    } else if (game && game->_extra && game->_extra->saveTime != 0) {
        middle = game->_extra->saveTimeString();
    }
    // A failed save's note replaces the whole date line, even the damaged text, and is shown at
    // full alpha on an empty slot too.
    if (!saveNote_.empty()) {
        middle = saveFailed_ ? saveNote_ : saveNote_ + "  " + middle;
        if (saveFailed_) middleColour = kSlotDamagedRed;
        alpha = 1;
    }
    const std::string system = game && game->_extra ? game->_extra->lastVisitedSystem : std::string("-");
    std::string second = Tools::Text("MarketSellBuyBalance") + ": " + balanceStr + " | " +
                         Tools::Text("SystemText") + ": " + system;
    // A ship whose type name is not found adds nothing to the line; a type without a display name
    // falls back to its _typeName.
    if (game && game->_shipCurrent) {
        if (const ShipType* type = ShipType::GetTypeByName(game->_shipCurrent->Type)) {
            std::string name = type->Name().value_or(std::string());
            first += " | " + Tools::Text("SaveShipType") + (name.empty() ? type->_typeName : name);
        }
    }
    FirstLine->setText(first);
    MiddleLine->setText(middle);
    SecondLine->setText(second);

    // Changes a copy of the label's current format, so settings not named here are kept. The mask
    // drops the alpha byte of the colour constants: 0xFFFF6B6B becomes 0xFF6B6B.
    auto colourise = [](engine::Label* l, uint32_t colour, double size) {
        engine::TextFormat f = l->fontStyles();
        f.color = colour & 0xFFFFFFu;
        f.size = size;
        // A line that wraps keeps to the left edge as the single lines do.
        f.horizontalAlign = engine::Align::Left;
        l->setFontStyles(f);
    };
    // Sizes that stay readable on a small phone screen (800x480).
    colourise(FirstLine, lineColour, 10);
    colourise(MiddleLine, middleColour, 12);
    colourise(SecondLine, lineColour, 10);
    // The outer lines are fainter than the date: alpha 1 gives them about 0.71, and 0.5 about
    // 0.36.
    FirstLine->setAlpha(alpha / 1.4);
    MiddleLine->setAlpha(alpha);
    SecondLine->setAlpha(alpha / 1.4);
}

// A success empties the note, which also clears the message of an earlier failure.
void SaveSlotPanel::ShowSaveResult(bool saved, const std::string& reason) {
    saveFailed_ = !saved;
    saveNote_ = saved ? std::string() : Tools::Text("SlotSaveFailed") + reason;
    UpdateText();
}

void SaveSlotPanel::draw() {
    const double rowWidth = explicitWidth();
    // Without a finite width there is nothing to wrap to yet. A row 300 wide with a spacer of 20
    // leaves 300 - 20 - 3 - 6 - 6 = 265 for the text; the floor of 1 keeps the limit positive in a
    // very narrow row.
    if (spacer_ && std::isfinite(rowWidth)) {
        // A failed save's reason, or a long system name on a small screen,
        // takes a second line in the row rather than running over the next column.
        const double room =
            std::max(1.0, rowWidth - spacer_->width() - kRowGap - 2 * kColumnPadding - kRightMargin);
        for (engine::Label* line : {FirstLine, MiddleLine, SecondLine}) {
            // Only a changed limit is written, so drawing again at the same width leaves the
            // labels alone.
            if (!line || line->maxWidth() == room) continue;
            line->setWordWrap(true);
            line->setMaxWidth(room);
        }
    }
    ListRow::draw();
}

void SaveSlotPanel::OnRowTap() { DispatchRowEvent(Events::SAVE_SLOT_SELECTED, static_cast<int32_t>(_index)); }

// UpdateText() tests FirstLine and draw() tests spacer_ and each line, so nulling them here is
// what stops both from reaching removed children.
void SaveSlotPanel::ClearFields() {
    FirstLine = nullptr;
    MiddleLine = nullptr;
    SecondLine = nullptr;
    spacer_ = nullptr;
    textColumn_ = nullptr;
}
