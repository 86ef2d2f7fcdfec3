/*
 * Keeps the text list of bindings and the look-up by control id in step. The list is the source:
 * SetBindValueByButtonName edits it and then has ProcessBinds rebuild the map, so code that
 * changes gamePad_Bind directly must call ProcessBinds itself.
 */
#include "system/GamePadSettings.h"

#include "engine/Log.h"
#include "system/GamePadButtons.h"

namespace {

// Splits at every "=", like the stored text was always read.
std::vector<std::string> splitAtEquals(const std::string& s) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = s.find('=', start);
        if (at == std::string::npos) {
            parts.push_back(s.substr(start));
            return parts;
        }
        parts.push_back(s.substr(start, at - start));
        start = at + 1;
    }
}

} // namespace

void GamePadSettings::ProcessBinds() {
    gamePad_buttons.clear();
    for (size_t i = 0; i < gamePad_Bind.size();) {
        const std::string& entry = gamePad_Bind[i];
        std::vector<std::string> parts = entry.empty() ? std::vector<std::string>{} : splitAtEquals(entry);
        const GamePadButtons* fn = parts.size() >= 2 ? GamePadButtons::GetByName(parts[0]) : nullptr;
        if (!fn) {
            engine::Log::warning("game pad: dropped the stored binding \"" + entry + "\"");
            // Erasing moves the next entry into position i, so i stays put. It also invalidates
            // `entry`, which is why the warning is logged first.
            gamePad_Bind.erase(gamePad_Bind.begin() + static_cast<long>(i));
            continue;
        }
        gamePad_buttons[parts[1]] = fn;
        ++i;
    }
}

void GamePadSettings::SetBindValueByButtonName(const std::string& name, const std::string& value) {
    std::string entry = name + "=" + value;
    bool replaced = false;
    for (std::string& e : gamePad_Bind) {
        // Splitting always yields at least one part, so index 0 exists even for an empty entry.
        if (splitAtEquals(e)[0] == name) {
            e = entry;
            replaced = true;
            break;
        }
    }
    if (!replaced) gamePad_Bind.push_back(entry);
    // An entry with an unknown function name is dropped again here.
    ProcessBinds();
}

std::string GamePadSettings::GetBindValueByButtonName(const std::string& name) const {
    for (const std::string& e : gamePad_Bind) {
        std::vector<std::string> parts = splitAtEquals(e);
        if (parts[0] == name) return parts.size() >= 2 ? parts[1] : std::string();
    }
    return {};
}
