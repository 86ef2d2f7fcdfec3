#pragma once
// The lighting settings record, the online-tasks switch and reserved values.
#include <cstdint>

#include "engine/io/IExternalizable.h"

class SettingsData4 : public engine::IExternalizable {
public:
    int32_t settingsLightingQuality = 0;   // 0 off, 1 low, 2 high
    double settingsLightingContrast = 0.4;
    bool onlineTasks = false;
    bool reserved1_bool = false, reserved2_bool = false, reserved3_bool = false;
    double reserved3 = 0, reserved4 = 0, reserved5 = 0, reserved6 = 0, reserved7 = 0, reserved8 = 0, reserved9 = 0,
           reserved10 = 0, reserved11 = 0, reserved12 = 0;

    void writeExternal(engine::AmfWriter& out) override;
    void readExternal(engine::AmfReader& in) override;
};
