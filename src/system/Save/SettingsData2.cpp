/*
 * Stores the display and control settings by position and builds the version stamp kept among
 * them. Reading takes every value first and only then overrides or corrects some, so that the
 * stream stays in step with writeExternal.
 */
#include "system/Save/SettingsData2.h"

#include "engine/io/AmfReader.h"
#include "engine/io/AmfWriter.h"
#include "base/Platform.h"
#include "system/Save/SettingsRange.h"

// Version 2.5.13 gives 200000 + 5000 + 13 = 205013. Stamps stay distinct while minor is below 100
// and patch below 1000; such whole numbers are exact in a double, so isSameVersion can compare
// with ==.
double SettingsData2::makeVersionSave() {
    return static_cast<double>(Platform::version1) * 100000 + static_cast<double>(Platform::version2) * 1000 +
           static_cast<double>(Platform::version3);
}

void SettingsData2::writeExternal(engine::AmfWriter& out) {
    out.writeDouble(fps);
    out.writeDouble(UIScale);
    out.writeBoolean(showNearShips);
    out.writeBoolean(colorBG);
    out.writeBoolean(hideCloudSaves);
    out.writeBoolean(minimap);
    out.writeUnsignedInt(bindedButton);
    out.writeDouble(game_dynamic);
    out.writeBoolean(autoEnergy);
    out.writeBoolean(pauseInBG);
    out.writeBoolean(showUIWithGamepad);
    out.writeBoolean(autoTargetSelect);
    out.writeUnsignedInt(gamePad);
    out.writeDouble(saveVersion);
    out.writeBoolean(showStats);
    out.writeBoolean(selectByTap);
    out.writeBoolean(stickControl);
    out.writeUnsignedInt(binded2Button);
    out.writeUnsignedInt(binded3Button);
    out.writeBoolean(landscape);
}

void SettingsData2::readExternal(engine::AmfReader& in) {
    fps = in.readDouble();
    UIScale = in.readDouble();
    showNearShips = in.readBoolean();
    colorBG = in.readBoolean();
    hideCloudSaves = in.readBoolean();
    minimap = in.readBoolean();
    bindedButton = in.readUnsignedInt();
    game_dynamic = in.readDouble();
    autoEnergy = in.readBoolean();
    pauseInBG = in.readBoolean();
    showUIWithGamepad = in.readBoolean();
    autoTargetSelect = in.readBoolean();
    gamePad = in.readUnsignedInt();
    saveVersion = in.readDouble();
    showStats = in.readBoolean();
    selectByTap = in.readBoolean();
    stickControl = in.readBoolean();
    binded2Button = in.readUnsignedInt();
    binded3Button = in.readUnsignedInt();
    landscape = in.readBoolean();
    // The stored value still had to be read above to reach the ones after it; it is dropped here,
    // as is game_dynamic below.
    pauseInBG = true;
    // 50 is the highest action kept; 51 and above read as 0.
    if (binded2Button > 50) binded2Button = 0;
    // Out of 30..120, or not a number at all (a damaged store), the default.
    SettingsRange::OrDefault(fps, 30, 120, 60, "frame rate");
    // The settings page offers scales of 1 to 1.5; any other draws the whole
    // interface too small or too large to use.
    SettingsRange::OrDefault(UIScale, 1, 1.5, SettingsData2().UIScale, "interface scale");
    // Marks the record as one that came from a store; a record made by the constructor keeps true.
    isNew = false;
    game_dynamic = 1;
}
