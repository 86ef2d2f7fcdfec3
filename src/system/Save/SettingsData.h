#pragma once
// The general settings record: language, sound volumes, graphics and control choices.
#include <string>

class SettingsData {
public:
    bool gameplay_assist = true;
    bool gameplay_autoZoom = true;
    double gameplay_zoom = 0;
    bool gameplay_control_invert = false;
    std::string lang;                    // "" until a language is chosen
    double sound_master = 1;
    double sound_music = 1;
    double sound_effects = 1;
    double graphics_planets_displ = 1;
    double graphics_particles = 3;       // 0 to 3
};
