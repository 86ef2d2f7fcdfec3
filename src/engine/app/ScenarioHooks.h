#pragma once
// What a scenario can do and look at in the game: named actions ("call NAME
// ARGS"), numeric probes ("expect NAME OP NUMBER") and places ("click-at NAME
// ARGS": where a thing is drawn, for an input step to aim at). Game code
// registers them where the state lives; the registry is empty until then and
// reset by tests.
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class DisplayObject;

class ScenarioHooks {
public:
    // An action returns an empty string on success, else why it failed.
    using Action = std::function<std::string(const std::vector<std::string>& args)>;
    // A probe gives nullopt while the thing it reads does not exist.
    using Probe = std::function<std::optional<double>()>;
    // A place tells where a named thing is drawn now, as a stage point in x and y
    // (it may lie off the screen); it returns an empty string when found, else why not.
    using Place = std::function<std::string(const std::vector<std::string>& args, double& x, double& y)>;

    static void addAction(const std::string& name, Action action);
    // A probe that reads the drawn frame (what the painter did, not the game's
    // state) says so: a scripted run draws the frames it reads.
    static void addProbe(const std::string& name, Probe probe, bool readsDrawnFrame = false);
    static const Action* action(const std::string& name);
    static const Probe* probe(const std::string& name);
    static bool probeReadsDrawnFrame(const std::string& name);
    // A probe may leave a note on what lies behind its value (the faults it
    // counted, each named); a step that finds the value wrong shows the note.
    static void setProbeNote(std::string note);
    static std::string takeProbeNote();
    static void addPlace(const std::string& name, Place place);
    static const Place* place(const std::string& name);

    // A registry's tables: each name beside the function that answers it.
    struct ProbeRow {
        const char* name;
        std::optional<double> (*read)();
        bool readsDrawnFrame = false;
    };
    struct ActionRow {
        const char* name;
        std::string (*run)(const std::vector<std::string>& args);
    };
    struct PlaceRow {
        const char* name;
        std::string (*find)(const std::vector<std::string>& args, double& x, double& y);
    };
    static void addProbes(std::initializer_list<ProbeRow> rows);
    static void addActions(std::initializer_list<ActionRow> rows);
    static void addPlaces(std::initializer_list<PlaceRow> rows);

    // Rows whose functions share what their registry keeps through a run (what
    // one step noted for a later probe to compare): each is handed it.
    template <class State> struct StateProbeRow {
        const char* name;
        std::optional<double> (*read)(State& state);
        bool readsDrawnFrame = false;
    };
    template <class State> struct StateActionRow {
        const char* name;
        std::string (*run)(State& state, const std::vector<std::string>& args);
    };
    template <class State> struct StatePlaceRow {
        const char* name;
        std::string (*find)(State& state, const std::vector<std::string>& args, double& x, double& y);
    };
    template <class State>
    static void addProbes(const std::shared_ptr<State>& state,
                          std::type_identity_t<std::initializer_list<StateProbeRow<State>>> rows) {
        for (const auto& r : rows) addProbe(r.name, [state, read = r.read] { return read(*state); }, r.readsDrawnFrame);
    }
    template <class State>
    static void addActions(const std::shared_ptr<State>& state,
                           std::type_identity_t<std::initializer_list<StateActionRow<State>>> rows) {
        for (const auto& r : rows)
            addAction(r.name, [state, run = r.run](const std::vector<std::string>& args) { return run(*state, args); });
    }
    template <class State>
    static void addPlaces(const std::shared_ptr<State>& state,
                          std::type_identity_t<std::initializer_list<StatePlaceRow<State>>> rows) {
        for (const auto& r : rows)
            addPlace(r.name, [state, find = r.find](const std::vector<std::string>& args, double& x, double& y) {
                return find(*state, args, x, y);
            });
    }
    static std::vector<std::string> actionNames();
    static std::vector<std::string> probeNames();

    // Helpers for places and actions: the step's words joined by single spaces
    // (a name of several words); whether an object and all its parents are
    // shown; the centre of an object on the stage, as a stage point (false
    // when it is not on the stage).
    static std::string joined(const std::vector<std::string>& words);
    static bool shownNow(const DisplayObject* object);
    static bool centreOf(DisplayObject* object, double& x, double& y);
    // Clears the actions, probes and places (the output folder stays).
    static void reset();

    // The run's own output folder: screenshots and temporary stores of a
    // scripted run go under it, never into the working folder or the system's
    // temporary folder. Empty: the working folder.
    static void setOutputFolder(std::string folder);
    static const std::string& outputFolder();
    // A file of the run: a relative name goes under the output folder (made
    // when missing), an absolute one stays. Empty when the folder cannot be made.
    static std::string outputPath(const std::string& name);
};

} // namespace engine
