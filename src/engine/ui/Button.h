/*
 * Stores what a button shows (label, icon, paddings, skins and text formats) under one state
 * string, which is the key into the per-state maps. The inline setters that affect drawing store a
 * value and call invalidate, so FeathersControl runs draw at the next validation rather than at
 * once. Subclasses hook in through the protected virtuals: a list row overrides trigger, and a
 * button with its own choice of text format overrides formatForState.
 */
#pragma once
// A button: skin and label text that follow the state (up, down, hover,
// disabled), an optional icon beside the label, and a "triggered" event when
// a touch that began on it also ends on it, unless a scroller took the touch.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/text/TextFormat.h"
#include "engine/ui/FeathersControl.h"
#include "engine/ui/ImageSkin.h"
#include "engine/ui/LayoutTypes.h"

namespace engine {

// Named only by pointer or reference here, so code that uses a field or an event needs their own
// headers.
class TextField;
class Event;

class Button : public FeathersControl {
public:
    // Style names for setStyleName or addStyleName. Set them before the control initializes,
    // because initializeNow applies the styles right after initialize().
    static constexpr const char* ALTERNATE_STYLE_NAME_CALL_TO_ACTION_BUTTON = "feathers-call-to-action-button";
    static constexpr const char* ALTERNATE_STYLE_NAME_QUIET_BUTTON = "feathers-quiet-button";
    static constexpr const char* ALTERNATE_STYLE_NAME_DANGER_BUTTON = "feathers-danger-button";
    static constexpr const char* ALTERNATE_STYLE_NAME_BACK_BUTTON = "feathers-back-button";
    static constexpr const char* ALTERNATE_STYLE_NAME_FORWARD_BUTTON = "feathers-forward-button";

    Button();
    ~Button() override;
    // applyStyles finds the style provider by this name unless one was set on the control, so a
    // subclass that returns another name is styled under that name.
    const char* styleClassName() const override { return "Button"; }

    const std::string& label() const { return label_; }
    void setLabel(std::string l);
    const std::string& currentState() const { return state_; }
    virtual bool isSelected() const { return false; }

    void setDefaultSkin(std::shared_ptr<DisplayObject> skin);
    void setSkinForState(const std::string& state, std::shared_ptr<DisplayObject> skin);
    DisplayObject* currentSkin() const { return currentSkin_; }
    const std::shared_ptr<DisplayObject>& defaultSkin() const { return defaultSkin_; }
    void setDefaultIcon(std::shared_ptr<DisplayObject> icon);
    DisplayObject* currentIcon() const { return icon_.get(); }

    void setFontStyles(const TextFormat& f);
    void setDisabledFontStyles(const TextFormat& f);
    void setFontStylesForState(const std::string& state, const TextFormat& f);
    const TextFormat& fontStyles() const { return fontStyles_; }

    // Goes through the four side setters, so any rule kept there holds here too.
    void setPadding(double p) { setPaddingTop(p); setPaddingRight(p); setPaddingBottom(p); setPaddingLeft(p); }
    void setPaddingTop(double p);
    void setPaddingRight(double p);
    void setPaddingBottom(double p);
    void setPaddingLeft(double p);
    void setGap(double g);
    // With an infinite gap the icon goes to the far edge, at least minGap away.
    void setMinGap(double g) { if (canSetStyle("minGap")) { minGap_ = g; invalidate(INVALIDATION_FLAG_STYLES); } }
    double gap() const { return gap_; }
    double minGap() const { return minGap_; }
    double paddingTop() const { return padTop_; }
    double paddingRight() const { return padRight_; }
    double paddingBottom() const { return padBottom_; }
    double paddingLeft() const { return padLeft_; }
    RelativePosition iconPosition() const { return iconPosition_; }
    HorizontalAlign horizontalAlign() const { return horizontalAlign_; }
    // A button without a label renderer (thumbs, tracks) never shows text.
    bool hasLabelTextRenderer() const { return hasLabel_; }
    // Not guarded by canSetStyle: whoever calls last, application or style provider, decides.
    void setHasLabelTextRenderer(bool h) { hasLabel_ = h; invalidate(INVALIDATION_FLAG_TEXT_RENDERER); }
    bool keepDownStateOnRollOut() const { return keepDown_; }
    void setKeepDownStateOnRollOut(bool k) { keepDown_ = k; }
    // Returns null when the state has no skin of its own, even if a default skin is set, so the
    // caller must fall back itself. The lookup uses find because operator[] would add an empty
    // entry.
    DisplayObject* skinForState(const std::string& state) const {
        auto it = stateSkins_.find(state);
        return it == stateSkins_.end() ? nullptr : it->second.get();
    }
    // Null means no format for this state. Otherwise the pointer leads into the map and stays
    // valid while other states are added, but not once this entry is erased.
    const TextFormat* fontStylesForState(const std::string& state) const {
        auto it = stateFontStyles_.find(state);
        return it == stateFontStyles_.end() ? nullptr : &it->second;
    }
    void setIconPosition(RelativePosition p);
    void setHorizontalAlign(HorizontalAlign a);

    void setIsEnabled(bool e) override;
    // The whole area takes touches, skin or not.
    DisplayObject* hitTest(const Point& p) override {
        // Returns the button itself, so the skin, icon and label never become the touch target.
        // hitsTouchArea also counts the minimum touch size, which can reach past the drawn edges.
        return visible() && touchable() && hitsTouchArea(p) ? this : nullptr;
    }
    void dispose() override;
    // Enter or Space on the focused button presses it, as a tap does.
    bool activateFromFocus() override;

    TextField* labelField() const { return field_; }

protected:
    void initialize() override;
    void draw() override;
    // An override should expect a listener to dispose the button during this call, as the list
    // rows do by holding a reference and checking isDisposed afterwards.
    virtual void trigger();
    void changeState(const std::string& state);
    // Returns a reference, so an override must hand back a stored format, not a temporary.
    virtual const TextFormat& formatForState();
    void onTouch(Event& e);

    TextFormat fontStyles_;
    // Empty means no disabled format was set, which differs from a format with default values.
    std::optional<TextFormat> disabledFontStyles_;
    std::map<std::string, TextFormat> stateFontStyles_;

private:
    bool touchInside(double gx, double gy);
    std::string label_;
    std::string state_ = ButtonState::UP;
    std::shared_ptr<DisplayObject> defaultSkin_, icon_;
    std::map<std::string, std::shared_ptr<DisplayObject>> stateSkins_;
    // Does not own the skin; the shared pointers above do.
    DisplayObject* currentSkin_ = nullptr;
    TextField* field_ = nullptr;
    double padTop_ = 0, padRight_ = 0, padBottom_ = 0, padLeft_ = 0, gap_ = 0, minGap_ = 0;
    bool hasLabel_ = true, keepDown_ = false;
    RelativePosition iconPosition_ = RelativePosition::LEFT;
    HorizontalAlign horizontalAlign_ = HorizontalAlign::CENTER;
    int touchId_ = -1;
};

} // namespace engine
