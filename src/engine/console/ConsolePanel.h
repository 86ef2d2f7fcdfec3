#pragma once
// The debug console on the screen: a panel across the top of the stage with
// rows for the console's last lines, each in its level's colour, and the
// command line being typed under them. The console fills it; it stands over
// everything else on the stage and takes the touches that land on it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {

class Quad;
class TextField;

class ConsolePanel : public Sprite {
public:
    ConsolePanel();

    // Lays the panel out for a stage of this size (in stage points): the
    // number of rows follows the height; the rows' texts are kept.
    void layout(double stageWidth, double stageHeight);
    // Row i (0 at the top) shows the text in the colour of the message level.
    void setRow(int i, const std::string& text, int level);
    void setCommandLine(const std::string& typed);

    // What the panel shows (tests and scripted runs read it).
    int rowCount() const { return static_cast<int>(rows_.size()); }
    const TextField* row(int i) const;
    const TextField* commandRow() const { return command_; }
    double fontSize() const { return fontSize_; }
    double panelHeight() const { return height_; }

    // The text colour of a console message level (0 default, 1 error, 2 data, 3 result).
    static uint32_t levelColor(int level);

private:
    Quad* background_ = nullptr;
    Quad* rule_ = nullptr;
    TextField* header_ = nullptr;
    TextField* command_ = nullptr;
    std::vector<TextField*> rows_;
    double width_ = 0, height_ = 0, fontSize_ = 12;
};

} // namespace engine
