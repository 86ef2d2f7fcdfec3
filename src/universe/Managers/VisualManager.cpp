#include "universe/Managers/VisualManager.h"

#include <exception>

#include "engine/Log.h"
#include "objects/GameObject.h"
#include "render/Render.h"

VisualManager::VisualManager(Render* render) : RENDER(render) {}

void VisualManager::AddObject(std::shared_ptr<GameObject> object) {
    if (!object) {
        engine::Log::error("VisualManager::AddObject: null object refused");
        return;
    }
    GameObject* raw = object.get();
    ManagerBase::AddObject(std::move(object));
    if (RENDER) RENDER->Add(raw, 0);
}

bool VisualManager::canRemove(const GameObject& object) const { return object.killMe && !object.rendered; }

void VisualManager::Update(double dt) {
    // One failing object ends this manager's pass for the frame; the rest of the
    // frame goes on, and the objects after it are updated again next frame.
    try {
        runPass(dt);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("VisualManager::Update: object update failed: ") + e.what());
    }
}
