/*
 * Stores the lighting settings, the online switch and the reserved values by position. The
 * reserved values are written and read like the rest, so they hold their places in the stream, and
 * both methods must list them in the same order.
 */
#include "system/Save/SettingsData4.h"

#include "engine/io/AmfReader.h"
#include "engine/io/AmfWriter.h"
#include "system/Save/SettingsRange.h"

void SettingsData4::writeExternal(engine::AmfWriter& out) {
    out.writeInt(settingsLightingQuality);
    out.writeDouble(settingsLightingContrast);
    out.writeBoolean(onlineTasks);
    out.writeBoolean(reserved1_bool);
    out.writeBoolean(reserved2_bool);
    out.writeBoolean(reserved3_bool);
    for (double v : {reserved3, reserved4, reserved5, reserved6, reserved7, reserved8, reserved9, reserved10,
                     reserved11, reserved12})
        out.writeDouble(v);
}

void SettingsData4::readExternal(engine::AmfReader& in) {
    settingsLightingQuality = in.readInt();
    settingsLightingContrast = in.readDouble();
    onlineTasks = in.readBoolean();
    reserved1_bool = in.readBoolean();
    reserved2_bool = in.readBoolean();
    reserved3_bool = in.readBoolean();
    for (double* v : {&reserved3, &reserved4, &reserved5, &reserved6, &reserved7, &reserved8, &reserved9, &reserved10,
                      &reserved11, &reserved12})
        *v = in.readDouble();
    // The settings page picks the lighting from 0..2 and its brightness on a 0..1 slider.
    const SettingsData4 d;
    // A quality of 3 reads as the default 0, since it matches no choice. A brightness of 1.4 is
    // limited to 1, and only one that is not a number becomes 0.4.
    SettingsRange::OrDefault(settingsLightingQuality, 0, 2, d.settingsLightingQuality, "lighting quality");
    SettingsRange::Limit(settingsLightingContrast, 0, 1, d.settingsLightingContrast, "lighting brightness");
}
