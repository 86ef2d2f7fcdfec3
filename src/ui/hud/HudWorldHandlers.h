#pragma once
// The HUD's handlers of world events: the ship's position and figures, a new
// system's bodies, stations and identity, the materials picked in the spectrum
// panel, and the selection of a body, a station or the jump gate (with the
// gate's repair dialog).
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Event;
}
class inGameUI;
class CompositionType;
class PlanetConfig;
class ShipInfo;
class StationBase;
struct StoryStepNotice;

class HudWorldHandlers {
public:
    static void SHIP_PositionChanged(inGameUI& ui, double x, double y);
    static void ShipInfoChanged(inGameUI& ui, const std::shared_ptr<ShipInfo>& info);
    static void SystemChanged(inGameUI& ui, const std::vector<std::shared_ptr<PlanetConfig>>& planets);
    static void SystemIdChanged(inGameUI& ui, uint32_t id);
    static void StationsChanged(inGameUI& ui, const std::vector<std::shared_ptr<StationBase>>& stations);
    static void ComponentsChanged(inGameUI& ui, const std::vector<const CompositionType*>& types);
    static void onPlanetSelected(inGameUI& ui, int32_t index);
    static void onStationSelected(inGameUI& ui, int32_t index);
    static void onGatesSelected(inGameUI& ui, int32_t index);
    // stepID: the answer code; the event (may be null) is stopped for the gate's codes.
    static void onDialogButtonEnd(inGameUI& ui, int32_t stepID, engine::Event* event);
    // A story runner told what its current step waits for.
    static void StoryStepChanged(inGameUI& ui, const StoryStepNotice& notice);
    // The gate quest, in a side-story slot, waits for the gate's repair: the
    // gate then offers it whatever the hold and the balance, and makes it free.
    static bool GateRepairAwaited(const inGameUI& ui);

    static constexpr uint32_t kGateQuestId = 100039;
    static constexpr int32_t kGateAnswerNo = 199981;
    static constexpr int32_t kGateAnswerYes = 199982;
    static constexpr uint32_t kGateRepairPrice = 30000000;
};
