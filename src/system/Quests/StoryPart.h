#pragma once
// One step of the main story or of a side quest: its goal text, the action
// names it waits for, the dialog lines shown when it starts, the ships it
// spawns and steers, a mission and modules offered at stations, and whether
// completing it saves the game.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

class MissionCard;
class BaseModule;
class DialogText;
class ShipSpawn;
class ShipControl;

class StoryPart {
public:
    int32_t questID = 0;
    std::shared_ptr<MissionCard> task_on_station;
    std::vector<const BaseModule*> module_on_station;
    std::vector<std::string> buttons_task;
    bool buttons_task_order = true;
    std::vector<std::string> buttons_task_hold;
    std::vector<std::shared_ptr<DialogText>> dialogText;
    // Null: the step never repeats; an empty list repeats nothing but still
    // lets the first repeat after loading bring the step's dialog back.
    std::shared_ptr<std::vector<std::shared_ptr<DialogText>>> dialogTextRepeat;
    double repeatTextTimeSec = std::numeric_limits<double>::quiet_NaN();
    std::vector<std::shared_ptr<ShipSpawn>> shipSpawn;
    std::vector<std::shared_ptr<ShipControl>> shipControl;
    bool canSave = false;
    bool slowMo = false;
    std::string ToDO;
    // Null when the step has no failure actions (an empty list is a list).
    std::shared_ptr<std::vector<std::string>> failureActions;
};
