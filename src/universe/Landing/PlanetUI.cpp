/*
 * Creates the widgets of the landing HUD once and from then on only moves and resizes them. The
 * constructor ends by calling Layout, which UniversePlanet::fitToScreen calls again on a resize.
 * Layout works as a chain, with several widgets taking a coordinate from one placed before them,
 * so the order of its lines matters. Destroy lets go of every widget, after which Layout returns
 * at once and button gives null.
 */
#include "universe/Landing/PlanetUI.h"

#include "data/ButtonNames.h"
#include "render/CanvasButton.h"
#include "render/MessagePanel.h"
#include "universe/Landing/PlanetSurfaceScanner.h"
#include "universe/Landing/ProgressBarColored.h"

namespace {
// A fifth of a landscape screen's width, a third of a portrait one's.
int32_t barWidth(const PlanetUI::Metrics& m) {
    return static_cast<int32_t>(m.width < m.height ? m.width / 3 : m.width / 5);
}
} // namespace

PlanetUI::PlanetUI(const Metrics& m, const LandingArt& art) {
    const auto make = [this](const char* name, const char* icon, bool sound) {
        auto b = std::make_shared<CanvasButton>(name, buttonSize, icon, btnScale, "", CanvasButton::RoundBTN, sound);
        addChild(b);
        return b;
    };
    TakeOffBTN = make(ButtonNames::BUTTON_PLANET_TAKEOFF, "icon_takeoff", true);
    RightBTN = make(ButtonNames::BUTTON_PLANET_RIGHT, "icon_right", false);
    LeftBTN = make(ButtonNames::BUTTON_PLANET_LEFT, "icon_left", false);
    EnginesBTN = make(ButtonNames::BUTTON_PLANET_ENGINES, "icon_power_engines", false);
    ManingBTN = make(ButtonNames::BUTTON_PLANET_MINING, "icon_mining", true);
    MotorModeBTN = make(ButtonNames::BUTTON_PLANET_MOTOR_MODE, "icon_limit", false);

    messages = std::make_shared<MessagePanel>();
    messages->setTouchable(false);
    addChild(messages);

    // The same figure Layout computes, so the SetWidth calls of the first Layout find nothing to
    // change.
    const int32_t B = barWidth(m);
    progressFuel = std::make_shared<ProgressBarColored>(ProgressBarColored::barOrangeName, B, false, art);
    progressHull = std::make_shared<ProgressBarColored>(ProgressBarColored::barBlueName, B, false, art);
    addChild(progressFuel);
    addChild(progressHull);

    Scanner = std::make_shared<PlanetSurfaceScanner>(29, 0xFFFFBA00, art);
    addChild(Scanner);
    Layout(m);
}

void PlanetUI::Layout(const Metrics& m) {
    // The buttons are set together in the constructor and cleared together in Destroy, so this one
    // pointer tells whether there is still a HUD to lay out.
    if (!TakeOffBTN) return;
    messages->fitToScreen();
    messages->setY(btn_margin + m.top);

    // Positions are button centres, hence the half widths: with W = 50, a margin of 15 and a right
    // inset of 2, a screen 1280 wide puts TakeOffBTN at x = 1280 - 25 - 15 - 2 = 1238.
    const double W = TakeOffBTN->buttonWidth();
    TakeOffBTN->setPosition(m.width - W / 2 - btn_margin - m.right, W / 2 + btn_margin + m.top);
    RightBTN->setPosition(TakeOffBTN->x(), m.height - W / 2 - btn_margin - m.bottom);
    LeftBTN->setPosition(RightBTN->x() - W - btn_margin, RightBTN->y());
    EnginesBTN->setPosition(W / 2 + btn_margin + m.left, RightBTN->y());
    ManingBTN->setPosition(EnginesBTN->x(), (m.height - W) * 0.5);
    MotorModeBTN->setPosition(RightBTN->x(), ManingBTN->y());

    const int32_t B = barWidth(m);
    progressFuel->SetWidth(B);
    progressHull->SetWidth(B);
    progressFuel->setPosition(m.left + 5, m.top + 5);
    // Stacked by the fuel bar's measured height, so the fuel bar needs its width before this line
    // runs.
    progressHull->setPosition(m.left + 5, progressFuel->height() + 7 + m.top);

    Scanner->setPosition((m.width - Scanner->width()) * 0.5, m.height - Scanner->height() - m.bottom);
}

CanvasButton* PlanetUI::button(int index) const {
    // This array fixes the meaning of the index: 0 take-off, 1 right, 2 left, 3 engines, 4 mining,
    // 5 motor mode. The HUD keeps ownership, so the returned pointer must not outlive it.
    const std::shared_ptr<CanvasButton>* all[] = {&TakeOffBTN, &RightBTN, &LeftBTN, &EnginesBTN, &ManingBTN, &MotorModeBTN};
    return index >= 0 && index < 6 ? all[index]->get() : nullptr;
}

void PlanetUI::Destroy() {
    for (std::shared_ptr<CanvasButton>* b : {&TakeOffBTN, &LeftBTN, &RightBTN, &EnginesBTN, &ManingBTN, &MotorModeBTN}) {
        if (*b) (*b)->Destroy();
        b->reset();
    }
    if (progressFuel) progressFuel->Destroy();
    progressFuel.reset();
    if (progressHull) progressHull->Destroy();
    progressHull.reset();
    if (messages) messages->Destroy();
    messages.reset();
    if (Scanner) Scanner->Destroy();
    Scanner.reset();
    if (parent()) removeFromParent(true);
}
