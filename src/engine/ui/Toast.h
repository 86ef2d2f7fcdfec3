#pragma once
// A short notice stacked at the bottom of the screen: a message or any
// content, shown for a time, then faded out and disposed.
#include <functional>
#include <memory>
#include <string>

#include <optional>

#include "engine/text/TextFormat.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class Label;

class Toast : public LayoutGroup {
public:
    static constexpr const char* EVENT_CLOSE = "close";
    static constexpr double FADE_DURATION = 0.25;

    Toast();
    ~Toast() override;
    const char* styleClassName() const override { return "Toast"; }

    static Toast* showMessage(const std::string& message, double timeout = 4);
    static Toast* showContent(std::shared_ptr<DisplayObject> content, double timeout = 4);
    // Makes the container toasts stack in; added as a pop-up with the first toast.
    static void setContainerFactory(std::function<std::shared_ptr<LayoutGroup>()> f);
    static std::shared_ptr<LayoutGroup> defaultContainerFactory();
    // Closes every toast at once (for a new game screen or a test).
    static void hideAll();

    void setMessage(std::string m);
    // The message's text format.
    void setFontStyles(const TextFormat& f);
    void setPadding(double top, double right, double bottom, double left);
    Label* messageLabel() { initializeNow(); return label_; }
    void close();
    bool isClosing() const { return closing_; }

protected:
    void initialize() override;

private:
    static Toast* showToast(std::shared_ptr<Toast> toast, double timeout);
    std::string message_;
    std::shared_ptr<DisplayObject> content_;
    Label* label_ = nullptr;
    bool closing_ = false;
    std::optional<TextFormat> fontStyles_;
};

} // namespace engine
