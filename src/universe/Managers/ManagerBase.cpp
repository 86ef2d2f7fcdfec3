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
    // Removed objects are destroyed at once but keep their slot until the pass
    // ends; then one compaction closes every gap, in list order. Indices never
    // shift during the pass, so nested additions and the objects after a
    // removal are seen exactly once.
    struct Compaction {
        ManagerBase& m;
        std::vector<size_t>& gone;
        ~Compaction() {
            m.GameObjectTemp = nullptr;
            if (gone.empty()) return;
            size_t w = std::min(gone.front(), m.obj.size()), g = 0;
            for (size_t r = w; r < m.obj.size(); ++r) {
                if (g < gone.size() && gone[g] == r) {
                    ++g;
                    continue;
                }
                m.obj[w++] = std::move(m.obj[r]);
            }
            m.obj.resize(w);
            gone.clear();
        }
    };
    removed_.clear();
    Compaction compact{*this, removed_};
    // The list may grow while objects update (a ship firing adds a projectile):
    // re-read its size before every step and hold the object being updated.
    for (size_t i = 0; i < obj.size(); ++i) {
        std::shared_ptr<GameObject> current = obj[i];
        GameObjectTemp = current.get();
        current->Update(dt);
        if (!canRemove(*current)) continue;
        removed_.push_back(i);
        --count;
        current->Destroy();
    }
}

void ManagerBase::Update(double dt) { runPass(dt); }
