#pragma once
// Scripted runs' look at where the HUD stands: the probe `hud_part_faults`
// counts the radial menus, the nearby ships' list, the weapon panel and the
// message log standing elsewhere or at another size than the HUD's layout
// gives them; `menu_over_controls` counts the entries of an open menu lying
// over a control or a status read-out on show; the place `radial-slot MENU K`
// is where the layout puts entry K of a radial menu (for a tap there); and
// `button-watch NAME` with `button_heard` counts the taps that reach a button.
class HudPlaceScenarioSteps {
public:
    static void install();
};
