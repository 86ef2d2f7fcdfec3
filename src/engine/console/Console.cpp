#include "engine/console/Console.h"

#include <algorithm>
#include <cctype>
#include <exception>

namespace engine {

Console& Console::getInstance() {
    static Console console;
    return console;
}

Console* Console::startIf(bool desktopFlag, void* stage) {
    if (!desktopFlag) return nullptr;
    Console& c = getInstance();
    c.initialize(stage);
    return &c;
}

void Console::reset() { getInstance() = Console(); }

void Console::initialize(void* stage) {
    (void)stage;
    initialized_ = true;
}

void Console::Register(Command fn, const std::string& name, const std::string& description) {
    if (name.empty() || !fn) return;
    for (auto& e : commands_)
        if (e.name == name) {
            e.description = description;
            e.fn = std::move(fn);
            return;
        }
    commands_.push_back(Entry{name, description, std::move(fn)});
}

void Console::Register(std::function<void()> fn, const std::string& name, const std::string& description) {
    if (!fn) return;
    Register(Command([fn = std::move(fn)](const std::vector<std::string>&) { fn(); }), name, description);
}

bool Console::hasCommand(const std::string& name) const {
    return std::any_of(commands_.begin(), commands_.end(), [&](auto& e) { return e.name == name; });
}

void Console::trace(const std::string& text, int level) {
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        lines_.push_back(Line{text.substr(start, end == std::string::npos ? std::string::npos : end - start), level});
        if (lines_.size() > MAX_LINES) lines_.pop_front();
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

std::vector<std::string> Console::split(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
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
        if (name == "help") {
            for (auto& e : commands_) trace(e.name + " " + e.description, RESULT);
            return true;
        }
        trace("Unknown command: " + name + " (type help)", ERROR);
        return false;
    }
    Command fn = it->fn;  // the command may register or replace commands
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
    return [this](LogLevel level, std::string_view msg) {
        trace(std::string(msg), level >= LogLevel::Warning ? ERROR : DEFAULT);
    };
}

} // namespace engine
