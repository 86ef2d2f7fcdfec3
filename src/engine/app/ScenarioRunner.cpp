/*
 * Turns scenario steps into input events, bus events, window changes and hook calls, and steps the
 * application so that the game can react. run() resets what belongs to one run, subscribes to the
 * bus events the scenario names and passes the steps in order to step(), which picks a branch by
 * command. Mouse input is sent in window points, while places and text bounds are measured in
 * stage points and go through toWindow() first. Frames are stepped through advance(), where the
 * draw plan has its say on painting. The bus listeners fill heard_, which later steps search, and
 * a failure recorded by fail() travels back to run() as false.
 */
#include "engine/app/ScenarioRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <stdexcept>

#include <SDL.h>

#include "engine/Convert.h"
#include "engine/FrameReport.h"
#include "engine/Log.h"
#include "engine/app/Application.h"
#include "engine/app/Scenario.h"
#include "engine/app/ScenarioHooks.h"
#include "engine/app/SdlEvents.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/events/EventDispatcher.h"
#include "engine/input/Keyboard.h"
#include "engine/text/TextField.h"
#include "engine/textures/Bitmap.h"

namespace engine {

ScenarioRunner::ScenarioRunner(Application& app, EventDispatcher& bus) : app_(app), bus_(bus) {}

// The trace callback and the bus listeners capture this runner, so both are detached before its
// members go. flushTrace() comes while the file is still open, because the last event is held back
// to count its repeats and would otherwise be missing from the trace.
ScenarioRunner::~ScenarioRunner() {
    if (trace_) {
        EventDispatcher::traceDispatches(nullptr, {});
        flushTrace();
    }
    for (const auto& name : listening_) bus_.removeEventListener(name, this);
}

// One-character names are settled first, so "f" and "F" both mean the letter, while "F5" goes on
// to the function keys and gives F1 + 4. Letters are folded to upper case, but the longer names
// must match as spelled: "SPACE" is known, "space" gives 0, and so does "F13".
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
        {"BACKQUOTE", Keyboard::BACKQUOTE},
    };
    auto it = named.find(name);
    if (it != named.end()) return it->second;
    if (name.size() >= 2 && name[0] == 'F') {
        int n = std::atoi(name.c_str() + 1);
        if (n >= 1 && n <= 12) return Keyboard::F1 + static_cast<uint32_t>(n - 1);
    }
    return 0;
}

// Returns false so that a caller can record the failure and leave in one statement. A step's own
// source takes precedence over the scenario's name, so a step that carries one is reported against
// the file it came from.
bool ScenarioRunner::fail(const Scenario& sc, const ScenarioStep& s, const std::string& why) {
    failure_ = (s.source.empty() ? sc.sourceName() : s.source) + ":" + std::to_string(s.line) + ": " + why;
    report_.push_back("FAILED " + failure_);
    return false;
}

namespace {

// The platform key that the game reads as this key code (0 if none does).
int32_t sdlKeyFor(uint32_t code) {
    // Keyboard maps only from platform key to key code, so the way back is a search: each
    // candidate is mapped and compared, and the first match wins. Where several platform keys give
    // one code, their order here decides which is sent. A key outside the letters, digits and F1
    // to F12 must be in this list to be usable in a scenario.
    static const int32_t candidates[] = {
        SDLK_BACKSPACE, SDLK_TAB, SDLK_RETURN, SDLK_LSHIFT, SDLK_LCTRL, SDLK_LALT, SDLK_CAPSLOCK, SDLK_ESCAPE,
        SDLK_SPACE, SDLK_PAGEUP, SDLK_PAGEDOWN, SDLK_END, SDLK_HOME, SDLK_LEFT, SDLK_UP, SDLK_RIGHT, SDLK_DOWN,
        SDLK_INSERT, SDLK_DELETE, SDLK_MINUS, SDLK_EQUALS, SDLK_COMMA, SDLK_PERIOD, SDLK_BACKQUOTE, SDLK_AC_BACK};
    for (int32_t k = SDLK_a; k <= SDLK_z; ++k)
        if (Keyboard::fromSdlKey(k) == code) return k;
    for (int32_t k = SDLK_0; k <= SDLK_9; ++k)
        if (Keyboard::fromSdlKey(k) == code) return k;
    for (int32_t k = SDLK_F1; k <= SDLK_F12; ++k)
        if (Keyboard::fromSdlKey(k) == code) return k;
    for (int32_t k : candidates)
        if (Keyboard::fromSdlKey(k) == code) return k;
    return 0;
}

// Folds ASCII letters only; other bytes, such as those of accented letters in UTF-8, stay as they
// are, so such letters must match in case too.
std::string lowered(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string joined(const std::vector<std::string>& words) { return ScenarioHooks::joined(words); }

// Depth-first in drawing order: the last match is drawn on top.
void collectTexts(DisplayObject* o, const std::string& want, std::vector<DisplayObject*>& out) {
    // A hidden or fully transparent object ends the descent, so nothing inside it is collected
    // either.
    if (!o || !o->visible() || o->alpha() <= 0) return;
    if (auto* tf = dynamic_cast<TextField*>(o)) {
        // The whole text must be equal, not just contain the words, and `want` must already be
        // lowered by the caller, since only the field's side is folded here.
        if (lowered(tf->text()) == want) out.push_back(o);
        return;
    }
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(o))
        for (int i = 0; i < c->numChildren(); ++i) collectTexts(c->getChildAt(i), want, out);
}

} // namespace

// "50%" of a window 800 points wide gives 400; a plain "400" is taken as it stands. The window is
// measured at each call, so a percentage follows an earlier resize. The empty test comes first
// because back() needs at least one character.
double ScenarioRunner::coordinate(const std::string& value, bool horizontal) const {
    if (value.empty() || value.back() != '%') return std::stod(value);
    int w = 0, h = 0;
    app_.windowSize(w, h);
    return std::stod(value.substr(0, value.size() - 1)) / 100.0 * (horizontal ? w : h);
}

bool ScenarioRunner::findText(const std::string& text, double& x, double& y) {
    std::vector<DisplayObject*> found;
    Stage& stage = app_.stage();
    collectTexts(&stage, lowered(text), found);
    // Walks the matches from the topmost down and takes the first that is shown and has its centre
    // on the stage. A topmost match that is scrolled away therefore does not hide a usable one
    // drawn below it.
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        if (!(*it)->shownWithParents()) continue;
        Rectangle r = (*it)->getBounds(&stage);
        double cx = r.x + r.width / 2, cy = r.y + r.height / 2;
        // The bounds were asked for relative to the stage, so this test must come before
        // toWindow() changes the units. x and y are written only on success.
        if (cx < 0 || cy < 0 || cx >= stage.stageWidth() || cy >= stage.stageHeight()) continue;
        toWindow(cx, cy);
        x = cx;
        y = cy;
        return true;
    }
    return false;
}

// The result stays in stage points, unlike findText(), because callers compare it with the stage
// size before converting. args must hold at least the place's name.
std::string ScenarioRunner::findPlace(const std::vector<std::string>& args, double& x, double& y) {
    const auto* place = ScenarioHooks::place(args[0]);
    if (!place) return "no place '" + args[0] + "'";
    std::string why;
    try {
        why = (*place)(std::vector<std::string>(args.begin() + 1, args.end()), x, y);
    } catch (const std::exception& e) {
        // A place may parse its arguments with functions that throw; the exception becomes a
        // reason, so it fails the one step with its line number and does not leave run().
        why = std::string("bad arguments (") + e.what() + ")";
    }
    return why.empty() ? why : joined(args) + ": " + why;
}

void ScenarioRunner::toWindow(double& x, double& y) {
    int w = 1, h = 1;
    app_.windowSize(w, h);
    Stage& stage = app_.stage();
    // Scales by the ratio of window to stage: on a stage 1000 wide in a window 500 wide, x = 200
    // becomes 100. The lower bound of 1 keeps a stage without size from causing a division by
    // zero.
    x = x * w / std::max(1.0, static_cast<double>(stage.stageWidth()));
    y = y * h / std::max(1.0, static_cast<double>(stage.stageHeight()));
}

// The one place where the runner steps the application. Each call takes one decision from the draw
// plan, so a frame stepped elsewhere would be missed by the plan and its quit would go unnoticed.
bool ScenarioRunner::advance(const Scenario& sc, const ScenarioStep& s, bool paint) {
    if (!app_.step(drawing_.next(paint))) return fail(sc, s, "the game quit");
    return true;
}

// Takes two frames, one with the button held and one after its release, so the game sees the press
// as a state of its own. The motion goes first to bring the pointer to the spot before the button
// goes down.
bool ScenarioRunner::click(const Scenario& sc, const ScenarioStep& s, double x, double y, bool paintLast) {
    SdlEvents::mouse(app_, SDL_MOUSEMOTION, x, y);
    SdlEvents::mouse(app_, SDL_MOUSEBUTTONDOWN, x, y);
    if (!advance(sc, s)) return false;
    SdlEvents::mouse(app_, SDL_MOUSEBUTTONUP, x, y);
    if (!advance(sc, s, paintLast)) return false;
    return true;
}

bool ScenarioRunner::tap(const Scenario& sc, const ScenarioStep& s, double x, double y, bool paintLast) {
    // Press and release reach the game before one and the same frame, as a
    // quick click does on a slow run.
    SdlEvents::mouse(app_, SDL_MOUSEMOTION, x, y);
    SdlEvents::mouse(app_, SDL_MOUSEBUTTONDOWN, x, y);
    SdlEvents::mouse(app_, SDL_MOUSEBUTTONUP, x, y);
    return advance(sc, s, paintLast);
}

// Runs 1 + n + hold + 1 frames: the press, n moves, the pause and the release. From 100 to 200
// with n = 10 the moves land on 110, 120 and so on up to 200. Only the release frame can be asked
// to paint.
bool ScenarioRunner::drag(const Scenario& sc, const ScenarioStep& s, double x1, double y1, double x2, double y2,
                          int n, bool paintLast, int hold) {
    SdlEvents::mouse(app_, SDL_MOUSEMOTION, x1, y1);
    SdlEvents::mouse(app_, SDL_MOUSEBUTTONDOWN, x1, y1);
    if (!advance(sc, s)) return false;
    for (int i = 1; i <= n; ++i) {
        SdlEvents::mouse(app_, SDL_MOUSEMOTION, x1 + (x2 - x1) * i / n, y1 + (y2 - y1) * i / n);
        if (!advance(sc, s)) return false;
    }
    // Sends the end position again on each held frame, so the latest motion before the release
    // covers no distance.
    for (int i = 0; i < hold; ++i) {
        SdlEvents::mouse(app_, SDL_MOUSEMOTION, x2, y2);
        if (!advance(sc, s)) return false;
    }
    SdlEvents::mouse(app_, SDL_MOUSEBUTTONUP, x2, y2);
    if (!advance(sc, s, paintLast)) return false;
    return true;
}

void ScenarioRunner::startTrace() {
    const char* path = std::getenv("ORVANDEL_SCENARIO_TRACE");
    // An unset or empty variable means no trace. An open trace is kept, so a second run() on the
    // same runner adds to the file instead of truncating it.
    if (!path || !*path || trace_) return;
    trace_.reset(std::fopen(path, "w"));
    if (!trace_) {
        Log::warning(std::string("scenario: cannot write the event trace to ") + path);
        return;
    }
    EventDispatcher::traceDispatches(&bus_, [this](const std::string& type) { traceEvent(type); });
}

// Holds one event back and counts its direct repeats: three of a type in a row in frame 12 become
// one line ending in "x3". Only neighbours merge, so A, B, A in one frame gives three lines and
// the order of dispatch is kept.
void ScenarioRunner::traceEvent(const std::string& type) {
    long frame = app_.frameCount();
    if (frame == traceFrame_ && type == traceType_) {
        ++traceRepeats_;
        return;
    }
    flushTrace();
    traceFrame_ = frame;
    traceType_ = type;
    traceRepeats_ = 1;
}

// With a count of zero nothing is pending, which is the case before the first event. The count
// goes back to zero after writing so that another flush does not write the same line twice.
void ScenarioRunner::flushTrace() {
    if (!trace_ || traceRepeats_ == 0) return;
    if (traceRepeats_ > 1)
        std::fprintf(trace_.get(), "%ld %s x%ld\n", traceFrame_, traceType_.c_str(), traceRepeats_);
    else
        std::fprintf(trace_.get(), "%ld %s\n", traceFrame_, traceType_.c_str());
    traceRepeats_ = 0;
}

bool ScenarioRunner::run(const Scenario& scenario) {
    startTrace();
    report_.clear();
    failure_.clear();
    // Zero marks that no resize has happened in this run, so "resize back" cannot return to a size
    // left over from an earlier one.
    resizedFromW_ = resizedFromH_ = 0;
    heard_.clear();
    drawing_ = ScenarioDrawPlan();
    for (const auto& name : scenario.eventNames()) {
        // Listeners stay on the bus between runs and listening_ remembers them. Adding a name
        // again would record each of its events twice in heard_.
        if (std::find(listening_.begin(), listening_.end(), name) != listening_.end()) continue;
        listening_.push_back(name);
        bus_.addEventListener(name, this, [this, name](Event&) { heard_.push_back(name); });
    }
    for (size_t i = 0; i < scenario.steps().size(); ++i)
        if (!step(scenario, i)) return false;
    report_.push_back("passed " + scenario.sourceName() + " after " + std::to_string(app_.frameCount()) + " frames (" +
                      std::to_string(app_.paintedFrameCount()) + " painted)");
    return true;
}

// Arguments are read by position without a length check, so a step must arrive with those its
// command needs. The index is passed, not just the step, because the draw plan looks at the whole
// list to decide whether this step's last frame must be painted. A branch that ends without
// failing falls through to the final return and passes.
bool ScenarioRunner::step(const Scenario& sc, size_t index) {
    const ScenarioStep& s = sc.steps()[index];
    const auto& a = s.args;
    // Labels the frames that follow with the step that causes them; the source is added only when
    // it differs from the scenario's own.
    if (FrameReport::on())
        FrameReport::setStep((s.source.empty() || s.source == sc.sourceName() ? std::string() : s.source + " ") + "line " +
                             std::to_string(s.line) + " " + s.command + (a.empty() ? "" : " " + joined(a)));
    auto wasHeard = [&](const std::string& n) { return std::find(heard_.begin(), heard_.end(), n) != heard_.end(); };
    auto frame = [&](bool paint = false) { return advance(sc, s, paint); };
    // The step's last frame is painted when a later step reads the painted frame.
    const bool paintLast = ScenarioDrawPlan::drawsLastFrame(sc.steps(), index);

    if (s.command == "frames") {
        int n = std::atoi(a[0].c_str());
        for (int f = 0; f < n; ++f)
            if (!frame(paintLast && f == n - 1)) return false;
    } else if (s.command == "until") {
        int limit = a.size() > 1 ? std::atoi(a[1].c_str()) : 600;
        int waited = 0;
        // Events heard since the last mark count, so this may pass at once with 0 frames. With a
        // limit of 3 the loop steps three frames and fails on the fourth check.
        while (!wasHeard(a[0])) {
            if (waited++ >= limit)
                return fail(sc, s, a[0] + " not heard within " + std::to_string(limit) + " frames");
            if (!frame()) return false;
        }
        report_.push_back(a[0] + " heard after " + std::to_string(waited) + " frames");
    } else if (s.command == "emit") {
        bus_.dispatchEventWith(a[0]);
    } else if (s.command == "key") {
        uint32_t code = keyCode(a[1]);
        if (code == 0) return fail(sc, s, "unknown key '" + a[1] + "'");
        // The key travels as a platform event, so a known name is not enough: some platform key
        // must map back to its code.
        if (sdlKeyFor(code) == 0) return fail(sc, s, "key '" + a[1] + "' has no platform key");
        if (a[0] == "down" || a[0] == "press") SdlEvents::key(app_, true, sdlKeyFor(code));
        if (a[0] == "press" && !frame(paintLast)) return false;
        // "press" holds the key for one frame and then sends the release without stepping, so the
        // release is acted on in a later step's frame. "down" alone leaves the key held until a
        // step sends "up".
        if (a[0] == "up" || a[0] == "press") SdlEvents::key(app_, false, sdlKeyFor(code));
    } else if (s.command == "click" || s.command == "click-on" || s.command == "tap" || s.command == "tap-on") {
        double x = 0, y = 0;
        if (s.command == "click" || s.command == "tap") {
            x = coordinate(a[0], true);
            y = coordinate(a[1], false);
        } else {
            const std::string text = joined(a);
            if (!findText(text, x, y)) return fail(sc, s, "no text '" + text + "' on screen");
        }
        const bool oneFrame = s.command == "tap" || s.command == "tap-on";
        if (!(oneFrame ? tap(sc, s, x, y, paintLast) : click(sc, s, x, y, paintLast))) return false;
    } else if (s.command == "click-at" || s.command == "tap-at") {
        double x = 0, y = 0;
        const std::string why = findPlace(a, x, y);
        if (!why.empty()) return fail(sc, s, why);
        Stage& stage = app_.stage();
        // Checked in stage points, before the conversion. The range is half open: a point at x
        // equal to the stage width is already outside.
        if (x < 0 || y < 0 || x >= stage.stageWidth() || y >= stage.stageHeight())
            return fail(sc, s, joined(a) + " is drawn off the screen");
        toWindow(x, y);
        if (!(s.command == "tap-at" ? tap(sc, s, x, y, paintLast) : click(sc, s, x, y, paintLast))) return false;
    } else if (s.command == "centre-on") {
        // As a player drags a view: each drag moves the thing toward the centre by at
        // most a third of the screen, from a point near the middle (clear of the
        // buttons along the edges), until it stands within two points of the centre.
        Stage& stage = app_.stage();
        const double cx = stage.stageWidth() / 2.0, cy = stage.stageHeight() / 2.0;
        for (int tries = 0;; ++tries) {
            double x = 0, y = 0;
            const std::string why = findPlace(a, x, y);
            if (!why.empty()) return fail(sc, s, why);
            double dx = cx - x, dy = cy - y;
            if (std::hypot(dx, dy) <= 2) break;
            // At most eight drags are made; the ninth reading of the place is the last chance to
            // be within reach of the centre.
            if (tries == 8)
                return fail(sc, s, joined(a) + " cannot be brought to the centre (it stays at " +
                                            std::to_string(engine::toInt32(x)) + ", " +
                                            std::to_string(engine::toInt32(y)) + ")");
            // One factor for both axes keeps the drag's direction. On a stage 900 by 600 with the
            // thing at (850, 300), dx is -400 and the limit 300, so k is 0.75 and the drag covers
            // -300. The tiny lower bound avoids dividing by zero when the thing is already level
            // with the centre on one axis.
            const double k = std::min({1.0, stage.stageWidth() / 3.0 / std::max(1e-9, std::fabs(dx)),
                                       stage.stageHeight() / 3.0 / std::max(1e-9, std::fabs(dy))});
            dx *= k;
            dy *= k;
            // The drag is laid evenly around the centre, so each end lies at most a sixth of the
            // stage from it: in the case above it runs from x = 600 to x = 300.
            double x1 = cx - dx / 2, y1 = cy - dy / 2, x2 = cx + dx / 2, y2 = cy + dy / 2;
            toWindow(x1, y1);
            toWindow(x2, y2);
            // The place is read again after the drag.
            if (!drag(sc, s, x1, y1, x2, y2, 10, true)) return false;
        }
    } else if (s.command == "scroll-to") {
        // As a finger scrolls a list: each drag, from the middle of the screen,
        // moves the thing toward the middle by at most a third of the screen's
        // height and holds still before lifting, so the list does not fling on.
        Stage& stage = app_.stage();
        const double cx = stage.stageWidth() / 2.0, h = stage.stageHeight();
        for (int tries = 0;; ++tries) {
            double x = 0, y = 0;
            const std::string why = findPlace(a, x, y);
            if (!why.empty()) return fail(sc, s, why);
            // Only the height matters, and anywhere in the middle 70 percent will do, because a
            // thing near the end of a list may not be able to reach the centre.
            if (y >= h * 0.15 && y <= h * 0.85) break;
            if (tries == 12)
                return fail(sc, s, joined(a) + " cannot be scrolled into view (it stays at " +
                                            std::to_string(engine::toInt32(y)) + ")");
            // On a stage 600 high with the thing at y = 700, the distance of -400 is cut to -200,
            // and the finger goes from y = 400 up to y = 200.
            const double dy = std::clamp(h / 2 - y, -h / 3, h / 3);
            double x1 = cx, y1 = h / 2 - dy / 2, x2 = cx, y2 = h / 2 + dy / 2;
            toWindow(x1, y1);
            toWindow(x2, y2);
            // The drag takes 18 frames (press, 10 moves, 6 held, release), and the 9 that follow
            // bring each try to 27.
            if (!drag(sc, s, x1, y1, x2, y2, 10, false, 6)) return false;
            // The list settles; the place is read again after the scroll.
            for (int i = 0; i < 9; ++i)
                if (!frame(i == 8)) return false;
        }
    } else if (s.command == "mouse") {
        double x = coordinate(a[1], true), y = coordinate(a[2], false);
        // Steps no frame, so several mouse steps can be sent before the game runs on. Words other
        // than "down" and "up" send a motion.
        SdlEvents::mouse(app_, a[0] == "down" ? SDL_MOUSEBUTTONDOWN : a[0] == "up" ? SDL_MOUSEBUTTONUP : SDL_MOUSEMOTION, x, y);
    } else if (s.command == "wheel") {
        // The wheel event carries no position here, so the pointer is first moved over the thing
        // to be scrolled.
        SdlEvents::mouse(app_, SDL_MOUSEMOTION, coordinate(a[0], true), coordinate(a[1], false));
        SdlEvents::wheel(app_, std::atoi(a[2].c_str()));
        if (!frame(paintLast)) return false;
    } else if (s.command == "drag") {
        double x1 = coordinate(a[0], true), y1 = coordinate(a[1], false);
        double x2 = coordinate(a[2], true), y2 = coordinate(a[3], false);
        // A count below 1 is raised to 1, so that the drag has at least one move between press and
        // release.
        int n = a.size() > 4 ? std::max(1, std::atoi(a[4].c_str())) : 10;
        if (!drag(sc, s, x1, y1, x2, y2, n, paintLast)) return false;
    } else if (s.command == "window") {
        app_.setWindowSize(std::atoi(a[0].c_str()), std::atoi(a[1].c_str()));
        int w = 0, h = 0;
        app_.windowSize(w, h);
        // The size is read back at once, since the request may be refused or limited; unlike
        // "resize", this step grants no frames for a late answer.
        if (w != std::atoi(a[0].c_str()) || h != std::atoi(a[1].c_str()))
            return fail(sc, s, "the window stays " + std::to_string(w) + "x" + std::to_string(h));
        if (!frame(paintLast)) return false;
    } else if (s.command == "resize") {
        // As a person drags the window's corner: the window passes through the
        // sizes on the way, one a frame, each reaching the game as the platform's
        // own window events, then rests at the new size.
        int w0 = 0, h0 = 0;
        app_.windowSize(w0, h0);
        // The remembered size must be copied before it is overwritten below with the current one.
        // That swap makes "back" reversible: after 800x600 to 1000x600, one "back" returns to
        // 800x600 and a second goes to 1000x600 again.
        int tw = resizedFromW_, th = resizedFromH_;
        if (a[0] != "back") {
            const size_t at = a[0].find('x');
            tw = std::atoi(a[0].substr(0, at).c_str());
            th = std::atoi(a[0].substr(at + 1).c_str());
        } else if (tw == 0) {
            return fail(sc, s, "no resize to go back from");
        }
        resizedFromW_ = w0;
        resizedFromH_ = h0;
        for (int i = 1; i <= kResizeDragFrames; ++i) {
            // Multiplying before the integer division makes the last size exact: from 800 to 1000
            // the widths are 833, 866, 900, 933, 966 and 1000.
            app_.setWindowSize(w0 + (tw - w0) * i / kResizeDragFrames, h0 + (th - h0) * i / kResizeDragFrames);
            if (!frame()) return false;
        }
        // A window manager may answer a little later than it is asked.
        int w = 0, h = 0;
        // Allows up to 30 more frames for the size to settle, and steps none if it is already
        // right.
        for (int waited = 0;; ++waited) {
            app_.windowSize(w, h);
            if (w == tw && h == th) break;
            if (waited == 30)
                return fail(sc, s, "the window stays " + std::to_string(w) + "x" + std::to_string(h));
            if (!frame()) return false;
        }
        if (!frame(paintLast)) return false;
    } else if (s.command == "focus") {
        SdlEvents::focus(app_, a[0] == "gained");
    } else if (s.command == "type") {
        SdlEvents::text(app_, joined(a));
    } else if (s.command == "touch") {
        int finger = std::atoi(a[1].c_str());
        double x = coordinate(a[2], true), y = coordinate(a[3], false);
        SdlEvents::finger(app_, a[0] == "down" ? SDL_FINGERDOWN : a[0] == "up" ? SDL_FINGERUP : SDL_FINGERMOTION, finger, x, y);
    } else if (s.command == "call") {
        const auto* action = ScenarioHooks::action(a[0]);
        if (!action) return fail(sc, s, "no game action '" + a[0] + "'");
        // A bad argument (a word where a number belongs) fails the step, whichever action reads it.
        std::string why;
        try {
            why = (*action)(std::vector<std::string>(a.begin() + 1, a.end()));
        } catch (const std::exception& e) {
            why = std::string("bad arguments (") + e.what() + ")";
        }
        if (!why.empty()) return fail(sc, s, a[0] + ": " + why);
    } else if (s.command == "expect-text") {
        double x = 0, y = 0;
        const std::string text = joined(a);
        // Uses the same search as "click-on", so text whose centre lies off the stage counts as
        // absent.
        if (!findText(text, x, y)) return fail(sc, s, "no text '" + text + "' on screen");
    } else if (s.command == "expect-event") {
        if (!wasHeard(a[0])) return fail(sc, s, a[0] + " was not heard");
    } else if (s.command == "expect-no-event") {
        if (wasHeard(a[0])) return fail(sc, s, a[0] + " was heard");
    } else if (s.command == "expect-order") {
        // Compares the first hearing of each name since the last mark. With A, B, A heard, the
        // order A B passes and B A fails, since A was first heard before B. The names need not
        // follow each other directly.
        size_t last = 0;
        for (size_t k = 0; k < a.size(); ++k) {
            auto it = std::find(heard_.begin(), heard_.end(), a[k]);
            if (it == heard_.end()) return fail(sc, s, a[k] + " was not heard");
            size_t at = static_cast<size_t>(it - heard_.begin());
            if (k > 0 && at < last) return fail(sc, s, a[k] + " was heard before " + a[k - 1]);
            last = at;
        }
    } else if (s.command == "expect" || s.command == "await") {
        const auto* probe = ScenarioHooks::probe(a[0]);
        if (!probe) return fail(sc, s, "no probe '" + a[0] + "'");
        double want = std::strtod(a[2].c_str(), nullptr);
        const std::string& op = a[1];
        auto holds = [&](std::optional<double> v) {
            // A probe without a value satisfies no comparison, not even "!=", so "await" goes on
            // waiting until the thing exists.
            if (!v) return false;
            return op == "==" ? *v == want : op == "!=" ? *v != want : op == "<" ? *v < want
                 : op == "<=" ? *v <= want : op == ">" ? *v > want : *v >= want;
        };
        // Drops a note left by an earlier reading, so that a failure message shows only what this
        // probe noted.
        ScenarioHooks::takeProbeNote();
        std::optional<double> v = (*probe)();
        // What the probe noted on its last reading, for a failure's message.
        auto noted = [] {
            const std::string n = ScenarioHooks::takeProbeNote();
            return n.empty() ? n : ": " + n;
        };
        if (s.command == "await") {
            int limit = a.size() > 3 ? std::atoi(a[3].c_str()) : 600;
            int waited = 0;
            while (!holds(v)) {
                if (waited++ >= limit)
                    return fail(sc, s, a[0] + " " + op + " " + a[2] + " not reached within " +
                                                std::to_string(limit) + " frames (last " +
                                                (v ? std::to_string(*v) : std::string("no value")) + ")" + noted());
                // A probe of the painted frame waits on painted frames.
                if (!frame(ScenarioHooks::probeReadsDrawnFrame(a[0]))) return false;
                // Cleared before each new reading for the same reason: the message must explain
                // the last value, not one from frames ago.
                ScenarioHooks::takeProbeNote();
                v = (*probe)();
            }
            report_.push_back(a[0] + " " + op + " " + a[2] + " reached after " + std::to_string(waited) + " frames");
        } else if (!v) {
            return fail(sc, s, "probe '" + a[0] + "' has no value now");
        } else if (!holds(v)) {
            return fail(sc, s, a[0] + " is " + std::to_string(*v) + ", expected " + op + " " + a[2] + noted());
        }
    } else if (s.command == "mark") {
        // Later checks and waits see only what is heard from here on; the listeners themselves
        // stay in place.
        heard_.clear();
    } else if (s.command == "screenshot") {
        const std::string path = ScenarioHooks::outputPath(a[0]);
        // An empty path means the output folder could not be made, so it is tested before anything
        // is saved.
        if (path.empty() || !app_.screenshot().savePng(path)) return fail(sc, s, "cannot write " + a[0]);
        report_.push_back("wrote " + path);
    } else if (s.command == "draw") {
        // The setting holds for the following steps until another "draw" changes it; run() starts
        // again with a fresh plan.
        drawing_.setEvery(std::atoi(a[1].c_str()));
    } else if (s.command == "log") {
        report_.push_back(joined(a));
    }
    return true;
}

} // namespace engine
