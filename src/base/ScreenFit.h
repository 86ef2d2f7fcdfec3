#pragma once
// Sizes that follow the screen: a part of a page or widget sized from the
// screen's width or height (half the screen, a third of it) is registered
// with its fit, which runs now and again on every screen resize notice of
// the bus, for as long as the part lives. One listener serves every part.
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {
class DisplayObject;
}

class ScreenFit {
public:
    using Fit = std::function<void(engine::DisplayObject& part, double screenW, double screenH)>;
    // Runs `fit` with the screen's size now and on each resize while `part` lives.
    static void keep(const std::shared_ptr<engine::DisplayObject>& part, Fit fit);
    // The same, with the part as its own kind (a control's own setWidth).
    template <class T>
    static void keep(const std::shared_ptr<T>& part, std::type_identity_t<std::function<void(T&, double, double)>> fit) {
        if (!fit) return;
        keep(std::static_pointer_cast<engine::DisplayObject>(part),
             [fit = std::move(fit)](engine::DisplayObject& o, double w, double h) { fit(static_cast<T&>(o), w, h); });
    }
    // Runs every live part's fit with the screen's size (the resize notice does).
    static void fitAll();
    // The parts registered and still alive (tests).
    static size_t count();
    static void reset();
};
