/*
 * Holds the process-wide tables through which a scenario reaches the game by name: actions to run,
 * probes to read and places to find. Game code registers functions under names, and a lookup gives
 * a pointer to the stored function, or null for an unknown name. Registering a name again replaces
 * the earlier function. The output folder and a one-time note from a probe are shared in the same
 * way. Nothing here takes a lock.
 */
#include "engine/app/ScenarioHooks.h"

#include <filesystem>
#include <map>
#include <set>

#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "engine/geom/Rectangle.h"

namespace engine {

namespace {
// A static inside a function is made on first use, so a hook can be registered even while other
// files' globals are still being set up.
std::map<std::string, ScenarioHooks::Action>& actions() {
    static std::map<std::string, ScenarioHooks::Action> m;
    return m;
}
std::map<std::string, ScenarioHooks::Probe>& probes() {
    static std::map<std::string, ScenarioHooks::Probe> m;
    return m;
}
std::map<std::string, ScenarioHooks::Place>& places() {
    static std::map<std::string, ScenarioHooks::Place> m;
    return m;
}
std::set<std::string>& drawnFrameProbes() {
    static std::set<std::string> s;
    return s;
}
std::string& folder() {
    static std::string f;
    return f;
}
std::string& probeNote() {
    static std::string n;
    return n;
}
template <class M>
std::vector<std::string> keys(const M& m) {
    std::vector<std::string> out;
    for (const auto& [k, v] : m) out.push_back(k);
    return out;
}
} // namespace

void ScenarioHooks::addAction(const std::string& name, Action action) { actions()[name] = std::move(action); }
void ScenarioHooks::addProbe(const std::string& name, Probe probe, bool readsDrawnFrame) {
    probes()[name] = std::move(probe);
    // The erase matters when a name is registered again: without it, a probe that no longer reads
    // the drawn frame would keep the old mark.
    if (readsDrawnFrame) drawnFrameProbes().insert(name);
    else drawnFrameProbes().erase(name);
}

std::string ScenarioHooks::joined(const std::vector<std::string>& words) {
    std::string text;
    for (const auto& w : words) text += (text.empty() ? "" : " ") + w;
    return text;
}

// No object counts as shown, so a caller that needs one has to test for null itself.
bool ScenarioHooks::shownNow(const DisplayObject* object) { return !object || object->shownWithParents(); }

// The bounds are asked for relative to the stage, so an x of 10 and a width of 40 give a centre of
// 30. On false, x and y are left as they were.
bool ScenarioHooks::centreOf(DisplayObject* object, double& x, double& y) {
    if (!object || !object->stage()) return false;
    const Rectangle r = object->getBounds(object->stage());
    x = r.x + r.width / 2;
    y = r.y + r.height / 2;
    return true;
}

bool ScenarioHooks::probeReadsDrawnFrame(const std::string& name) { return drawnFrameProbes().count(name) > 0; }

// The pointer leads into the map. Adding other names leaves it valid, but reset makes it dangle.
const ScenarioHooks::Action* ScenarioHooks::action(const std::string& name) {
    auto it = actions().find(name);
    return it == actions().end() ? nullptr : &it->second;
}

const ScenarioHooks::Probe* ScenarioHooks::probe(const std::string& name) {
    auto it = probes().find(name);
    return it == probes().end() ? nullptr : &it->second;
}

void ScenarioHooks::addPlace(const std::string& name, Place place) { places()[name] = std::move(place); }

void ScenarioHooks::addProbes(std::initializer_list<ProbeRow> rows) {
    for (const auto& r : rows) addProbe(r.name, r.read, r.readsDrawnFrame);
}

void ScenarioHooks::addActions(std::initializer_list<ActionRow> rows) {
    for (const auto& r : rows) addAction(r.name, r.run);
}

void ScenarioHooks::addPlaces(std::initializer_list<PlaceRow> rows) {
    for (const auto& r : rows) addPlace(r.name, r.find);
}

const ScenarioHooks::Place* ScenarioHooks::place(const std::string& name) {
    auto it = places().find(name);
    return it == places().end() ? nullptr : &it->second;
}

std::vector<std::string> ScenarioHooks::actionNames() { return keys(actions()); }
std::vector<std::string> ScenarioHooks::probeNames() { return keys(probes()); }

// The output folder is kept; only the registered hooks and the note are cleared.
void ScenarioHooks::reset() {
    actions().clear();
    probes().clear();
    places().clear();
    drawnFrameProbes().clear();
    probeNote().clear();
}

void ScenarioHooks::setProbeNote(std::string note) { probeNote() = std::move(note); }

std::string ScenarioHooks::takeProbeNote() {
    std::string n = std::move(probeNote());
    // A moved-from string has no guaranteed content, so the clear is what makes a second take
    // return an empty note.
    probeNote().clear();
    return n;
}

void ScenarioHooks::setOutputFolder(std::string f) { folder() = std::move(f); }
const std::string& ScenarioHooks::outputFolder() { return folder(); }

// An absolute name, or any name while no folder is set, comes back unchanged and no folder is
// made. Otherwise the missing folders are created: "shots/a.png" under "out" makes "out/shots". An
// empty result means that this failed, so callers must test for it before writing.
std::string ScenarioHooks::outputPath(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path file(name);
    if (file.is_absolute() || folder().empty()) return name;
    const fs::path path = fs::path(folder()) / file;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) return {};
    return path.string();
}

} // namespace engine
