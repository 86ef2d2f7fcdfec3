#pragma once
// One line of the body-type list of the pilot log: name, star or planet,
// rarity, discovered or not, and what a discovery pays (the pay column only in
// landscape). The header row (no type) shows the captions and takes no
// touches; a data row only dims and restores on a tap.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/elements/ListRow.h"

namespace engine {
class Label;
}
class PlanetType;

class StarPlanetDiscoveryItem : public ListRow {
public:
    static constexpr uint32_t blueColor = 0xFF9FEBFFu;
    // Points between the row's edges and its first and last cells.
    static constexpr double kSidePadding = 10;

    StarPlanetDiscoveryItem(const PlanetType* type, bool header);
    ~StarPlanetDiscoveryItem() override;

    std::vector<engine::Label*> labels;
    uint32_t rowColor() const { return rowColor_; }
    const std::string& backgroundName() const { return bgName_; }

    // Rarity key by generation weight (larger is more common).
    static const char* RarityKey(int32_t chance);
    // "1,000 CR", or "1,000-5,000 CR" when the two pays differ.
    static std::string PayText(int32_t costDisc, int32_t costLifeZone);
    // Whether the player has discovered the type (false without a game).
    static bool IsDiscovered(const PlanetType& type);

protected:
    void ClearFields() override { labels.clear(); }

private:
    uint32_t rowColor_ = 0xFFFFFFFFu;
    std::string bgName_;
};
