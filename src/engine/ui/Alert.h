#pragma once
// A message box: a header with the title, the message, and a row of buttons.
// A tap on a button sends "close" with that button's item as data and takes
// the alert off the screen (disposed). The box takes its preferred width, or
// more where its title or its row of buttons needs it, never more than the
// screen (less a margin); buttons that do not fit a row stand one above
// another; a message too long for the alert's maximum height (or the
// screen's) scrolls between the header and the buttons.
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/text/TextFormat.h"
#include "engine/ui/FeathersControl.h"

namespace engine {

class ArrayCollection;
class ButtonGroup;
class Header;
class Label;
class ScrollContainer;
class SimpleScrollBar;

class Alert : public FeathersControl {
public:
    static constexpr const char* EVENT_CLOSE = "close";
    static constexpr const char* DEFAULT_CHILD_STYLE_NAME_HEADER = "feathers-alert-header";
    static constexpr const char* DEFAULT_CHILD_STYLE_NAME_BUTTON_GROUP = "feathers-alert-button-group";
    static constexpr const char* DEFAULT_CHILD_STYLE_NAME_MESSAGE = "feathers-alert-message";

    Alert();
    ~Alert() override;
    const char* styleClassName() const override { return "Alert"; }

    // Makes an alert and shows it as a pop-up; returns it (owned by the pop-up layer).
    static Alert* show(const std::string& message, const std::string& title = {},
                       std::shared_ptr<ArrayCollection> buttons = nullptr, std::shared_ptr<DisplayObject> icon = nullptr,
                       bool isModal = true, bool isCentered = true);

    void setTitle(std::string t);
    void setMessage(std::string m);
    void setButtonsDataProvider(std::shared_ptr<ArrayCollection> b);
    void setIcon(std::shared_ptr<DisplayObject> icon);
    void setBackgroundSkin(std::shared_ptr<DisplayObject> skin);
    void setPadding(double p) { if (canSetStyle("padding")) { padding_ = p; invalidate(INVALIDATION_FLAG_STYLES); } }
    void setGap(double g) { if (canSetStyle("gap")) { gap_ = g; invalidate(INVALIDATION_FLAG_STYLES); } }
    // The message's text format.
    void setFontStyles(const TextFormat& f);
    void setPaddingBottom(double p) { if (canSetStyle("paddingBottom")) { paddingBottom_ = p; invalidate(INVALIDATION_FLAG_STYLES); } }
    // Room kept around the alert inside the stage.
    void setOuterPadding(double p) { if (canSetStyle("outerPadding")) { outerPadding_ = p; invalidate(INVALIDATION_FLAG_SIZE); } }
    double padding() const { return padding_; }
    double paddingBottom() const { return paddingBottom_ == paddingBottom_ ? paddingBottom_ : padding_; }
    double outerPadding() const { return outerPadding_; }
    double gap() const { return gap_; }
    DisplayObject* backgroundSkin() const { return backgroundSkin_.get(); }
    // The width for the message (the box may grow past it for its title or buttons).
    void setPreferredWidth(double w) { if (canSetStyle("preferredWidth")) { preferredWidth_ = w; invalidate(INVALIDATION_FLAG_SIZE); } }

    Header* header() { initializeNow(); return header_; }
    Label* messageLabel() { initializeNow(); return message_; }
    ButtonGroup* buttonGroup() { initializeNow(); return buttons_; }
    // The scroll bars of a long message.
    void setScrollBarFactory(std::function<std::shared_ptr<SimpleScrollBar>()> f);
    // The button the Escape key (or a device's back key) presses: the answer that
    // leaves things as they are. -1: none, and the key does nothing here.
    int cancelButtonIndex() const { return cancelButtonIndex_; }
    void setCancelButtonIndex(int index) { cancelButtonIndex_ = index; }
    // Presses button `index` as a tap on it does: the close event with its item,
    // then the alert goes. False when there is no such button.
    bool pressButton(int index);
    // The view the message scrolls in, or nullptr while the message fits.
    ScrollContainer* messageScroller() { validate(); return scrolling_ ? body_ : nullptr; }
    void dispose() override;

protected:
    void initialize() override;
    void draw() override;

private:
    void scrollMessage(bool on);

private:
    std::string title_, messageText_;
    std::shared_ptr<ArrayCollection> buttonData_;
    std::shared_ptr<DisplayObject> icon_, backgroundSkin_;
    DisplayObject* currentBackground_ = nullptr;
    Header* header_ = nullptr;
    Label* message_ = nullptr;
    ButtonGroup* buttons_ = nullptr;
    ScrollContainer* body_ = nullptr;
    bool scrolling_ = false;
    std::function<std::shared_ptr<SimpleScrollBar>()> barFactory_;
    double padding_ = 12, gap_ = 12, preferredWidth_ = 276, outerPadding_ = 0;
    double paddingBottom_ = std::numeric_limits<double>::quiet_NaN();
    int cancelButtonIndex_ = -1;
    std::optional<TextFormat> fontStyles_;
};

} // namespace engine
