#include "ui/LayoutScenarioSteps.h"

#include "ui/elements/ColumnsLayout.h"

#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/ScenarioHooks.h"
#include "engine/display/Stage.h"
#include "engine/ui/LayoutProbe.h"
#include "base/screen.h"
#include "objects/ui/StarMarker.h"
#include "render/CanvasButton.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/skin/BaseMetalWorksMobileTheme.h"
#include "universe/GalaxyMap.h"
#include "universe/PlanetSystemMap.h"
#include "universe/Universe.h"

using engine::ScenarioHooks;

namespace {

// The faults told in a failing step's message; the count says how many there were.
constexpr size_t kFaultsTold = 12;

// The logical screen the game lays itself out by (the window over the graphics scale).
std::optional<double> layoutScnScreenWidth() { return screen::width; }

std::optional<double> layoutScnScreenHeight() { return screen::height; }

std::optional<double> layoutScnLayoutFaults() {
    engine::Application* app = engine::Application::current();
    if (!app) return std::nullopt;
    engine::LayoutProbe::Options o;
    o.minTextSize = BaseMetalWorksMobileTheme::SMALLEST_FONT_SIZE;
    // The world and the two maps are scenes: what they draw may stand
    // anywhere (a star at the map's edge); only their text sizes count.
    o.isScene = [](engine::DisplayObject& d) {
        return dynamic_cast<Universe*>(&d) || dynamic_cast<GalaxyMap*>(&d) || dynamic_cast<PlanetSystemMap*>(&d);
    };
    // The HUDs' round buttons are controls a player must reach.
    o.isControl = [](engine::DisplayObject& d) { return dynamic_cast<CanvasButton*>(&d) != nullptr; };
    // A star's name moves with the map under the HUD's buttons as it is panned.
    o.travelsWithScene = [](engine::DisplayObject& d) { return dynamic_cast<StarMarker*>(&d) != nullptr; };
    // A page in columns reads each column on its own (the yard's slot tables
    // beside its figures).
    o.isColumn = [](engine::DisplayObject& d) { return dynamic_cast<ColumnsLayout*>(d.parent()) != nullptr; };
    const auto faults = engine::LayoutProbe::check(app->stage(), o);
    std::string note;
    for (size_t i = 0; i < faults.size() && i < kFaultsTold; ++i) note += (i ? "; " : "") + faults[i].text();
    if (faults.size() > kFaultsTold) note += "; and " + std::to_string(faults.size() - kFaultsTold) + " more";
    ScenarioHooks::setProbeNote(note);
    return static_cast<double>(faults.size());
}

} // namespace

void LayoutScenarioSteps::install() {
    ScenarioHooks::addProbes({
        {"screen_width", layoutScnScreenWidth},
        {"screen_height", layoutScnScreenHeight},
        {"layout_faults", layoutScnLayoutFaults},
    });
}
