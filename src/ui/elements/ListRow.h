#pragma once
// Base of the tappable list rows. A touch anywhere on the row (its labels and
// icons are untouchable, its background skin answers with the row) dims it;
// the release restores it and, when the finger moved vertically no more than
// globalSettings::ScrollMinShift, counts as a tap (OnRowTap). Sideways travel
// does not matter. Destroy() releases children and leaves the parent; a
// second call does nothing.
#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/ui/LayoutGroup.h"

namespace engine {
class Event;
}

class ListRow : public engine::LayoutGroup {
public:
    struct Coords {
        double x = 0, y = 0;
    };

    ListRow();
    ~ListRow() override;

    // Stage position of the last touch start; empty until the first one.
    std::optional<Coords> beginTouchCoords;
    // The row's position in its screen's list.
    int32_t _index = 0;

    void OnImgTouch(engine::Event& e);
    // Releases children and listeners, then leaves the parent with disposal.
    virtual void Destroy();
    void dispose() override;
    bool destroyed() const { return destroyed_; }

protected:
    // What a tap does (most rows dispatch their event on the bus).
    virtual void OnRowTap() {}
    // Sends a row event on the bus, bubbling.
    static void DispatchRowEvent(const std::string& name, std::any data);
    // Subclasses clear their child pointers here (called by Destroy first).
    virtual void ClearFields() {}

private:
    bool destroyed_ = false;
};
