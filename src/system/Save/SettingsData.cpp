/*
 * Writes the general settings as a bare sequence of values and reads them back in the same
 * sequence, then corrects what lies out of range. The two methods must change together: no names
 * are written, so a field moved in only one of them would land in another field.
 */
#include "system/Save/SettingsData.h"

#include "engine/io/AmfReader.h"
#include "engine/io/AmfWriter.h"
#include "base/globalSettings.h"
#include "system/Save/SettingsRange.h"

void SettingsData::writeExternal(engine::AmfWriter& out) {
    out.writeDouble(sound_master);
    out.writeDouble(sound_music);
    out.writeDouble(sound_effects);
    out.writeDouble(graphics_particles);
    out.writeDouble(graphics_planets_displ);
    out.writeBoolean(gameplay_assist);
    out.writeBoolean(gameplay_control_invert);
    out.writeBoolean(gameplay_autoZoom);
    out.writeUTF(lang);
    out.writeDouble(gameplay_zoom);
    out.writeBoolean(gameplay_autoAttackAnswer);
}

void SettingsData::readExternal(engine::AmfReader& in) {
    sound_master = in.readDouble();
    sound_music = in.readDouble();
    sound_effects = in.readDouble();
    graphics_particles = in.readDouble();
    graphics_planets_displ = in.readDouble();
    gameplay_assist = in.readBoolean();
    gameplay_control_invert = in.readBoolean();
    gameplay_autoZoom = in.readBoolean();
    lang = in.readUTF();
    gameplay_zoom = in.readDouble();
    gameplay_autoAttackAnswer = in.readBoolean();
    // What the settings page can set: its volume sliders run 0 to 1 (shown as
    // 0 to 100), the zoom slider -0.2 to 0.3; particles and planets are
    // picked from 0..3 and 0.25..1.
    const SettingsData d;
    // A volume of 1.7 reads as 1 and one of -0.5 as 0; only a value that is not a number takes the
    // default from `d`.
    SettingsRange::Limit(sound_master, 0, 1, d.sound_master, "master volume");
    SettingsRange::Limit(sound_music, 0, 1, d.sound_music, "music volume");
    SettingsRange::Limit(sound_effects, 0, 1, d.sound_effects, "effects volume");
    // A picker has no nearest choice to fall back on, so particles of 5 read as the default 3 and
    // planets of 0.1 as 0.5.
    SettingsRange::OrDefault(graphics_particles, 0, 3, d.graphics_particles, "particle quality");
    SettingsRange::OrDefault(graphics_planets_displ, 0.25, 1, d.graphics_planets_displ, "planet quality");
    SettingsRange::Limit(gameplay_zoom, globalSettings::zoomMin, globalSettings::zoomMax, d.gameplay_zoom, "camera zoom");
}
