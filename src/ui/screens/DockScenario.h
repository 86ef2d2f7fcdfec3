#pragma once
// Scenario steps of the shipyard, module and service pages: which page the
// port shows, the game records they change (stored modules and where they
// lie, parked ships, upgrade levels, the paint's alpha byte, drones aboard),
// and a few preparations no player input reaches (wear, craft materials,
// spent fuel, a stored module left at another station).
class DockScenario {
public:
    static void install();
};
