#pragma once
// One row of a list of stored games: when it was saved; time in game and
// ship; balance and last system; over a picture that tells played, empty,
// cloud and damaged games apart. An empty slot shows the figures of the
// default game it would start, dimmed. A tap sends SAVE_SLOT_SELECTED with the
// row's index (an int). The row never writes the game it shows; a page may
// hand it another one and call UpdateText().
#include <cstdint>
#include <memory>
#include <string>

#include "ui/elements/ListRow.h"

namespace engine {
class Label;
class LayoutGroup;
}
class Save;

class SaveSlotPanel : public ListRow {
public:
    // The index of the cloud row.
    static constexpr int32_t CloudIndex = 6;

    SaveSlotPanel(int32_t index, std::shared_ptr<Save> save);
    ~SaveSlotPanel() override;

    engine::Label* FirstLine = nullptr;   // time in game and ship type (second on screen)
    engine::Label* MiddleLine = nullptr;  // save date (first on screen)
    engine::Label* SecondLine = nullptr;  // balance and last system
    double time = 0;
    std::string timeStr;
    std::string balanceStr;
    std::shared_ptr<Save> saveSlot;

    // Re-reads saveSlot: texts, colours, alphas and the background.
    void UpdateText();
    // What the player's last save into this row did: after a failed one its
    // date line says "not saved" with the reason (in red) over the game the
    // slot still holds; a save that went through shows the slot as it is.
    void ShowSaveResult(bool saved, const std::string& reason);

    // Whole hours, then two-digit minutes and seconds ("1:02:05"); a time
    // that is not a number or below 0 counts as 0.
    static std::string FormatTime(double seconds);
    // Credits with "," between groups of three and the suffix (any unsigned balance).
    static std::string FormatCredits(uint32_t amount, const std::string& suffix);

protected:
    void OnRowTap() override;
    void ClearFields() override;
    // The lines wrap within the row's width instead of running past it.
    void draw() override;

private:
    engine::LayoutGroup* spacer_ = nullptr;
    engine::LayoutGroup* textColumn_ = nullptr;
    std::string saveNote_;
    bool saveFailed_ = false;
};
