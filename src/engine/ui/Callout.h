#pragma once
// A pop-up bubble beside an origin object with an arrow pointing at it; it
// goes where it fits (below, above, right or left, in the preferred order),
// stays inside the stage, and closes ("close") on a touch outside it.
#include <memory>
#include <vector>

#include "engine/ui/FeathersControl.h"
#include "engine/ui/LayoutTypes.h"

namespace engine {

class Callout : public FeathersControl {
public:
    static constexpr const char* EVENT_CLOSE = "close";
    static double stagePadding;

    Callout();
    ~Callout() override;
    const char* styleClassName() const override { return "Callout"; }

    static Callout* show(std::shared_ptr<DisplayObject> content, DisplayObject* origin,
                         std::vector<RelativePosition> supportedPositions = {RelativePosition::BOTTOM, RelativePosition::TOP,
                                                                             RelativePosition::RIGHT, RelativePosition::LEFT},
                         bool isModal = true);

    void setContent(std::shared_ptr<DisplayObject> content);
    DisplayObject* content() const { return content_.get(); }
    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);
    void setArrowSkin(RelativePosition side, std::shared_ptr<DisplayObject> skin);
    void setPadding(double p) { if (canSetStyle("padding")) { padding_ = p; invalidate(INVALIDATION_FLAG_STYLES); } }
    void setArrowGap(double g) { if (canSetStyle("arrowGap")) { arrowGap_ = g; invalidate(INVALIDATION_FLAG_STYLES); } }
    RelativePosition arrowPosition() const { return arrowPosition_; }
    double padding() const { return padding_; }
    double arrowGap() const { return arrowGap_; }
    DisplayObject* arrowSkin(RelativePosition side) const { return arrows_[static_cast<int>(side) & 3].get(); }
    bool closeOnTouchBeganOutside = true;

    // Places the callout next to its origin (done by show, again when needed).
    void positionRelativeToOrigin();
    void close(bool dispose = true);
    void dispose() override;

protected:
    void draw() override;

private:
    std::shared_ptr<DisplayObject> content_, background_;
    std::shared_ptr<DisplayObject> arrows_[4];
    DisplayObject* shownBackground_ = nullptr;
    std::weak_ptr<DisplayObject> origin_;
    std::vector<RelativePosition> positions_;
    RelativePosition arrowPosition_ = RelativePosition::TOP;
    double arrowOffset_ = 0, padding_ = 8, arrowGap_ = 0;
    bool closing_ = false;
    DisplayObject* listenRoot_ = nullptr;
};

} // namespace engine
