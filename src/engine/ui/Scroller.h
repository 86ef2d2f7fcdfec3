#pragma once
// A clipped view onto content larger than itself: scroll positions with their
// limits, scroll policies per axis, drag to scroll (a drag takes over the
// touch, so buttons and rows under it do not trigger), the mouse wheel,
// snapping to pages, and simple scroll bars that show where the view is.
#include <memory>
#include <vector>

#include "engine/ui/FeathersControl.h"
#include "engine/ui/LayoutTypes.h"

namespace engine {

class SimpleScrollBar;
class Quad;
struct Touch;

enum class ScrollPolicy { AUTO, ON, OFF };

class Scroller : public FeathersControl {
public:
    // Told when the view moves, and when its extent or its content's changes.
    static constexpr const char* EVENT_SCROLL = "scroll";
    // A finger must move this far (points) before the view starts to follow it.
    static constexpr double MINIMUM_DRAG_DISTANCE = 6;
    // One notch of the mouse wheel scrolls this share of the view, and at least
    // the minimum (points); a view that snaps to pages turns one page a notch.
    static constexpr double WHEEL_VIEW_SHARE = 0.125;
    static constexpr double WHEEL_MIN_STEP = 24;

    Scroller();
    ~Scroller() override;
    const char* styleClassName() const override { return "Scroller"; }

    double horizontalScrollPosition() const { return scrollX_; }
    double verticalScrollPosition() const { return scrollY_; }
    void setHorizontalScrollPosition(double v);
    void setVerticalScrollPosition(double v);
    double maxHorizontalScrollPosition() { validate(); return maxScrollX_; }
    double maxVerticalScrollPosition() { validate(); return maxScrollY_; }
    void scrollToPosition(double x, double y, double duration = 0);
    ScrollPolicy horizontalScrollPolicy() const { return hPolicy_; }
    ScrollPolicy verticalScrollPolicy() const { return vPolicy_; }
    void setHorizontalScrollPolicy(ScrollPolicy p) { hPolicy_ = p; invalidate(INVALIDATION_FLAG_SCROLL); }
    void setVerticalScrollPolicy(ScrollPolicy p) { vPolicy_ = p; invalidate(INVALIDATION_FLAG_SCROLL); }
    bool snapToPages() const { return snapToPages_; }
    void setSnapToPages(bool s) { snapToPages_ = s; }
    int horizontalPageIndex() const;
    int verticalPageIndex() const;
    // Pages of the view's size the content spans (at least one).
    int horizontalPageCount();
    int verticalPageCount();
    // Seconds a view that snaps to pages takes to settle on a page.
    double pageThrowDuration() const { return pageThrowDuration_; }
    void setPageThrowDuration(double d) { pageThrowDuration_ = d; }
    // Scrolls to a page (the view's size a page), within the limits.
    void scrollToPageIndex(int horizontalIndex, int verticalIndex, double duration = 0);
    bool isDragging() const { return dragging_; }

    const std::shared_ptr<ILayout>& layout() const { return layout_; }
    void setLayout(std::shared_ptr<ILayout> l);
    void setPadding(double p) { setPaddingTop(p); setPaddingRight(p); setPaddingBottom(p); setPaddingLeft(p); }
    void setPaddingTop(double p);
    void setPaddingRight(double p);
    void setPaddingBottom(double p);
    void setPaddingLeft(double p);
    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);
    DisplayObject* backgroundSkin() const { return backgroundSkin_.get(); }
    double paddingTop() const { return padTop_; }
    double paddingRight() const { return padRight_; }
    double paddingBottom() const { return padBottom_; }
    double paddingLeft() const { return padLeft_; }
    bool hasScrollBarFactory() const { return bool(barFactory_); }
    void setHasScrollBars(bool b) { scrollBars_ = b; invalidate(INVALIDATION_FLAG_SCROLL); }
    void setScrollBarFactory(std::function<std::shared_ptr<SimpleScrollBar>()> f) { barFactory_ = std::move(f); }
    // Whether the vertical bar stands beside the content, in a gutter the
    // content is laid out clear of while it scrolls, rather than over its
    // right edge (the default).
    void setScrollBarBeside(bool b) { barBeside_ = b; invalidate(INVALIDATION_FLAG_SCROLL); }
    bool scrollBarBeside() const { return barBeside_; }

    // The content holder: its children are the scrolled items.
    Sprite* viewPort() const { return viewPort_; }
    double viewWidth() const { return viewW_; }
    double viewHeight() const { return viewH_; }

    void dispose() override;

protected:
    // The control's own layout: not a style choice, so a theme may still replace it.
    void setDefaultLayout(std::shared_ptr<ILayout> l) { layout_ = std::move(l); invalidate(INVALIDATION_FLAG_LAYOUT); }
    void initialize() override;
    void draw() override;
    // Space above and below the view kept for a header or footer.
    virtual double chromeTop() { return 0; }
    virtual double chromeBottom() { return 0; }
    virtual void layoutChrome() {}
    // Called before the items are laid out (lists make their rows here).
    virtual void refreshViewPortItems() {}

private:
    void onTouch(Event& e);
    // The mouse wheel over the view scrolls it, the inner view first; a view with
    // nothing to scroll lets the wheel pass on (the maps behind zoom with it).
    void onWheel(Event& e);
    // A held touch moved: past the drag distance the view follows it.
    void followTouch(const Touch& t);
    // Lets go of the held touch and its claim (settling onto a page when asked).
    void endTouch(bool settle);
    void applyScroll();
    void finishDrag();
    std::shared_ptr<ILayout> layout_;
    std::shared_ptr<DisplayObject> backgroundSkin_;
    DisplayObject* currentBackground_ = nullptr;
    Sprite* clip_ = nullptr;
    Sprite* viewPort_ = nullptr;
    std::shared_ptr<Quad> mask_;
    SimpleScrollBar* hBar_ = nullptr;
    SimpleScrollBar* vBar_ = nullptr;
    std::function<std::shared_ptr<SimpleScrollBar>()> barFactory_;
    bool scrollBars_ = true;
    bool barBeside_ = false;
    ScrollPolicy hPolicy_ = ScrollPolicy::AUTO, vPolicy_ = ScrollPolicy::AUTO;
    bool snapToPages_ = false;
    double pageThrowDuration_ = 0.25;
    double padTop_ = 0, padRight_ = 0, padBottom_ = 0, padLeft_ = 0;
    double scrollX_ = 0, scrollY_ = 0, maxScrollX_ = 0, maxScrollY_ = 0;
    double viewW_ = 0, viewH_ = 0, contentW_ = 0, contentH_ = 0;
    double toldW_ = -1, toldH_ = -1, toldContentW_ = -1, toldContentH_ = -1;
    int touchId_ = -1;
    bool dragging_ = false;
    double startX_ = 0, startY_ = 0, startScrollX_ = 0, startScrollY_ = 0;
};

} // namespace engine
