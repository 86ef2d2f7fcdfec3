#include "base/ScreenFit.h"

#include <utility>

#include "engine/display/DisplayObject.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "base/screen.h"

ScreenFit::~ScreenFit() { engine::Bus::get().removeEventListener(engine::EventType::RESIZE, this); }

void ScreenFit::prune() {
    std::erase_if(entries_, [](const Entry& e) {
        auto p = e.part.lock();
        return !p || p->isDisposed();
    });
}

void ScreenFit::fitOnce(const std::shared_ptr<engine::DisplayObject>& part, const Fit& fit) {
    if (part && fit) fit(*part, screen::width, screen::height);
}

void ScreenFit::keep(const std::shared_ptr<engine::DisplayObject>& part, Fit fit) {
    if (!part || !fit) return;
    fit(*part, screen::width, screen::height);
    prune();
    entries_.push_back({part, std::move(fit)});
    // One listener for the list (adding it again is nothing; a reset bus gets it back here).
    engine::Bus::get().addEventListener(engine::EventType::RESIZE, this, [this](engine::Event&) { fitAll(); });
}

void ScreenFit::fitAll() {
    prune();
    // A fit may register further parts: walk a copy.
    const std::vector<Entry> list = entries_;
    for (const Entry& e : list)
        if (auto p = e.part.lock()) e.fit(*p, screen::width, screen::height);
}

size_t ScreenFit::count() {
    prune();
    return entries_.size();
}
