#include "system/Save/SettingsData.h"

#include "engine/io/AmfReader.h"
#include "engine/io/AmfWriter.h"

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
}
