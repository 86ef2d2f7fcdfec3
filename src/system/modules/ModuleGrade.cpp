/*
 * Defines the five grades as constants, ready before any start-up code runs, and finds one by its
 * letter.
 */
#include "system/modules/ModuleGrade.h"

constinit const ModuleGrade ModuleGrade::GradeE{"E", 1};
constinit const ModuleGrade ModuleGrade::GradeD{"D", 2};
constinit const ModuleGrade ModuleGrade::GradeC{"C", 3};
constinit const ModuleGrade ModuleGrade::GradeB{"B", 4};
constinit const ModuleGrade ModuleGrade::GradeA{"A", 5};

constinit const std::array<const ModuleGrade*, 5> ModuleGrade::AllTypes = {
    &GradeE, &GradeD, &GradeC, &GradeB, &GradeA};

// Case matters: 'D' gives GradeD, 'd' gives nullptr.
const ModuleGrade* ModuleGrade::FromLetter(char letter) {
    for (const ModuleGrade* g : AllTypes)
        if (g->_typeName[0] == letter) return g;
    return nullptr;
}
