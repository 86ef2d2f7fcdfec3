/*
 * Corrects a setting in place and logs the stored value beside the one used instead; a value
 * already in range is left alone without a log line.
 */
#include "system/Save/SettingsRange.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/io/NumberFormat.h"

namespace {

void note(const char* what, double stored, double min, double max, double read) {
    using engine::NumberFormat;
    engine::Log::warning(std::string("settings: the stored ") + what + " " + NumberFormat::toString(stored) +
                         " lies outside " + NumberFormat::toString(min) + " to " + NumberFormat::toString(max) +
                         "; it reads as " + NumberFormat::toString(read));
}

} // namespace

void SettingsRange::Limit(double& value, double min, double max, double fallback, const char* what) {
    const double stored = value;
    // Tested first, because every comparison with NaN is false and it would otherwise reach the
    // plain return as if in range.
    if (std::isnan(value)) value = fallback;
    else if (value < min) value = min;
    else if (value > max) value = max;
    else return;
    note(what, stored, min, max, value);
}

void SettingsRange::OrDefault(double& value, double min, double max, double fallback, const char* what) {
    // Asks whether the value is inside, not outside: NaN fails both comparisons and so goes on to
    // the default.
    if (value >= min && value <= max) return;
    const double stored = value;
    value = fallback;
    note(what, stored, min, max, value);
}

void SettingsRange::OrDefault(int32_t& value, int32_t min, int32_t max, int32_t fallback, const char* what) {
    if (value >= min && value <= max) return;
    const int32_t stored = value;
    value = fallback;
    note(what, stored, min, max, value);
}
