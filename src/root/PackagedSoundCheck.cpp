/*
 * Gathers the packaged recordings that cannot play and words them for the player. Reasons come
 * from two places: skipped files noted by path, and the sounds the asset manager holds, asked
 * afresh on each call. The path built from folder and name ties them together, as the key of a
 * noted skip and as the label that marks a sound as the package's own. Skips must be noted before
 * the list is built, or those files read as missing.
 */
#include "root/PackagedSoundCheck.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/lang.h"
#include "engine/assets/AssetManager.h"
#include "engine/io/Folders.h"
#include "engine/sound/SoundData.h"

namespace {
// The notice names this many files at the most, then how many more there are.
constexpr size_t kNamedAtMost = 3;

// The system's words about a file without its path, which the notice names
// already ("cannot decode /x/a.ogg: Unrecognized audio format" -> "Unrecognized audio format").
std::string reasonAbout(const std::string& reason, const std::string& path) {
    // The 2 added below steps over the colon and space; a reason without the path comes back
    // whole.
    const size_t at = reason.find(path + ": ");
    return at == std::string::npos ? reason : reason.substr(at + path.size() + 2);
}
} // namespace

PackagedSoundCheck::PackagedSoundCheck(std::string folder, std::vector<std::string> names)
    : folder_(std::move(folder)), names_(std::move(names)) {
    // The list of unplayable files follows this order.
    std::sort(names_.begin(), names_.end());
}

std::string PackagedSoundCheck::fileOf(const std::string& name) const {
    return engine::Folders::join(folder_, name + ".ogg");
}

std::string PackagedSoundCheck::shownName(const std::string& path) const {
    const std::string app = engine::Folders::join(engine::Folders::applicationFolder(), "");
    return path.compare(0, app.size(), app) == 0 ? path.substr(app.size()) : path;
}

void PackagedSoundCheck::noteSkipped(const std::string& path, const std::string& reason) {
    const std::string inside = engine::Folders::join(folder_, "");
    // With no folder set nothing is noted; a second note for a path replaces the first.
    if (folder_.empty() || path.compare(0, inside.size(), inside) != 0) return;
    skipped_[path] = reason;
}

bool PackagedSoundCheck::settled(const engine::AssetManager& am) const {
    for (const std::string& name : names_) {
        const std::shared_ptr<engine::SoundData> sound = am.getSound(name);
        // A name the manager does not hold, or a sound that is not valid, does not delay the
        // answer.
        if (sound && sound->label() == fileOf(name) && sound->valid() && !sound->decoded()) return false;
    }
    return true;
}

std::vector<std::string> PackagedSoundCheck::unplayable(const engine::AssetManager& am) const {
    std::vector<std::string> out;
    for (const std::string& name : names_) {
        const std::string path = fileOf(name);
        const std::shared_ptr<engine::SoundData> sound = am.getSound(name);
        std::string why;
        if (!sound) {
            const auto skipped = skipped_.find(path);
            why = skipped != skipped_.end() ? skipped->second : "it is missing";
        } else if (sound->label() == path) {
            // A sound with another label leaves the reason empty, so it is not listed.
            why = sound->problem();
        }
        if (!why.empty()) out.push_back(shownName(path) + ": " + reasonAbout(why, path));
    }
    return out;
}

std::string PackagedSoundCheck::notice(const engine::AssetManager& am) const {
    const std::vector<std::string> files = unplayable(am);
    if (files.empty()) return {};
    // The sentence, then a line for each file.
    std::string text = lang::textOr("NoticeSoundsDamaged", "NoticeSoundsDamaged");
    // With five files, three are named and the last line counts 2 more.
    for (size_t i = 0; i < files.size() && i < kNamedAtMost; ++i) text += "\n" + files[i];
    if (files.size() > kNamedAtMost)
        text += "\n" + std::to_string(files.size() - kNamedAtMost) + " " +
                lang::textOr("NoticeSoundsMore", "NoticeSoundsMore");
    return text;
}
