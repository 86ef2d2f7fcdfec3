#pragma once
// A catalogue page of body types: a grid of tiles, three to a row, each the
// type's name; the pages of stars and of planets show the catalogue itself,
// the same whatever the player has found. Its return button leads back to
// the discoveries menu.
#include <string>
#include <vector>

#include "ui/screens/ShipMenuPage.h"

class PlanetType;

class TileList : public ShipMenuPage {
public:
    explicit TileList(const std::string& titleKey);
    ~TileList() override;

    // The tiles shown, in order (their labels).
    std::vector<std::string> tiles;
    // Puts one tile per label, in order.
    void SetData(const std::vector<std::string>& labels);
    void backButton_triggeredHandler();

    // Whether a body type is a star type (the red dwarf and every type after it).
    static bool IsStarType(const PlanetType& type);

protected:
    void buildPage() override;
    // The catalogue's labels for this page.
    virtual std::vector<std::string> Items() const = 0;
};

class StarsScreen : public TileList {
public:
    StarsScreen() : TileList("MenuStars") {}

protected:
    std::vector<std::string> Items() const override;
};

class PlanetsScreen : public TileList {
public:
    PlanetsScreen() : TileList("MenuPlanets") {}

protected:
    std::vector<std::string> Items() const override;
};
