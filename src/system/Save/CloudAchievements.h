#pragma once
// Unlocks achievements on the game service; every call asks again (the
// service keeps the record).
#include <memory>

class Achievement;
namespace engine {
class GameServices;
}

class CloudAchievements {
public:
    void Unlock(const Achievement* achievement);

    // The game service the game root made (null: none on this device).
    std::shared_ptr<engine::GameServices> service;
};
