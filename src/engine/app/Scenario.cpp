/*
 * Reads scenario text into one flat list of steps, checking the command and the form of its values
 * on each line, so that a script with a bad line gives no Scenario at all. load reads a file and
 * passes its text to parse, which has parseInto do the work; parseInto calls itself for an include
 * and appends those steps to the same list. Each step keeps its own file and line. Event, probe
 * and place names are not looked up here, so a misspelt one still parses.
 */
#include "engine/app/Scenario.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {

namespace {
struct Arity {
    int min;
    int max;  // -1: any
};

// The number of words each command takes after its name. A command absent from this table is
// refused as unknown, so a new one needs a row here as well as any checks of its own in parseInto.
const std::map<std::string, Arity>& commands() {
    static const std::map<std::string, Arity> table = {
        {"frames", {1, 1}},       {"until", {1, 2}},          {"emit", {1, 1}},
        {"key", {2, 2}},          {"call", {1, -1}},          {"expect-event", {1, 1}},
        {"expect-no-event", {1, 1}}, {"expect-order", {2, -1}}, {"expect", {3, 3}},       {"await", {3, 4}},
        {"mark", {0, 0}},         {"screenshot", {1, 1}},     {"log", {0, -1}},
        {"click", {2, 2}},        {"click-on", {1, -1}},      {"mouse", {3, 3}},
        {"drag", {4, 5}},         {"touch", {4, 4}},          {"window", {2, 2}},
        {"click-at", {1, -1}},    {"centre-on", {1, -1}},     {"draw", {2, 2}},
        {"scroll-to", {1, -1}},   {"wheel", {3, 3}},          {"resize", {1, 1}},
        {"focus", {1, 1}},        {"type", {1, -1}},          {"expect-text", {1, -1}},
        {"tap", {2, 2}},          {"tap-on", {1, -1}},        {"tap-at", {1, -1}},
        {"include", {1, 1}},
    };
    return table;
}

// Digits only, so no sign, and at most eight of them. The largest, 99999999, fits an int, which
// lets callers pass an accepted string to std::stoi without it throwing.
bool isCount(const std::string& s) {
    return !s.empty() && s.size() <= 8 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Anything strtod reads to the end passes, so "-3" and "1e2" are numbers here, and so is "inf".
bool isNumber(const std::string& s) {
    if (s.empty()) return false;
    char* end = nullptr;
    std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size();
}

// A window coordinate: points, or a share of the window's width or height
// ("50%"), so one script can run at any window size.
bool isCoordinate(const std::string& s) {
    // "%" alone fails, because nothing is left once the sign is cut. The share is not held to 0 to
    // 100.
    if (!s.empty() && s.back() == '%') return isNumber(s.substr(0, s.size() - 1));
    return isNumber(s);
}

// The whole text of a file, or nullopt when it cannot be read.
std::optional<std::string> scenarioFileText(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return std::nullopt;
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}
} // namespace

// Steps are appended as they are read, so after a false return steps_ may hold those before the
// bad line. The caller has to drop the whole object, as parse does.
bool Scenario::parseInto(const std::string& text, const std::string& sourceName, std::vector<std::string>& including,
                         std::string& error) {
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // The cut is made at the first '#' wherever it stands, so no value can contain one. A line
        // that held only a comment is then blank and is skipped below, though it still counts in
        // lineNo.
        auto hash = raw.find('#');
        if (hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        ScenarioStep step;
        step.line = lineNo;
        step.source = sourceName;
        if (!(words >> step.command)) continue;
        // Words are split at whitespace, with no quoting, so a text of several words arrives as
        // several values. A carriage return is whitespace too, which is why files with CRLF line
        // ends work although they are opened in binary mode.
        for (std::string w; words >> w;) step.args.push_back(w);
        auto fail = [&](const std::string& why) {
            error = sourceName + ":" + std::to_string(lineNo) + ": " + why;
            return false;
        };
        auto it = commands().find(step.command);
        if (it == commands().end()) return fail("unknown step '" + step.command + "'");
        int n = static_cast<int>(step.args.size());
        // This must stay ahead of the checks below, which index args up to the command's minimum
        // without testing the size again.
        if (n < it->second.min || (it->second.max >= 0 && n > it->second.max))
            return fail("wrong number of values for '" + step.command + "'");
        const std::string& c = step.command;
        // With a single value, the last argument of until is the event name, so the count is
        // tested only when two are given.
        if ((c == "frames" || (c == "until" && n == 2)) && !isCount(step.args.back()))
            return fail("'" + c + "' takes a whole number of frames, not '" + step.args.back() + "'");
        if (c == "key" && step.args[0] != "down" && step.args[0] != "up" && step.args[0] != "press")
            return fail("'key' takes down, up or press, not '" + step.args[0] + "'");
        // Both ends are included, and k < n cuts the range to the values present. That lets one
        // call with 0 to 3 serve click and tap, which have two values, and drag, whose optional
        // fifth value is checked separately as a count.
        auto numbersFrom = [&](int first, int last) {
            for (int k = first; k <= last && k < n; ++k)
                if (!isCoordinate(step.args[k])) return false;
            return true;
        };
        if ((c == "click" || c == "tap" || c == "drag") && !numbersFrom(0, 3))
            return fail("'" + c + "' takes window coordinates");
        if (c == "drag" && n == 5 && !isCount(step.args[4]))
            return fail("'drag' takes a whole number of frames, not '" + step.args[4] + "'");
        if ((c == "mouse" || c == "touch") && step.args[0] != "down" && step.args[0] != "up" && step.args[0] != "move")
            return fail("'" + c + "' takes down, move or up, not '" + step.args[0] + "'");
        if (c == "focus" && step.args[0] != "lost" && step.args[0] != "gained")
            return fail("'focus' takes lost or gained, not '" + step.args[0] + "'");
        if (c == "mouse" && !numbersFrom(1, 2)) return fail("'mouse' takes window coordinates");
        if (c == "wheel") {
            // This n is the third value and hides the count n for the rest of the block;
            // numbersFrom captured the count and still uses it. One leading minus is cut before
            // the digit test, so "-3" is tested as "3", while "-", "--3" and "-0" are refused.
            const std::string& n = step.args[2];
            const std::string digits = !n.empty() && n[0] == '-' ? n.substr(1) : n;
            if (!numbersFrom(0, 1) || !isCount(digits) || std::stoi(digits) == 0)
                return fail("'wheel' takes window coordinates and a whole number of notches other than 0");
        }
        if (c == "touch" && (!isCount(step.args[1]) || !numbersFrom(2, 3)))
            return fail("'touch' takes a finger number and window coordinates");
        // The isCount tests come first because std::stoi throws on text without digits; the ||
        // chain stops before reaching it.
        if (c == "window" && (!isCount(step.args[0]) || !isCount(step.args[1]) || std::stoi(step.args[0]) < 64 ||
                              std::stoi(step.args[1]) < 64 || std::stoi(step.args[0]) > 8192 ||
                              std::stoi(step.args[1]) > 8192))
            return fail("'window' takes a width and a height, each from 64 to 8192");
        if (c == "resize" && step.args[0] != "back") {
            // WxH, each side from 64 to 8192.
            const std::string& v = step.args[0];
            // Without an 'x' both parts stay empty and fail isCount. "800x600" gives "800" and
            // "600"; "800x600x2" fails on "600x2".
            const size_t x = v.find('x');
            const std::string w = x == std::string::npos ? std::string() : v.substr(0, x);
            const std::string h = x == std::string::npos ? std::string() : v.substr(x + 1);
            if (!isCount(w) || !isCount(h) || std::stoi(w) < 64 || std::stoi(h) < 64 || std::stoi(w) > 8192 ||
                std::stoi(h) > 8192)
                return fail("'resize' takes WIDTHxHEIGHT, each from 64 to 8192, or back");
        }
        if (c == "draw" && (step.args[0] != "every" || !isCount(step.args[1]) || std::stoi(step.args[1]) < 1))
            return fail("'draw' takes 'every' and a number of frames from 1");
        if (c == "await" && n == 4 && !isCount(step.args[3]))
            return fail("'await' takes a whole number of frames, not '" + step.args[3] + "'");
        if (c == "expect" || c == "await") {
            static constexpr const char* ops[] = {"==", "!=", "<", "<=", ">", ">="};
            if (std::find(std::begin(ops), std::end(ops), step.args[1]) == std::end(ops))
                return fail("unknown comparison '" + step.args[1] + "'");
            if (!isNumber(step.args[2])) return fail("'" + step.args[2] + "' is not a number");
        }
        if (c == "screenshot") {
            const std::string& f = step.args[0];
            if (f.size() < 5 || f.compare(f.size() - 4, 4, ".png") != 0)
                return fail("a screenshot file name ends in .png");
        }
        if (c == "include") {
            // A path from the including file's folder; its steps stand here.
            namespace fs = std::filesystem;
            // Normalising gives a path one spelling, so the loop check can compare strings:
            // "../c.txt" included from "a/b.txt" becomes "c.txt". It works on the text alone and
            // does not resolve symbolic links.
            const fs::path file = (fs::path(sourceName).parent_path() / step.args[0]).lexically_normal();
            const std::string name = file.string();
            // The list is the chain of files being read now, not every file read so far. The same
            // file may therefore be included twice in a row, while A including B including A is
            // refused.
            if (std::find(including.begin(), including.end(), name) != including.end())
                return fail("'" + step.args[0] + "' includes itself");
            const auto included = scenarioFileText(name);
            if (!included) return fail("'" + step.args[0] + "' cannot be read");
            including.push_back(name);
            const bool parsed = parseInto(*included, name, including, error);
            including.pop_back();
            // The nested call has already set error with the included file's name and line, so it
            // is passed up unchanged.
            if (!parsed) return false;
            continue;
        }
        // c refers to the command inside step, so no check may follow this move.
        steps_.push_back(std::move(step));
    }
    return true;
}

std::optional<Scenario> Scenario::parse(const std::string& text, const std::string& sourceName, std::string& error) {
    Scenario sc;
    sc.sourceName_ = sourceName;
    // The chain starts with the top file in the same normalised form that parseInto compares, so
    // an include leading back to it is caught.
    std::vector<std::string> including{std::filesystem::path(sourceName).lexically_normal().string()};
    if (!sc.parseInto(text, sourceName, including, error)) return std::nullopt;
    return sc;
}

std::optional<Scenario> Scenario::load(const std::string& path, std::string& error) {
    const auto text = scenarioFileText(path);
    if (!text) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    return parse(*text, path, error);
}

std::vector<std::string> Scenario::eventNames() const {
    std::vector<std::string> names;
    // A linear search in the vector keeps the order of first use, which a sorted set would lose.
    auto add = [&](const std::string& n) {
        if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
    };
    for (const auto& s : steps_) {
        // args[0] exists because the table gives each of these commands at least one value. The
        // frame count that may follow the event of until is not a name and is left out.
        if (s.command == "until" || s.command == "emit" || s.command == "expect-event" ||
            s.command == "expect-no-event")
            add(s.args[0]);
        else if (s.command == "expect-order")
            for (const auto& a : s.args) add(a);
    }
    return names;
}

} // namespace engine
