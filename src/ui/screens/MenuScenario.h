#pragma once
// Scripted-run probes and actions of the title, save-slot and settings pages:
// which page a menu shows, pressing their buttons, answering their alerts,
// and comparing the game in play with one remembered earlier.
class MenuScenario {
public:
    static void install();
};
