#include "universe/Managers/ManagerBase.h"

#include <algorithm>

#include "engine/Log.h"
#include "objects/GameObject.h"

ManagerBase::ManagerBase() = default;
ManagerBase::~ManagerBase() = default;

void ManagerBase::Destroy() {
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(obj.size()); ++i) {
        if (obj[static_cast<size_t>(i)]) obj[static_cast<size_t>(i)]->killMe = true;
    }
}

void ManagerBase::AddObject(std::shared_ptr<GameObject> object) {
    if (!object) {
        engine::Log::error("ManagerBase::AddObject: null object refused");
        return;
    }
    obj.push_back(std::move(object));
    ++count;
}

void ManagerBase::RemoveObject(GameObject* object) {
    if (object) object->killMe = true;
}

bool ManagerBase::canRemove(const GameObject& object) const { return object.killMe; }

void ManagerBase::runPass(double dt) {
    size_t i = 0;
    // The list may grow while objects update (a ship firing adds a projectile);
    // re-read its size before every step and hold the object being updated.
    while (i < obj.size()) {
        std::shared_ptr<GameObject> current = obj[i];
        GameObjectTemp = current.get();
        current->Update(dt);
        if (canRemove(*current)) {
            // The object may have been moved by a nested change of the list; find it again.
            if (i >= obj.size() || obj[i] != current) {
                auto it = std::find(obj.begin(), obj.end(), current);
                if (it == obj.end()) { ++i; continue; }
                i = static_cast<size_t>(it - obj.begin());
            }
            obj.erase(obj.begin() + static_cast<std::ptrdiff_t>(i));
            --count;
            current->Destroy();
        } else {
            ++i;
        }
    }
    GameObjectTemp = nullptr;
}

void ManagerBase::Update(double dt) { runPass(dt); }
