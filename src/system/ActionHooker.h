#pragma once
// Records the button channel of the bus for one story runner: which action
// names are held now and for how long, and which were released lately. A story
// step asks whether all of its names were released, or whether exactly its
// names are held long enough, and clears the record when it is complete.
// The story runners' own time ticks ("BUTTON_TIME_TICK_<seconds>_<runner>")
// are kept apart from the history: one arrives every second, and in the
// history they would push out, within half a minute, an id that a step
// waiting for two ids saw first. A tick counts as seen once that runner has
// ticked at least that many seconds since the record was last cleared.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Event;
}

class ActionHooker {
public:
    // Listens to BUTTON_START_TOUCH and BUTTON_END_TOUCH on the bus.
    ActionHooker();
    ~ActionHooker();
    ActionHooker(const ActionHooker&) = delete;
    ActionHooker& operator=(const ActionHooker&) = delete;

    void onBTNStartTouch(engine::Event& event, const std::string& name);
    void onBTNEndTouch(engine::Event& event, const std::string& name);

    // Advances every hold time by dt seconds.
    void Update(double dt);
    // True when each name equals some released name (or is a tick already
    // reached), in any order.
    bool CheckClickedButtons(const std::vector<std::string>& names) const;
    // True when exactly these names are held, each for at least holdTimeMin.
    bool CheckButtonsHold(const std::vector<std::string>& names) const;
    // Forgets holds and releases; names held now count again only after a new press.
    void Clear();
    // Stops listening (also done on destruction).
    void Destroy();

    std::vector<std::string> holdButtons;
    std::vector<double> holdButtonsTime;
    int32_t holdTimeMin = 2;
    std::vector<std::string> clickedHistory;
    int32_t maxClickedHistory = 30;
    // Set by the story runner from the step's order flag. Neither check reads
    // it: releases count in any order.
    bool OrderCheck = false;

    static constexpr const char* kTickPrefix = "BUTTON_TIME_TICK_";
    // The seconds and the runner of a tick id; false for any other id.
    static bool parseTick(const std::string& name, int64_t& seconds, std::string& runner);
    // The newest tick seen per runner since the last Clear.
    std::map<std::string, int64_t> ticksSeen;

private:
    bool seen(const std::string& name) const;
    bool listening_ = false;
};
