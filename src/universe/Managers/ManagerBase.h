#pragma once
// The contract every manager of a star system follows: a list of world objects,
// an add, a removal request, a per-frame pass that updates every object and
// removes and destroys the marked ones, and a Destroy that marks them all.
// Managers whose objects are drawn derive from VisualManager instead, which
// waits for the renderer before removing.
#include <cstdint>
#include <memory>
#include <vector>

class GameObject;

class ManagerBase {
public:
    ManagerBase();
    virtual ~ManagerBase();
    ManagerBase(const ManagerBase&) = delete;
    ManagerBase& operator=(const ManagerBase&) = delete;

    // Marks every object of the list; they leave at the next Update.
    virtual void Destroy();
    // Appends the object (no duplicate check). A null object is refused with a logged error.
    virtual void AddObject(std::shared_ptr<GameObject> object);
    // Only sets the object's killMe; the list changes in Update.
    virtual void RemoveObject(GameObject* object);
    // One pass over the list: objects appended during the pass are updated in it;
    // a marked object is removed and destroyed once canRemove allows it.
    virtual void Update(double dt);

    // The managed objects in insertion order.
    std::vector<std::shared_ptr<GameObject>> obj;
    // The object being updated during a pass; null outside one.
    GameObject* GameObjectTemp = nullptr;

    int32_t getCount() const { return count; }

protected:
    // True when a marked object may leave the list in this pass.
    virtual bool canRemove(const GameObject& object) const;
    // The pass itself, shared by the base and the visual manager.
    void runPass(double dt);

    int32_t count = 0;

private:
    // Slots of the objects removed in the running pass, in ascending order.
    std::vector<size_t> removed_;
};
