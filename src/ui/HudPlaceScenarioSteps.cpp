#include "ui/HudPlaceScenarioSteps.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/GameGlobals.h"
#include "base/Platform.h"
#include "base/screen.h"
#include "engine/Convert.h"
#include "engine/MathConstants.h"
#include "engine/app/ScenarioHooks.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/geom/Point.h"
#include "engine/geom/Rectangle.h"
#include "engine/text/TextField.h"
#include "render/CanvasButton.h"
#include "render/MessagePanel.h"
#include "system/Events.h"
#include "system/Save/SettingsSave.h"
#include "ui/DropDownMenu.h"
#include "ui/HudProgressBar.h"
#include "ui/RoundMenu.h"
#include "ui/enemiesControl.h"
#include "ui/inGameUI.h"
#include "ui/weaponControl.h"

using engine::ScenarioHooks;

namespace {

using engine::DisplayObject;
using engine::Rectangle;

// The five radial menus with the radius the HUD's layout gives each.
struct HudPlaceRadial {
    const char* name;
    RoundMenu* inGameUI::*menu;
    int radius;
};
constexpr HudPlaceRadial kHudPlaceRadials[] = {{"ship", &inGameUI::shipMenu, 100},
                                               {"port", &inGameUI::portMenu, 75},
                                               {"planet", &inGameUI::planetMenu, 75},
                                               {"own station", &inGameUI::ownStationMenu, 75},
                                               {"devices", &inGameUI::externalMenu, 100}};

bool hudPlaceNear(double a, double b) { return std::fabs(a - b) < 1e-6; }

std::string hudPlaceNumber(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

void hudPlaceRadialFaults(inGameUI& ui, std::vector<std::string>& faults, std::string& widened) {
    const double W = screen::width, H = screen::height;
    for (const HudPlaceRadial& r : kHudPlaceRadials) {
        RoundMenu* m = ui.*r.menu;
        if (!m) continue;
        const std::string name = std::string("the ") + r.name + " menu";
        if (!hudPlaceNear(m->x(), W / 2) || !hudPlaceNear(m->y(), H / 2))
            faults.push_back(name + " is centred at (" + hudPlaceNumber(m->x()) + ", " + hudPlaceNumber(m->y()) +
                             "), not at the screen's centre (" + hudPlaceNumber(W / 2) + ", " + hudPlaceNumber(H / 2) + ")");
        if (!hudPlaceNear(m->scaleX(), 1) || !hudPlaceNear(m->scaleY(), 1))
            faults.push_back(name + " is drawn at " + hudPlaceNumber(m->scaleX()) + " of its size");
        if (m->radius != r.radius)
            faults.push_back(name + "'s radius is " + std::to_string(m->radius) + ", not " + std::to_string(r.radius));
        const size_t n = m->buttons().size();
        for (size_t k = 0; k < n && k < m->endX.size() && k < m->endY.size(); ++k) {
            const double a = static_cast<double>(k) * 2 * kPi / static_cast<double>(n);
            // Round the circle, evenly (widened sideways only where its captions need it).
            if (!hudPlaceNear(m->endY[k], r.radius * std::sin(a)) ||
                !hudPlaceNear(m->endX[k], r.radius * m->stretch() * std::cos(a)))
                faults.push_back(name + "'s entry " + std::to_string(k) + " ends off its circle");
            CanvasButton* b = m->buttons()[k];
            if (m->state() == PopOutMenu::Open &&
                (!hudPlaceNear(b->x(), m->endX[k]) || !hudPlaceNear(b->y(), m->endY[k]) || !hudPlaceNear(b->scaleX(), 1)))
                faults.push_back(name + "'s entry " + b->_btnName + " stands off its end point");
        }
        if (m->stretch() > 1)
            widened += (widened.empty() ? "" : ", ") + name + " widened to " + hudPlaceNumber(m->stretch());
    }
}

void hudPlacePanelFaults(inGameUI& ui, std::vector<std::string>& faults) {
    const double W = screen::width;
    const bool landscape = !GameGlobals::save_settings || GameGlobals::save_settings->_settings2.landscape;
    if (!ui.pwrSysPrBr || !ui.weaponsInfo || !ui.enemyInfo || !ui.messages || !ui.mapBtn) return;
    const double panelsY = ui.pwrSysPrBr->y() + ui.pwrSysPrBr->height() + ui.borderOffset + 10;
    if (!hudPlaceNear(ui.weaponsInfo->y(), panelsY))
        faults.push_back("the weapon panel stands at y " + hudPlaceNumber(ui.weaponsInfo->y()) + ", not " +
                         hudPlaceNumber(panelsY));
    if (!hudPlaceNear(ui.enemyInfo->y(), ui.weaponsInfo->y()))
        faults.push_back("the nearby ships' list stands at y " + hudPlaceNumber(ui.enemyInfo->y()) +
                         ", not at the weapon panel's " + hudPlaceNumber(ui.weaponsInfo->y()));
    const int32_t width = engine::toInt32(std::min(W / 4, 80.0));
    if (ui.enemyInfo->setWidth != width || ui.weaponsInfo->setWidth != width)
        faults.push_back("the side panels are " + std::to_string(ui.enemyInfo->setWidth) + " and " +
                         std::to_string(ui.weaponsInfo->setWidth) + " wide, not " + std::to_string(width));
    if (!ui.enemyInfo->lines.empty() && !hudPlaceNear(ui.enemyInfo->destX, 2 + Platform::_SHIFT_LEFT))
        faults.push_back("the nearby ships' list keeps to x " + hudPlaceNumber(ui.enemyInfo->destX) +
                         ", not to the left edge");
    const double logY = landscape ? ui.pwrSysPrBr->y() : ui.mapBtn->y() + ui.mapBtn->height() + 10;
    if (!hudPlaceNear(ui.messages->y(), logY))
        faults.push_back("the message log stands at y " + hudPlaceNumber(ui.messages->y()) + ", not " +
                         hudPlaceNumber(logY));
}

// hud_part_faults: how many of the radial menus (their centre, size, radius
// and end points), the nearby ships' list, the weapon panel and the message
// log stand elsewhere or at another size than the HUD's layout gives them;
// the note names each, and the menus whose ring is widened for its captions.
std::optional<double> hudPlacePartFaults() {
    inGameUI* ui = inGameUI::_instance;
    if (!ui) return std::nullopt;
    std::vector<std::string> faults;
    std::string widened;
    hudPlaceRadialFaults(*ui, faults, widened);
    hudPlacePanelFaults(*ui, faults);
    std::string note;
    for (const std::string& f : faults) note += (note.empty() ? "" : "; ") + f;
    if (!widened.empty()) note += (note.empty() ? "" : "; ") + std::string("(") + widened + ")";
    ScenarioHooks::setProbeNote(note);
    return static_cast<double>(faults.size());
}

// Whether a box lies over what a player sees and taps of a control: a round
// button's disc and, while shown, its caption; a text's words; the bounds of
// anything else.
bool hudPlaceLiesOver(const Rectangle& e, DisplayObject& c, inGameUI& ui) {
    auto meets = [&](const Rectangle& r) { return e.intersects(r); };
    if (auto* b = dynamic_cast<CanvasButton*>(&c); b && b->_round && b->_bg) {
        const engine::Point centre = ui.globalToLocal(b->localToGlobal(engine::Point{0, 0}));
        const double r = b->_bg->getBounds(&ui).width / 2;
        const double nx = std::clamp(centre.x, e.left(), e.right()), ny = std::clamp(centre.y, e.top(), e.bottom());
        if ((nx - centre.x) * (nx - centre.x) + (ny - centre.y) * (ny - centre.y) < r * r) return true;
        return b->_labelFrame && b->_labelFrame->visible() && meets(b->_labelFrame->getBounds(&ui));
    }
    if (auto* t = dynamic_cast<engine::TextField*>(&c))
        return !t->text().empty() && meets(t->getTransformationMatrix(&ui).transformRect(t->textBounds()));
    return meets(c.getBounds(&ui));
}

std::string hudPlaceName(DisplayObject& c) {
    if (auto* b = dynamic_cast<CanvasButton*>(&c)) return "the button " + b->_btnName;
    if (auto* t = dynamic_cast<engine::TextField*>(&c)) return "the read-out \"" + t->text() + "\"";
    return "a HUD panel";
}

// menu_over_controls: how many times an entry of an open menu lies over a
// control or a status read-out on show (a menu's own opener, which stays to
// close it, only by its caption); the note names each.
std::optional<double> hudPlaceMenuOverControls() {
    inGameUI* ui = inGameUI::_instance;
    if (!ui || !ui->stage()) return std::nullopt;
    std::vector<DisplayObject*> looked = ui->flightControls();
    for (engine::TextField* t : {ui->text_temperature, ui->text_speed, ui->text_fuel, ui->text_shields, ui->text_hull})
        if (t) looked.push_back(t);
    int count = 0;
    std::string note;
    for (PopOutMenu* m : ui->radialMenus()) {
        if (!m || m->state() != PopOutMenu::Open || !ScenarioHooks::shownNow(m)) continue;
        CanvasButton* opener = m == ui->externalMenu ? ui->externalBtn : m == ui->bottomMenu ? ui->bottomMenuBtn : nullptr;
        const std::vector<Rectangle> entries = ui->openEntries(*m);
        for (DisplayObject* c : looked) {
            if (!ScenarioHooks::shownNow(c)) continue;
            bool over = false;
            for (const Rectangle& e : entries) {
                if (c == opener)
                    over = over || (opener->_labelFrame && opener->_labelFrame->visible() &&
                                    e.intersects(opener->_labelFrame->getBounds(ui)));
                else
                    over = over || hudPlaceLiesOver(e, *c, *ui);
            }
            if (!over) continue;
            ++count;
            note += (note.empty() ? "an open menu's entry lies over " : "; ") + hudPlaceName(*c);
        }
    }
    ScenarioHooks::setProbeNote(note);
    return static_cast<double>(count);
}

// radial-slot MENU K: where the HUD's layout puts entry K (from 0) of the
// ship, port, planet, own-station or devices menu: on its circle round the
// screen's centre, K steps of the circle clockwise from the right; none
// while the menu is not standing open.
std::string hudPlaceRadialSlot(const std::vector<std::string>& args, double& x, double& y) {
    inGameUI* ui = inGameUI::_instance;
    if (!ui || !ui->stage()) return "no HUD is on the screen";
    if (args.size() < 2) return "radial-slot needs a menu (ship, port, planet, own, devices) and an entry";
    const std::string& which = args[0];
    const HudPlaceRadial* radial = nullptr;
    for (const HudPlaceRadial& r : kHudPlaceRadials)
        if (which == r.name || (which == "own" && std::string(r.name) == "own station")) radial = &r;
    RoundMenu* m = radial ? ui->*radial->menu : nullptr;
    if (!m) return "no radial menu \"" + which + "\"";
    if (m->state() != PopOutMenu::Open) return "the " + which + " menu is not standing open yet";
    const int k = std::atoi(args[1].c_str());
    const int n = static_cast<int>(m->buttons().size());
    if (k < 0 || k >= n) return "the " + which + " menu has no entry " + args[1];
    const double a = k * 2 * kPi / n;
    const engine::Point at = ui->localToGlobal(
        engine::Point{screen::width / 2.0 + radial->radius * std::cos(a), screen::height / 2.0 + radial->radius * std::sin(a)});
    x = at.x;
    y = at.y;
    return "";
}

// ship_menu_slots_missed: with the ship menu open, how many of its entries a
// finger put down where the HUD's layout puts them (radial-slot ship K) does
// not reach, the dialog board and everything else as they stand; the note
// names them.
std::optional<double> hudPlaceShipMenuSlotsMissed() {
    inGameUI* ui = inGameUI::_instance;
    if (!ui || !ui->shipMenu || !ui->stage() || ui->shipMenu->state() != PopOutMenu::Open) return std::nullopt;
    int missed = 0;
    std::string note;
    const auto& list = ui->shipMenu->buttons();
    for (size_t k = 0; k < list.size(); ++k) {
        double x = 0, y = 0;
        if (!hudPlaceRadialSlot({"ship", std::to_string(k)}, x, y).empty()) continue;
        bool reached = false;
        for (DisplayObject* o = ui->stage()->hitTest(engine::Point{x, y}); o && !reached; o = o->parent())
            reached = o == list[k];
        if (reached) continue;
        ++missed;
        note += (note.empty() ? "missed at their places: " : ", ") + list[k]->_btnName;
    }
    ScenarioHooks::setProbeNote(note);
    return static_cast<double>(missed);
}

// The taps a button's action name has had since button-watch named it.
struct HudPlaceWatch {
    std::string name;
    int heard = 0;
};

// button-watch NAME: from now on, counts the touches that end on a button of
// that action name (button_heard).
std::string hudPlaceButtonWatch(std::shared_ptr<HudPlaceWatch>& watch, const std::vector<std::string>& args) {
    if (args.empty()) return "button-watch needs an action name";
    watch->name = args[0];
    watch->heard = 0;
    auto& bus = engine::Bus::get();
    bus.removeEventListener(Events::BUTTON_END_TOUCH, watch.get());
    std::weak_ptr<HudPlaceWatch> weak = watch;
    bus.addEventListener(Events::BUTTON_END_TOUCH, watch.get(), [weak](engine::Event& e) {
        auto w = weak.lock();
        const auto* s = std::any_cast<std::string>(&e.data());
        if (w && s && *s == w->name) ++w->heard;
    });
    return "";
}

std::optional<double> hudPlaceButtonHeard(std::shared_ptr<HudPlaceWatch>& watch) {
    return static_cast<double>(watch->heard);
}

} // namespace

void HudPlaceScenarioSteps::install() {
    ScenarioHooks::addProbes({
        {"hud_part_faults", hudPlacePartFaults},
        {"menu_over_controls", hudPlaceMenuOverControls},
        {"ship_menu_slots_missed", hudPlaceShipMenuSlotsMissed},
    });
    ScenarioHooks::addPlaces({
        {"radial-slot", hudPlaceRadialSlot},
    });
    auto watch = std::make_shared<std::shared_ptr<HudPlaceWatch>>(std::make_shared<HudPlaceWatch>());
    ScenarioHooks::addActions(watch, {
        {"button-watch", hudPlaceButtonWatch},
    });
    ScenarioHooks::addProbes(watch, {
        {"button_heard", hudPlaceButtonHeard},
    });
}
