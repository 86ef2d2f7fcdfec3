#pragma once
// Names of non-player pilots, drawn from the shared seeded generator: a pilot
// rebuilt from the same seed and stream position gets the same name.
#include <string>
#include <vector>

class NameGenerator {
public:
    NameGenerator() = delete;

    // "Cmdr " + first name + " " + surname; always exactly three seeded draws
    // (nationality, first name, surname).
    static std::string GetName();

    // Nationalities in draw order: Japanese, English, Russian, Chinese, German,
    // French, Iranian, Italian, Brazilian, Korean.
    static const std::vector<std::string> namesJap, names2Jap;
    static const std::vector<std::string> namesEng, names2Eng;
    static const std::vector<std::string> namesRU, names2RU;
    static const std::vector<std::string> namesCHI, names2CHI;
    static const std::vector<std::string> namesGerm, names2Germ;
    static const std::vector<std::string> namesFrench, names2French;
    static const std::vector<std::string> namesIran, names2Iran;
    static const std::vector<std::string> namesItalian, names2Italian;
    static const std::vector<std::string> namesBraz, names2Braz;
    static const std::vector<std::string> namesKore, names2Kore;
};
