#pragma once
// Builds the screen navigator every menu host holds: each page registered
// by id with its push events (no pop events: "back" is a push of the parent
// page), made anew on every push from the host's factory for that id, or as
// a placeholder page while the screen has no factory.
#include <memory>
#include <string>
#include <vector>

#include "ui/MenuPage.h"

namespace engine {
class DisplayObject;
class StackScreenNavigator;
}

class MenuHostBuilder {
public:
    // The navigator keeps its own copy of the factories: a page is made from
    // it on every push, whatever becomes of the host.
    static std::shared_ptr<engine::StackScreenNavigator> buildNavigator(const std::vector<MenuPage>& pages,
                                                                        MenuScreenFactories factories,
                                                                        const std::string& rootId,
                                                                        double transitionDuration);
    // A page for the id: the factory's, else a placeholder.
    static std::shared_ptr<engine::DisplayObject> makePage(const MenuScreenFactories& factories, const std::string& id);
    // Sizes the navigator to fill the logical screen: the stage size in the
    // host's own units (the game root is scaled to fit the window). Does
    // nothing while the host is off the stage.
    static void fitNavigator(engine::DisplayObject& host, engine::StackScreenNavigator& navigator);
    // fitNavigator now and again whenever the window changes size, for as
    // long as both live.
    static void keepFitted(engine::DisplayObject& host, engine::StackScreenNavigator& navigator);
};
