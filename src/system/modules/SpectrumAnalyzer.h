/*
 * Declares a module type with one shared entry, which ModuleCatalogue, as a friend, may create and
 * clear.
 */
#pragma once
// Spectrum analyser: while it runs, the system map shows unidentified objects.
#include <cstdint>
#include <string>

#include "system/modules/BaseModule.h"

class SpectrumAnalyzer final : public BaseModule {
    // The constructor is public for std::make_unique, but outside code cannot name this private
    // tag.
    struct Key {
        explicit Key() = default;
    };
    friend class ModuleCatalogue;

public:
    SpectrumAnalyzer(Key,
                     const std::string& code,
                     const ModuleGrade& grade_,
                     double power_,
                     double mass_,
                     double mClass_,
                     int32_t cost_);

    static const SpectrumAnalyzer* SpectrumAnalyzerE;

private:
    static void CreateEntries();
    static void ClearEntries();
};
