#pragma once
// The language dictionary: text key to displayed text. The program holds no
// displayed text of its own; a missing key has no entry, and each caller
// decides what to show instead.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>

class lang {
public:
    static std::unordered_map<std::string, std::string> dic;
    // Empties the dictionary (tests).
    static void reset();
    // The text of a key, or the fallback when the dictionary has none.
    static std::string textOr(const std::string& key, const std::string& fallback);

    // Fills the dictionary once per run from the chosen language's file
    // ("lang_" + code, held by the asset manager) and completes it from English.
    // `chosen` is the code kept in the player's settings; it is set here when
    // empty (from the device) or when its file is missing ("en"). Chinese
    // switches the console-style texts to the common face. Returns what the
    // player is told when the texts could not be read (the English file, or
    // the chosen one with English as well, missing or broken): one plain
    // sentence, in English since no language file could be read; empty when
    // the texts are in place.
    static std::string Init(std::string& chosen);

    using FileSource = std::function<const nlohmann::json*(const std::string& name)>;
    // The same with everything given (tests): `chosen` is the settings' code and
    // is updated in place; `getFile` gives the parsed file of a name or nullptr.
    // Returns the code used; `problem`, when given, receives what Init returns.
    static std::string InitWith(std::string& chosen, bool storeEdition, const std::string& deviceCode,
                                const FileSource& getFile, std::string* problem = nullptr);

    // Why a language file cannot be used, in words ("it is not a list of
    // texts ..."): it is no JSON array, or no entry of it is a text (an object
    // with a "Name" and a "Text"). Empty when it can: a file with some entries
    // of another kind gives the texts it holds.
    static std::string cannotUse(const nlohmann::json& file);

    // Adds the entries of one language file: with `onlyMissing` a key already
    // present keeps its text. A file that is not an array of {"Name", "Text"}
    // objects is reported and gives what it can.
    static void addEntries(const nlohmann::json& file, const std::string& fileName, bool onlyMissing);
};
