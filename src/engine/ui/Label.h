#pragma once
// Text in one format (another when disabled), wrapped or on one line, with
// padding and an optional background skin.
#include <memory>
#include <optional>
#include <string>

#include "engine/text/TextFormat.h"
#include "engine/ui/FeathersControl.h"

namespace engine {

class TextField;

class Label : public FeathersControl {
public:
    static constexpr const char* ALTERNATE_STYLE_NAME_HEADING = "feathers-heading-label";
    static constexpr const char* ALTERNATE_STYLE_NAME_DETAIL = "feathers-detail-label";

    Label();
    ~Label() override;
    const char* styleClassName() const override { return "Label"; }

    const std::string& text() const { return text_; }
    void setText(std::string t);
    const TextFormat& fontStyles() const { return fontStyles_; }
    void setFontStyles(const TextFormat& f);
    void setDisabledFontStyles(const TextFormat& f);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool w);
    void setPadding(double p) { setPaddingTop(p); setPaddingRight(p); setPaddingBottom(p); setPaddingLeft(p); }
    void setPaddingTop(double p);
    void setPaddingRight(double p);
    void setPaddingBottom(double p);
    void setPaddingLeft(double p);
    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);
    DisplayObject* backgroundSkin() const { return backgroundSkin_.get(); }
    void setBackgroundDisabledSkin(std::shared_ptr<DisplayObject> skin);

    TextField* textRenderer() const { return field_; }
    // Whether the text itself takes touches, so that a touch on it has the text
    // as its target rather than passing to what lies under the label (off by
    // default; the label must be touchable too).
    void setTextTouchable(bool on);
    bool textTouchable() const { return textTouchable_; }
    // Measures text in a format: width and height of its box (one line when maxWidth < 0).
    static std::pair<double, double> measureText(const std::string& text, const TextFormat& f, double maxWidth = -1);

    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    std::string text_;
    TextFormat fontStyles_;
    std::optional<TextFormat> disabledFontStyles_;
    bool wordWrap_ = false;
    bool textTouchable_ = false;
    double padTop_ = 0, padRight_ = 0, padBottom_ = 0, padLeft_ = 0;
    std::shared_ptr<DisplayObject> backgroundSkin_, backgroundDisabledSkin_;
    DisplayObject* currentBackground_ = nullptr;
    TextField* field_ = nullptr;
};

} // namespace engine
