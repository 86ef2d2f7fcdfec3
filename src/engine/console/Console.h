#pragma once
// The debug console: a line log with message levels and a set of registered
// commands (name, handler, help text) run from a typed command line. Only the
// desktop build creates it; the on-screen panel draws lines() later.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace engine {

class Console {
public:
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
    static Console* startIf(bool desktopFlag, void* stage = nullptr);
    // Drops the console's lines, commands and state (tests).
    static void reset();

    // Attaches the console to the stage (the panel comes with the drawing).
    void initialize(void* stage = nullptr);
    bool initialized() const { return initialized_; }
    bool visible() const { return visible_; }
    void setVisible(bool on) { visible_ = on; }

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
    void clear() { lines_.clear(); }

    // A logger sink that writes into this console (warnings and errors as ERROR).
    Log::Sink logSink();

private:
    struct Entry {
        std::string name;
        std::string description;
        Command fn;
    };
    bool initialized_ = false;
    bool visible_ = false;
    std::vector<Entry> commands_;
    std::deque<Line> lines_;
};

} // namespace engine
