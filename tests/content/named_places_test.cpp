// Every star system and station the code and the shipped data name by text is
// listed in tests/content/required.txt and stands in the tables, and the
// galaxy map draws every listed system, so the player can reach it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "assets/ContentCatalog.h"
#include "assets/DBs.h"
#include "content/NamedPlaces.h"
#include "data/RealStar.h"
#include "data/StationDBItem.h"
#include "universe/Galaxy/GalaxyStars.h"

namespace fs = std::filesystem;

namespace {

// Runs the NamedPlaces scanner on small inline samples first, then on the whole source tree, and
// holds its findings against the requirements list and the content tables. The two halves meet in
// one key, the kind word, a space and the name, as in "star Sol", which the helpers here build and
// the tests compare as plain text. The sample tests supply their own known names, while the tree
// test takes them from the loaded catalog. The last test starts from the requirements list instead
// and follows each star or station through DBs, and each star on to the sector the galaxy draws.
const fs::path kTree = ORVANDEL_SOURCE_DIR;

// Anything that is not a Star reads as "station", so a further kind would need its own branch
// here.
const char* kindWord(NamedPlaces::Kind k) { return k == NamedPlaces::Kind::Star ? "star" : "station"; }

std::string describe(const std::vector<NamedPlaces::Place>& places) {
    std::string out;
    for (const auto& p : places) out += std::string(kindWord(p.kind)) + " " + p.name + " @ " + p.where + "\n";
    return out;
}

// The places of one source text, as "kind name" lines.
std::set<std::string> placesOf(std::string_view source) {
    // This short list is what makes the samples telling: "Celaeno", "Borealis Gap" and "Astro
    // City" are left out on purpose of the lookup, so a case that expects them shows that the
    // scanner took them from the shape of the code around them.
    NamedPlaces::Known known;
    known.stars = {"Sol", "Electra", "Maia", "Wolf 1462", "Isar"};
    known.stations = {"Laickoms Station", "Frontier Lab"};
    std::set<std::string> out;
    // The set drops order, repeats and the place of each find, so the cases check only which names
    // are found and as which kind.
    for (const auto& p : NamedPlaces::inSource(source, "x.cpp", known)) out.insert(std::string(kindWord(p.kind)) + " " + p.name);
    return out;
}

}  // namespace

TEST(NamedPlaces, ReadsThePlacesOfEveryShapeTheCodeWrites) {
    struct Case {
        const char* source;
        std::set<std::string> places;
    };
    // The kind is part of each expectation: "Quillam Annex" is unknown but stands in a list with
    // the known station "Frontier Lab" and must come out as a station, while the sentence between
    // them must not come out at all.
    const Case cases[] = {
        // Known names and catalogue names alone.
        {R"(auto s = DBs::GetSystem("Sol"); auto t = DBs::GetStation("Frontier Lab");)", {"star Sol", "station Frontier Lab"}},
        {R"(go("HR 244"); go("58 Ophiuchi"); go("Eta Serpentis"); go("VY Canis Majoris"); go("LP 104-2");)",
         {"star HR 244", "star 58 Ophiuchi", "star Eta Serpentis", "star VY Canis Majoris", "star LP 104-2"}},
        // A chain of choices: the own station's draw.
        {R"(name = r < 0.2 ? "212 Puppis" : r < 0.6 ? "Borealis Gap" : "Wolf 1462";)",
         {"star 212 Puppis", "star Borealis Gap", "star Wolf 1462"}},
        {R"(auto st = DBs::GetStation(n == 1 ? "Laickoms Station" : "Astro City");)",
         {"station Laickoms Station", "station Astro City"}},
        // A list of texts alone: the laboratory's targets.
        {R"(static const char* const stars[3] = {"Electra", "Celaeno", "Maia"};)",
         {"star Electra", "star Celaeno", "star Maia"}},
        // A record text.
        {R"(const char* kGates = "Wolf 1462:Isar:0:0:0:0;Nowhere Deep:Far End:0:1:0:0;";)",
         {"star Wolf 1462", "star Isar", "star Nowhere Deep", "star Far End"}},
        // Not places: texts beside other values, texts in comments, texts of other kinds.
        {R"({&A, "BralenVostrik", "Electra", 3}; // "Celaeno" in a comment
            /* "HIP 17694" */ log("Sol is near"); pick(flag ? "Yes" : "No"); std::string w = "Wolf";)",
         {"star Electra"}},
        {R"(const char* k[2] = {"OkButton", "CancelButton"}; auto j = R"j({"name": "HR 244"})j";)", {}},
        {R"({"Frontier Lab", "The lab pays well. Ask for Dr. Quillam.", "Quillam Annex"}, {"Sol", ""})",
         {"station Frontier Lab", "station Quillam Annex", "star Sol"}},
    };
    for (const Case& c : cases) EXPECT_EQ(placesOf(c.source), c.places) << c.source;
}

TEST(NamedPlaces, FindsCatalogueNamesInTheTextsThePlayerReads) {
    struct Case {
        const char* text;
        // A vector, unlike the set above, so the names must come back in the expected order and
        // number.
        std::vector<std::string> names;
    };
    // "T Tauri" occurs three times in the last text but is expected once, and "Wolf 359's" must
    // lose its possessive ending.
    const Case cases[] = {
        {"The machines drift near 93 Ceti.", {"93 Ceti"}},
        {"Meet me at LHS 2447, then fly on to Wolf 359's station (beyond Tau Ceti).",
         {"LHS 2447", "Wolf 359", "Tau Ceti"}},
        {"VY Canis Majoris and Alpha-2 Centauri", {"VY Canis Majoris", "Alpha-2 Centauri"}},
        {"Bring 1 Bauxite and 200 credits to the Wolf pack.", {}},
        {"A T Tauri star (G), a T Tauri K and stars like T Tauri.", {"T Tauri"}},
    };
    for (const Case& c : cases) EXPECT_EQ(NamedPlaces::catalogueNamesIn(c.text), c.names) << c.text;
    for (const char* yes : {"GD 219", "HIP 21038", "Gliese 581c", "KY Cygni", "V1489 Cygni", "R Coronae Australis"})
        EXPECT_TRUE(NamedPlaces::isCatalogueName(yes)) << yes;
    // These lie close to accepted forms: "93 Ceti" is found above but "1234 Ceti" is refused, and
    // "HR two" has a word where "HR 244" has digits.
    for (const char* no : {"Wolf", "Sol", "Frontier Lab", "JJ Cephei", "1234 Ceti", "HR two", "Story 12"})
        EXPECT_FALSE(NamedPlaces::isCatalogueName(no)) << no;
}

TEST(ContentCheck, EveryPlaceTheGameNamesIsListedAndInTheTables) {
    ContentCatalog catalog((kTree / "assets").string());
    catalog.load();
    NamedPlaces::Known known;
    known.stars = catalog.names(ContentCatalog::Kind::Star);
    known.stations = catalog.names(ContentCatalog::Kind::Station);
    // The scan depends on these names, so a catalog that loaded almost nothing stops the test here
    // instead of giving a misleading result further on.
    ASSERT_GT(known.stars.size(), 1000u);
    ASSERT_GT(known.stations.size(), 20u);

    const auto places = NamedPlaces::inTree(kTree, known);
    // The loop below would pass without checking anything if the scan found no places; on failure
    // the message prints what was found.
    EXPECT_GT(places.size(), 100u) << describe(places);
    std::set<std::string> listed;
    for (const auto& r : ContentCatalog::parseRequirements(NamedPlaces::textOf(kTree / "tests/content/required.txt"), nullptr))
        listed.insert(std::string(ContentCatalog::kindName(r.kind)) + " " + r.name);
    // Being listed and being in the catalog are checked separately, so one place can fail either
    // or both, and each message says where the name was read.
    for (const auto& p : places) {
        const std::string line = std::string(kindWord(p.kind)) + " " + p.name;
        EXPECT_TRUE(listed.count(line)) << p.where << " names the " << (p.kind == NamedPlaces::Kind::Star ? "system" : "station")
                                        << " \"" << p.name << "\": list \"" << line << "\" in tests/content/required.txt";
        const auto kind = p.kind == NamedPlaces::Kind::Star ? ContentCatalog::Kind::Star : ContentCatalog::Kind::Station;
        EXPECT_TRUE(catalog.has(kind, p.name)) << p.where << " names \"" << p.name << "\", which the "
                                               << (p.kind == NamedPlaces::Kind::Star ? "star" : "station")
                                               << " table does not hold";
    }
}

TEST(ContentCheck, TheMapDrawsEveryListedSystemAndStation) {
    // The tables outlive a single test, so they are cleared before loading and again at the end.
    DBs::reset();
    DBs::LoadDB();
    ASSERT_GT(DBs::STARS().size(), 1000u);
    GalaxyStars galaxy;
    size_t systems = 0, stations = 0;
    for (const auto& r : ContentCatalog::parseRequirements(NamedPlaces::textOf(kTree / "tests/content/required.txt"), nullptr)) {
        if (r.kind == ContentCatalog::Kind::Station) {
            const auto st = DBs::GetStation(r.name);
            // A missing station ends the test, because the next check reads through the pointer.
            ASSERT_TRUE(st) << r.name;
            EXPECT_TRUE(st->systemObject) << r.name << " stands in no system of the star table";
            ++stations;
            continue;
        }
        // The list may hold requirements of other kinds, which have no place on the map and are
        // not counted.
        if (r.kind != ContentCatalog::Kind::Star) continue;
        ++systems;
        const auto star = DBs::GetSystem(r.name);
        ASSERT_TRUE(star) << r.name;
        // The real stars the map places in the system's sector.
        bool drawn = false;
        // The whole part of a star's map position is its sector: a star at 1025.7, 1591.2 is
        // looked for in sector 1025, 1591.
        for (const auto& s : galaxy.GetRealStars(std::floor(star->x_pixel), std::floor(star->y_pixel)))
            drawn = drawn || s == star;
        EXPECT_TRUE(drawn) << r.name << " is in the table but the map does not draw it";
    }
    // These floors catch a requirements list that was cut short or parsed to nothing, which the
    // loop alone would let through.
    EXPECT_GT(systems, 40u);
    EXPECT_GT(stations, 20u);
    DBs::reset();
}
