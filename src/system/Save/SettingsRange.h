#pragma once
// Settings read from their store keep to what the settings pages can set. A
// value a slider cannot show is limited to the slider's ends (as the page does
// when it opens); a value outside what a picker offers, or not a number at
// all, reads as the setting's default. Each change is logged with the value
// that was stored, so a damaged or hand-edited file is never silently taken.
#include <cstdint>

class SettingsRange {
public:
    // A slider's value: limited to min..max; not a number: `fallback`.
    static void Limit(double& value, double min, double max, double fallback, const char* what);
    // A picker's value: outside min..max, or not a number: `fallback`.
    static void OrDefault(double& value, double min, double max, double fallback, const char* what);
    static void OrDefault(int32_t& value, int32_t min, int32_t max, int32_t fallback, const char* what);
};
