#pragma once
// The HUD message log: up to maxMsg lines under each other, each shown for its
// own number of seconds in its colour. A message whose kind matches a line on
// show (or one still waiting) renews that line in place; the empty kind always
// makes a new line. Messages beyond maxMsg wait and take the place of the first
// line that runs out.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {
class DisplayObject;
class TextField;
}
class TextColor;

class MessagePanel : public engine::Sprite {
public:
    // `width` 0 takes the screen's width (half of it, centred, in the landscape layout).
    explicit MessagePanel(double width = 0);
    ~MessagePanel() override;

    int32_t messageHeight = 20;
    int32_t maxMsg = 3;
    int32_t fontSize = 8;
    bool landscape = false;

    void AddMessage(const std::string& text, double seconds, const TextColor& color, const std::string& kind = {});
    // Ages the lines in order until one has outlived its time; that one goes.
    void Update(double dt);
    // Removes every line, the queue and the background.
    void Destroy();
    // A panel of the screen's width takes the new screen's width (and place).
    void fitToScreen();

    // Read-outs of what is on show and waiting.
    size_t shownCount() const { return lines_.size(); }
    size_t waitingCount() const { return waiting_.size(); }
    const std::string& shownText(size_t i) const { return lines_.at(i).text; }
    const std::string& shownKind(size_t i) const { return lines_.at(i).kind; }
    uint32_t shownColor(size_t i) const { return lines_.at(i).color; }
    double shownAge(size_t i) const { return lines_.at(i).age; }
    // The text field of line i (its y gives the line's place).
    engine::TextField* shownField(size_t i) const { return lines_.at(i).field; }
    double panelWidth() const { return width_; }

private:
    struct Line {
        std::string text;
        double seconds = 0;
        double age = 0;
        uint32_t color = 0xFFFFFFFF;
        std::string kind;
        engine::TextField* field = nullptr;
    };
    void show(Line line);
    void layoutLines();
    void paint(Line& line);

    void takeScreenWidth();

    bool fixedWidth_ = false;
    double width_ = 0;
    engine::DisplayObject* background_ = nullptr;
    std::vector<Line> lines_;
    std::deque<Line> waiting_;
};
