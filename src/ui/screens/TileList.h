#pragma once
// A catalogue page of body types: a grid of tiles, three to a row, paged
// sideways, with a row of page dots under it; each tile is the type's name
// (the types have no pictures of their own). The pages of stars and of planets show
// the catalogue itself, the same whatever the player has found. The return
// button leads back to the discoveries menu.
#include <memory>
#include <string>
#include <vector>

#include "ui/screens/ShipMenuPage.h"

class PlanetType;
namespace engine {
class ArrayCollection;
class DefaultListItemRenderer;
class List;
class PageIndicator;
}

class TileList : public ShipMenuPage {
public:
    explicit TileList(const std::string& titleKey);
    ~TileList() override;

    engine::List* _list = nullptr;
    engine::PageIndicator* _pageIndicator = nullptr;

    // The grid shows one tile per item (its label), in the collection's order.
    void SetData(std::shared_ptr<engine::ArrayCollection> data);
    static std::shared_ptr<engine::DefaultListItemRenderer> tileListItemRendererFactory();
    // The indicator follows the grid's pages; a dot chosen turns the grid to its page.
    void list_scrollHandler();
    void pageIndicator_changeHandler();
    void backButton_triggeredHandler();

    // Whether a body type is a star type (the red dwarf and every type after it).
    static bool IsStarType(const PlanetType& type);

protected:
    void buildPage() override;
    // Whether this page shows a body type.
    virtual bool Shows(const PlanetType& type) const = 0;
};

class StarsScreen : public TileList {
public:
    StarsScreen() : TileList("MenuStars") {}

protected:
    bool Shows(const PlanetType& type) const override { return IsStarType(type); }
};

class PlanetsScreen : public TileList {
public:
    PlanetsScreen() : TileList("MenuPlanets") {}

protected:
    bool Shows(const PlanetType& type) const override { return !IsStarType(type); }
};
