#pragma once
// A plain container with an optional layout and background skin. The skin is
// behind every item; a touch on it targets the group itself, so listeners on
// the group see the group as the target wherever the background is touched.
#include <memory>
#include <vector>

#include "engine/ui/FeathersControl.h"
#include "engine/ui/LayoutTypes.h"

namespace engine {

class LayoutGroup : public FeathersControl {
public:
    static constexpr const char* ALTERNATE_STYLE_NAME_TOOLBAR = "feathers-toolbar-layout-group";

    LayoutGroup();
    ~LayoutGroup() override;
    const char* styleClassName() const override { return "LayoutGroup"; }

    const std::shared_ptr<ILayout>& layout() const { return layout_; }
    void setLayout(std::shared_ptr<ILayout> l);
    const std::shared_ptr<DisplayObject>& backgroundSkin() const { return backgroundSkin_; }
    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);
    void setBackgroundDisabledSkin(std::shared_ptr<DisplayObject> skin);
    AutoSizeMode autoSizeMode() const { return autoSizeMode_; }
    void setAutoSizeMode(AutoSizeMode m) { autoSizeMode_ = m; invalidate(INVALIDATION_FLAG_SIZE); }

    // The children the layout places (the background skins excluded).
    std::vector<DisplayObject*> items() const;
    void readjustLayout() { invalidate(INVALIDATION_FLAG_LAYOUT); }

    DisplayObject* hitTest(const Point& localPoint) override;
    void dispose() override;

protected:
    // The control's own layout: not a style choice, so a theme may still replace it.
    void setDefaultLayout(std::shared_ptr<ILayout> l) { layout_ = std::move(l); invalidate(INVALIDATION_FLAG_LAYOUT); }
    void initialize() override;
    void draw() override;
    DisplayObject* currentBackground() const { return currentBackground_; }

private:
    void refreshBackground();
    std::shared_ptr<ILayout> layout_;
    std::shared_ptr<DisplayObject> backgroundSkin_, backgroundDisabledSkin_;
    DisplayObject* currentBackground_ = nullptr;
    AutoSizeMode autoSizeMode_ = AutoSizeMode::CONTENT;
};

} // namespace engine
