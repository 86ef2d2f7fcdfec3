#pragma once
// The sheet of one body of the current system: its type's description and a
// table of name, type, temperature, gravity (planets), volcanism, atmosphere
// type, and the shares of its atmosphere, composition and craft materials.
// The three lists need a scan (a star's show whenever they have entries).
// The craft-material shares are worked out with a generator of the page's own,
// seeded as the shared one stands, so viewing a sheet never changes what the
// galaxy generates next.
#include <memory>
#include <string>
#include <vector>

#include "ui/screens/ShipMenuPage.h"

class ColumnsLayout;
class CraftMaterial;
class MenuBackgroundWithImage;
class PlanetConfig;

class PlanetInfoScreen : public ShipMenuPage {
public:
    PlanetInfoScreen();
    ~PlanetInfoScreen() override;

    ColumnsLayout* columnLayout = nullptr;

    // A share as per cent: at most 1 is a fraction (one decimal, half up), above 1 already per cent.
    static std::string ToPercent(double share);
    // The craft materials' shares by rarity, normalised; one draw of the shared
    // generator a material.
    static std::vector<double> CraftShares(const std::vector<const CraftMaterial*>& materials);
    // The table rows (name, value, colour) of a body.
    struct Row {
        std::string name;
        std::string value;
        uint32_t colour;
    };
    static std::vector<Row> TableRows(const PlanetConfig& body, bool scanned);

    void closeButton_triggeredHandler();
    void dispose() override;

protected:
    void buildPage() override;
};
