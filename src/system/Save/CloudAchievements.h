#pragma once
// Unlocks achievements on the game service; every call asks again (the
// service keeps the record).
class Achievement;

class CloudAchievements {
public:
    void Unlock(const Achievement* achievement);
};
