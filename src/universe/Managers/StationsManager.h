#pragma once
// The stations of the current star system and its jump gate. Each time a
// system has been built (SYSTEM_CHANGED, carrying its bodies) the old stations
// and gate are marked for removal and the new ones are made: one orbital
// station per station record of the system (placed beside its body), the
// player's own station when it stands in this system, and at most one gate
// from the save's gate records. STATIONS_CHANGED then carries the new list.
// Every frame the stations turn slowly and StationClose tells whether any of
// them is within the camera's range.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "objects/Stations/Gates.h"
#include "universe/Managers/VisualManager.h"

class PlanetConfig;
class StationBase;
class StationDBItem;
class StationType;

class StationsManager : public VisualManager {
public:
    using Bodies = std::vector<std::shared_ptr<PlanetConfig>>;

    // `gateHooks`: what the jumps of the gates it makes ask of the galaxy map and
    // the stations, the table the world hands it (none: an empty one); it
    // outlives the manager and its gates.
    explicit StationsManager(Render* render, const Gates::JumpHooks* gateHooks = nullptr);
    ~StationsManager() override;

    // Marks the stations and the gate for removal and forgets them.
    void Destroy() override;
    void Update(double dt) override;

    // The name of the system being entered (set before its bodies are made).
    void SetSystemName(const std::string& name);
    // SYSTEM_CHANGED: stations, then the gate; the manager is then initialized.
    void onSystemChanged(const Bodies& planets);
    void MakeStations(const std::string& name, const Bodies& planets);
    void MakeGates(const std::string& name);

    // The table each gate it makes is handed.
    const Gates::JumpHooks& gateHooks() const { return *gateHooks_; }

    // The own station's kind by its stored number (0..5; anything else: OrbitalWhite).
    static const StationType* OwnStationType(double stored);

    std::vector<std::shared_ptr<StationDBItem>> stationsDB;
    std::vector<std::shared_ptr<StationBase>> stations;
    std::string systemName;
    std::shared_ptr<Gates> gate;

    static bool initialized;
    static bool StationClose;
    static StationsManager* _instance;

    // Statics back to their start values (tests).
    static void resetStatics();

private:
    const Gates::JumpHooks* gateHooks_;
};
