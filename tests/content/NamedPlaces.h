#pragma once
// The star systems and stations the game's code and shipped data name by text,
// found by reading them: the content check asks the tables for every one, so a
// system or station named somewhere and missing from the tables fails in CI.
//
// What counts as naming a place:
// - in the code, a string literal that is a star or station name the tables
//   know, or that is written as a star's catalogue name ("HR 244", "58
//   Ophiuchi", "Eta Serpentis", "VV Cephei"); a literal among such ones in a
//   list of texts alone ({"Electra", "Celaeno"}) or in a chain of choices
//   (r < 0.5 ? "Wolf 1462" : "GD 219"); each field of a record text that holds
//   one ("Wolf 1462:Isar:0:0")
// - in the data, the fields that hold a system or a station (a station's
//   system, a quest's station and its station and system actions), and star
//   catalogue names inside the texts the player reads (but for a kind of star
//   named after its first one: "T Tauri star").
// A list member or record field counts only when it can be a name: a short
// text, not a sentence (a rumour's text beside the station it is told in).
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class NamedPlaces {
public:
    enum class Kind { Star, Station };
    struct Place {
        Kind kind = Kind::Star;
        std::string name;
        std::string where;  // "file:line" or "file: field"
    };
    // The names the tables hold, which make a literal a place.
    struct Known {
        std::set<std::string> stars;
        std::set<std::string> stations;
    };

    // One source file's text.
    static std::vector<Place> inSource(std::string_view text, const std::string& file, const Known& known);
    // One quest file, one galaxy table or one language file (parsed by name).
    static std::vector<Place> inQuest(std::string_view text, const std::string& file);
    static std::vector<Place> inGalaxyTable(std::string_view text, const std::string& file);
    static std::vector<Place> inTexts(std::string_view text, const std::string& file);
    // Everything under root's src/ and assets/ (the star table itself excepted).
    static std::vector<Place> inTree(const std::filesystem::path& root, const Known& known);

    // A file's bytes (empty when it cannot be read).
    static std::string textOf(const std::filesystem::path& file);
    // Whether a text is written as a star's catalogue name.
    static bool isCatalogueName(std::string_view text);
    // Catalogue names inside a free text.
    static std::vector<std::string> catalogueNamesIn(std::string_view text);
};
