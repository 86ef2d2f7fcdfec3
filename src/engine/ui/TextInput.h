#pragma once
// A one-line text field the player types into. A tap focuses it and starts
// the platform's text entry (IME compositions are shown while they last);
// typed text is appended, backspace removes the last character, enter sends
// "enter". Sends "change" when the text changes. The search style adds an icon.
#include <memory>
#include <optional>
#include <string>

#include "engine/events/TextFocus.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/FeathersControl.h"

namespace engine {

class TextField;

// The states an input's ImageSkin background follows.
namespace TextInputState {
inline constexpr const char* ENABLED = "enabled";
inline constexpr const char* DISABLED = "disabled";
inline constexpr const char* FOCUSED = "focused";
inline constexpr const char* ERROR = "error";
} // namespace TextInputState

class TextInput : public FeathersControl, private TextFocus::Receiver {
public:
    static constexpr const char* ALTERNATE_STYLE_NAME_SEARCH_TEXT_INPUT = "feathers-search-text-input";
    static constexpr const char* EVENT_ENTER = "enter";
    static constexpr const char* EVENT_FOCUS_IN = "focusIn";
    static constexpr const char* EVENT_FOCUS_OUT = "focusOut";

    TextInput();
    ~TextInput() override;
    const char* styleClassName() const override { return "TextInput"; }

    const std::string& text() const { return text_; }
    void setText(std::string t);
    void setPrompt(std::string p) { prompt_ = std::move(p); invalidate(INVALIDATION_FLAG_DATA); }
    const std::string& prompt() const { return prompt_; }
    void setMaxChars(int n) { maxChars_ = n; }
    bool isEditable() const { return editable_; }
    void setIsEditable(bool e) { editable_ = e; if (!e) clearFocus(); }
    void setFontStyles(const TextFormat& f);
    void setPromptFontStyles(const TextFormat& f);
    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);
    void setBackgroundFocusedSkin(std::shared_ptr<DisplayObject> skin);
    void setDefaultIcon(std::shared_ptr<DisplayObject> icon);
    void setPadding(double p) {
        if (canSetStyle("padding")) { padTop_ = padRight_ = padBottom_ = padLeft_ = p; invalidate(INVALIDATION_FLAG_STYLES); }
    }
    void setPaddingTop(double p) { if (canSetStyle("paddingTop")) { padTop_ = p; invalidate(INVALIDATION_FLAG_STYLES); } }
    void setPaddingRight(double p) { if (canSetStyle("paddingRight")) { padRight_ = p; invalidate(INVALIDATION_FLAG_STYLES); } }
    void setPaddingBottom(double p) { if (canSetStyle("paddingBottom")) { padBottom_ = p; invalidate(INVALIDATION_FLAG_STYLES); } }
    void setPaddingLeft(double p) { if (canSetStyle("paddingLeft")) { padLeft_ = p; invalidate(INVALIDATION_FLAG_STYLES); } }
    double paddingTop() const { return padTop_; }
    double paddingRight() const { return padRight_; }
    double paddingBottom() const { return padBottom_; }
    double paddingLeft() const { return padLeft_; }
    double gap() const { return gap_; }
    void setDisabledFontStyles(const TextFormat& f) { if (canSetStyle("disabledFontStyles")) { disabledFontStyles_ = f; invalidate(INVALIDATION_FLAG_STYLES); } }
    void setPromptDisabledFontStyles(const TextFormat& f) { if (canSetStyle("promptDisabledFontStyles")) { promptDisabledFontStyles_ = f; invalidate(INVALIDATION_FLAG_STYLES); } }
    const TextFormat& fontStyles() const { return fontStyles_; }
    DisplayObject* backgroundSkin() const { return background_.get(); }
    DisplayObject* defaultIcon() const { return icon_.get(); }
    // A message shown as an error (the background takes its error look).
    void setErrorString(std::string e) { error_ = std::move(e); invalidate(INVALIDATION_FLAG_STATE); }
    const std::string& errorString() const { return error_; }
    // enabled, disabled, focused or error.
    const char* currentState() const;
    void setGap(double g) { if (canSetStyle("gap")) { gap_ = g; invalidate(INVALIDATION_FLAG_STYLES); } }

    // The field has the stage's text focus (TextFocus::focused()): one field
    // at a time, whether it types or the console's panel stands over it.
    bool hasFocus() const;
    void setFocus();
    void clearFocus();

    // Text entry as the platform delivers it to the focused field (the
    // stage's text focus; also used by tests).
    void insertText(const std::string& utf8);
    void setComposition(const std::string& utf8) { composition_ = utf8; invalidate(INVALIDATION_FLAG_DATA); }
    void receiveText(const std::string& utf8) override;
    void receiveComposition(const std::string& utf8) override { setComposition(utf8); }
    bool receiveKey(const KeyboardEvent& key) override;
    void deleteBackward();
    void submit() { dispatchEventWith(EVENT_ENTER); }

    void dispose() override;
    // The whole area takes touches, skin or not.
    DisplayObject* hitTest(const Point& p) override {
        return visible() && touchable() && hitsTouchArea(p) ? this : nullptr;
    }

protected:
    void initialize() override;
    void draw() override;

private:
    void focusTaken() override;
    void listenToStage();
    std::string text_, prompt_, composition_;
    TextFormat fontStyles_;
    std::optional<TextFormat> promptFontStyles_;
    std::shared_ptr<DisplayObject> background_, focusedBackground_, icon_;
    DisplayObject* shownBackground_ = nullptr;
    TextField* field_ = nullptr;
    std::optional<TextFormat> disabledFontStyles_, promptDisabledFontStyles_;
    std::string error_;
    double padTop_ = 6, padRight_ = 6, padBottom_ = 6, padLeft_ = 6, gap_ = 6;
    int maxChars_ = 0;
    bool editable_ = true;
};

} // namespace engine
