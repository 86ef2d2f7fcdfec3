#pragma once
// Sizes that follow the screen: a part of a page or widget sized from the
// screen's width or height (half the screen, a third of it) is registered
// with its fit, which runs now and again on every screen resize notice of
// the bus, for as long as the part lives. The game owns one list and hands it
// to the menu hosts' pages and, through them, to the widgets that register a
// fit; one listener runs its fits in the order they were kept. A part made
// without a list (a widget of a test or the gallery) is fitted once.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {
class DisplayObject;
}

class ScreenFit {
public:
    using Fit = std::function<void(engine::DisplayObject& part, double screenW, double screenH)>;

    ScreenFit() = default;
    // Takes its listener off the bus.
    ~ScreenFit();
    ScreenFit(const ScreenFit&) = delete;
    ScreenFit& operator=(const ScreenFit&) = delete;

    // Runs `fit` with the screen's size now and on each resize while `part` lives.
    void keep(const std::shared_ptr<engine::DisplayObject>& part, Fit fit);
    // The same, with the part as its own kind (a control's own setWidth).
    template <class T>
    void keep(const std::shared_ptr<T>& part, std::type_identity_t<std::function<void(T&, double, double)>> fit) {
        if (!fit) return;
        keep(std::static_pointer_cast<engine::DisplayObject>(part),
             [fit = std::move(fit)](engine::DisplayObject& o, double w, double h) { fit(static_cast<T&>(o), w, h); });
    }
    // Kept by `fits` when there is a list, else fitted once now.
    template <class T>
    static void keepIn(const std::shared_ptr<ScreenFit>& fits, const std::shared_ptr<T>& part,
                       std::type_identity_t<std::function<void(T&, double, double)>> fit) {
        if (fits)
            fits->keep<T>(part, std::move(fit));
        else
            fitOnce(std::static_pointer_cast<engine::DisplayObject>(part),
                    [fit = std::move(fit)](engine::DisplayObject& o, double w, double h) { fit(static_cast<T&>(o), w, h); });
    }
    // Runs every live part's fit with the screen's size (the resize notice does).
    void fitAll();
    // The parts registered and still alive (tests).
    size_t count();

private:
    static void fitOnce(const std::shared_ptr<engine::DisplayObject>& part, const Fit& fit);
    void prune();
    struct Entry {
        std::weak_ptr<engine::DisplayObject> part;
        Fit fit;
    };
    std::vector<Entry> entries_;
};
