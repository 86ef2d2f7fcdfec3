/*
 * Builds a nebula from a database row, picks its texture and tests whether a point hits its drawn
 * circle. The own texture is sought once, in the constructor; GetTexture falls back to a shared
 * default picture on each call without storing it.
 */
#include "data/NebulaItem.h"

#include <nlohmann/json.hpp>

#include "engine/Convert.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/DisplayObject.h"
#include "engine/io/NumberFormat.h"
#include "engine/textures/TextureAtlas.h"
#include "base/GameAtlases.h"
#include "data/JsonFields.h"

namespace {
// Keeps empty pieces and returns at least one, so parts[0] in parseColors exists even for empty
// text; "a,,b" gives three pieces.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t p = s.find(sep, start);
        out.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) break;
        start = p + 1;
    }
    return out;
}
uint32_t toUnsigned(const std::string& text) { return engine::toUint32(engine::NumberFormat::toNumber(text)); }

std::shared_ptr<engine::Texture> starsTexture(const std::string& name) {
    if (!GameAtlases::AM) return nullptr;
    auto atlas = GameAtlases::AM->getTextureAtlas("Stars");
    return atlas ? atlas->getTexture(name) : nullptr;
}
} // namespace

NebulaItem::NebulaItem(const nlohmann::json* row) {
    if (!row) return;
    Name = JsonFields::text(*row, "Name");
    type = JsonFields::text(*row, "type");
    x = JsonFields::number(*row, "x");
    y = JsonFields::number(*row, "y");
    z = JsonFields::number(*row, "z");
    parseColors(JsonFields::text(*row, "colors"));
    nebulaSizeLy = JsonFields::wholeUnsigned(*row, "size");
    textureOwn = starsTexture(ownTextureName(Name));
}

// "1,2:5:3" gives colours 1 and 2, 5 steps and noise size 3. Missing steps or noise become 0.
void NebulaItem::parseColors(const std::string& text) {
    const auto parts = split(text, ':');
    colors_steps = parts.size() > 1 ? toUnsigned(parts[1]) : 0;
    colors_noiseSize = parts.size() > 2 ? toUnsigned(parts[2]) : 0;
    colors.clear();
    for (const auto& c : split(parts[0], ',')) colors.push_back(toUnsigned(c));
}

std::string NebulaItem::ownTextureName(const std::string& name) {
    std::string n = name;
    const size_t p = n.find(' ');
    // Only the first space changes: "A B C" becomes "NebulaA_B C".
    if (p != std::string::npos) n[p] = '_';
    return "Nebula" + n;
}

std::shared_ptr<engine::Texture> NebulaItem::GetTexture() const {
    if (textureOwn) return textureOwn;
    return starsTexture(type == "n" ? "NebulaDefault" : "NebulaDefaultPlanetary");
}

bool NebulaItem::CheckInside(double px, double py, double) const {
    if (!image) return false;
    const double dx = px - image->x();
    const double dy = py - image->y();
    const double r = nebulaSizePixel * 0.5;
    // Compares squares to avoid a root. With diameter 100, an offset of (30, 40) gives 2500 <
    // 2500, so the rim is outside. An unset NaN diameter also yields false.
    return dx * dx + dy * dy < r * r;
}
