#pragma once
// One body of a star system (a star, planet, brown dwarf or asteroid belt),
// generated from the system's seed or taken from the planets database.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/Composition.h"

class AtmosphereType;
class CraftMaterial;
class GameObject;
class GoodsType;
class PlanetType;
class VulcanismType;

class PlanetConfig {
public:
    PlanetConfig(const PlanetType* type, double x, double y, bool iceHead, int32_t temperature, int32_t sputnics,
                 int32_t rings, uint32_t seed);

    const PlanetType* type = nullptr;
    double x = 0;
    double y = 0;
    bool iceHead = false;
    int32_t temperature = 273;
    double angle = 0;
    double x_real = 0;
    double y_real = 0;
    double size_real = 0;
    bool discovered = false;
    int32_t group = -1;
    double gravity = 9;
    const VulcanismType* _prop_Vulcanism;
    const AtmosphereType* _prop_AtmosphereType;
    std::vector<Composition> _prop_Atmosphere;
    std::vector<Composition> _prop_Composition;
    std::vector<const GoodsType*> _prop_Materials;
    std::vector<const CraftMaterial*> _prop_CraftMaterials;
    double _prop_AtmosAlpha = 0;
    uint32_t _prop_AtmosColor = 0;
    uint32_t _prop_surfaceColor = 0;
    double _prop_CloudsAlpha = 0;
    uint32_t _prop_CloudsColor = 0;
    std::string name;
    std::string fullName;
    std::string shortName;
    int32_t indexInGroup = 0;
    PlanetConfig* centerObject = nullptr;  // the first star of its group, owned by the same list
    double orbitFrom = 0;
    double orbitTo = 0;
    double orbitWidth = -1;
    double orbitReal = -1;
    std::weak_ptr<GameObject> obj;
    int32_t sputnics = 0;
    int32_t rings = 0;
    uint32_t seed = 0;

    // Drop weights of _prop_Materials, computed on first read.
    const std::vector<double>& prop_MaterialsChances();

private:
    std::vector<double> _prop_MaterialsChances;
    bool chancesMade_ = false;
};
