#include "engine/app/ScenarioRunner.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/app/Application.h"
#include "engine/app/Scenario.h"
#include "engine/app/ScenarioHooks.h"
#include "engine/display/Stage.h"
#include "engine/events/EventDispatcher.h"
#include "engine/input/Keyboard.h"
#include "engine/input/KeyboardEvent.h"
#include "engine/textures/Bitmap.h"

namespace engine {

ScenarioRunner::ScenarioRunner(Application& app, EventDispatcher& bus) : app_(app), bus_(bus) {}

ScenarioRunner::~ScenarioRunner() {
    for (const auto& name : listening_) bus_.removeEventListener(name, this);
}

uint32_t ScenarioRunner::keyCode(const std::string& name) {
    if (name.size() == 1) {
        char c = name[0];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<uint32_t>(c);
    }
    static const std::map<std::string, uint32_t> named = {
        {"SPACE", Keyboard::SPACE},   {"ENTER", Keyboard::ENTER},     {"ESCAPE", Keyboard::ESCAPE},
        {"TAB", Keyboard::TAB},       {"SHIFT", Keyboard::SHIFT},     {"CONTROL", Keyboard::CONTROL},
        {"LEFT", Keyboard::LEFT},     {"RIGHT", Keyboard::RIGHT},     {"UP", Keyboard::UP},
        {"DOWN", Keyboard::DOWN},     {"BACKSPACE", Keyboard::BACKSPACE}, {"BACK", Keyboard::BACK},
        {"PAGE_UP", Keyboard::PAGE_UP}, {"PAGE_DOWN", Keyboard::PAGE_DOWN}, {"MINUS", Keyboard::MINUS},
        {"EQUAL", Keyboard::EQUAL},   {"COMMA", Keyboard::COMMA},     {"PERIOD", Keyboard::PERIOD},
    };
    auto it = named.find(name);
    if (it != named.end()) return it->second;
    if (name.size() >= 2 && name[0] == 'F') {
        int n = std::atoi(name.c_str() + 1);
        if (n >= 1 && n <= 12) return Keyboard::F1 + static_cast<uint32_t>(n - 1);
    }
    return 0;
}

bool ScenarioRunner::fail(const Scenario& sc, int line, const std::string& why) {
    failure_ = sc.sourceName() + ":" + std::to_string(line) + ": " + why;
    report_.push_back("FAILED " + failure_);
    return false;
}

void ScenarioRunner::sendKey(const std::string& type, uint32_t code) {
    KeyboardEvent ev(type, code);
    app_.stage().broadcastEvent(ev);
}

bool ScenarioRunner::run(const Scenario& scenario) {
    report_.clear();
    failure_.clear();
    heard_.clear();
    for (const auto& name : scenario.eventNames()) {
        if (std::find(listening_.begin(), listening_.end(), name) != listening_.end()) continue;
        listening_.push_back(name);
        bus_.addEventListener(name, this, [this, name](Event&) { heard_.push_back(name); });
    }
    for (size_t i = 0; i < scenario.steps().size(); ++i)
        if (!step(scenario, i)) return false;
    report_.push_back("passed " + scenario.sourceName() + " after " + std::to_string(app_.frameCount()) + " frames");
    return true;
}

bool ScenarioRunner::step(const Scenario& sc, size_t index) {
    const ScenarioStep& s = sc.steps()[index];
    const auto& a = s.args;
    auto wasHeard = [&](const std::string& n) { return std::find(heard_.begin(), heard_.end(), n) != heard_.end(); };
    auto frame = [&]() {
        if (!app_.step()) return fail(sc, s.line, "the game quit");
        return true;
    };

    if (s.command == "frames") {
        int n = std::atoi(a[0].c_str());
        for (int f = 0; f < n; ++f)
            if (!frame()) return false;
    } else if (s.command == "until") {
        int limit = a.size() > 1 ? std::atoi(a[1].c_str()) : 600;
        int waited = 0;
        while (!wasHeard(a[0])) {
            if (waited++ >= limit)
                return fail(sc, s.line, a[0] + " not heard within " + std::to_string(limit) + " frames");
            if (!frame()) return false;
        }
        report_.push_back(a[0] + " heard after " + std::to_string(waited) + " frames");
    } else if (s.command == "emit") {
        bus_.dispatchEventWith(a[0]);
    } else if (s.command == "key") {
        uint32_t code = keyCode(a[1]);
        if (code == 0) return fail(sc, s.line, "unknown key '" + a[1] + "'");
        if (a[0] == "down" || a[0] == "press") sendKey(EventType::KEY_DOWN, code);
        if (a[0] == "press" && !frame()) return false;
        if (a[0] == "up" || a[0] == "press") sendKey(EventType::KEY_UP, code);
    } else if (s.command == "call") {
        const auto* action = ScenarioHooks::action(a[0]);
        if (!action) return fail(sc, s.line, "no game action '" + a[0] + "'");
        // A bad argument (a word where a number belongs) fails the step, whichever action reads it.
        std::string why;
        try {
            why = (*action)(std::vector<std::string>(a.begin() + 1, a.end()));
        } catch (const std::exception& e) {
            why = std::string("bad arguments (") + e.what() + ")";
        }
        if (!why.empty()) return fail(sc, s.line, a[0] + ": " + why);
    } else if (s.command == "expect-event") {
        if (!wasHeard(a[0])) return fail(sc, s.line, a[0] + " was not heard");
    } else if (s.command == "expect-no-event") {
        if (wasHeard(a[0])) return fail(sc, s.line, a[0] + " was heard");
    } else if (s.command == "expect-order") {
        size_t last = 0;
        for (size_t k = 0; k < a.size(); ++k) {
            auto it = std::find(heard_.begin(), heard_.end(), a[k]);
            if (it == heard_.end()) return fail(sc, s.line, a[k] + " was not heard");
            size_t at = static_cast<size_t>(it - heard_.begin());
            if (k > 0 && at < last) return fail(sc, s.line, a[k] + " was heard before " + a[k - 1]);
            last = at;
        }
    } else if (s.command == "expect" || s.command == "await") {
        const auto* probe = ScenarioHooks::probe(a[0]);
        if (!probe) return fail(sc, s.line, "no probe '" + a[0] + "'");
        double want = std::strtod(a[2].c_str(), nullptr);
        const std::string& op = a[1];
        auto holds = [&](std::optional<double> v) {
            if (!v) return false;
            return op == "==" ? *v == want : op == "!=" ? *v != want : op == "<" ? *v < want
                 : op == "<=" ? *v <= want : op == ">" ? *v > want : *v >= want;
        };
        std::optional<double> v = (*probe)();
        if (s.command == "await") {
            int limit = a.size() > 3 ? std::atoi(a[3].c_str()) : 600;
            int waited = 0;
            while (!holds(v)) {
                if (waited++ >= limit)
                    return fail(sc, s.line, a[0] + " " + op + " " + a[2] + " not reached within " +
                                                std::to_string(limit) + " frames");
                if (!frame()) return false;
                v = (*probe)();
            }
        } else if (!v) {
            return fail(sc, s.line, "probe '" + a[0] + "' has no value now");
        } else if (!holds(v)) {
            return fail(sc, s.line, a[0] + " is " + std::to_string(*v) + ", expected " + op + " " + a[2]);
        }
    } else if (s.command == "mark") {
        heard_.clear();
    } else if (s.command == "screenshot") {
        if (!app_.screenshot().savePng(a[0])) return fail(sc, s.line, "cannot write " + a[0]);
        report_.push_back("wrote " + a[0]);
    } else if (s.command == "log") {
        std::string text;
        for (const auto& w : a) text += (text.empty() ? "" : " ") + w;
        report_.push_back(text);
    }
    return true;
}

} // namespace engine
