#pragma once
// A quest or talk row: an optional icon, a bold bracketed title, a difficulty
// line and a body text. Built empty and (re)filled by ChangeData; the
// background is only rebuilt when the entry kind changes. It can be told the
// talks it may show later and then stands as tall as the tallest of them, so
// that what lies under it stays where it is when its text changes. A tap
// sends QUEST_SELECTED with a RowIndexData.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/elements/ListRow.h"

namespace engine {
class Image;
class Label;
class LayoutGroup;
class Texture;
}
class QuestDifficulty;

class QuestItemPlnel : public ListRow {
public:
    // A quest's difficulty as the row shows it: a name and a colour; the
    // story difficulty hides the line.
    struct Difficulty {
        std::string _typeName;
        uint32_t _color = 0xFFE9D161u;
        // The text of "QuestDiff" + type name, or the type name itself.
        std::string Name() const;
        bool isStory() const { return _typeName == "Story"; }
        static Difficulty Story() { return {"Story", 0xFFE9D161u}; }
        static Difficulty Easy() { return {"Easy", 0xFFCBE961u}; }
        static Difficulty Normal() { return {"Normal", 0xFFE9D161u}; }
        static Difficulty Hard() { return {"Hard", 0xFFFFAE6Cu}; }
        static Difficulty VeryHard() { return {"VeryHard", 0xFFFF6C6Cu}; }
        // The row's look of a quest's difficulty.
        static Difficulty Of(const QuestDifficulty& d);
    };

    QuestItemPlnel(int32_t index, int32_t width);
    ~QuestItemPlnel() override;

    // kind 0: a normal entry, any other value: a quest. `reserved` is ignored.
    void ChangeData(int32_t kind, const std::shared_ptr<engine::Texture>& icon, const std::string& reserved,
                    bool tint, const std::string& header, const std::string& text, int32_t iconSize,
                    const Difficulty& difficulty);

    // A talk the row may show later: its title, its text, whether a
    // difficulty line shows with it, and its icon's width.
    struct Talk {
        std::string header;
        std::string text;
        bool difficulty = false;
        int32_t iconSize = 32;
    };
    // From now on the row stands at least as tall as it would with the
    // tallest of these talks at its width (measured again when it is laid
    // out at another width); the talk it shows counts too.
    void ReserveHeightFor(std::vector<Talk> talks);

    int32_t prevIsQuest = -1;
    int32_t textSize = 0;
    double iconsize = 32;
    engine::Image* Icon = nullptr;
    engine::Label* Header = nullptr;
    engine::Label* DiffText = nullptr;
    engine::Label* Text = nullptr;
    engine::LayoutGroup* leftRows = nullptr;

protected:
    void OnRowTap() override;
    void ClearFields() override;
    void draw() override;

private:
    // The title, text and difficulty line of an entry, the text as wide as
    // its icon leaves it.
    void showTexts(const std::string& header, const std::string& text, const Difficulty& difficulty);
    std::vector<Talk> reserved_;
};
