#pragma once
// The language dictionary: text key to displayed text. The program holds no
// displayed text of its own; a missing key has no entry, and each caller
// decides what to show instead.
#include <string>
#include <unordered_map>

class lang {
public:
    static std::unordered_map<std::string, std::string> dic;
    // Empties the dictionary (tests).
    static void reset();
};
