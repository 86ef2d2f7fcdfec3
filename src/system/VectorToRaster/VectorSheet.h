#pragma once
// A vector sprite sheet: a folder of SVG drawings under assets/art/<sheet class>/,
// one file per named child ("<name>.svg"), several numbered files for a child with
// frames ("<name>_0001.svg", "<name>_0002.svg", ...).
#include <memory>
#include <string>
#include <vector>

class VectorSheet {
public:
    struct Child {
        std::string name;                 // the child's name (frames share it)
        std::vector<std::string> files;   // one file per frame, in frame order
    };

    // The sheet of that class from the application's art folder; an empty sheet
    // (logged) when the folder is missing.
    static std::shared_ptr<VectorSheet> load(const std::string& sheetClass);
    // A sheet from any folder (tests, mods).
    static std::shared_ptr<VectorSheet> fromFolder(const std::string& folder, const std::string& sheetClass);

    const std::string& sheetClass() const { return sheetClass_; }
    const std::string& folder() const { return folder_; }
    const std::vector<Child>& children() const { return children_; }

private:
    std::string sheetClass_;
    std::string folder_;
    std::vector<Child> children_;
};
