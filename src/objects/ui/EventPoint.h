#pragma once
// The marker of a star-system event: an invisible world object at the event's
// position that the HUD lists with the event's kind and danger level. Once its
// event's ships are spawned it may follow one of them.
#include <cstdint>
#include <memory>

#include "objects/GameObject.h"

class StarSystemEventType;

class EventPoint : public GameObject {
public:
    // At the scaled position (x, y); the creator sets the world position X, Y.
    EventPoint(int32_t x, int32_t y, const StarSystemEventType* type, int32_t level);

    // Copies the followed object's display position while following it.
    void Update(double dt) override;
    void Destroy() override;
    void FollowObject(const std::shared_ptr<GameObject>& obj);

    std::weak_ptr<GameObject> followingObject;
    bool follow = false;
    int32_t Level = 0;
    const StarSystemEventType* type = nullptr;
};
