#pragma once
// One topic of the help screen: its translated title and body and the name
// prefix of its picture in the help atlas (empty: no picture).
#include <optional>
#include <string>

class TutorialPart {
public:
    TutorialPart() = default;
    std::optional<std::string> header;
    std::optional<std::string> text;
    std::optional<std::string> imageName;
};
