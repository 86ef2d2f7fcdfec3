#pragma once
// Scripted-run probes and actions of the title, save-slot and settings pages:
// which page a menu shows, pressing their buttons, answering their alerts,
// and comparing the game in play with one remembered earlier.
#include <memory>

class SaveStore;

class MenuScenario {
public:
    // `saves`: the application's save store, which the temporary stores move.
    static void install(std::shared_ptr<SaveStore> saves);
};
