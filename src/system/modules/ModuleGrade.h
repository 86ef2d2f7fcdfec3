#pragma once
// Module grades E (weakest) to A. A closed set compared by identity; the
// multiplier is the grade's number, 1 for E to 5 for A.
#include <array>
#include <cstdint>
#include <string>

class ModuleGrade {
public:
    static const ModuleGrade GradeE;
    static const ModuleGrade GradeD;
    static const ModuleGrade GradeC;
    static const ModuleGrade GradeB;
    static const ModuleGrade GradeA;
    static const std::array<const ModuleGrade*, 5> AllTypes;

    // The grade letter; grades are not translated.
    std::string Name() const { return _typeName; }
    // The grade whose letter is `letter` ('E' to 'A'); nullptr for any other.
    static const ModuleGrade* FromLetter(char letter);

    const char* const _typeName;
    const int32_t _gradeMultiplier;

    ModuleGrade(const ModuleGrade&) = delete;
    ModuleGrade& operator=(const ModuleGrade&) = delete;

private:
    constexpr ModuleGrade(const char* name, int32_t multiplier)
        : _typeName(name), _gradeMultiplier(multiplier) {}
};
