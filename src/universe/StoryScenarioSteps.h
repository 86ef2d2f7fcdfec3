#pragma once
// Scripted-run steps about the main story: the current step, the index kept
// in the save, the story ship of the step and the final achievement (probes),
// and what a scripted player does where no screen of the game reaches yet:
// send an action id on the button channel, let the queued dialog lines go,
// fight the step's story ship, or resume at a step as a loaded game does
// (actions).
class StoryScenarioSteps {
public:
    static void install();
};
