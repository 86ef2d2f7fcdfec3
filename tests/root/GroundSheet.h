#pragma once
// The folder of a sheet of one drawing, for the tests of the sheet work: a
// fresh temporary folder with "sheet/ground.svg", a red rectangle of 6 x 4.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace root_test {

// Made anew under the temporary folder as NAME and this process's id.
inline std::filesystem::path groundSheetFolder(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "sheet");
    std::ofstream(dir / "sheet" / "ground.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"6\" height=\"4\" viewBox=\"0 0 6 4\">"
           "<rect width=\"6\" height=\"4\" fill=\"#ff0000\"/></svg>";
    return dir;
}

} // namespace root_test
