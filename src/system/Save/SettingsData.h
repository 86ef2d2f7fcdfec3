#pragma once
// The general settings record: sound volumes, graphics, flight assist and
// controls, zoom, language. The stored order is the order of writeExternal
// (`lang` sits between gameplay_autoZoom and gameplay_zoom). Reading keeps the
// values to what the settings page can set (SettingsRange).
#include <string>

#include "engine/io/IExternalizable.h"

class SettingsData : public engine::IExternalizable {
public:
    double sound_master = 1;
    double sound_music = 1;
    double sound_effects = 1;
    double graphics_particles = 3;        // 3 very high .. 0 low
    double graphics_planets_displ = 0.5;  // 1 high, 0.5 medium, 0.25 low
    bool gameplay_assist = true;
    bool gameplay_control_invert = false;
    bool gameplay_autoZoom = true;
    double gameplay_zoom = 0.1;
    bool gameplay_autoAttackAnswer = true;
    std::string lang;                     // "" until a language is chosen

    void writeExternal(engine::AmfWriter& out) override;
    void readExternal(engine::AmfReader& in) override;
};
