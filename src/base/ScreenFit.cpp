#include "base/ScreenFit.h"

#include <utility>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "base/screen.h"

namespace {

struct Entry {
    std::weak_ptr<engine::DisplayObject> part;
    ScreenFit::Fit fit;
};

std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}

const char kOwner = 0;

void prune() {
    auto& list = entries();
    std::erase_if(list, [](const Entry& e) {
        auto p = e.part.lock();
        return !p || p->isDisposed();
    });
}

} // namespace

void ScreenFit::keep(const std::shared_ptr<engine::DisplayObject>& part, Fit fit) {
    if (!part || !fit) return;
    fit(*part, screen::width, screen::height);
    prune();
    entries().push_back({part, std::move(fit)});
    // One listener for all (adding it again is nothing; a reset bus gets it back here).
    engine::Bus::get().addEventListener(engine::EventType::RESIZE, &kOwner, [](engine::Event&) { fitAll(); });
}

void ScreenFit::fitAll() {
    prune();
    // A fit may register further parts: walk a copy.
    const std::vector<Entry> list = entries();
    for (const Entry& e : list)
        if (auto p = e.part.lock()) e.fit(*p, screen::width, screen::height);
}

size_t ScreenFit::count() {
    prune();
    return entries().size();
}

void ScreenFit::reset() { entries().clear(); }
