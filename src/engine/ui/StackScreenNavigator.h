#pragma once
// Screens registered by id; pushing an id builds a new instance of that
// screen and cross-fades it over the old one (0.5 s by default), which is
// disposed when the fade ends. The history keeps ids only: going back builds
// the previous screen again. A push event's data travels to the screen it
// makes (IScreen::takeHandOver). Sends "transitionStart" and "transitionComplete".
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/FeathersControl.h"
#include "engine/ui/StackScreenNavigatorItem.h"

namespace engine {

class StackScreenNavigator : public FeathersControl {
public:
    static constexpr const char* TRANSITION_START = "transitionStart";
    static constexpr const char* TRANSITION_COMPLETE = "transitionComplete";
    static constexpr double DEFAULT_TRANSITION_DURATION = 0.5;
    // The most entries the history keeps (the root and the newest moves).
    static constexpr size_t HISTORY_LIMIT = 32;

    StackScreenNavigator();
    ~StackScreenNavigator() override;
    const char* styleClassName() const override { return "StackScreenNavigator"; }

    void addScreen(const std::string& id, StackScreenNavigatorItem item);
    void removeScreen(const std::string& id);
    bool hasScreen(const std::string& id) const { return items_.count(id) > 0; }
    void setRootScreenID(const std::string& id);
    const std::string& rootScreenID() const { return rootID_; }

    // Shows a new instance of the screen, handing it `handOver`; false when
    // the id is unknown.
    bool pushScreen(const std::string& id, bool animate = true, const std::any& handOver = {});
    // Builds the previous screen of the history again.
    bool popScreen(bool animate = true);
    void popToRootScreen(bool animate = true);

    DisplayObject* activeScreen() const { return active_.get(); }
    const std::string& activeScreenID() const { return activeID_; }
    const std::vector<std::string>& history() const { return history_; }
    int stackCount() const { return int(history_.size()); }
    bool isTransitionActive() const { return transitioning_; }
    double transitionDuration = DEFAULT_TRANSITION_DURATION;

    void dispose() override;

protected:
    void draw() override;

private:
    bool show(const std::string& id, bool animate, const std::any& handOver);
    void finishTransition();
    void sizeScreen(DisplayObject* s);
    std::map<std::string, StackScreenNavigatorItem> items_;
    std::string rootID_, activeID_;
    std::vector<std::string> history_;
    std::shared_ptr<DisplayObject> active_, leaving_;
    bool transitioning_ = false;
};

} // namespace engine
