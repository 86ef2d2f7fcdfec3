/*
 * Turns a folder of SVG files into a list of named children, each with its files in frame order.
 * File names alone decide the grouping; no drawing is opened here. load() only builds the path and
 * hands over to fromFolder(), which sorts the files into single drawings and numbered frames and
 * then merges the two. Problems are logged and the caller still gets a sheet, possibly an empty
 * one.
 */
#include "system/VectorToRaster/VectorSheet.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <system_error>

#include "engine/Log.h"
#include "engine/io/Folders.h"

namespace fs = std::filesystem;

namespace {

bool endsWithSvg(const std::string& file) {
    // At least one character must stand before the extension, so a file called just ".svg" is
    // refused.
    if (file.size() < 5) return false;
    std::string ext = file.substr(file.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".svg";
}

// "<name>_0001" -> ("<name>", 1); anything else is a single drawing.
bool splitFrame(const std::string& stem, std::string& name, int& number) {
    // Six characters is the shortest match: one for the name, the underscore and four digits.
    // "ship_0012" gives ("ship", 12), while "ship_12" and "ship_00012" stay single drawings
    // because their fifth character from the end is not an underscore.
    if (stem.size() < 6 || stem[stem.size() - 5] != '_') return false;
    int n = 0;
    for (size_t i = stem.size() - 4; i < stem.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(stem[i]))) return false;
        n = n * 10 + (stem[i] - '0');
    }
    name = stem.substr(0, stem.size() - 5);
    number = n;
    return true;
}

std::string artFolder() {
    return engine::Folders::join(engine::Folders::applicationFolder(), "art");
}

} // namespace

std::shared_ptr<VectorSheet> VectorSheet::load(const std::string& sheetClass) {
    return fromFolder(artFolder() + "/" + sheetClass, sheetClass);
}

std::shared_ptr<VectorSheet> VectorSheet::fromFolder(const std::string& folder, const std::string& sheetClass) {
    auto sheet = std::make_shared<VectorSheet>();
    sheet->sheetClass_ = sheetClass;
    sheet->folder_ = folder;

    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        engine::Log::error("vector sheet '" + sheetClass + "': no folder '" + folder + "'");
        return sheet;
    }

    std::map<std::string, std::string> singles;                  // name -> file
    std::map<std::string, std::map<int, std::string>> framed;    // name -> frame number -> file
    fs::directory_iterator it(folder, ec), end;
    // An error while opening or advancing ends the loop; the files found up to then are kept, and
    // the error is logged below.
    for (; !ec && it != end; it.increment(ec)) {
        // An error code of its own, so that one unreadable entry is skipped without ending the
        // whole listing through ec.
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc)) continue;
        std::string file = it->path().filename().string();
        if (!endsWithSvg(file)) continue;
        std::string stem = file.substr(0, file.size() - 4);
        std::string name;
        int number = 0;
        if (splitFrame(stem, name, number))
            framed[name][number] = it->path().string();
        else
            singles[stem] = it->path().string();
    }
    if (ec) engine::Log::error("vector sheet '" + sheetClass + "': reading '" + folder + "' failed: " + ec.message());

    // Children in name order (byte order, as the catalogue lists them); frames in frame-number order.
    std::map<std::string, Child> children;
    // Singles go in first, so that a framed child of the same name replaces its single drawing
    // below.
    for (auto& [name, file] : singles) children[name] = Child{name, {file}};
    for (auto& [name, frames] : framed) {
        if (children.count(name))
            engine::Log::warning("vector sheet '" + sheetClass + "': '" + name +
                                 "' has both a single drawing and numbered frames; the frames are used");
        Child c{name, {}};
        int expected = 1;
        // Frames are packed without holes: files numbered 1, 2 and 4 become entries 0, 1 and 2,
        // with a warning that frame 3 is missing. A wider gap is warned about once, naming its
        // first number.
        for (auto& [number, file] : frames) {
            if (number != expected)
                engine::Log::warning("vector sheet '" + sheetClass + "': '" + name + "' frame " +
                                     std::to_string(expected) + " is missing; later frames move up");
            expected = number + 1;
            c.files.push_back(file);
        }
        children[name] = std::move(c);
    }
    sheet->children_.reserve(children.size());
    for (auto& [name, c] : children) sheet->children_.push_back(std::move(c));
    if (sheet->children_.empty())
        engine::Log::warning("vector sheet '" + sheetClass + "': no drawings in '" + folder + "'");
    return sheet;
}
