/*
 * Sets up a body with no vulcanism and no atmosphere, and works out its material drop weights on
 * demand.
 */
#include "system/chances/PlanetConfig.h"

#include "data/AtmosphereType.h"
#include "data/VulcanismType.h"
#include "data/GoodsType.h"

PlanetConfig::PlanetConfig(const PlanetType* type, double x, double y, bool iceHead, int32_t temperature,
                           int32_t sputnics, int32_t rings, uint32_t seed)
    : type(type), x(x), y(y), iceHead(iceHead), temperature(temperature),
      _prop_Vulcanism(&VulcanismType::No_Vulcanism), _prop_AtmosphereType(&AtmosphereType::No_Atmosphere),
      sputnics(sputnics), rings(rings), seed(seed) {}

const std::vector<double>& PlanetConfig::prop_MaterialsChances() {
    // Fill _prop_Materials before the first call: the weights are then kept, and later changes to
    // the list do not alter them.
    if (!chancesMade_) {
        _prop_MaterialsChances = GoodsType::GetGoodsDropChances(_prop_Materials);
        chancesMade_ = true;
    }
    return _prop_MaterialsChances;
}
