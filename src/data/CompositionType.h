#pragma once
// The thirteen materials bodies are made of, each with the wavelengths (nm) of
// its spectral lines. A closed set made at compile time.
#include <cstdint>
#include <string>
#include <vector>

class CompositionType {
public:
    const char* _typeName;
    const uint32_t* waveData;
    int waveCount;

    // Spectral lines in nanometres, in order.
    std::vector<uint32_t> _wave() const { return {waveData, waveData + waveCount}; }
    // Display text under "Material" + type name; the type name when the dictionary has none.
    std::string Name() const;

    static const CompositionType Rock;
    static const CompositionType Metal;
    static const CompositionType Argon;
    static const CompositionType Ice;
    static const CompositionType Helium;
    static const CompositionType Methane;
    static const CompositionType Hydrogen;
    static const CompositionType CarbonDioxide;
    static const CompositionType Oxygen;
    static const CompositionType Nitrogen;
    static const CompositionType SulphurDioxide;
    static const CompositionType Water;
    static const CompositionType Ammonia;
    // The thirteen members in creation order.
    static const std::vector<const CompositionType*>& AllTypes();
};
