/*
 * Collects the names of stars and stations that C++ sources, quest files, data tables and language
 * files mention, each with the place it was found, so that they can be compared with the known
 * ones. inTree walks a project tree and hands each file's text to the reader for its kind. C++
 * text is cut into tokens and string literals, and SourceReader judges the literals alone and then
 * by their neighbours; JSON files are walked value by value or row by row. These readers share
 * isCatalogueName, which decides by spelling alone whether a text is a star's catalogue name.
 */
#include "content/NamedPlaces.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Constellations as a star's catalogue name writes them (the genitive).
const std::set<std::string>& genitives() {
    // Two-word entries use a single space, the way isCatalogueName joins the words after the
    // first. The set is built on the first call and shared by later ones.
    static const std::set<std::string> names = {
        "Andromedae", "Antliae", "Apodis", "Aquarii", "Aquilae", "Arae", "Arietis", "Aurigae", "Bootis", "Caeli",
        "Camelopardalis", "Cancri", "Canum Venaticorum", "Canis Majoris", "Canis Minoris", "Capricorni", "Carinae",
        "Cassiopeiae", "Centauri", "Cephei", "Ceti", "Chamaeleontis", "Circini", "Columbae", "Comae Berenices",
        "Coronae Australis", "Coronae Borealis", "Corvi", "Crateris", "Crucis", "Cygni", "Delphini", "Doradus",
        "Draconis", "Equulei", "Eridani", "Fornacis", "Geminorum", "Gruis", "Herculis", "Horologii", "Hydrae",
        "Hydri", "Indi", "Lacertae", "Leonis", "Leonis Minoris", "Leporis", "Librae", "Lupi", "Lyncis", "Lyrae",
        "Mensae", "Microscopii", "Monocerotis", "Muscae", "Normae", "Octantis", "Ophiuchi", "Orionis", "Pavonis",
        "Pegasi", "Persei", "Phoenicis", "Pictoris", "Piscium", "Piscis Austrini", "Puppis", "Pyxidis", "Reticuli",
        "Sagittae", "Sagittarii", "Scorpii", "Sculptoris", "Scuti", "Serpentis", "Sextantis", "Tauri", "Telescopii",
        "Trianguli", "Trianguli Australis", "Tucanae", "Ursae Majoris", "Ursae Minoris", "Velorum", "Virginis",
        "Volantis", "Vulpeculae"};
    return names;
}

// Compared as whole words with their capital, so alpha Centauri is not taken for a name.
const std::set<std::string>& greekLetters() {
    static const std::set<std::string> names = {"Alpha", "Beta",    "Gamma",   "Delta", "Epsilon", "Zeta",
                                                "Eta",   "Theta",   "Iota",    "Kappa", "Lambda",  "Mu",
                                                "Nu",    "Xi",      "Omicron", "Pi",    "Rho",     "Sigma",
                                                "Tau",   "Upsilon", "Phi",     "Chi",   "Psi",     "Omega"};
    return names;
}

// Catalogues whose names are the catalogue's letters and a number.
const std::set<std::string>& cataloguePrefixes() {
    static const std::set<std::string> names = {
        "HR",    "HIP",     "HD",     "GD",      "LHS",     "LTT",  "LP",    "LFT",         "NLTT",
        "Wolf",  "Ross",    "Gliese", "GJ",      "Gl",      "BD",   "CD",    "CPD",         "PPM",
        "SAO",   "TYC",     "Stein",  "Luyten",  "Kapteyn", "Lacaille", "Groombridge", "Struve", "Lalande",
        "Kruger", "Teegarden", "EG",  "WD"};
    return names;
}

// Splits at each single space and keeps the empty pieces, so a doubled, leading or trailing space
// shows up as an empty word, which isCatalogueName refuses. An empty text gives one empty word.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    std::string w;
    for (char c : text) {
        if (c == ' ') {
            out.push_back(w);
            w.clear();
        } else {
            w += c;
        }
    }
    out.push_back(w);
    return out;
}

// An empty text does not count as digits, so callers can pass whatever is left after a dash or a
// V.
bool allDigits(std::string_view s, size_t most) {
    return !s.empty() && s.size() <= most &&
           std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// "1462", "104-2", "+04.123", "581c"
bool catalogueNumber(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '+') continue;
        // A letter is accepted just at the very end: 581c passes, while 581cd stops at the c with
        // another letter to come and fails.
        return i + 1 == s.size() && std::isalpha(static_cast<unsigned char>(c));
    }
    return true;
}

// "R", "VV", "KY", "V1489"
bool variableStarLetters(std::string_view s) {
    // The pairs skip J, as variable-star names do. A single letter runs from R to Z, and a V needs
    // three or four digits after it: V1489 passes, V12 is too short.
    auto upper = [](char c) { return c >= 'A' && c <= 'Z' && c != 'J'; };
    if (s.size() == 1) return s[0] >= 'R' && s[0] <= 'Z';
    if (s.size() == 2) return upper(s[0]) && upper(s[1]);
    return s.size() >= 4 && s.size() <= 5 && s[0] == 'V' && allDigits(s.substr(1), 4);
}

// A short text that can be a name: not a sentence, not a key.
bool nameLike(std::string_view s) {
    // A guess by shape: at most 40 bytes and five words, with no comma, ! or ?, and no full stop
    // followed by a space.
    if (s.empty() || s.size() > 40) return false;
    if (s.find_first_of(",!?") != std::string_view::npos || s.find(". ") != std::string_view::npos) return false;
    return std::count(s.begin(), s.end(), ' ') < 5;
}

// Keeps the number fields of a record from being taken for names. A lone sign or dot counts as
// numeric too.
bool numeric(std::string_view s) {
    if (s.empty()) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+';
    });
}

struct Literal {
    std::string text;
    int line = 0;
    size_t token = 0;  // place in the token list
};

struct Token {
    enum Type { Text, Punct, Word } type = Word;
    std::string text;  // a punctuation mark, or a word
    size_t literal = 0;  // index into the literals when type is Text
};

// The tokens of a C++ text, its comments dropped: string literals, single
// punctuation marks ("::" as one) and words.
void tokenize(std::string_view src, std::vector<Token>* tokens, std::vector<Literal>* literals) {
    // The order of the branches counts: comments are tried before the plain / mark, and raw texts
    // before words, since the R would otherwise be read as one.
    int line = 1;
    size_t i = 0;
    const size_t n = src.size();
    while (i < n) {
        const char c = src[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '/' && i + 1 < n && src[i + 1] == '/') {
            while (i < n && src[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && src[i + 1] == '*') {
            i += 2;
            while (i + 1 < n && !(src[i] == '*' && src[i + 1] == '/')) {
                if (src[i] == '\n') ++line;
                ++i;
            }
            i += 2;
        } else if (c == 'R' && i + 1 < n && src[i + 1] == '"') {
            // A raw text: skipped whole (it holds JSON or pictures, never a name alone).
            const size_t open = src.find('(', i);
            const std::string close = ")" + std::string(src.substr(i + 2, open - i - 2)) + "\"";
            const size_t end = open == std::string_view::npos ? n : src.find(close, open);
            const size_t stop = end == std::string_view::npos ? n : end + close.size();
            line += static_cast<int>(std::count(src.begin() + static_cast<ptrdiff_t>(i),
                                                 src.begin() + static_cast<ptrdiff_t>(stop), '\n'));
            // Leaves a word behind, so a brace list holding a raw text does not count as texts
            // alone.
            tokens->push_back({Token::Word, "R\"\"", 0});
            i = stop;
        } else if (c == '"') {
            std::string text;
            ++i;
            while (i < n && src[i] != '"' && src[i] != '\n') {
                if (src[i] == '\\' && i + 1 < n) {
                    // Escaped quotes and backslashes keep their character; other escapes become ?,
                    // which nameLike refuses, so a text with a line break in it is not guessed to
                    // be a name.
                    text += src[i + 1] == '"' || src[i + 1] == '\\' ? src[i + 1] : '?';
                    i += 2;
                    continue;
                }
                text += src[i++];
            }
            ++i;
            // The literal goes in first: the token count at that moment is the index its own token
            // is about to get.
            literals->push_back({text, line, tokens->size()});
            tokens->push_back({Token::Text, "", literals->size() - 1});
        } else if (c == '\'') {
            // Skipped as a unit, so a double quote written as a character does not open a string.
            ++i;
            while (i < n && src[i] != '\'' && src[i] != '\n') i += src[i] == '\\' ? 2 : 1;
            ++i;
            tokens->push_back({Token::Word, "'c'", 0});
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            const size_t start = i;
            while (i < n && (std::isalnum(static_cast<unsigned char>(src[i])) || src[i] == '_' || src[i] == '.')) ++i;
            tokens->push_back({Token::Word, std::string(src.substr(start, i - start)), 0});
        } else if (c == ':' && i + 1 < n && src[i + 1] == ':') {
            // Kept whole so that choices() does not take half of it for the colon of a
            // conditional.
            tokens->push_back({Token::Punct, "::", 0});
            i += 2;
        } else {
            tokens->push_back({Token::Punct, std::string(1, c), 0});
            ++i;
        }
    }
}

// Good for one read, as the tokens and literals stay in the object and the result is moved out. It
// holds a reference to the known places, which must outlive it.
class SourceReader {
public:
    SourceReader(const std::string& file, const NamedPlaces::Known& known) : file_(file), known_(known) {}

    std::vector<NamedPlaces::Place> read(std::string_view text) {
        tokenize(text, &tokens_, &literals_);
        // Literals are judged alone first; the group passes then add just the members that were
        // not recognised by themselves.
        for (const Literal& l : literals_) alone(l);
        for (const auto& group : lists()) together(group);
        for (const auto& group : choices()) together(group);
        return std::move(found_);
    }

private:
    // What one text names by itself: a place the tables know, a catalogue
    // name, or the fields of a record that holds one.
    bool placeKind(const std::string& s, NamedPlaces::Kind* kind) const {
        // Stations are looked up first, so a name in both tables counts as a station. On false,
        // *kind is left as it was, and alone() relies on that for its default of Star.
        if (s.empty()) return false;
        if (known_.stations.count(s)) {
            *kind = NamedPlaces::Kind::Station;
            return true;
        }
        if (known_.stars.count(s) || NamedPlaces::isCatalogueName(s)) {
            *kind = NamedPlaces::Kind::Star;
            return true;
        }
        return false;
    }

    void add(NamedPlaces::Kind kind, const std::string& name, int line) {
        found_.push_back({kind, name, file_ + ":" + std::to_string(line)});
    }

    void alone(const Literal& l) {
        NamedPlaces::Kind kind;
        if (placeKind(l.text, &kind)) {
            add(kind, l.text, l.line);
            return;
        }
        // "Wolf 1462:Isar:0:0:0:0;LP 157-32:Merida:0:0:0:0;"
        if (l.text.find_first_of(":;") == std::string::npos) return;
        std::vector<std::string> fields;
        std::string f;
        // The example gives Wolf 1462, Isar, LP 157-32 and Merida; the zeros are numeric and empty
        // fields are not name-like. The added ; closes a last field that has no mark after it.
        for (char c : l.text + ";") {
            if (c == ':' || c == ';') {
                if (nameLike(f) && !numeric(f)) fields.push_back(f);
                f.clear();
            } else {
                f += c;
            }
        }
        // One recognised field vouches for the rest: Wolf 1462 is enough to report Isar too, even
        // if no table has it, and that is how an unknown place comes to light.
        bool any = false;
        for (const auto& field : fields) any = any || placeKind(field, &kind);
        if (!any) return;
        for (const auto& field : fields) {
            NamedPlaces::Kind k = NamedPlaces::Kind::Star;
            placeKind(field, &k);
            add(k, field, l.line);
        }
    }

    // The members of a list or chain that holds a place are places too, of
    // the kind the known members are.
    void together(const std::vector<size_t>& group) {
        size_t stations = 0, stars = 0;
        for (size_t li : group) {
            NamedPlaces::Kind k;
            if (!placeKind(literals_[li].text, &k)) continue;
            (k == NamedPlaces::Kind::Station ? stations : stars) += 1;
        }
        if (stations + stars == 0) return;
        // The majority decides for the unknown members, and a tie goes to Star. Two known stations
        // and one known star make the rest stations.
        const auto kind = stations > stars ? NamedPlaces::Kind::Station : NamedPlaces::Kind::Star;
        for (size_t li : group) {
            NamedPlaces::Kind k;
            const std::string& text = literals_[li].text;
            if (nameLike(text) && !placeKind(text, &k)) add(kind, text, literals_[li].line);
        }
    }

    // Brace lists of texts alone: {"a", "b", "c"}.
    std::vector<std::vector<size_t>> lists() const {
        // One open brace: the texts seen directly inside it, and whether anything but texts and
        // commas has turned up there.
        struct Open {
            std::vector<size_t> literals;
            bool pure = true;
        };
        std::vector<std::vector<size_t>> out;
        std::vector<Open> stack;
        for (const Token& t : tokens_) {
            if (t.type == Token::Punct && t.text == "{") {
                // A nested brace spoils the outer list but not itself: {{"a", "b"}, {"c", "d"}}
                // gives two lists and nothing for the outside.
                if (!stack.empty()) stack.back().pure = false;
                stack.push_back({});
            } else if (t.type == Token::Punct && t.text == "}") {
                if (stack.empty()) continue;
                if (stack.back().pure && stack.back().literals.size() >= 2) out.push_back(stack.back().literals);
                stack.pop_back();
            } else if (!stack.empty()) {
                if (t.type == Token::Text) stack.back().literals.push_back(t.literal);
                else if (!(t.type == Token::Punct && t.text == ",")) stack.back().pure = false;
            }
        }
        return out;
    }

    // Texts chosen between: cond ? "a" : cond ? "b" : "c".
    std::vector<std::vector<size_t>> choices() const {
        std::vector<std::vector<size_t>> out;
        std::vector<size_t> group;
        auto punct = [&](size_t i, std::initializer_list<const char*> marks) {
            if (i >= tokens_.size() || tokens_[i].type != Token::Punct) return false;
            for (const char* m : marks)
                if (tokens_[i].text == m) return true;
            return false;
        };
        auto flush = [&] {
            if (group.size() >= 2) out.push_back(group);
            group.clear();
        };
        for (size_t i = 0; i < tokens_.size(); ++i) {
            const Token& t = tokens_[i];
            if (t.type == Token::Punct && (t.text == ";" || t.text == "{" || t.text == "}")) flush();
            // With i at 0, i - 1 would wrap round, so the first token is passed over.
            if (t.type != Token::Text || i == 0) continue;
            // In x ? "a" : y ? "b" : "c"; the texts stand between ? and :, ? and :, then : and ;,
            // so the three join one group. A text inside a longer expression, such as "c" + z,
            // stays out.
            if (punct(i - 1, {"?", ":"}) && punct(i + 1, {":", ";", ")", ","})) group.push_back(t.literal);
        }
        flush();
        return out;
    }

    std::string file_;
    const NamedPlaces::Known& known_;
    std::vector<Token> tokens_;
    std::vector<Literal> literals_;
    std::vector<NamedPlaces::Place> found_;
};

// A file that does not parse names a place no table holds, so the check fails on it.
bool parsed(std::string_view text, const std::string& file, json* doc, std::vector<NamedPlaces::Place>* out) {
    *doc = json::parse(text, nullptr, false);
    if (!doc->is_discarded()) return true;
    out->push_back({NamedPlaces::Kind::Star, "<" + file + " is not valid JSON>", file});
    return false;
}

// Every text value of a JSON document, with the key that holds it.
void eachText(const json& v, const std::string& key, const std::function<void(const std::string&, const std::string&)>& f) {
    // Array elements are passed with the key of the array: {"text": ["a", "b"]} calls f twice with
    // the key text. Numbers, booleans and nulls are skipped.
    if (v.is_string()) {
        f(key, v.get<std::string>());
    } else if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) eachText(it.value(), it.key(), f);
    } else if (v.is_array()) {
        for (const auto& e : v) eachText(e, key, f);
    }
}

}  // namespace

std::string NamedPlaces::textOf(const fs::path& file) {
    // A file that cannot be opened gives an empty text. That means no names from a C++ source, but
    // a reported entry from the JSON readers, since an empty text does not parse.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool NamedPlaces::isCatalogueName(std::string_view text) {
    const auto w = words(text);
    if (w.size() < 2 || std::any_of(w.begin(), w.end(), [](const std::string& s) { return s.empty(); })) return false;
    if (w.size() == 2 && cataloguePrefixes().count(w[0]) && catalogueNumber(w[1])) return true;
    // From here on the first word is the designation and the others together must be one
    // constellation, so 58 Leonis Minoris is looked up as Leonis Minoris.
    std::string constellation = w[1];
    for (size_t i = 2; i < w.size(); ++i) constellation += " " + w[i];
    if (!genitives().count(constellation)) return false;
    const std::string& first = w[0];
    if (allDigits(first, 3)) return true;                       // 58 Ophiuchi, 212 Puppis
    const size_t dash = first.find('-');                        // Alpha-2 Centauri
    // Alpha-2 splits into Alpha and 2. One digit is allowed after the dash, so Alpha-12 fails here
    // and in the last test too.
    const std::string letter = dash == std::string::npos ? first : first.substr(0, dash);
    if (greekLetters().count(letter) && (dash == std::string::npos || allDigits(first.substr(dash + 1), 1))) return true;
    return variableStarLetters(first);                          // VV Cephei
}

std::vector<std::string> NamedPlaces::catalogueNamesIn(std::string_view text) {
    std::vector<std::string> ws;
    std::string w;
    auto push = [&] {
        // Punctuation around a word is not part of a name; "Ceti's" names Ceti.
        size_t a = 0, b = w.size();
        while (a < b && std::string_view("\"'([").find(w[a]) != std::string_view::npos) ++a;
        while (b > a && std::string_view(".,;:!?\"')]").find(w[b - 1]) != std::string_view::npos) --b;
        std::string core = w.substr(a, b - a);
        if (core.size() > 2 && core.compare(core.size() - 2, 2, "'s") == 0) core.resize(core.size() - 2);
        // A word of punctuation alone becomes empty but is still stored, so the words on either
        // side of it do not join into a name.
        ws.push_back(core);
        w.clear();
    };
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\t') {
            // Runs of blanks and line ends are one gap here, so a name broken over two lines is
            // still found.
            if (!w.empty()) push();
        } else {
            w += c;
        }
    }
    if (!w.empty()) push();
    std::vector<std::string> out;
    for (size_t i = 0; i < ws.size(); ++i) {
        // Longest first, because 58 Leonis Minoris begins with 58 Leonis, which is a name as well.
        for (size_t len = 4; len >= 2; --len) {
            if (i + len > ws.size()) continue;
            std::string candidate = ws[i];
            for (size_t k = 1; k < len; ++k) candidate += " " + ws[i + k];
            if (!isCatalogueName(candidate)) continue;
            // "T Tauri star", "T Tauri G": a kind of star named after its first one.
            const std::string next = i + len < ws.size() ? ws[i + len] : "";
            const bool kind = next == "star" || next == "stars" ||
                              (next.size() == 1 && std::string_view("OBAFGKMLTY").find(next[0]) != std::string_view::npos);
            if (!kind) out.push_back(candidate);
            // Jumps over the matched words even when the name was left out; the loop's own ++i
            // takes the last step.
            i += len - 1;
            break;
        }
    }
    return out;
}

std::vector<NamedPlaces::Place> NamedPlaces::inSource(std::string_view text, const std::string& file,
                                                      const Known& known) {
    return SourceReader(file, known).read(text);
}

std::vector<NamedPlaces::Place> NamedPlaces::inQuest(std::string_view text, const std::string& file) {
    std::vector<Place> out;
    json doc;
    if (!parsed(text, file, &doc, &out)) return out;
    // The place name is what follows the prefix. The word search further down would miss it, since
    // ACTION_ROUTE_SYSTEM_Wolf is not a catalogue word.
    static const std::pair<const char*, Kind> actions[] = {{"ACTION_CLICK_STATION_", Kind::Station},
                                                           {"ACTION_WARP_END_SYSTEM_", Kind::Star},
                                                           {"ACTION_WARP_IN_SYSTEM_", Kind::Star},
                                                           {"ACTION_ROUTE_SYSTEM_", Kind::Star}};
    eachText(doc, "", [&](const std::string& key, const std::string& value) {
        if (key == "StationName" && !value.empty()) out.push_back({Kind::Station, value, file + ": " + key});
        if (key == "completeAction") {
            for (const auto& [prefix, kind] : actions) {
                const std::string p = prefix;
                if (value.size() > p.size() && value.compare(0, p.size(), p) == 0)
                    out.push_back({kind, value.substr(p.size()), file + ": " + key});
            }
        }
        for (const auto& name : catalogueNamesIn(value)) out.push_back({Kind::Star, name, file + ": " + key});
    });
    return out;
}

std::vector<NamedPlaces::Place> NamedPlaces::inGalaxyTable(std::string_view text, const std::string& file) {
    std::vector<Place> out;
    json doc;
    if (!parsed(text, file, &doc, &out)) return out;
    eachText(doc, "", [&](const std::string& key, const std::string& value) {
        // A system value is taken whole, whether or not it looks like a catalogue name, while
        // prose is searched only under the three text keys.
        if (key == "system") out.push_back({Kind::Star, value, file + ": " + key});
        if (key == "description" || key == "text" || key == "Text")
            for (const auto& name : catalogueNamesIn(value)) out.push_back({Kind::Star, name, file + ": " + key});
    });
    return out;
}

std::vector<NamedPlaces::Place> NamedPlaces::inTexts(std::string_view text, const std::string& file) {
    std::vector<Place> out;
    // A text that does not parse yields a value that is no array, so both cases end in the one
    // report below.
    const json doc = json::parse(text, nullptr, false);
    if (!doc.is_array()) {
        out.push_back({Kind::Star, "<" + file + " is not a list of texts>", file});
        return out;
    }
    for (const auto& row : doc) {
        if (!row.is_object() || !row.contains("Text") || !row["Text"].is_string()) continue;
        const std::string key = row.value("Name", "");
        for (const auto& name : catalogueNamesIn(row["Text"].get<std::string>()))
            out.push_back({Kind::Star, name, file + ": " + key});
    }
    return out;
}

std::vector<NamedPlaces::Place> NamedPlaces::inTree(const fs::path& root, const Known& known) {
    std::vector<Place> out;
    auto append = [&out](std::vector<Place> more) { out.insert(out.end(), more.begin(), more.end()); };
    std::vector<fs::path> sources;
    // Directory order is not specified, so the paths are gathered and sorted before reading, which
    // keeps the results in the same order from run to run.
    for (const auto& e : fs::recursive_directory_iterator(root / "src")) {
        const auto ext = e.path().extension();
        if (e.is_regular_file() && (ext == ".cpp" || ext == ".h")) sources.push_back(e.path());
    }
    std::sort(sources.begin(), sources.end());
    for (const auto& p : sources)
        append(inSource(textOf(p), fs::relative(p, root).string(), known));
    std::vector<fs::path> quests;
    for (const auto& e : fs::directory_iterator(root / "assets/questsen"))
        if (e.path().extension() == ".json") quests.push_back(e.path());
    std::sort(quests.begin(), quests.end());
    for (const auto& p : quests) append(inQuest(textOf(p), fs::relative(p, root).string()));
    // The names are fixed, so a table that is missing reads as empty text and shows up as invalid
    // JSON instead of being passed over.
    for (const char* table : {"StationsDB", "PlanetsDB", "AnomaliesDB", "MapPointsDB"}) {
        const fs::path p = root / "assets/data" / (std::string(table) + ".json");
        append(inGalaxyTable(textOf(p), fs::relative(p, root).string()));
    }
    for (const char* lang : {"lang_en.json", "lang_ru.json"}) {
        const fs::path p = root / "assets/lang" / lang;
        append(inTexts(textOf(p), fs::relative(p, root).string()));
    }
    return out;
}
