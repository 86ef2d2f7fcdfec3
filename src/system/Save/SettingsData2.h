#pragma once
// The display and control settings record: frame rate, UI scale, HUD
// switches, quick-button actions, stick control, layout and the version stamp
// of the program that last wrote the settings.
#include <cstdint>

#include "engine/io/IExternalizable.h"

class SettingsData2 : public engine::IExternalizable {
public:
    double fps = 60;
    double UIScale = 1.25;
    bool showNearShips = true;
    bool colorBG = true;
    bool hideCloudSaves = true;
    bool minimap = true;
    uint32_t bindedButton = 0;
    double game_dynamic = 1;
    bool autoEnergy = true;
    bool pauseInBG = true;
    bool showUIWithGamepad = true;
    bool autoTargetSelect = true;
    uint32_t gamePad = 0;
    double saveVersion = 1;
    bool showStats = false;
    bool selectByTap = false;
    bool stickControl = true;
    uint32_t binded2Button = 0;
    uint32_t binded3Button = 0;
    bool landscape = true;
    bool isNew = true;         // not stored: true in a newly made record

    // The stamp of the running program: major * 100000 + minor * 1000 + patch.
    static double makeVersionSave();
    bool isSameVersion() const { return saveVersion == makeVersionSave(); }

    void writeExternal(engine::AmfWriter& out) override;
    // Also normalises: pauseInBG and game_dynamic reset, fps kept in 30..120.
    void readExternal(engine::AmfReader& in) override;
};
