/*
 * Fills one static dictionary with display texts from parsed JSON files and answers lookups from
 * it. Init passes the platform's settings and the asset manager to InitWith, which picks a
 * language code, empties the dictionary, loads that language and then lets English fill the keys
 * still absent. addEntries checks entry by entry, so a malformed entry costs just itself. Until
 * the dictionary has been filled, textOr gives the caller's fallback.
 */
#include "base/lang.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/assets/AssetManager.h"
#include "base/GameAtlases.h"
#include "base/Platform.h"

std::unordered_map<std::string, std::string> lang::dic;

void lang::reset() { dic.clear(); }

// An entry whose text is empty still counts as found, so the fallback isn't used for it.
std::string lang::textOr(const std::string& key, const std::string& fallback) {
    auto it = dic.find(key);
    return it != dic.end() ? it->second : fallback;
}

std::string lang::cannotUse(const nlohmann::json& file) {
    const char* shape = "a list of texts, each an object with a \"Name\" and a \"Text\"";
    if (!file.is_array()) return std::string("it is not ") + shape;
    for (const auto& entry : file) {
        if (!entry.is_object()) continue;
        auto name = entry.find("Name");
        auto text = entry.find("Text");
        // One usable entry is enough to accept the file, so the search ends here with an empty
        // reason.
        if (name != entry.end() && name->is_string() && text != entry.end() && text->is_string()) return {};
    }
    return std::string(file.empty() ? "it holds no texts: it should be " : "none of its entries is a text: it should be ") +
           shape;
}

void lang::addEntries(const nlohmann::json& file, const std::string& fileName, bool onlyMissing) {
    if (!file.is_array()) {
        engine::Log::error("language file '" + fileName + "' is not a list of texts; ignored");
        return;
    }
    size_t bad = 0;
    for (const auto& entry : file) {
        if (!entry.is_object()) { ++bad; continue; }
        auto name = entry.find("Name");
        auto text = entry.find("Text");
        if (name == entry.end() || !name->is_string()) { ++bad; continue; }
        // An entry without a text stores nothing; English fills it later.
        if (text == entry.end() || text->is_null()) continue;
        if (!text->is_string()) { ++bad; continue; }
        const std::string key = name->get<std::string>();
        // With onlyMissing the first text stored for a key stays; without it a later duplicate in
        // the file overwrites the earlier one.
        if (onlyMissing && dic.count(key)) continue;
        dic[key] = text->get<std::string>();
    }
    if (bad) engine::Log::error("language file '" + fileName + "': " + std::to_string(bad) + " malformed entries skipped");
}

std::string lang::InitWith(std::string& chosen, bool storeEdition, const std::string& deviceCode,
                           const FileSource& getFile, std::string* problem) {
    const nlohmann::json* file = nullptr;
    // The store edition overrides the saved code and doesn't switch it to English: if lang_ru is
    // missing, chosen stays "ru" and the texts come from lang_en below.
    if (storeEdition) {
        chosen = "ru";
        file = getFile("lang_ru");
    } else {
        // A saved code is kept as it is; the mapping applies to the device code alone, so an empty
        // setting on a "zh" device loads lang_cn.
        if (chosen.empty()) chosen = deviceCode == "zh" ? "cn" : deviceCode;
        file = getFile("lang_" + chosen);
        if (!file) {
            if (chosen != "en") engine::Log::info("language '" + chosen + "' has no file; English is used");
            chosen = "en";
            file = getFile("lang_en");
        }
    }
    dic.clear();
    if (problem) problem->clear();
    if (file) addEntries(*file, "lang_" + chosen, false);
    else engine::Log::error("language file 'lang_" + chosen + "' is missing or broken; texts will be missing");
    // After a fallback, file already is lang_en, so it isn't fetched again.
    const nlohmann::json* en = chosen == "en" ? file : getFile("lang_en");
    if (chosen != "en") {
        // Has to follow the chosen language, since onlyMissing protects just the keys already
        // stored.
        if (en) addEntries(*en, "lang_en", true);
        else engine::Log::error("language file 'lang_en' is missing or broken; untranslated texts will be missing");
    }
    // The player is told once, in plain words, when the English texts under
    // every language are not there: buttons then show their text keys.
    if (problem && (!en || !en->is_array() || dic.empty()))
        *problem = "The language file lang_en.json could not be read, so the game shows text keys in place of "
                  "its texts. Reinstall the game to mend it.";
    return chosen;
}

std::string lang::Init(std::string& chosen) {
    auto am = GameAtlases::AM;
    std::string problem;
    InitWith(chosen, Platform::isQarnversion, Platform::deviceLanguage(),
             [am](const std::string& name) { return am ? am->getObject(name) : nullptr; }, &problem);
    // Tested after InitWith, which may have changed chosen: a "cn" without a file has become "en"
    // by now and leaves the console settings alone.
    if (!Platform::isQarnversion && chosen == "cn") {
        Platform::Console2_name = Platform::Common_nameChina;
        Platform::ConsoleFontSizePlus = 3;
    }
    return problem;
}
