#pragma once
// One row of the in-flight list of objects around the player: a kind icon, a
// first line naming the object and a second line with its distance. Ships are
// coloured by friend or foe, system events in purple. Update() refreshes the
// distance and marks the row killMe when its object is gone or, for ships and
// cargo boxes, out of sensor range. A tap sends SYSTEM_OBJECT_SELECTED with a
// SystemObjectSelection. The object is held weakly (plus its id and, for a
// pooled cargo box, its contents), so a recycled or freed object is never
// reported.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/elements/ListRow.h"

namespace engine {
class Image;
class Label;
}
class GameObject;
class TextColorScreens;

// Data of SYSTEM_OBJECT_SELECTED.
struct SystemObjectSelection {
    std::weak_ptr<GameObject> target;
    int32_t targetId = 0;
};

class SystemObjectPanel : public ListRow {
public:
    explicit SystemObjectPanel(const std::shared_ptr<GameObject>& object);
    ~SystemObjectPanel() override;

    int32_t targetType = -1;
    bool killMe = false;
    engine::Image* Icon = nullptr;
    engine::Label* Line1 = nullptr;
    engine::Label* Line2 = nullptr;

    // The shown object while it is still the same live object; null otherwise.
    std::shared_ptr<GameObject> targetObject() const;
    int32_t targetId() const { return targetId_; }
    const TextColorScreens* rowColor() const { return color_; }
    const std::string& backgroundName() const { return bgName_; }

    virtual void Update();

    // An event marker's first line, by the event's kind and danger: true with
    // the line filled when the object is a marker.
    static bool EventMarkerLine(const GameObject& object, std::string& firstLine);

protected:
    void OnRowTap() override;
    void ClearFields() override;

private:
    std::weak_ptr<GameObject> target_;
    int32_t targetId_ = 0;
    // A pooled cargo box comes back with other contents: what it held.
    std::string boxType_;
    bool boxMaterial_ = false;
    const TextColorScreens* color_ = nullptr;
    std::string bgName_;
};
