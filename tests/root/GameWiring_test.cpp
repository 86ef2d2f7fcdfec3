// What the game's wiring hands the HUD: the mission board of the docked station
// is made with the galaxy map in play.
#include "root/GameWiring.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "assets/DBs.h"
#include "data/PlanetType.h"
#include "data/RealStar.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/MissionGenerator.h"
#include "system/Missions/MissionType.h"
#include "system/missions/MissionFixture.h"
#include "ui/HudLinks.h"
#include "universe/Galaxy/GalaxyStars.h"

namespace {

class GameWiringBoard : public missiontest::MissionFixture {};

// Tourist cards of a board that go to `system`.
int touristsTo(const MissionGenerator::Cards& cards, const std::string& system) {
    int n = 0;
    for (const auto& c : cards)
        if (c->Type == &MissionType::Tourist && c->TargetSystem && c->TargetSystem->Name == system) ++n;
    return n;
}

TEST_F(GameWiringBoard, TheMissionBoardIsMadeWithTheGalaxyMapInPlay) {
    // A dim star shares Far's place on the map and comes first in the table:
    // the galaxy map shows it in that place and not Far.
    auto shade = missiontest::star("Shade", 61, 40, PlanetType::StarM_RedDwarf);
    shade->x_pixel = 60;
    shade->y_pixel = 40;
    DBs::Stars stars = DBs::STARS();
    stars.insert(stars.begin(), shade);
    DBs::STARS(stars);
    HudLinks links;
    GameWiring::linkHud(links);
    ASSERT_TRUE(links.makeMissions);
    auto board = [&] {
        std::any offers = links.makeMissions(market, "Home", "Home Port", 200);
        auto* cards = std::any_cast<MissionGenerator::Cards>(&offers);
        return cards ? *cards : MissionGenerator::Cards{};
    };
    // Without a galaxy map there is nothing to ask: a tourist may go to Far.
    EXPECT_GT(touristsTo(board(), "Far"), 0);
    GalaxyStars galaxy;
    const auto shown = board();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(touristsTo(shown, "Far"), 0);
    EXPECT_EQ(shown.size(), MissionGenerator::Generate(market, "Home", "Home Port", 200, &galaxy).size());
}

}  // namespace
