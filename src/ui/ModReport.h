#pragma once
// What happened to one mod file of a loading run: loaded, or skipped with the reason.
#include <string>

class ModReport {
public:
    std::string file;
    bool loaded = false;
    std::string message;
};
