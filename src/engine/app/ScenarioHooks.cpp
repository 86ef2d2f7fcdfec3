#include "engine/app/ScenarioHooks.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, ScenarioHooks::Action>& actions() {
    static std::map<std::string, ScenarioHooks::Action> m;
    return m;
}
std::map<std::string, ScenarioHooks::Probe>& probes() {
    static std::map<std::string, ScenarioHooks::Probe> m;
    return m;
}
template <class M>
std::vector<std::string> keys(const M& m) {
    std::vector<std::string> out;
    for (const auto& [k, v] : m) out.push_back(k);
    return out;
}
} // namespace

void ScenarioHooks::addAction(const std::string& name, Action action) { actions()[name] = std::move(action); }
void ScenarioHooks::addProbe(const std::string& name, Probe probe) { probes()[name] = std::move(probe); }

const ScenarioHooks::Action* ScenarioHooks::action(const std::string& name) {
    auto it = actions().find(name);
    return it == actions().end() ? nullptr : &it->second;
}

const ScenarioHooks::Probe* ScenarioHooks::probe(const std::string& name) {
    auto it = probes().find(name);
    return it == probes().end() ? nullptr : &it->second;
}

std::vector<std::string> ScenarioHooks::actionNames() { return keys(actions()); }
std::vector<std::string> ScenarioHooks::probeNames() { return keys(probes()); }

void ScenarioHooks::reset() {
    actions().clear();
    probes().clear();
}

} // namespace engine
