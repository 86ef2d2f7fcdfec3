/*
 * Keeps one list of the pop-ups on show, oldest first, shared by all the static methods. Adding
 * puts an overlay (for a modal one) and then the pop-up on the root, lists the pair and listens
 * for the resize notice, which leads back through fitToScreen() to sizing and centring. The list
 * holds weak references, so the queries call prune() first to drop pop-ups that have left the
 * stage by another way. Removal takes the entry off the list before it touches the display
 * objects.
 */
#include "engine/ui/PopUpManager.h"

#include <algorithm>
#include <vector>

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/ui/FeathersControl.h"

namespace engine {

namespace {
struct Entry {
    std::weak_ptr<DisplayObject> popUp;
    // Kept for comparing identity only: it still matches a caller's pointer after the weak
    // reference has expired, so it must not be dereferenced.
    const DisplayObject* raw = nullptr;
    std::weak_ptr<DisplayObject> overlay;
    bool centered = false;
};
// A static inside a function is built on first use, so calls made during static initialization
// find a ready list.
std::vector<Entry>& entries() {
    static std::vector<Entry> e;
    return e;
}
DisplayObjectContainer*& explicitRoot() {
    static DisplayObjectContainer* r = nullptr;
    return r;
}
PopUpManager::OverlayFactory& overlayFactory() {
    static PopUpManager::OverlayFactory f;
    return f;
}
// Forgets pop-ups that are gone, disposed or without a parent, and takes their overlays down with
// them. The index moves on only when nothing was erased, because erasing shifts the next entry
// into the same place.
void prune() {
    auto& e = entries();
    for (size_t i = 0; i < e.size();) {
        auto p = e[i].popUp.lock();
        if (!p || p->isDisposed() || !p->parent()) {
            if (auto o = e[i].overlay.lock()) { o->removeFromParent(false); FeathersControl::releaseLater(o, true); }
            e.erase(e.begin() + long(i));
        } else {
            ++i;
        }
    }
}
// The screen in the root's units: the root may be scaled with the game.
void stageSize(DisplayObjectContainer* root, double& w, double& h) {
    w = 0;
    h = 0;
    if (root) FeathersControl::stageSizeIn(*root, w, h);
}
void sizeOverlay(DisplayObject& overlay, DisplayObjectContainer* root) {
    double w, h;
    stageSize(root, w, h);
    overlay.setPosition(0, 0);
    // With no known screen size the overlay keeps the size its factory gave it.
    if (w > 0 && h > 0) { overlay.setWidth(w); overlay.setHeight(h); }
}
// A new screen size: the overlays cover the screen again, the pop-ups measure
// themselves against it and the centred ones stand in its middle again.
void fitToScreen() {
    prune();
    // Loops over a copy, so that a change to the list while a pop-up is being laid out cannot
    // invalidate the iteration.
    auto list = entries();
    for (auto& e : list) {
        auto p = e.popUp.lock();
        if (!p) continue;
        if (auto o = e.overlay.lock()) sizeOverlay(*o, p->parent());
        // Has to come before the centring, which validates the pop-up and then reads the size
        // measured for the new screen.
        if (auto* fc = dynamic_cast<FeathersControl*>(p.get())) fc->invalidate(FeathersControl::INVALIDATION_FLAG_SIZE);
        if (e.centered) PopUpManager::centerPopUp(p.get());
    }
}
// Its address identifies this listener's owner on the bus; the value is not read.
const char kResizeOwner = 0;
} // namespace

DisplayObjectContainer* PopUpManager::root() {
    if (explicitRoot()) return explicitRoot();
    return FeathersControl::hostStage();
}

void PopUpManager::setRoot(DisplayObjectContainer* r) { explicitRoot() = r; }

bool PopUpManager::screenSize(double& w, double& h) {
    DisplayObjectContainer* r = root();
    w = h = 0;
    return r && FeathersControl::stageSizeIn(*r, w, h);
}
void PopUpManager::setOverlayFactory(OverlayFactory f) { overlayFactory() = std::move(f); }

std::shared_ptr<DisplayObject> PopUpManager::defaultOverlayFactory() {
    auto q = std::make_shared<Quad>(100, 100, 0x000000);
    q->setAlpha(0.5);
    return q;
}

DisplayObject* PopUpManager::addPopUp(std::shared_ptr<DisplayObject> popUp, bool isModal, bool isCentered,
                                      OverlayFactory custom) {
    prune();
    DisplayObjectContainer* r = root();
    // Without a pop-up or a root nothing is added and no factory runs.
    if (!popUp || !r) return nullptr;
    Entry e;
    e.popUp = popUp;
    e.raw = popUp.get();
    if (isModal) {
        // The call's own factory wins over the shared one, and the default quad steps in when
        // neither is set or the chosen one returns null, so a modal pop-up has an overlay in any
        // case.
        OverlayFactory f = custom ? custom : overlayFactory();
        auto overlay = f ? f() : defaultOverlayFactory();
        if (!overlay) overlay = defaultOverlayFactory();
        sizeOverlay(*overlay, r);
        // Added before the pop-up so that it lies beneath it.
        r->addChild(overlay);
        e.overlay = overlay;
    }
    DisplayObject* raw = r->addChild(std::move(popUp));
    e.centered = isCentered;
    // Listed after it has a parent, since prune() would drop an entry whose pop-up has none.
    entries().push_back(e);
    // Each listens once: the screen's resize notice on the bus lays the pop-ups out again.
    Bus::get().addEventListener(EventType::RESIZE, &kResizeOwner, [](Event&) { fitToScreen(); });
    if (isCentered) centerPopUp(raw);
    return raw;
}

void PopUpManager::removePopUp(DisplayObject* popUp, bool dispose) {
    auto& e = entries();
    for (size_t i = 0; i < e.size(); ++i) {
        if (e[i].raw != popUp) continue;
        auto p = e[i].popUp.lock();
        auto o = e[i].overlay.lock();
        // Both references are locked above because the entry goes here, before anything leaves the
        // stage: code that runs on the removal and asks this class no longer finds the pop-up.
        e.erase(e.begin() + long(i));
        // Off the stage now; disposed with the next frame, since this may run
        // inside a touch on one of the pop-up's own children.
        if (o) {
            o->removeFromParent(false);
            FeathersControl::releaseLater(o, true);
        }
        if (p) {
            if (p->parent()) p->removeFromParent(false);
            // The overlay is disposed regardless, while the pop-up follows the caller's choice, so
            // it can be kept and shown again.
            FeathersControl::releaseLater(p, dispose);
        }
        break;
    }
    prune();
}

// Takes the newest first and reads the list afresh on each pass, because removePopUp() also prunes
// and may drop further entries.
void PopUpManager::removeAllPopUps(bool dispose) {
    while (!entries().empty()) {
        const DisplayObject* raw = entries().back().raw;
        removePopUp(const_cast<DisplayObject*>(raw), dispose);
    }
}

bool PopUpManager::isPopUp(const DisplayObject* popUp) {
    prune();
    for (auto& e : entries())
        if (e.raw == popUp) return true;
    return false;
}

bool PopUpManager::isTopLevelPopUp(const DisplayObject* popUp) {
    prune();
    return !entries().empty() && entries().back().raw == popUp;
}

DisplayObject* PopUpManager::topModalPopUp() {
    prune();
    const auto& e = entries();
    // Walks from the newest entry back. A live overlay is what marks an entry as modal; one added
    // without an overlay has an empty weak reference, which counts as expired.
    for (auto it = e.rbegin(); it != e.rend(); ++it)
        if (!it->overlay.expired()) return it->popUp.lock().get();
    return nullptr;
}

int PopUpManager::popUpCount() {
    prune();
    return int(entries().size());
}

// Validates before reading the size, as a control may not have measured itself yet. The result is
// rounded to whole units: a pop-up 301 wide on a screen 960 wide gets x = 329.5, which becomes
// 330.
void PopUpManager::centerPopUp(DisplayObject* popUp) {
    if (!popUp) return;
    double w, h;
    stageSize(popUp->parent() ? popUp->parent() : root(), w, h);
    FeathersControl::validateObject(popUp);
    double pw = FeathersControl::objectWidth(popUp), ph = FeathersControl::objectHeight(popUp);
    popUp->setPosition(std::round((w - pw) / 2), std::round((h - ph) / 2));
}

} // namespace engine
