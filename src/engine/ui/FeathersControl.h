#pragma once
// Base of every UI control: lazy initialisation, invalidation flags and one
// validation pass before drawing, explicit and measured sizes, minimum touch
// sizes, styling through the style provider of the control's class, and
// the focus indicator shown while the control has the keyboard focus.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {

class StyleNameFunctionStyleProvider;
class Juggler;
class Stage;
class ILayoutData;

class FeathersControl : public Sprite {
public:
    static constexpr uint32_t INVALIDATION_FLAG_DATA = 1u << 0;
    static constexpr uint32_t INVALIDATION_FLAG_SCROLL = 1u << 1;
    static constexpr uint32_t INVALIDATION_FLAG_SELECTED = 1u << 2;
    static constexpr uint32_t INVALIDATION_FLAG_SIZE = 1u << 3;
    static constexpr uint32_t INVALIDATION_FLAG_SKIN = 1u << 4;
    static constexpr uint32_t INVALIDATION_FLAG_STATE = 1u << 5;
    static constexpr uint32_t INVALIDATION_FLAG_STYLES = 1u << 6;
    static constexpr uint32_t INVALIDATION_FLAG_LAYOUT = 1u << 7;
    static constexpr uint32_t INVALIDATION_FLAG_TEXT_RENDERER = 1u << 8;
    static constexpr uint32_t INVALIDATION_FLAG_ALL = 0xFFFFFFFFu;

    FeathersControl();
    ~FeathersControl() override;

    // The class name the style providers know this control by ("Button").
    virtual const char* styleClassName() const { return "FeathersControl"; }

    const std::string& styleName() const { return styleName_; }
    void setStyleName(std::string name);
    const std::vector<std::string>& styleNameList() const { return styleNames_; }
    void addStyleName(const std::string& name);
    bool hasStyleName(const std::string& name) const;
    // A provider other than the global one of the class (null: no styling at all).
    void setStyleProvider(std::shared_ptr<StyleNameFunctionStyleProvider> provider);

    bool isInitialized() const { return initialized_; }
    bool isEnabled() const { return enabled_; }
    virtual void setIsEnabled(bool e);

    // Sizes: explicit values win; NaN means "measure".
    double explicitWidth() const { return explicitWidth_; }
    double explicitHeight() const { return explicitHeight_; }
    double width();
    double height();
    void setWidth(double w);
    void setHeight(double h);
    void setSize(double w, double h) { setWidth(w); setHeight(h); }
    void resetWidth() { setWidth(nan()); }
    double actualWidth() const { return actualWidth_; }
    double actualHeight() const { return actualHeight_; }
    double minWidth();
    double minHeight();
    void setMinWidth(double v);
    void setMinHeight(double v);
    double maxWidth() const { return maxWidth_; }
    double maxHeight() const { return maxHeight_; }
    void setMaxWidth(double v);
    void setMaxHeight(double v);
    double minTouchWidth() const { return minTouchWidth_; }
    double minTouchHeight() const { return minTouchHeight_; }
    void setMinTouchWidth(double v) { minTouchWidth_ = v; }
    void setMinTouchHeight(double v) { minTouchHeight_ = v; }

    // Layout data for the parent's layout (percentages, anchors).
    const std::shared_ptr<ILayoutData>& layoutData() const { return layoutData_; }
    void setLayoutData(std::shared_ptr<ILayoutData> data);
    // Items a layout skips (still drawn where they are).
    bool includeInLayout() const { return includeInLayout_; }
    void setIncludeInLayout(bool v) { includeInLayout_ = v; invalidate(INVALIDATION_FLAG_LAYOUT); }

    // Keyboard focus (FocusManager): a control that takes the focus draws its
    // focus indicator skin over itself while it has it. The padding insets the
    // indicator from the control's edges; a negative one places it outside.
    bool isFocusEnabled() const { return focusEnabled_; }
    void setIsFocusEnabled(bool v) { focusEnabled_ = v; }
    const std::shared_ptr<DisplayObject>& focusIndicatorSkin() const { return focusIndicator_; }
    void setFocusIndicatorSkin(std::shared_ptr<DisplayObject> skin);
    double focusPadding() const { return focusPadding_; }
    void setFocusPadding(double p) { if (canSetStyle("focusPadding")) focusPadding_ = p; }
    bool isShowingFocus() const { return showingFocus_; }
    void showFocus() { showingFocus_ = true; }
    void hideFocus() { showingFocus_ = false; }
    // What Enter or Space does to the focused control; false when it takes no press.
    virtual bool activateFromFocus() { return false; }

    void invalidate(uint32_t flags = INVALIDATION_FLAG_ALL);
    bool isInvalid(uint32_t flags = INVALIDATION_FLAG_ALL) const { return (flags_ & flags) != 0; }
    // Initialises (once, styling included) and redraws what is invalid.
    void validate();
    void initializeNow();

    Rectangle getBounds(DisplayObject* targetSpace) override;
    DisplayObject* hitTest(const Point& localPoint) override;
    void render(Painter& painter) override;
    void dispose() override;

    std::weak_ptr<FeathersControl> weak();

    // Exclusive touches: a control that takes over a touch (a scroller that
    // starts dragging, a slider thumb) claims it; others then ignore its end.
    static void claimTouch(int touchId, DisplayObject* claimer);
    static DisplayObject* touchClaimer(int touchId);
    static void releaseTouch(int touchId, DisplayObject* claimer);
    static void resetTouchClaims();

    // Keeps an object alive until the next frame. Taking a pop-up or a screen
    // off the stage from inside a touch on one of its children must not free
    // objects the running event dispatch still walks through.
    // With dispose set, it is disposed then too (disposing frees its children).
    static void releaseLater(std::shared_ptr<DisplayObject> object, bool dispose = false);

    // The juggler animations run on: the application's, or a standby one.
    static Juggler& juggler();
    // The running application hands the controls its stage (where pop-ups
    // stand) and its default juggler, and takes them back when it ends: the
    // controls never reach the application itself.
    static void setHost(Stage* stage, Juggler* juggler);
    // The running application's stage; null when none runs.
    static Stage* hostStage();

    static double nan() { return std::numeric_limits<double>::quiet_NaN(); }

    // Sets a child's size: explicit for controls, by scale for anything else.
    static void sizeObject(DisplayObject* o, double w, double h);
    static double objectWidth(DisplayObject* o);
    static double objectHeight(DisplayObject* o);
    static void validateObject(DisplayObject* o);
    // The stage's size in the units of `space` (its own scale and its
    // parents' undone): the screen a pop-up or a stage-sized group fills.
    // False when `space` is not on a stage.
    static bool stageSizeIn(DisplayObject& space, double& w, double& h);
    // Invalidates every control in the tree under `root` (a new screen: each
    // measures and lays itself out again when next drawn).
    static void invalidateTree(DisplayObject& root, uint32_t flags = INVALIDATION_FLAG_ALL);

protected:
    virtual void initialize() {}
    virtual void draw() {}
    // Sets the measured size; explicit sizes and min/max win. True when changed.
    bool saveMeasurements(double w, double h, double minW = 0, double minH = 0);
    bool needsWidth() const { return explicitWidth_ != explicitWidth_; }
    bool needsHeight() const { return explicitHeight_ != explicitHeight_; }
    double explicitMinWidth() const { return explicitMinWidth_; }
    double explicitMinHeight() const { return explicitMinHeight_; }

    // Style properties set by the user are not overwritten by the theme.
    bool canSetStyle(const char* property);
    // True inside the minimum touch area (or the control's own size).
    bool hitsTouchArea(const Point& p) const;
    bool applyingStyles() const { return applyingStyles_; }

private:
    void applyStyles();

    std::string styleName_;
    std::vector<std::string> styleNames_;
    std::shared_ptr<StyleNameFunctionStyleProvider> providerOverride_;
    bool hasProviderOverride_ = false;
    bool initialized_ = false, validating_ = false, applyingStyles_ = false, enabled_ = true;
    uint32_t flags_ = INVALIDATION_FLAG_ALL;
    double explicitWidth_ = nan(), explicitHeight_ = nan();
    double explicitMinWidth_ = nan(), explicitMinHeight_ = nan();
    double maxWidth_ = std::numeric_limits<double>::infinity(), maxHeight_ = std::numeric_limits<double>::infinity();
    double actualWidth_ = 0, actualHeight_ = 0, actualMinWidth_ = 0, actualMinHeight_ = 0;
    double minTouchWidth_ = 0, minTouchHeight_ = 0;
    std::shared_ptr<ILayoutData> layoutData_;
    bool includeInLayout_ = true;
    bool focusEnabled_ = false, showingFocus_ = false;
    double focusPadding_ = 0;
    std::shared_ptr<DisplayObject> focusIndicator_;
    std::unordered_set<std::string> restricted_;
};

} // namespace engine
