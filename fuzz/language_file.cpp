// A language file the player puts in the external "lang" folder, read as the
// game reads it at start-up: the input is the language code and the file,
// split at "\n@@\n". The folder goes through the asset manager and the
// start-up's refusal of files that hold no texts (an English one gives way to
// the built-in file); the settings' language list then names the code when
// the file was taken, and choosing any listed language gives a dictionary
// with every text of the chosen file, the English texts where it has none,
// and nothing else.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/assets/AssetManager.h"
#include "engine/io/Folders.h"
#include "root/Game.h"
#include "root/UnfitAssets.h"
#include "base/lang.h"

namespace {

// The built-in English file (a few of its texts): the folder may replace it.
const char* kEnglish = R"([{"Name":"OkButton","Text":"OK"},{"Name":"MenuPlayBTN","Text":"PLAY"},
{"Name":"ModsHeader","Text":"MODS"},{"Name":"UnknownSystem","Text":"Unknown system"}])";

bool usableCode(const std::string& code) {
    if (code.empty() || code.size() > 40) return false;
    for (char c : code)
        if (c == '/' || c == '\0' || c == '.') return false;
    return true;
}

// The texts a file gives: its well-formed entries; of two with one name the
// last wins in the chosen file, the first when the file completes another.
std::map<std::string, std::string> textsOf(const nlohmann::json* file, bool lastWins) {
    std::map<std::string, std::string> out;
    if (!file || !file->is_array()) return out;
    for (const auto& e : *file) {
        if (!e.is_object()) continue;
        auto n = e.find("Name"), t = e.find("Text");
        if (n == e.end() || !n->is_string() || t == e.end() || !t->is_string()) continue;
        if (lastWins) out[n->get<std::string>()] = t->get<std::string>();
        else out.emplace(n->get<std::string>(), t->get<std::string>());
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::startInput();
    std::vector<std::string> parts = fuzz::splitParts(data, size, 2);
    const std::string code = usableCode(parts[0]) ? parts[0] : "de";
    const std::string folder = engine::Folders::join(engine::Folders::externalFilesFolder(), "lang");
    fuzz::clearFolder(folder);
    fuzz::writeFile(engine::Folders::join(folder, "lang_" + code + ".json"),
                    reinterpret_cast<const uint8_t*>(parts[1].data()), parts[1].size());

    engine::AssetManager am(1.0);
    am.addObject("lang_en", nlohmann::json::parse(kEnglish));
    am.enqueueFolder(folder);
    am.loadQueueNow();
    UnfitAssets::refuseLanguageFiles(am);
    FUZZ_CHECK(am.getObject("lang_en") != nullptr);
    const std::vector<std::string> codes = Game::languageCodes(am);
    const bool taken = am.getObject("lang_" + code) != nullptr;
    if (taken) FUZZ_CHECK(lang::cannotUse(*am.getObject("lang_" + code)).empty());
    FUZZ_CHECK(codes.size() == (taken && code != "en" ? 2u : 1u));

    auto getFile = [&am](const std::string& name) { return am.getObject(name); };
    for (const std::string& listed : codes) {
        std::string chosen = listed;
        std::string used = lang::InitWith(chosen, false, "en", getFile);
        FUZZ_CHECK(used == chosen && used == listed);
        std::map<std::string, std::string> expected = textsOf(am.getObject("lang_" + used), true);
        if (used != "en")
            for (const auto& [key, text] : textsOf(am.getObject("lang_en"), false)) expected.emplace(key, text);
        FUZZ_CHECK(lang::dic.size() == expected.size());
        for (const auto& [key, text] : expected) FUZZ_CHECK(lang::textOr(key, text + "?") == text);
    }
    lang::reset();
    return 0;
}
