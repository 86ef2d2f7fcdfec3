#pragma once
// How a stack navigator makes one of its screens, and which events the
// screen dispatches (on itself) to move to another screen.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class DisplayObject;

struct StackScreenNavigatorItem {
    using Factory = std::function<std::shared_ptr<DisplayObject>()>;

    StackScreenNavigatorItem() = default;
    explicit StackScreenNavigatorItem(Factory f) : factory(std::move(f)) {}

    void setScreenIDForPushEvent(const std::string& eventType, const std::string& screenID) {
        for (auto& e : pushEvents)
            if (e.first == eventType) { e.second = screenID; return; }
        pushEvents.emplace_back(eventType, screenID);
    }
    void addPopEvent(const std::string& eventType) { popEvents.push_back(eventType); }

    Factory factory;
    std::vector<std::pair<std::string, std::string>> pushEvents;   // event type -> screen id
    std::vector<std::string> popEvents;
};

} // namespace engine
