#pragma once
// The main story: 71 steps built in code, from the assistant's flight
// tutorial (engines, ship menu, docking, market, shipyard, modules, the first
// story mission, warp, hunt and service) through the trader's three story
// missions to the storyline with Eva: the informant, the mercenaries, Henry,
// the survey of Tetra, the police, the robot RT-01 and the return to a dark
// Sol. Every text is the language dictionary's text at the moment of the
// build. The pilot named on the first mission card is drawn from the shared
// seeded generator, once per build.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class StoryPart;

class MainStory {
public:
    using Steps = std::vector<std::shared_ptr<StoryPart>>;

    static constexpr int32_t kStepCount = 71;

    // The steps, or null when the star table lacks "Sirius" or "Sol" (the
    // first story mission cannot be made; the fault is logged and the story
    // stays idle). `readDelay`: the usual show time of a line; `screenWidth`:
    // the stage width, half of which places the informant's ship.
    static std::shared_ptr<Steps> Build(int32_t readDelay, double screenWidth);

    // Every language key the table reads, in table order, each once.
    static std::vector<std::string> TextKeys();
};
