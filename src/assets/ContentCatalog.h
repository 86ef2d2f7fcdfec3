#pragma once
// What the packaged content offers, by kind: language keys, sprite (atlas
// region) names, sound names, database names, font families, galaxy
// pictures, and the star systems and stations of the galaxy tables. The content check compares a plain list of requirements
// ("lang <key>", "sprite <name>", ...) against it. A kind whose assets do not
// exist yet is reported as skipped instead of missing, so art and sound lines
// can be listed before the art lands: sprites and sounds count as present once
// their folders hold at least one file of their kind, the other kinds once
// their folder exists.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class ContentCatalog {
public:
    enum class Kind { Lang, Sprite, Sound, Db, Font, Picture, Star, Station };

    struct Requirement {
        Kind kind = Kind::Lang;
        std::string name;
        int line = 0;  // line in the requirement list, for messages
    };

    struct Report {
        size_t checked = 0;                  // requirements tested against present kinds
        std::vector<std::string> missing;    // "kind name" of each requirement not found
        std::vector<std::string> skipped;    // kinds not checked because their folder is absent
        size_t skippedLines = 0;
        bool ok() const { return missing.empty(); }
        std::string describe() const;
    };

    // assetsRoot is the folder holding lang/, data/, sounds/, fonts/, galaxy/, atlases/, art/.
    explicit ContentCatalog(std::string assetsRoot);

    // Reads everything the folder offers. Unreadable or malformed files are
    // logged and contribute nothing; they never abort the scan.
    void load();

    bool available(Kind kind) const;
    bool has(Kind kind, std::string_view name) const;
    const std::set<std::string>& names(Kind kind) const;

    Report check(const std::vector<Requirement>& required) const;

    // Parses a requirement list: one "kind name" per line (the name is the rest
    // of the line and may hold spaces), "#" starts a comment line, blank lines
    // are ignored. Lines that name no known kind go to errors.
    static std::vector<Requirement> parseRequirements(std::string_view text, std::vector<std::string>* errors);

    static std::string_view kindName(Kind kind);
    static bool kindFromName(std::string_view text, Kind* kind);

private:
    void loadLang();
    void loadDatabases();
    void loadSounds();
    void loadFonts();
    void loadPictures();
    void loadSprites();
    void loadPlaces();

    std::string root_;
    std::map<Kind, std::set<std::string>> names_;
    std::set<Kind> available_;
};
