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

    // A timeout of 0 or below keeps the toast until it is closed.
    static Toast* showMessage(const std::string& message, double timeout = 4);
    static Toast* showContent(std::shared_ptr<DisplayObject> content, double timeout = 4);
    // As above, in a toast the factory makes (its styles are kept over the theme's);
    // a factory that gives nothing gives the default toast.
    static Toast* showContent(std::shared_ptr<DisplayObject> content, double timeout,
                              const std::function<std::shared_ptr<Toast>()>& toastFactory);
    // Makes the container toasts stack in; added as a pop-up with the first toast.
    static void setContainerFactory(std::function<std::shared_ptr<LayoutGroup>()> f);
    static std::shared_ptr<LayoutGroup> defaultContainerFactory();
    // Closes every toast at once (for a new game screen or a test).
    static void hideAll();

    void setMessage(std::string m);
    // The message's text format.
    void setFontStyles(const TextFormat& f);
    void setPadding(double top, double right, double bottom, double left);
    void setPadding(double all) { setPadding(all, all, all, all); }
    // Space between the toast's items.
    void setGap(double gap);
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
