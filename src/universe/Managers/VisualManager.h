#pragma once
// A manager whose objects the space renderer draws: adding an object also puts
// it on the renderer, and a marked object leaves the list only after the
// renderer has taken it off the display (rendered false), so removal spans two
// frames. An error from one object ends the pass; it is logged and the frame
// goes on with the next manager.
#include "universe/Managers/ManagerBase.h"

class Render;

class VisualManager : public ManagerBase {
public:
    // render may be null (a world without a scene, as in headless runs): objects
    // are then never on a display list and leave at the first pass that sees killMe.
    explicit VisualManager(Render* render);

    void AddObject(std::shared_ptr<GameObject> object) override;
    void Update(double dt) override;

    Render* RENDER = nullptr;

protected:
    bool canRemove(const GameObject& object) const override;
};
