#pragma once
// The debug console: a line log with message levels and a set of registered
// commands (name, handler, help text) run from a typed command line. Only the
// desktop build creates it. On the stage it is a panel over the game, opened
// and closed with the key left of 1 (TOGGLE_KEY); while it is open it owns the
// stage's typing (TextFocus) as a focused text field does: it hears every key
// first and takes every press, gets the typed text, and the game gets none of
// them.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/input/Keyboard.h"
#include "engine/events/TextFocus.h"

namespace engine {

class ConsolePanel;
class KeyboardEvent;
class Stage;

class Console : private TextFocus::Receiver {
public:
    // Opens and closes the panel: the back-quote key, which the game does not use.
    static constexpr uint32_t TOGGLE_KEY = Keyboard::BACKQUOTE;

    static constexpr int DEFAULT = 0;
    static constexpr int ERROR = 1;
    static constexpr int DATA = 2;
    static constexpr int RESULT = 3;
    static constexpr size_t MAX_LINES = 1000;

    using Command = std::function<void(const std::vector<std::string>& args)>;

    struct Line {
        std::string text;
        int level;
    };

    static Console& getInstance();
    // The console of a desktop build: initialised and returned when the
    // desktop flag is on, nullptr (and nothing made) when it is off.
    static Console* startIf(bool desktopFlag, Stage* stage = nullptr);
    // Drops the console's lines, commands and state, and its panel (tests).
    static void reset();

    // Attaches the console to the stage: its panel (closed) goes over
    // everything on it, and the stage's TOGGLE_KEY opens it. Without a stage
    // only the log and the commands work.
    void initialize(Stage* stage = nullptr);
    // Takes the panel off its stage and gives the typing back (the stage's game ends).
    void detach();
    bool initialized() const { return initialized_; }
    // The panel open on the stage.
    bool visible() const { return visible_; }
    void setVisible(bool on);
    ConsolePanel* panel() const;

    // Text typed while the panel is open goes to the command line: the panel
    // owns the stage's text focus then (over any text field).
    void typeText(const std::string& utf8);
    const std::string& commandLine() const { return commandLine_; }
    // Lines the panel is scrolled up from the newest.
    size_t scrolledBack() const { return scroll_; }

    // Adds a command; typing its name runs it. A name registered again is replaced.
    void Register(Command fn, const std::string& name, const std::string& description = "");
    void Register(std::function<void()> fn, const std::string& name, const std::string& description = "");
    bool hasCommand(const std::string& name) const;

    // Appends a line (several for a text with line breaks).
    void trace(const std::string& text, int level = DEFAULT);

    // Runs one typed line: its first word names the command, the rest are its
    // arguments (double quotes group words). "help" lists the commands. Returns
    // true when a command ran.
    bool execute(const std::string& line);
    // Splits a command line into words.
    static std::vector<std::string> split(const std::string& line);

    const std::deque<Line>& lines() const { return lines_; }
    // Every line, one per row, as the text log.
    std::string text() const;
    void clear();

    // A logger sink that writes into this console (warnings and errors as ERROR).
    Log::Sink logSink();

private:
    struct Entry {
        std::string name;
        std::string description;
        Command fn;
    };
    // The stage's keys. Closed, the panel opens on TOGGLE_KEY, heard on the
    // stage as any shortcut (not while something owns the typing: the key
    // types there). Open, the console owns the typing and hears every key
    // first (TextFocus): it takes every press: TOGGLE_KEY or Escape close it,
    // Enter runs the command line, Backspace deletes, Up and Down recall
    // earlier commands, Page Up and Page Down scroll the lines. Releases
    // always go on, so that a key held down as the panel opened is let go in
    // the game. The text of the press that opens or closes the panel is
    // dropped by the text focus.
    bool receiveKey(const KeyboardEvent& event) override;
    void receiveText(const std::string& utf8) override { typeText(utf8); }
    void onStageKey(const KeyboardEvent& event);
    void showPanel();
    void scrollBy(long lines);
    bool initialized_ = false;
    bool visible_ = false;
    std::vector<Entry> commands_;
    std::deque<Line> lines_;
    std::weak_ptr<ConsolePanel> panel_;   // owned by its stage
    std::string commandLine_;
    std::vector<std::string> history_;
    size_t historyAt_ = 0;                // history_.size(): a new line
    size_t scroll_ = 0;
};

} // namespace engine
