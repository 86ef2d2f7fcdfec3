#include "engine/ui/PopUpManager.h"

#include <algorithm>
#include <vector>

#include "engine/app/Application.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/ui/FeathersControl.h"

namespace engine {

namespace {
struct Entry {
    std::weak_ptr<DisplayObject> popUp;
    const DisplayObject* raw = nullptr;
    std::weak_ptr<DisplayObject> overlay;
};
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
void stageSize(DisplayObjectContainer* root, double& w, double& h) {
    w = 0;
    h = 0;
    for (DisplayObject* o = root; o; o = o->parent()) {
        if (auto* s = dynamic_cast<Stage*>(o)) { w = s->stageWidth(); h = s->stageHeight(); return; }
    }
    if (auto* s = root ? root->stage() : nullptr) { w = s->stageWidth(); h = s->stageHeight(); }
}
} // namespace

DisplayObjectContainer* PopUpManager::root() {
    if (explicitRoot()) return explicitRoot();
    Application* app = Application::current();
    return app ? &app->stage() : nullptr;
}

void PopUpManager::setRoot(DisplayObjectContainer* r) { explicitRoot() = r; }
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
    if (!popUp || !r) return nullptr;
    Entry e;
    e.popUp = popUp;
    e.raw = popUp.get();
    if (isModal) {
        OverlayFactory f = custom ? custom : overlayFactory();
        auto overlay = f ? f() : defaultOverlayFactory();
        if (!overlay) overlay = defaultOverlayFactory();
        double w, h;
        stageSize(r, w, h);
        overlay->setPosition(0, 0);
        if (w > 0 && h > 0) { overlay->setWidth(w); overlay->setHeight(h); }
        r->addChild(overlay);
        e.overlay = overlay;
    }
    DisplayObject* raw = r->addChild(std::move(popUp));
    entries().push_back(e);
    if (isCentered) centerPopUp(raw);
    return raw;
}

void PopUpManager::removePopUp(DisplayObject* popUp, bool dispose) {
    auto& e = entries();
    for (size_t i = 0; i < e.size(); ++i) {
        if (e[i].raw != popUp) continue;
        auto p = e[i].popUp.lock();
        auto o = e[i].overlay.lock();
        e.erase(e.begin() + long(i));
        // Off the stage now; disposed with the next frame, since this may run
        // inside a touch on one of the pop-up's own children.
        if (o) {
            o->removeFromParent(false);
            FeathersControl::releaseLater(o, true);
        }
        if (p) {
            if (p->parent()) p->removeFromParent(false);
            FeathersControl::releaseLater(p, dispose);
        }
        break;
    }
    prune();
}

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
    for (auto it = e.rbegin(); it != e.rend(); ++it)
        if (!it->overlay.expired()) return it->popUp.lock().get();
    return nullptr;
}

int PopUpManager::popUpCount() {
    prune();
    return int(entries().size());
}

void PopUpManager::centerPopUp(DisplayObject* popUp) {
    if (!popUp) return;
    double w, h;
    stageSize(root(), w, h);
    FeathersControl::validateObject(popUp);
    double pw = FeathersControl::objectWidth(popUp), ph = FeathersControl::objectHeight(popUp);
    popUp->setPosition(std::round((w - pw) / 2), std::round((h - ph) / 2));
}

} // namespace engine
