/*
 * Turns the argument list into a RunOptions value, walking it once from left to right and stopping
 * at the first bad option or value with a message in error. An option that takes a value consumes
 * the argument after it, and a repeated option overwrites the earlier one. Rules that join two
 * options are checked after the loop, so they hold whichever of the two is given first.
 */
#include "engine/app/RunOptions.h"

#include <charconv>
#include <cstdlib>

namespace engine {

namespace {
// The whole of s must be a decimal integer within lo to hi. from_chars skips no spaces and takes
// no plus sign, and it must stop at the very end, so "12x", " 12", "+12" and "" all fail, as does
// a number too large for int. out is written only on success.
bool parseInt(const std::string& s, int lo, int hi, int& out) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}
} // namespace

const char* RunOptions::usage() {
    return "usage: orvandel [--headless] [--frames N] [--screenshot FILE.png] [--size WIDTHxHEIGHT]\n"
           "                [--scenario FILE [--output DIR]] [--draw-scale F] [--bench startup|memory|frames]\n"
           "  --headless         run without a window (offscreen video, no sound device)\n"
           "  --frames N         run N frames at a fixed time step, then exit\n"
           "  --screenshot FILE  write the last frame as a PNG (needs --frames)\n"
           "  --size WxH         window size in points (default 1280x720)\n"
           "  --scenario FILE    play a scripted scenario at a fixed time step; exit 0 when it passes\n"
           "  --output DIR       where the scenario writes its screenshots and temporary stores\n"
           "                     (default: scenario-out/NAME in the data folder, ORVANDEL_DATA_DIR)\n"
           "  --draw-scale F     draw the frames at F (0.05 to 1) of the window's pixels, the\n"
           "                     game and its layout unchanged; screenshots stay full size\n"
           "  --bench startup    time the start-up to the title screen and print it with the peak memory\n"
           "  --bench memory     play the --scenario and print the peak memory and texture bytes\n"
           "  --bench frames     play the --scenario and print each frame's game-thread CPU and wall\n"
           "                     time, what ran in every long frame, and a summary\n";
}

std::optional<RunOptions> RunOptions::parse(const std::vector<std::string>& args, std::string& error) {
    RunOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i past the value, so the loop does not read it as an option. The text is taken as
        // it stands, even when it begins with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after a help request, so a bad option later in the list still fails
            // the whole parse.
            o.help = true;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!parseInt(v, 1, 100000000, o.frames)) {
                error = "--frames takes a whole number from 1 to 100000000, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--screenshot") {
            if (!value(v)) return std::nullopt;
            // The size test asks for at least one character before ".png" and keeps size() - 4
            // from wrapping on short names. Case matters: "A.PNG" is refused.
            if (v.size() < 5 || v.compare(v.size() - 4, 4, ".png") != 0) {
                error = "--screenshot takes a file name ending in .png, not '" + v + "'";
                return std::nullopt;
            }
            o.screenshot = v;
        } else if (a == "--scenario") {
            if (!value(o.scenario)) return std::nullopt;
        } else if (a == "--output") {
            if (!value(o.output)) return std::nullopt;
        } else if (a == "--bench") {
            if (!value(v)) return std::nullopt;
            if (v != "startup" && v != "memory" && v != "frames") {
                error = "--bench takes 'startup', 'memory' or 'frames', not '" + v + "'";
                return std::nullopt;
            }
            o.bench = v;
        } else if (a == "--draw-scale") {
            if (!value(v)) return std::nullopt;
            char* end = nullptr;
            const double f = std::strtod(v.c_str(), &end);
            // strtod leaves end at the first character it could not use, so "0.5x" fails. The
            // range is a negated test because NaN makes both comparisons false and would slip
            // through f < 0.05 || f > 1.
            if (v.empty() || end != v.c_str() + v.size() || !(f >= 0.05 && f <= 1)) {
                error = "--draw-scale takes a number from 0.05 to 1, not '" + v + "'";
                return std::nullopt;
            }
            o.drawScale = f;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            size_t x = v.find('x');
            // "1280x720" splits at index 4 into 1280 and 720. "640x480x2" fails, because "480x2"
            // is not a number to its end. A width already stored when the height fails does no
            // harm, as o is dropped.
            if (x == std::string::npos || !parseInt(v.substr(0, x), 64, 8192, o.width) ||
                !parseInt(v.substr(x + 1), 64, 8192, o.height)) {
                error = "--size takes WIDTHxHEIGHT with each from 64 to 8192, not '" + v + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    if (!o.output.empty() && o.scenario.empty()) {
        error = "--output needs --scenario FILE";
        return std::nullopt;
    }
    // A startup measurement is the one kind that runs without a scenario.
    if ((o.bench == "memory" || o.bench == "frames") && o.scenario.empty()) {
        error = "--bench " + o.bench + " needs --scenario FILE";
        return std::nullopt;
    }
    // frames is 0 only when --frames was not given, since the parser refuses values below 1.
    if (!o.screenshot.empty() && o.frames == 0) {
        error = "--screenshot needs --frames N";
        return std::nullopt;
    }
    return o;
}

} // namespace engine
