#pragma once
// The player's approach to the events of the system, on every position notice
// of the player's ship. A slow ship (speed below 10) within 100 scaled units of
// an event's marker spawns the event's ships once (spawn requests to the ships
// manager); within 20 units it opens the event's dialog on the dialog board,
// sends its notice or reaches its outcome at once. The spawn comes before the
// dialog, so every dialog finds its ships made. Leaving the 100-unit circle
// closes the dialog so that it is offered again on the next close approach.
// Also the few ship moves the answers share (freeze, arming the player, lines).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class EventManagerFace;
class StarSystemEvent;
class MissionTask;
class Ship;
class CharacterType;
class DialogText;

class EventApproach {
public:
    static void SHIP_PositionChanged(EventManagerFace& m, double x, double y);

    // How a dialog-pass block leaves: on to the next event, or out of the whole notice.
    enum class Flow { Next, StopNotice };
    static Flow DialogPass(EventManagerFace& m, size_t index, StarSystemEvent& ev);
    static void SpawnPass(EventManagerFace& m, size_t index, StarSystemEvent& ev);

    // --- shared with the answers ---
    // The player's ship locks on and arms against `p` (mass lock, attack mode
    // when a weapon group is ready, behaviour, target and the HUD arrow).
    static void ArmPlayerAgainst(Ship& player, Ship& p);
    static void SendArrow(Ship& target);
    static std::shared_ptr<DialogText> Line(const CharacterType* character, const std::string& name,
                                            const std::string& text, int32_t seconds);
    static void ShowLines(const std::vector<std::shared_ptr<DialogText>>& lines);
    static void Notice(const std::string& action);
    static std::string Text(const std::string& key);
    // "code=label;" with the label looked up.
    static std::string Option(int32_t code, const std::string& key);
    // A spawn request of the common kind, at the given point.
    static std::shared_ptr<MissionTask> Request(double x, double y);
    // Sends the request and gives its ships (empty when the ships manager refused it).
    static std::vector<std::shared_ptr<Ship>> Spawn(const std::shared_ptr<MissionTask>& task);
    static void Freeze(const std::vector<std::shared_ptr<Ship>>& ships);
};
