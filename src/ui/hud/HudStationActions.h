#pragma once
// HUD actions of the docking menus: shipyard, service, own station,
// discoveries, bar, market and mission board. Each opens its page of the
// station host after handing the page its data; at the own station the
// facilities it lacks are refused with a red line.
#include <cstdint>
#include <string>

class inGameUI;

class HudStationActions {
public:
    static bool Handle(inGameUI& ui, const std::string& name);

    static void Shipyard(inGameUI& ui);
    static void Service(inGameUI& ui);
    static void OwnStation(inGameUI& ui);
    static void Discoveries(inGameUI& ui);
    static void Bar(inGameUI& ui);
    static void Market(inGameUI& ui);
    static void Missions(inGameUI& ui);

    // Seed of the docked station's market: body x * 1000 + y, wrapped into 32 bits.
    static uint32_t MarketSeed(double bodyX, double bodyY);
    // Seed of the station for the bar and the mission board.
    static int32_t StationSeed(int32_t stationIndex);
};
