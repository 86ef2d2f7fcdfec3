#pragma once
// Scripted-run probes and actions of the station port pages: which page the
// port shows, the figures a trade, a hand-in, a fine, a drink or a hire
// changes, taps on list rows and on the stepper through the player's touch
// path, and the few game values no input reaches (goods in the hold, the
// market clock, a system fine).
class PortScenario {
public:
    static void install();
};
