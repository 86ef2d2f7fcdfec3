/*
 * Two bus listeners turn button events into a record that a story step polls. A press adds a name
 * with hold time 0, Update ages the holds, and a release takes the name out of the holds and puts
 * it in the history. Tick names skip the history and raise a maximum kept per runner. The checks
 * only read the record, so the same releases go on satisfying them until Clear is called.
 */
#include "system/ActionHooker.h"

#include <algorithm>
#include <any>

#include "engine/Log.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "system/Events.h"

namespace {

// The action name a button event carries (std::string, or a C string).
const std::string* actionName(const engine::Event& event, std::string& scratch) {
    // The returned pointer leads into the event's data or to scratch, so it may be used only while
    // both are alive.
    const std::any& data = event.data();
    if (const auto* s = std::any_cast<std::string>(&data)) return s;
    if (const auto* c = std::any_cast<const char*>(&data); c && *c) {
        scratch = *c;
        return &scratch;
    }
    engine::Log::errorOnce("ActionHooker: " + event.type() + " without an action name");
    return nullptr;
}

} // namespace

ActionHooker::ActionHooker() {
    auto& bus = engine::Bus::get();
    bus.addEventListener(Events::BUTTON_START_TOUCH, this, [this](engine::Event& e) {
        std::string scratch;
        if (const std::string* name = actionName(e, scratch)) onBTNStartTouch(e, *name);
    });
    bus.addEventListener(Events::BUTTON_END_TOUCH, this, [this](engine::Event& e) {
        std::string scratch;
        if (const std::string* name = actionName(e, scratch)) onBTNEndTouch(e, *name);
    });
    listening_ = true;
}

ActionHooker::~ActionHooker() { Destroy(); }

void ActionHooker::Destroy() {
    if (!listening_) return;
    auto& bus = engine::Bus::get();
    bus.removeEventListener(Events::BUTTON_START_TOUCH, this);
    bus.removeEventListener(Events::BUTTON_END_TOUCH, this);
    listening_ = false;
}

void ActionHooker::onBTNStartTouch(engine::Event&, const std::string& name) {
    // A repeated press of a held name is dropped, so its hold time runs on instead of starting
    // again at 0.
    if (std::find(holdButtons.begin(), holdButtons.end(), name) != holdButtons.end()) return;
    holdButtons.push_back(name);
    holdButtonsTime.push_back(0);
}

void ActionHooker::onBTNEndTouch(engine::Event&, const std::string& name) {
    const auto it = std::find(holdButtons.begin(), holdButtons.end(), name);
    if (it != holdButtons.end()) {
        // The index is taken before the erase invalidates the iterator. Both vectors are matched
        // by position and must lose the same entry.
        const auto i = it - holdButtons.begin();
        holdButtons.erase(it);
        holdButtonsTime.erase(holdButtonsTime.begin() + i);
    }
    int64_t seconds = 0;
    std::string runner;
    if (parseTick(name, seconds, runner)) {
        // A new runner starts at 0, and a late smaller tick changes nothing: after 5 then 3 the
        // value stays 5.
        int64_t& newest = ticksSeen[runner];
        if (seconds > newest) newest = seconds;
        return;
    }
    clickedHistory.push_back(name);
    while (static_cast<int64_t>(clickedHistory.size()) > maxClickedHistory)
        clickedHistory.erase(clickedHistory.begin());
}

void ActionHooker::Update(double dt) {
    for (double& t : holdButtonsTime) t += dt;
}

bool ActionHooker::parseTick(const std::string& name, int64_t& seconds, std::string& runner) {
    const std::string prefix = kTickPrefix;
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    const size_t sep = name.find('_', prefix.size());
    // Both the digits and the runner must be non-empty. Only the first underscore after the prefix
    // separates them, so BUTTON_TIME_TICK_15_a_b gives 15 and "a_b".
    if (sep == std::string::npos || sep == prefix.size() || sep + 1 >= name.size()) return false;
    int64_t n = 0;
    for (size_t i = prefix.size(); i < sep; ++i) {
        const char c = name[i];
        // The limit is tested before multiplying, so n stays near 1000000000000 at most and cannot
        // overflow.
        if (c < '0' || c > '9' || n > 100000000000LL) return false;
        n = n * 10 + (c - '0');
    }
    seconds = n;
    runner = name.substr(sep + 1);
    return true;
}

bool ActionHooker::seen(const std::string& name) const {
    int64_t seconds = 0;
    std::string runner;
    if (parseTick(name, seconds, runner)) {
        const auto it = ticksSeen.find(runner);
        return it != ticksSeen.end() && it->second >= seconds;
    }
    return std::find(clickedHistory.begin(), clickedHistory.end(), name) != clickedHistory.end();
}

bool ActionHooker::CheckClickedButtons(const std::vector<std::string>& names) const {
    if (names.empty()) return true;
    size_t plain = 0;
    int64_t seconds = 0;
    std::string runner;
    for (const std::string& n : names)
        if (!parseTick(n, seconds, runner)) ++plain;
    // Ticks are left out of this count because they never enter the history. Two plain names
    // against one recorded release fail here without a search.
    if (plain > clickedHistory.size()) return false;
    for (const std::string& n : names)
        if (!seen(n)) return false;
    return true;
}

bool ActionHooker::CheckButtonsHold(const std::vector<std::string>& names) const {
    // Equal sizes rule out extra held buttons, so for names without repeats the loop only has to
    // find each one.
    if (names.size() != holdButtons.size()) return false;
    for (const std::string& n : names) {
        const auto it = std::find(holdButtons.begin(), holdButtons.end(), n);
        if (it == holdButtons.end()) return false;
        if (holdButtonsTime[static_cast<size_t>(it - holdButtons.begin())] < holdTimeMin) return false;
    }
    return true;
}

void ActionHooker::Clear() {
    holdButtons.clear();
    holdButtonsTime.clear();
    clickedHistory.clear();
    ticksSeen.clear();
}
