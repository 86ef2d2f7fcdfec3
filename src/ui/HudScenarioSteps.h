#pragma once
// Steps of scripted runs that drive the in-flight HUD as a player would: a
// release of any HUD button by its action name, fingers on the two engine
// areas, the stick setting; and probes of what the HUD shows.
#include <memory>
#include <string>
#include <vector>

class GameObject;

class HudScenarioSteps {
public:
    static void install();
    // A station or body of the system in play named by a step's words from
    // `from` on: a number is its index in the system's list, other words its
    // name. Null, with the reason in `why`, when there is none.
    static std::shared_ptr<GameObject> StationArg(const std::vector<std::string>& args, size_t from, std::string& why);
    static std::shared_ptr<GameObject> BodyArg(const std::vector<std::string>& args, size_t from, std::string& why);
};
