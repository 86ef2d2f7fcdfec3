/*
 * Turns a table of pages and a map of factories into a navigator, and keeps that navigator as
 * large as the screen. Pages are not made up front: the navigator gets a closure per id, which
 * calls makePage when the page is needed. Fitting runs once at the start and then on each resize
 * notice from the Bus, through a listener that holds neither host nor navigator alive.
 */
#include "ui/MenuHostBuilder.h"

#include <limits>
#include <utility>

#include "engine/Log.h"
#include "engine/events/Bus.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/ui/FeathersControl.h"
#include "engine/ui/StackScreenNavigator.h"
#include "ui/PlaceholderScreen.h"

using namespace engine;

std::shared_ptr<DisplayObject> MenuHostBuilder::makePage(const MenuScreenFactories& factories, const std::string& id) {
    auto it = factories.find(id);
    // An entry may hold an empty function, and calling that would throw std::bad_function_call.
    if (it != factories.end() && it->second) {
        if (auto page = it->second()) return page;
        Log::error("menu: the screen factory of \"" + id + "\" made nothing; showing a placeholder");
    }
    return std::make_shared<PlaceholderScreen>(id);
}

std::shared_ptr<StackScreenNavigator> MenuHostBuilder::buildNavigator(const std::vector<MenuPage>& pages,
                                                                      MenuScreenFactories factories,
                                                                      const std::string& rootId,
                                                                      double transitionDuration) {
    auto navigator = std::make_shared<StackScreenNavigator>();
    navigator->transitionDuration = transitionDuration;
    auto f = std::make_shared<const MenuScreenFactories>(std::move(factories));
    for (const MenuPage& page : pages) {
        // The id is captured by value because page refers to the caller's table, which the closure
        // may outlive.
        StackScreenNavigatorItem item([f, id = page.id] { return makePage(*f, id); });
        for (const std::string& target : page.pushes) item.setScreenIDForPushEvent(target, target);
        navigator->addScreen(page.id, std::move(item));
    }
    navigator->setRootScreenID(rootId);
    return navigator;
}

void MenuHostBuilder::fitNavigator(DisplayObject& host, StackScreenNavigator& navigator) {
    Stage* st = host.stage();
    if (!st) return;
    double sx = 1, sy = 1;
    // Multiplies the scales up to the root: with a total of 0.5, a 1000-wide stage needs a
    // navigator 2000 units wide.
    for (DisplayObject* p = &host; p; p = p->parent()) {
        sx *= p->scaleX();
        sy *= p->scaleY();
    }
    // Written as a negation so that NaN is turned away along with zero and negative scales.
    if (!(sx > 0 && sy > 0)) return;
    navigator.setSize(st->stageWidth() / sx, st->stageHeight() / sy);
    // The host covers the screen with its navigator (its own skin would keep an old, larger size).
    if (auto* control = dynamic_cast<FeathersControl*>(&host))
        control->setSize(st->stageWidth() / sx, st->stageHeight() / sy);
}

void MenuHostBuilder::keepFitted(DisplayObject& host, StackScreenNavigator& navigator) {
    fitNavigator(host, navigator);
    // The listener's own key: a dead host's listener removes itself without
    // touching one registered later at a reused address.
    auto key = std::make_shared<char>();
    // Both objects must already be owned by a shared_ptr; otherwise these are empty and the
    // listener drops out at the first resize.
    std::weak_ptr<DisplayObject> h = host.weak_from_this();
    std::weak_ptr<DisplayObject> n = navigator.weak_from_this();
    // The screen's resize notice: the navigator takes the new screen, and its page with it.
    Bus::get().addEventListener(EventType::RESIZE, key.get(), [key, h, n](Event&) {
        auto hostAlive = h.lock();
        auto nav = std::dynamic_pointer_cast<StackScreenNavigator>(n.lock());
        if (!hostAlive || !nav || nav->isDisposed()) {
            Bus::get().removeEventListener(EventType::RESIZE, key.get());
            return;
        }
        fitNavigator(*hostAlive, *nav);
    });
}
