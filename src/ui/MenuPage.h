#pragma once
// One page of a menu host: its id and, in order, the ids whose events
// dispatched by the page push the page registered under that same id.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class DisplayObject;
}

struct MenuPage {
    std::string id;
    std::vector<std::string> pushes;
};

// Builds a page; the screens fill these in by id, an empty one shows a placeholder page.
using MenuScreenFactory = std::function<std::shared_ptr<engine::DisplayObject>()>;
using MenuScreenFactories = std::map<std::string, MenuScreenFactory>;
