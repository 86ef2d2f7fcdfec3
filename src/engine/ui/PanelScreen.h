#pragma once
// A page of a screen navigator: a header with the title on top and a
// scrolling body under it.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/IScreen.h"
#include "engine/ui/ScrollContainer.h"

namespace engine {

class Header;

class PanelScreen : public ScrollContainer, public IScreen {
public:
    static constexpr const char* DEFAULT_CHILD_STYLE_NAME_HEADER = "feathers-panel-screen-header";

    PanelScreen();
    ~PanelScreen() override;
    const char* styleClassName() const override { return "PanelScreen"; }

    const std::string& title() const { return title_; }
    void setTitle(std::string t);
    Header* header();
    void setHeaderFactory(std::function<std::shared_ptr<Header>()> f) { headerFactory_ = std::move(f); }

protected:
    void initialize() override;
    double chromeTop() override;
    void layoutChrome() override;

private:
    std::string title_;
    Header* header_ = nullptr;
    std::function<std::shared_ptr<Header>()> headerFactory_;
};

} // namespace engine
