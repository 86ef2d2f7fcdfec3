#pragma once
// The payload of SET_ARROW_TO_OBJECT: what the HUD's pointer arrow points at
// (an object, or a world position), with a label. Made empty; a destroyed
// object is seen as gone through the weak handle.
#include <memory>
#include <string>

class GameObject;

class ArrowTarget {
public:
    double arrowX = 0;
    double arrowY = 0;
    std::weak_ptr<GameObject> arrowObject;
    std::string arrowText;
};
