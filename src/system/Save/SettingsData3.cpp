/*
 * Stores the game-pad settings and turns the list of binding texts into a look-up by control id.
 * gamePad_Bind is the stored source and gamePad_buttons is derived from it, so code that changes
 * the texts directly must run ProcessBinds before it uses the look-up.
 */
#include "system/Save/SettingsData3.h"

#include "engine/io/AmfReader.h"
#include "engine/io/AmfWriter.h"
#include "engine/io/DataError.h"
#include "system/GamePadButtons.h"
#include "system/Save/SettingsRange.h"

namespace {

// Empty parts are kept: "A=" gives "A" and "", while "A" gives a single part. The callers tell a
// binding from a bare name by the count of parts.
std::vector<std::string> splitAll(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t p = text.find('=', start);
        if (p == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, p - start));
        start = p + 1;
    }
}

// Without a '=' find gives npos, and substr then returns the whole entry.
std::string nameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

} // namespace

// An entry with the right name but no '=' is passed over and the search goes on. The value ends at
// a second '=': "A=b=c" gives "b".
std::string SettingsData3::GetBindValueByButtonName(const std::string& name) const {
    for (const std::string& e : gamePad_Bind) {
        if (nameOf(e) != name) continue;
        auto parts = splitAll(e);
        if (parts.size() >= 2) return parts[1];
    }
    return "";
}

void SettingsData3::SetBindValueByButtonName(const std::string& name, const std::string& value) {
    for (std::string& e : gamePad_Bind) {
        if (nameOf(e) == name) {
            e = name + "=" + value;
            // ProcessBinds may erase entries, which invalidates `e` and the loop's iterators,
            // hence the return straight after it.
            ProcessBinds();
            return;
        }
    }
    gamePad_Bind.push_back(name + "=" + value);
}

void SettingsData3::ProcessBinds() {
    gamePad_buttons.clear();
    for (size_t i = 0; i < gamePad_Bind.size();) {
        const std::string& e = gamePad_Bind[i];
        auto parts = e.empty() ? std::vector<std::string>{} : splitAll(e);
        const GamePadButtons* button = parts.size() >= 2 ? GamePadButtons::GetByName(parts[0]) : nullptr;
        if (!button) {
            // The next entry moves into position i, so i is not advanced. Entries without a '=' or
            // with an unknown button name are lost from the stored list too.
            gamePad_Bind.erase(gamePad_Bind.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // When two entries name the same control, the later one wins.
        gamePad_buttons[parts[1]] = button;
        ++i;
    }
}

void SettingsData3::writeExternal(engine::AmfWriter& out) {
    for (double v : {gamePadDeathZone, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13}) out.writeDouble(v);
    out.writeObject(engine::AmfValue::stringVector(gamePad_Bind));
}

void SettingsData3::readExternal(engine::AmfReader& in) {
    for (double* v : {&gamePadDeathZone, &f2, &f3, &f4, &f5, &f6, &f7, &f8, &f9, &f10, &f11, &f12, &f13})
        *v = in.readDouble();
    // The game-pad page's dead-zone slider runs from 0.06 to 0.8.
    SettingsRange::Limit(gamePadDeathZone, 0.06, 0.8, SettingsData3().gamePadDeathZone, "game-pad dead zone");
    // A null list reads as no bindings; any other value that is not a list of texts fails the
    // read.
    engine::AmfValue binds = in.readObject();
    if (binds.isNullOrUndefined()) {
        gamePad_Bind.clear();
    } else {
        auto list = binds.asStringList();
        if (!list) throw engine::DataError("SettingsData3: the bindings are not a list of texts");
        gamePad_Bind = *list;
    }
    ProcessBinds();
}
