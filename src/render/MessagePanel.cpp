/*
 * Shows short timed messages as a stack of centred lines over a dim bar, with a queue for those
 * that do not fit. AddMessage refreshes a line of the same kind, shows a new one or queues it;
 * Update ages the visible lines and moves the queue up as they expire. Lines enter through show
 * and are stacked by layoutLines, which also fits the bar to their number.
 */
#include "render/MessagePanel.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "base/screen.h"
#include "base/GameAtlases.h"
#include "base/GameGlobals.h"
#include "base/Platform.h"
#include "system/Save/SettingsData2.h"
#include "system/Save/SettingsSave.h"
#include "data/TextColor.h"

namespace {

bool messagePanelLandscape() {
    const auto& s = GameGlobals::save_settings;
    return s && s->_settings2.landscape;
}

} // namespace

// A width above zero is kept for good; zero or less makes the panel follow the screen. The
// landscape setting is read only here, so a later change of it does not affect this panel.
MessagePanel::MessagePanel(double width) : fixedWidth_(width > 0) {
    landscape = messagePanelLandscape();
    if (landscape) fontSize = 7;
    width_ = width;
    if (!fixedWidth_) takeScreenWidth();
    setTouchable(false);
    const double h = messageHeight * maxMsg;
    std::shared_ptr<engine::Texture> tex;
    if (GameAtlases::VECTOR_INTERFACE) {
        auto list = GameAtlases::VECTOR_INTERFACE->getTextures("msg_bar");
        if (!list.empty()) tex = list.front();
    }
    if (tex) {
        auto img = std::make_shared<engine::Image>(tex);
        img->setWidth(width_);
        img->setHeight(h);
        background_ = addChild(img);
    } else {
        auto q = std::make_shared<engine::Quad>(width_, h, 0x0A1624);
        background_ = addChild(q);
    }
    background_->setAlpha(0.35);
    background_->setVisible(false);
}

MessagePanel::~MessagePanel() = default;

void MessagePanel::takeScreenWidth() {
    // Falls back to 480 while the screen has no width. In landscape the panel takes the middle
    // half: a screen of 800 gives a width of 400 at x = 200.
    const double screenW = screen::width > 0 ? screen::width : 480;
    width_ = screenW;
    if (landscape) {
        width_ = screenW / 2;
        setX((screenW - width_) / 2);
    }
}

void MessagePanel::fitToScreen() {
    if (fixedWidth_) return;
    takeScreenWidth();
    if (background_) background_->setWidth(width_);
    for (Line& l : lines_)
        if (l.field) l.field->setBoxSize(width_ - 8, messageHeight);
}

void MessagePanel::paint(Line& line) {
    if (!line.field) return;
    engine::TextFormat fmt;
    fmt.font = Platform::Console2_name;
    fmt.size = fontSize + Platform::ConsoleFontSizePlus;
    fmt.color = line.color & 0xFFFFFF;
    fmt.horizontalAlign = engine::Align::Center;
    line.field->setFormat(fmt);
    line.field->setText(line.text);
}

// Does not check for room itself: AddMessage calls it only below maxMsg, and Update only after
// removing a line. The field is 8 narrower than the panel and starts at 4, leaving equal margins.
void MessagePanel::show(Line line) {
    engine::TextFormat fmt;
    auto field = std::make_shared<engine::TextField>(width_ - 8, messageHeight, line.text, fmt);
    field->setTouchable(false);
    line.field = addChild(field);
    line.field->setX(4);
    paint(line);
    lines_.push_back(std::move(line));
    layoutLines();
}

void MessagePanel::layoutLines() {
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].field) lines_[i].field->setY(static_cast<double>(i) * messageHeight);
    if (background_) {
        background_->setVisible(!lines_.empty());
        // At least one line high, so the hidden bar of an empty panel never gets a height of zero.
        background_->setHeight(std::max<size_t>(1, lines_.size()) * static_cast<double>(messageHeight));
    }
}

void MessagePanel::AddMessage(const std::string& text, double seconds, const TextColor& color,
                              const std::string& kind) {
    // A message with a kind replaces the one already shown or waiting, keeping its place, so
    // repeats do not pile up. An empty kind skips this and adds a separate line.
    if (!kind.empty()) {
        for (Line& l : lines_) {
            if (l.kind != kind) continue;
            l.text = text;
            l.seconds = seconds;
            l.age = 0;
            l.color = color._color;
            paint(l);
            return;
        }
        // Age is not reset here because waiting lines do not age; their time starts once they are
        // shown.
        for (Line& l : waiting_) {
            if (l.kind != kind) continue;
            l.text = text;
            l.seconds = seconds;
            l.color = color._color;
            return;
        }
    }
    Line line;
    line.text = text;
    line.seconds = seconds;
    line.color = color._color;
    line.kind = kind;
    if (static_cast<int32_t>(lines_.size()) < maxMsg) show(std::move(line));
    else waiting_.push_back(std::move(line));
}

void MessagePanel::Update(double dt) {
    for (size_t i = 0; i < lines_.size(); ++i) {
        lines_[i].age += dt;
        // A line stays while its age equals its limit: with 2 seconds and steps of 0.5 it survives
        // the fourth update and goes on the fifth.
        if (lines_[i].age <= lines_[i].seconds) continue;
        // The field leaves the display list first, since erasing the line loses the pointer to it.
        if (lines_[i].field) removeChild(lines_[i].field, true);
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(i));
        if (!waiting_.empty()) {
            Line next = std::move(waiting_.front());
            waiting_.pop_front();
            show(std::move(next));
        }
        layoutLines();
        // The erase has shifted the indices and show may have added a line, so the loop stops
        // here.
        break;
    }
}

void MessagePanel::Destroy() {
    for (Line& l : lines_)
        if (l.field) removeChild(l.field, true);
    lines_.clear();
    waiting_.clear();
    if (background_) {
        removeChild(background_, true);
        background_ = nullptr;
    }
    // Comes last because the parent may hold the final reference; no member is touched after it.
    removeFromParent(true);
}
