/*
 * Holds the log lines, the commands and the typed line, and copies what is in view to a panel on
 * the stage. While closed, it hears keys through a stage listener; while open, keys and text come
 * through the text focus. Enter passes the typed line to execute(), whose echo and errors go
 * through trace() like any other output, and showPanel() then redraws. The panel is held weakly
 * and looked up at each use, so the log and commands work without one.
 */
#include "engine/console/Console.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/app/Application.h"
#include "engine/console/ConsolePanel.h"
#include "engine/display/Stage.h"
#include "engine/input/KeyboardEvent.h"

namespace engine {

namespace {
// The running application's stage's text focus, when there is one.
TextFocus* textFocus() {
    Application* app = Application::current();
    return app && app->ok() ? &app->stage().textFocus() : nullptr;
}

// The byte length of the last UTF-8 character of a text (0 when empty).
size_t lastCharLength(const std::string& s) {
    // Steps back over the continuation bytes (10xxxxxx) to the lead byte. For "aé", 3 bytes, i
    // goes from 3 to 2 and the result is 3 - 2 + 1 = 2.
    size_t i = s.size();
    while (i > 0 && (static_cast<unsigned char>(s[i - 1]) & 0xC0) == 0x80) --i;
    return i > 0 ? s.size() - i + 1 : 0;
}
} // namespace

Console& Console::getInstance() {
    static Console console;
    return console;
}

Console* Console::startIf(bool desktopFlag, Stage* stage) {
    if (!desktopFlag) return nullptr;
    Console& c = getInstance();
    c.initialize(stage);
    return &c;
}

void Console::reset() {
    // Detaching comes first, while panel_ still leads to the stage; the assignment forgets the
    // panel and would leave it and its listeners there. The object keeps its address, so pointers
    // to the console stay valid.
    getInstance().detach();
    getInstance() = Console();
}

void Console::initialize(Stage* stage) {
    initialized_ = true;
    if (!stage) return;
    auto panel = panel_.lock();
    // Called again for the same stage, the panel is kept; for another stage, it is taken down and
    // a new one made.
    if (panel && panel->stage() != stage) {
        detach();
        panel.reset();
    }
    if (!panel) {
        panel = std::make_shared<ConsolePanel>();
        panel_ = panel;
        stage->addChild(panel);
        panel->layout(stage->stageWidth(), stage->stageHeight());
        // Removed before being added, so that a stage whose earlier panel is gone does not end up
        // with the listener twice.
        stage->removeEventListener(EventType::RESIZE, this);
        stage->addEventListener(EventType::RESIZE, this, [this, stage](Event&) {
            if (auto p = panel_.lock()) p->layout(stage->stageWidth(), stage->stageHeight());
            showPanel();
        });
        stage->removeEventListener(EventType::KEY_DOWN, this);
        stage->addEventListener(EventType::KEY_DOWN, this, [this](Event& e) {
            if (auto* key = dynamic_cast<KeyboardEvent*>(&e)) onStageKey(*key);
        });
    }
    panel->setVisible(visible_);
}

void Console::detach() {
    if (auto panel = panel_.lock()) {
        // The listeners are removed while the panel is still on the stage, because the stage is
        // reached through the panel.
        if (Stage* stage = panel->stage()) {
            stage->removeEventListener(EventType::RESIZE, this);
            stage->removeEventListener(EventType::KEY_DOWN, this);
        }
        panel->removeFromParent(true);
    }
    panel_.reset();
    if (TextFocus* typing = textFocus()) typing->release(this);
    visible_ = false;
}

// The pointer does not own the panel: it is good only while the stage, or another owner, keeps it.
ConsolePanel* Console::panel() const { return panel_.lock().get(); }

void Console::setVisible(bool on) {
    if (on == visible_) return;
    // Changes even when there is no panel. The command line is left alone, so a half-typed command
    // is there again on reopening.
    visible_ = on;
    auto panel = panel_.lock();
    if (!panel) return;
    panel->setVisible(on);
    if (on) {
        scroll_ = 0;
        historyAt_ = history_.size();
        // Over everything that came onto the stage since.
        if (auto* parent = panel->parent()) parent->setChildIndex(panel.get(), parent->numChildren() - 1);
        showPanel();
        // The typed text is the command line's while the panel is open, over
        // any text field that has it; the field has it back when it closes.
        if (TextFocus* typing = textFocus()) typing->take(this);
    } else if (TextFocus* typing = textFocus()) {
        typing->release(this);
    }
}

void Console::showPanel() {
    auto panel = panel_.lock();
    if (!visible_ || !panel) return;
    // The newest lines, or those above them when scrolled back, top to bottom.
    const size_t rows = static_cast<size_t>(panel->rowCount());
    const size_t end = lines_.size() - std::min(scroll_, lines_.size());
    const size_t begin = end > rows ? end - rows : 0;
    for (size_t i = 0; i < rows; ++i) {
        const size_t at = begin + i;
        if (at < end) panel->setRow(static_cast<int>(i), lines_[at].text, lines_[at].level);
        else panel->setRow(static_cast<int>(i), {}, DEFAULT);
    }
    panel->setCommandLine(commandLine_);
}

void Console::scrollBy(long lines) {
    const long most = static_cast<long>(lines_.size());
    // Worked out in signed numbers, so that scrolling down past the newest line stops at 0 instead
    // of wrapping. The upper limit keeps at least the oldest line in view: with 10 lines, 8 plus 5
    // becomes 9.
    scroll_ = static_cast<size_t>(std::clamp(static_cast<long>(scroll_) + lines, 0L, std::max(0L, most - 1)));
}

void Console::onStageKey(const KeyboardEvent& event) {
    if (visible_ || event.keyCode() != TOGGLE_KEY || !panel_.lock()) return;
    // Not while something else (a text field) has the typing: the key types there.
    const TextFocus* typing = textFocus();
    if (typing && typing->owner()) return;
    setVisible(true);
}

bool Console::receiveKey(const KeyboardEvent& event) {
    if (!visible_ || !panel_.lock() || event.type() != EventType::KEY_DOWN) return false;
    const uint32_t key = event.keyCode();
    ConsolePanel* panel = this->panel();
    // One row less than the panel holds, so a line of the previous page stays in view; at least 1.
    const long page = std::max(1, panel ? panel->rowCount() - 1 : 1);
    switch (key) {
    case TOGGLE_KEY:
    case Keyboard::ESCAPE: setVisible(false); return true;
    case Keyboard::ENTER:
    case Keyboard::NUMPAD_ENTER: {
        // Copied and cleared before the command runs, so that what it traces is drawn with an
        // empty command line.
        const std::string line = commandLine_;
        commandLine_.clear();
        scroll_ = 0;
        // Blank lines and immediate repeats are not remembered: a, a, b, a is kept as a, b, a.
        if (!split(line).empty() && (history_.empty() || history_.back() != line)) history_.push_back(line);
        historyAt_ = history_.size();
        execute(line);
        break;
    }
    case Keyboard::BACKSPACE: commandLine_.erase(commandLine_.size() - lastCharLength(commandLine_)); break;
    case Keyboard::UP:
        // With history a, b and historyAt_ 2, Up gives b, then a, and stays there; Down goes back
        // to b and then to an empty line. A line being typed is replaced, not kept.
        if (historyAt_ > 0) commandLine_ = history_[--historyAt_];
        break;
    case Keyboard::DOWN:
        if (historyAt_ < history_.size()) ++historyAt_;
        commandLine_ = historyAt_ < history_.size() ? history_[historyAt_] : std::string();
        break;
    case Keyboard::PAGE_UP: scrollBy(page); break;
    case Keyboard::PAGE_DOWN: scrollBy(-page); break;
    // Other keys do nothing here but still count as taken, which keeps them from the game.
    default: break;
    }
    showPanel();
    return true;
}

void Console::typeText(const std::string& utf8) {
    if (!visible_) return;
    // A line break is not part of a command (Enter runs it).
    for (char c : utf8)
        if (c != '\n' && c != '\r') commandLine_ += c;
    showPanel();
}

void Console::clear() {
    lines_.clear();
    scroll_ = 0;
    showPanel();
}

void Console::Register(Command fn, const std::string& name, const std::string& description) {
    if (name.empty() || !fn) return;
    // A replaced command keeps its place, and so its position in the help list.
    for (auto& e : commands_)
        if (e.name == name) {
            e.description = description;
            e.fn = std::move(fn);
            return;
        }
    commands_.push_back(Entry{name, description, std::move(fn)});
}

void Console::Register(std::function<void()> fn, const std::string& name, const std::string& description) {
    // Checked before wrapping: the lambda around an empty function would itself count as a
    // callable command.
    if (!fn) return;
    Register(Command([fn = std::move(fn)](const std::vector<std::string>&) { fn(); }), name, description);
}

bool Console::hasCommand(const std::string& name) const {
    return std::any_of(commands_.begin(), commands_.end(), [&](auto& e) { return e.name == name; });
}

void Console::trace(const std::string& text, int level) {
    size_t start = 0;
    while (true) {
        // Each break ends a line, so "a\n" adds "a" and an empty line, and an empty text adds one
        // empty line.
        size_t end = text.find('\n', start);
        lines_.push_back(Line{text.substr(start, end == std::string::npos ? std::string::npos : end - start), level});
        // One line is added per round, so dropping one is enough to keep the limit.
        if (lines_.size() > MAX_LINES) lines_.pop_front();
        // Scrolled back, the panel keeps showing the same lines.
        if (scroll_ > 0) scrollBy(1);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    showPanel();
}

std::vector<std::string> Console::split(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    // `any` marks that a word has begun, even an empty one: say "a b" "" gives say, a b and an
    // empty argument. Quotes may open inside a word, and an unclosed one runs to the end of the
    // line.
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && std::isspace(static_cast<unsigned char>(c))) {
            if (any) words.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) words.push_back(word);
    return words;
}

bool Console::execute(const std::string& line) {
    std::vector<std::string> words = split(line);
    if (words.empty()) return false;
    trace("> " + line, DEFAULT);
    std::string name = words.front();
    words.erase(words.begin());
    auto it = std::find_if(commands_.begin(), commands_.end(), [&](auto& e) { return e.name == name; });
    if (it == commands_.end()) {
        // Reached only when no command named help is registered; a registered one takes
        // precedence.
        if (name == "help") {
            for (auto& e : commands_) trace(e.name + " " + e.description, RESULT);
            return true;
        }
        trace("Unknown command: " + name + " (type help)", ERROR);
        return false;
    }
    Command fn = it->fn;  // the command may register or replace commands
    // An exception becomes an error line instead of passing on into the key handling. The command
    // still counts as run, so the result is true.
    try {
        fn(words);
    } catch (const std::exception& ex) {
        trace("Command " + name + " failed: " + ex.what(), ERROR);
    } catch (...) {
        trace("Command " + name + " failed", ERROR);
    }
    return true;
}

std::string Console::text() const {
    std::string out;
    for (auto& l : lines_) out += l.text + "\n";
    return out;
}

Log::Sink Console::logSink() {
    // The sink keeps a plain pointer to this console, so it must not be used after the console is
    // destroyed.
    return [this](LogLevel level, std::string_view msg) {
        trace(std::string(msg), level >= LogLevel::Warning ? ERROR : DEFAULT);
    };
}

} // namespace engine
