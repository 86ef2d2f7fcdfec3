#pragma once
// What a ship's slot set reads and tells of the figures its fittings feed:
// the power plant's bonus, the shield and hull maxima a freshly fitted module
// starts at, a recalculation after the fittings change, and whether they are
// the player's figures (the HUD then hears of weapon changes). The ship's
// figures implement it; the slots never own them.
class FittedFigures {
public:
    virtual double powerPlantBoost() const = 0;
    virtual double shieldMax() const = 0;
    virtual double hullMax() const = 0;
    virtual void fittingsChanged() = 0;
    virtual bool isPlayers() const = 0;

protected:
    ~FittedFigures() = default;
};
