/*
 * Chooses the function that styles a control, by the control's style names first and a default
 * second. Providers are kept in one registry shared by the whole program, keyed by class name; a
 * theme can fill them and applyStyles() runs the match.
 */
#include "engine/ui/StyleNameFunctionStyleProvider.h"

#include <map>

#include "engine/ui/FeathersControl.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<StyleNameFunctionStyleProvider>>& registry() {
    // Built on the first call, so it is ready even for code that runs during static
    // initialisation.
    static std::map<std::string, std::shared_ptr<StyleNameFunctionStyleProvider>> r;
    return r;
}
} // namespace

void StyleNameFunctionStyleProvider::setFunctionForStyleName(const std::string& styleName, StyleFunction f) {
    for (auto& e : byName_)
        if (e.first == styleName) { e.second = std::move(f); return; }
    byName_.emplace_back(styleName, std::move(f));
}

StyleNameFunctionStyleProvider::StyleFunction StyleNameFunctionStyleProvider::functionForStyleName(
    const std::string& styleName) const {
    for (auto& e : byName_)
        if (e.first == styleName) return e.second;
    return {};
}

void StyleNameFunctionStyleProvider::applyStyles(FeathersControl& control) const {
    for (const auto& name : control.styleNameList()) {
        auto f = functionForStyleName(name);
        // The first name with a function wins and the default is skipped: for names a and b with a
        // function only for b, b's runs alone.
        if (f) { f(control); return; }
    }
    if (default_) default_(control);
}

std::shared_ptr<StyleNameFunctionStyleProvider> StyleNameFunctionStyleProvider::forClass(const std::string& className) {
    auto& slot = registry()[className];
    // The lookup above inserts an empty slot for a new class, filled here; findForClass() never
    // adds one.
    if (!slot) slot = std::make_shared<StyleNameFunctionStyleProvider>();
    return slot;
}

std::shared_ptr<StyleNameFunctionStyleProvider> StyleNameFunctionStyleProvider::findForClass(
    const std::string& className) {
    auto it = registry().find(className);
    return it == registry().end() ? nullptr : it->second;
}

// Holders of a provider keep theirs, while forClass() makes new, empty ones afterwards.
void StyleNameFunctionStyleProvider::resetAll() { registry().clear(); }

} // namespace engine
