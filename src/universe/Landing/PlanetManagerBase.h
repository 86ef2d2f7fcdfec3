#pragma once
// The contract of the surface managers: an owned list of world objects, updated
// every frame; a marked object leaves the list once the renderer has let it go.
#include <cstdint>
#include <memory>
#include <vector>

class GameObjectBox2D;

class PlanetManagerBase {
public:
    PlanetManagerBase();
    virtual ~PlanetManagerBase();

    // Destroys every object at once, rendered or not, and drops the list.
    virtual void Destroy();
    virtual void AddObject(std::shared_ptr<GameObjectBox2D> object);
    // Only marks the object; its own manager removes it later.
    virtual void RemoveObject(GameObjectBox2D& object);
    // Updates live objects; removes and destroys marked ones the renderer has released.
    virtual void Update(double dt, double worldScale);

    int32_t count = 0;
    std::vector<std::shared_ptr<GameObjectBox2D>> obj;
    bool destroyed() const { return destroyed_; }

protected:
    GameObjectBox2D* GameObjectTemp = nullptr;

private:
    bool destroyed_ = false;
};
