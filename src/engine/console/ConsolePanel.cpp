/*
 * Builds the panel from quads and text fields and sizes them for the stage. layout() must run
 * before setRow() has any effect, since it creates the rows; the constructor makes only the
 * background, rule, header and command line, and leaves the panel hidden. Children belong to the
 * container, while the members are plain pointers to them, so a row has to leave both lists
 * together.
 */
#include "engine/console/ConsolePanel.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Quad.h"
#include "engine/text/TextField.h"

namespace engine {

namespace {
constexpr const char* kFace = "DejaVu Sans Mono";
constexpr uint32_t kBackground = 0x0A1018;
constexpr double kBackgroundAlpha = 0.9;
constexpr uint32_t kRuleColor = 0x3C5A78;
constexpr uint32_t kHeaderColor = 0x7890A8;
constexpr uint32_t kCommandColor = 0xFFFFFF;

std::shared_ptr<TextField> makeRow(uint32_t color) {
    TextFormat f;
    f.font = kFace;
    f.color = color;
    f.horizontalAlign = Align::Left;
    f.verticalAlign = Align::Top;
    auto row = std::make_shared<TextField>(1, 1, "", f);
    row->setWordWrap(false);
    // Touches pass through the text to the background quad, which stays touchable.
    row->setTouchable(false);
    return row;
}

void place(TextField& field, double x, double y, double w, double h, double size) {
    TextFormat f = field.format();
    // The format is set again only when the size differs, so a layout that keeps the font size
    // leaves it alone.
    if (f.size != size) {
        f.size = size;
        field.setFormat(f);
    }
    field.setPosition(x, y);
    field.setBoxSize(w, h);
}
} // namespace

ConsolePanel::ConsolePanel() {
    background_ = addChild(std::make_shared<Quad>(1, 1, kBackground));
    background_->setAlpha(kBackgroundAlpha);
    rule_ = addChild(std::make_shared<Quad>(1, 1, kRuleColor));
    rule_->setTouchable(false);
    header_ = addChild(makeRow(kHeaderColor));
    header_->setText("DEBUG CONSOLE   ` or Esc closes   help lists the commands   PgUp/PgDn scroll");
    command_ = addChild(makeRow(kCommandColor));
    setVisible(false);
}

uint32_t ConsolePanel::levelColor(int level) {
    switch (level) {
    case 1: return 0xFF6A5C;   // error
    case 2: return 0x6ADCFF;   // data
    case 3: return 0xFFD25C;   // result
    default: return 0xD2D8DE;
    }
}

const TextField* ConsolePanel::row(int i) const {
    return i >= 0 && i < rowCount() ? rows_[static_cast<size_t>(i)] : nullptr;
}

void ConsolePanel::layout(double stageWidth, double stageHeight) {
    width_ = std::max(1.0, stageWidth);
    // A stage 720 high gives font size 14, rows of 19 and padding 8. The panel is 324 high, the
    // command line sits at 297 and the first row at 27, so floor((297 - 6 - 27) / 19) makes 13
    // rows.
    const double h = std::max(1.0, stageHeight);
    // Readable on a small window, not oversized on a large one.
    fontSize_ = std::clamp(std::round(h / 52), 11.0, 16.0);
    const double rowH = std::ceil(fontSize_ * 1.35);
    const double pad = std::round(fontSize_ * 0.6);
    // The top part of the stage, leaving the game below in sight.
    height_ = std::min(h, std::max(std::round(h * 0.45), 2 * pad + 4 * rowH));
    background_->setBounds(0, 0, width_, height_);
    const double inner = std::max(1.0, width_ - 2 * pad);
    place(*header_, pad, pad, inner, rowH, fontSize_);
    const double commandY = height_ - pad - rowH;
    rule_->setBounds(pad, commandY - 4, inner, 1);
    const double first = pad + rowH;
    const size_t count = static_cast<size_t>(std::max(1.0, std::floor((commandY - 6 - first) / rowH)));
    while (rows_.size() > count) {
        // This disposes the row, so its pointer must be dropped straight after. Rows go from the
        // bottom, and the remaining ones keep their index and text.
        removeChild(rows_.back(), true);
        rows_.pop_back();
    }
    while (rows_.size() < count) rows_.push_back(addChild(makeRow(levelColor(0))));
    for (size_t i = 0; i < rows_.size(); ++i) place(*rows_[i], pad, first + i * rowH, inner, rowH, fontSize_);
    place(*command_, pad, commandY, inner, rowH, fontSize_);
}

void ConsolePanel::setRow(int i, const std::string& text, int level) {
    // Rows that do not fit the current layout are ignored, so a caller may offer more lines than
    // there are rows.
    if (i < 0 || i >= rowCount()) return;
    TextField& row = *rows_[static_cast<size_t>(i)];
    row.setText(text);
    const uint32_t color = levelColor(level);
    if (row.color() != color) row.setColor(color);
}

void ConsolePanel::setCommandLine(const std::string& typed) { command_->setText("> " + typed + "_"); }

} // namespace engine
