/*
 * Defines the nine marker looks and finds one by member name or through a body type's marker
 * string. The looks are unique objects, so callers get pointers to them, and each remembers its
 * texture once found.
 */
#include "data/MapMarkerType.h"

#include "engine/assets/AssetManager.h"
#include "engine/textures/TextureAtlas.h"
#include "data/PlanetType.h"
#include "base/GameAtlases.h"

const MapMarkerType MapMarkerType::starRed("starRed", "starRed", 0.6, 0.8);
const MapMarkerType MapMarkerType::starYellow("starYellow", "starYellow", 0.8, 0.9);
const MapMarkerType MapMarkerType::starViolet("starViolet", "starViolet", 0.9, 1);
const MapMarkerType MapMarkerType::starBlue("starBlue", "starBlue", 1, 1);
const MapMarkerType MapMarkerType::starBlueWhite("starBlueWhite", "starBlueWhite", 1.1, 1);
// The only look whose texture name differs from its member name, so byMemberName finds "blackHole"
// but not "starBH".
const MapMarkerType MapMarkerType::blackHole("blackHole", "starBH", 1, 1);
const MapMarkerType MapMarkerType::starWhite("starWhite", "starWhite", 0.9, 0.9);
const MapMarkerType MapMarkerType::starJet("starJet", "starJet", 0.9, 1);
const MapMarkerType MapMarkerType::starOrange("starOrange", "starOrange", 0.9, 1);
const std::array<const MapMarkerType*, 9> MapMarkerType::Enum{
    &MapMarkerType::starRed,   &MapMarkerType::starYellow, &MapMarkerType::starViolet,
    &MapMarkerType::starBlue,  &MapMarkerType::starBlueWhite, &MapMarkerType::blackHole,
    &MapMarkerType::starWhite, &MapMarkerType::starJet,    &MapMarkerType::starOrange};

std::shared_ptr<engine::Texture> MapMarkerType::texture() const {
    if (texture_) return texture_;
    if (!GameAtlases::AM) return nullptr;
    auto atlas = GameAtlases::AM->getTextureAtlas("Stars");
    // A null result is not remembered as final: the next call looks again.
    if (atlas) texture_ = atlas->getTexture(_typeName);
    return texture_;
}

const MapMarkerType* MapMarkerType::byMemberName(const std::string& m) {
    for (const MapMarkerType* t : Enum) {
        if (t->member == m) return t;
    }
    return nullptr;
}

const MapMarkerType* MapMarkerType::of(const PlanetType* type) {
    // The marker must be checked first, as a std::string cannot be built from a null pointer.
    if (!type || !type->mapMarker) return nullptr;
    return byMemberName(type->mapMarker);
}
