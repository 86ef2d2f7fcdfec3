// The main story table as built: its shape, the steps that wait for answers,
// holds, arrivals and fights, the story mission cards with their rewards and
// distances, the module offers, the spawned ships, and the texts it reads.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <set>

#include <nlohmann/json.hpp>

#include "assets/DBs.h"
#include "data/PlanetType.h"
#include "data/NPCType.h"
#include "data/ShipLevel.h"
#include "system/ShipType.h"
#include "data/StationDBItem.h"
#include "data/StationType.h"
#include "base/lang.h"
#include "data/GoodsType.h"
#include "system/Missions/DialogText.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/MissionType.h"
#include "system/Missions/ShipControl.h"
#include "system/Missions/ShipSpawn.h"
#include "system/Quests/MainStory.h"
#include "system/Quests/StoryPart.h"
#include "base/Rndm.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleCatalogue.h"
#include "system/modules/MiningWeapon.h"
#include "system/modules/Shields.h"
#include "data/CharacterType.h"
#include "data/RealStar.h"

namespace {

// Builds the least a star needs for the story table: a name to be found by and a position for
// distances. The type is the same for all, as these tests do not look at it.
std::shared_ptr<RealStar> star(const std::string& name, double x, double y, double z) {
    auto s = std::make_shared<RealStar>();
    s->Name = name;
    s->x = x;
    s->y = y;
    s->z = z;
    s->type = PlanetType::StarG_WhiteYellow;
    return s;
}

// The table is built anew for each test from a tiny galaxy and a dictionary of marked keys, so the
// tests depend neither on the real star data nor on the wording of any language.
class MainStoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShipType::Init();
        ModuleCatalogue::Init();
        DBs::reset();
        // The positions are picked so that expected distances are whole numbers in the x-y plane.
        // Sirius lies 3 and 4 from Sol, giving 5; Eta Serpentis lies 3 and 4 from Ross 720, again
        // 5. The z values differ widely so that a distance taken in three dimensions would be
        // noticed.
        DBs::STARS({star("Sol", 0, 0, 0), star("Sirius", 3, 4, 9), star("Ross 720", 10, 10, 0),
                    star("Eta Serpentis", 13, 14, 50), star("Alpha Centauri", 10, 5, 0), star("Wolf 851", 1, 1, 1)});
        DBs::STATIONS({std::make_shared<StationDBItem>("Tsar Station", "Eta Serpentis", &StationType::OrbitalWhite, "USA", 1),
                       std::make_shared<StationDBItem>("New Horizon", "Wolf 851", &StationType::OrbitalWhite, "USA", 1)});
        lang::reset();
        // Each text becomes its own key in angle brackets, so a test can tell which key was read.
        // It has to happen before Build(), because the steps hold finished texts rather than keys.
        for (const std::string& k : MainStory::TextKeys()) lang::dic[k] = "<" + k + ">";
        Rndm::resetInstance();
        steps = MainStory::Build(2, 1136);
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests may use
        // steps and at() without checking for null.
        ASSERT_TRUE(steps);
    }
    void TearDown() override {
        DBs::reset();
        lang::reset();
    }
    // Step numbers count from 1 as in the tables below, while the vector counts from 0, so at(1)
    // is element 0. There is no range check: n must lie between 1 and the number of steps.
    const StoryPart& at(int n) const { return *(*steps)[static_cast<size_t>(n - 1)]; }
    std::shared_ptr<MainStory::Steps> steps;
};

// A dialog line as "Speaker TextKey", with "@seconds" when it does not stay the usual two.
std::string lineOf(const DialogText& d) {
    // A speaker is recognised by name and portrait together. Both are needed because Henry and
    // Jack share one CharacterType and differ only in the name key.
    struct Speaker {
        const char* tag;
        const char* nameKey;
        const CharacterType* who;
    };
    static const Speaker speakers[] = {
        {"Bot", "TutorialBotName", &CharacterType::Assistant},  {"Eva", "EvaName", &CharacterType::Eva},
        {"Trader", "DragTraderName", &CharacterType::DragTrader}, {"Police", "SystemSecurityName", &CharacterType::PoliceForces},
        {"Informant", "InformantName", &CharacterType::Informant}, {"Henry", "HenryVoskName", &CharacterType::Henry},
        {"Jack", "JackRennName", &CharacterType::Henry},        {"Chief", "PoliceHeadName", &CharacterType::PoliceHead},
        {"Orsolt", "OrsoltName", &CharacterType::Orsolt},       {"Robo", "EvilRoboUnknowName", &CharacterType::EvilRobo},
    };
    // A pair that matches no row keeps this "?" tag with the name in it, so a wrong name or
    // portrait shows up in the failure message instead of passing as a known speaker.
    std::string tag = "?" + d.Name;
    for (const Speaker& s : speakers)
        if (d.Name == std::string("<") + s.nameKey + ">" && d.character == s.who) tag = s.tag;
    // Undoes the brackets added in SetUp, so "<Story15>" becomes "Story15". Texts of two
    // characters or fewer are returned whole, which keeps the length passed to substr from
    // wrapping below zero.
    std::string key = d.text.size() > 2 ? d.text.substr(1, d.text.size() - 2) : d.text;
    // The usual two seconds are left out, so only exceptions carry a suffix: a line shown for 20
    // seconds reads "Bot TutorialText72@20".
    return tag + " " + key + (d.showTimeSec != 2 ? "@" + std::to_string(d.showTimeSec) : "");
}

// The repeat list: "none" (no repeats), "empty", or the step's own lines by number
// ("own ..." for a line that is not one of them).
std::string repeatOf(const StoryPart& s) {
    // A missing list and an empty one are kept apart because the table uses both: step 34 has an
    // empty list, step 36 has none.
    if (!s.dialogTextRepeat) return "none";
    if (s.dialogTextRepeat->empty()) return "empty";
    std::string out;
    for (const auto& r : *s.dialogTextRepeat) {
        std::string one = "own " + lineOf(*r);
        // Lines are compared by pointer, not by text. A separate object with the same words would
        // therefore be reported as "own", which is how sharing between the step and its repeat
        // list is verified.
        for (size_t i = 0; i < s.dialogText.size(); ++i)
            if (s.dialogText[i] == r) one = std::to_string(i + 1);
        // Entries are joined by commas without spaces, so a step that repeats its third and fourth
        // lines gives "3,4".
        out += (out.empty() ? "" : ",") + one;
    }
    return out;
}

TEST_F(MainStoryTest, SeventyOneStepsWithTheirGoalsWaitsAndSaves) {
    ASSERT_EQ(steps->size(), 71u);
    using Names = std::vector<std::string>;
    // Short names for button ids used in many rows. Those ending in an underscore are prefixes
    // completed in the row: arrive + "Sirius" gives the id awaited on reaching Sirius.
    const std::string L = "BUTTON_ENGINE_LEFT", R = "BUTTON_ENGINE_RIGHT", shipMenu = "BUTTON_ACTION_SHOW_SHIP_MENU",
                      accept = "BUTTON_CLICK_ACCEPT_STORY_MISSION", reward = "BUTTON_GET_STORY_REWARD",
                      read = "BUTTON_ACTION_DIALOG_COMPLETE", begin = "BUTTON_ACTION_WARP_BEGIN",
                      arrive = "BUTTON_ACTION_WARP_END_SYSTEM_", station = "BUTTON_ACTION_CLICK_STATION_",
                      destroyed = "BUTTON_ACTION_SHIP_DESTROYED_", scanTetra = "BUTTON_ACTION_SCAN_PLANET_Tetra";
    // One row holds what the step is expected to show, await, hold and repeat. Lines are written
    // in the form lineOf() produces, and repeats in the form of repeatOf().
    struct Row {
        int n;
        const char* todo;
        Names awaited, held;
        double repeat;
        bool canSave;
        Names lines;
        const char* repeats;
    };
    // Lines marked (*) round off their steps: Eva's warning in the ambush, her thought on
    // the Coltan, her last call in the machine's fight.
    const Row rows[] = {
        {1, "StoryTODO1", {}, {L}, 20, false, {"Bot TutorialText1", "Bot TutorialText2"}, "empty"},
        {2, "StoryTODO2", {}, {L}, 20, false, {"Bot TutorialText3"}, "1"},
        {3, "StoryTODO3", {}, {R}, 20, false, {"Bot TutorialText4"}, "1"},
        {4, "StoryTODO4", {}, {L, R}, 20, false, {"Bot TutorialText5"}, "1"},
        {5, "StoryTODO5", {shipMenu}, {}, 20, false, {"Bot TutorialText6", "Bot TutorialText7"}, "2"},
        {6, "StoryTODO5.5", {"BUTTON_SYS_OBJ_SELECT_STATION"}, {}, 20, false, {"Bot TutorialText8"}, "1"},
        {7, "StoryTODO6", {"BUTTON_ACTION_AUTOPILOT"}, {}, 20, false,
         {"Bot TutorialText9", "Bot TutorialText10", "Bot TutorialText11"}, "3"},
        {8, "StoryTODO7", {"BUTTON_ACTION_SHOW_STATION_MENU"}, {}, 80, false, {"Bot TutorialText12"}, "1"},
        {9, "StoryTODO8", {"BUTTON_SCREEN_PORT_MARKET"}, {}, 20, false, {"Bot TutorialText13", "Bot TutorialText14"}, "2"},
        {10, "StoryTODO9", {"BUTTON_CLICK_GREEN_GOODS"}, {}, 20, false,
         {"Bot TutorialText15", "Bot TutorialText16", "Bot TutorialText17"}, "3"},
        {11, "StoryTODO10", {"BUTTON_CLICK_BUY_GREEN_GOODS"}, {}, 20, false, {"Bot TutorialText18"}, "1"},
        {12, "StoryTODO11", {"BUTTON_CLICK_SELL_GOODS_WITH_PROFIT"}, {}, 80, true, {"Bot TutorialText19"}, "1"},
        {13, "StoryTODO12", {"BUTTON_SCREEN_PORT_SHIPYARD"}, {}, 20, true,
         {"Bot TutorialText20", "Bot TutorialText21", "Bot TutorialText22"}, "3"},
        {14, "StoryTODO13", {"BUTTON_SCREEN_PORT_MODULES"}, {}, 20, false, {"Bot TutorialText23"}, "1"},
        {15, "StoryTODO14", {"BUTTON_CLICK_SHIPYARD_MODULES_SHIELDS"}, {}, 15, false,
         {"Bot TutorialText24", "Bot TutorialText25", "Bot TutorialText26", "Bot TutorialText27", "Bot TutorialText28",
          "Bot TutorialText29"},
         "6"},
        {16, "StoryTODO15", {"BUTTON_CLICK_SHIPYARD_MODULES_SHIELDS_2D"}, {}, 15, false,
         {"Bot TutorialText30", "Bot TutorialText31"}, "2"},
        {17, "StoryTODO16", {"BUTTON_ACTION_SHIPYARD_MODULES_SHIELDS_2D_BUY"}, {}, 20, false,
         {"Bot TutorialText32", "Bot TutorialText33"}, "2"},
        {18, "StoryTODO17", {"BUTTON_SCREEN_MODULES"}, {}, 25, true, {"Bot TutorialText34", "Bot TutorialText35"}, "2"},
        {19, "StoryTODO18", {"BUTTON_CLICK_TURN_ON_MODULE", "BUTTON_CLICK_CHANGE_MODULE_PRIORITY"}, {}, 20, true,
         {"Bot TutorialText36", "Bot TutorialText37", "Bot TutorialText38", "Bot TutorialText39"}, "3,4"},
        {20, "StoryTODO19", {"BUTTON_SCREEN_PORT_MISSIONS"}, {}, 35, false, {"Bot TutorialText40"}, "1"},
        {21, "StoryTODO20", {accept}, {}, 25, false, {"Bot TutorialText41", "Bot TutorialText41.1", "Bot TutorialText48"}, "3"},
        {22, "StoryTODO21", {"BUTTON_SCREEN_GALAXY_MAP"}, {}, 25, true, {"Bot TutorialText49"}, "1"},
        {23, "StoryTODO22", {"BUTTON_SCREEN_ACTION_ROUTE_SYSTEM_Sirius"}, {}, 25, false, {"Bot TutorialText50"}, "1"},
        {24, "StoryTODO23", {shipMenu}, {}, 25, false, {"Bot TutorialText51"}, "1"},
        {25, "StoryTODO24", {"BUTTON_ACTION_WARP_JUMP"}, {}, 25, false,
         {"Bot TutorialText52", "Bot TutorialText53", "Bot TutorialText54"}, "3"},
        {26, "StoryTODO25", {arrive + "Sirius"}, {}, 30, true, {"Bot TutorialText55", "Bot TutorialText54.1"}, "2"},
        {27, "StoryTODO26", {"BUTTON_ACTION_PIRATE_SPAWN"}, {}, 75, false, {"Bot TutorialText55", "Bot TutorialText56"}, "2"},
        {28, "StoryTODO27", {"BUTTON_ACTION_MISSION_HUNT_COMPLETE"}, {}, 240, false,
         {"Bot TutorialText57", "Bot TutorialText60"}, "own Bot TutorialText61"},
        {29, "StoryTODO28", {"BUTTON_SCREEN_SYSTEM_OBJECTS_MAP"}, {}, 20, true, {"Bot TutorialText62", "Bot TutorialText63"}, "2"},
        {30, "StoryTODO29", {"BUTTON_ACTION_SELECT_PLANET_WITH_STATION"}, {}, 20, false,
         {"Bot TutorialText64", "Bot TutorialText65", "Bot TutorialText66"}, "3"},
        {31, "StoryTODO30", {"BUTTON_SCREEN_PORT_SERVICE"}, {}, 90, false, {"Bot TutorialText67", "Bot TutorialText67.1"}, "1"},
        {32, "StoryTODO31", {"BUTTON_SCREEN_ACTION_REPAIR_ALL", "BUTTON_SCREEN_ACTION_REFUEL"}, {}, 20, false,
         {"Bot TutorialText68"}, "1"},
        {33, "StoryTODO32", {reward}, {}, 240, true, {"Bot TutorialText69", "Bot TutorialText70"}, "2"},
        {34, "StoryTODO33", {read}, {}, 240, true, {"Bot TutorialText71"}, "empty"},
        {35, "StoryTODO33", {read}, {}, 240, true, {"Bot TutorialText72@20"}, "empty"},
        {36, "StoryTODO34", {accept}, {}, 2400, true, {"Trader Story1", "Trader Story1.1", "Trader Story2"}, "none"},
        {37, "StoryTODO35", {reward}, {}, 1200, true, {"Trader Story3", "Trader Story4"}, "none"},
        {38, "StoryTODO36", {accept}, {}, 1200, true, {"Trader Story5"}, "none"},
        {39, "StoryTODO37", {reward}, {}, 1200, true, {"Trader Story6", "Trader Story7", "Trader Story8"}, "none"},
        {40, "StoryTODO38", {accept}, {}, 1200, true, {"Trader Story9", "Trader Story10"}, "none"},
        {41, "StoryTODO39", {reward}, {}, 1200, true, {"Trader Story11", "Trader Story12", "Trader Story13"}, "none"},
        {42, "StoryTODO40", {begin}, {}, 80, true, {"Police Story14", "Eva Story15", "Police Story16", "Eva Story17"}, "none"},
        {43, "StoryTODO41", {arrive + "LHS 2447"}, {}, 1200, false,
         {"Eva Story18", "Eva Story19", "Eva Story20", "Eva Story21"}, "none"},
        {44, "StoryTODO42", {read}, {}, 220, false,
         {"Eva Story22", "Informant Story23", "Eva Story24", "Informant Story25", "Informant Story26"}, "none"},
        {45, "StoryTODO43", {destroyed + "<MercenaryName>"}, {}, 500, false, {"Eva Story27", "Eva Story28" /* (*) */}, "none"},
        {46, "StoryTODO44", {arrive + "Wolf 359"}, {}, 1200, true, {"Eva Story29"}, "none"},
        {47, "StoryTODO45", {station + "Manson Orbital"}, {}, 1200, true, {"Eva Story30"}, "none"},
        {48, "StoryTODO46", {arrive + "LTT 6774"}, {}, 1200, true, {"Eva Story31", "Eva Story32", "Eva Story33"}, "none"},
        {49, "StoryTODO47", {destroyed + "<HenryVoskName>"}, {}, 820, false,
         {"Eva Story34", "Henry Story35@0", "Eva Story36"}, "none"},
        {50, "StoryTODO48", {scanTetra}, {}, 1200, true, {"Eva Story37", "Eva Story38", "Eva Story39"}, "none"},
        {51, "StoryTODO49", {scanTetra}, {}, 340, false, {"Eva Story40.1"}, "none"},
        {52, "StoryTODO50", {station + "Manson Orbital"}, {}, 1200, true, {"Eva Story40", "Eva Story41", "Eva Story42"}, "none"},
        {53, "StoryTODO51", {begin}, {}, 1200, false,
         {"Chief Story43", "Eva Story44", "Eva Story45", "Chief Story46", "Chief Story47", "Eva Story48"}, "none"},
        {54, "StoryTODO52", {"BUTTON_ACTION_WARP_END"}, {}, 1200, false,
         {"Eva Story49", "Eva Story50", "Eva Story51", "Eva Story52", "Eva Story53"}, "none"},
        {55, "StoryTODO53", {destroyed + "<DragTraderName>"}, {}, 12000, false,
         {"Trader Story54", "Eva Story55", "Trader Story56"}, "none"},
        {56, "StoryTODO54", {arrive + "LP 104-2"}, {}, 1200, true, {"Eva Story57", "Eva Story58"}, "none"},
        {57, "StoryTODO55", {station + "Mark-01 Outpost"}, {}, 340, true, {"Eva Story58.1"}, "none"},
        {58, "StoryTODO56", {arrive + "Wolf 851"}, {}, 1200, true,
         {"Eva Story59", "Orsolt Story60", "Eva Story61", "Orsolt Story63", "Eva Story64", "Orsolt Story65", "Eva Story66",
          "Orsolt Story67", "Eva Story68"},
         "none"},
        {59, "StoryTODO57", {station + "New Horizon"}, {}, 1200, true, {"Eva Story69", "Eva Story70"}, "none"},
        {60, "StoryTODO58", {accept}, {}, 120, true,
         {"Eva Story71", "Robo Story72", "Eva Story73", "Robo Story74", "Robo Story75", "Robo Story77", "Eva Story78",
          "Robo Story79"},
         "none"},
        {61, "StoryTODO59", {reward}, {}, 1200, false, {"Eva Story80" /* (*) */}, "none"},
        {62, "StoryTODO60", {arrive + "Zeta Aquilae"}, {}, 1200, true,
         {"Robo Story81", "Eva Story82", "Robo Story83", "Robo Story84", "Robo Story85", "Robo Story86", "Robo Story87",
          "Eva Story88", "Robo Story89"},
         "none"},
        {63, "StoryTODO61", {arrive + "Altair"}, {}, 1200, true,
         {"Robo Story90", "Robo Story91", "Eva Story92", "Robo Story93", "Eva Story94", "Robo Story95", "Eva Story96"}, "none"},
        {64, "StoryTODO62", {destroyed + "<JackRennName>"}, {}, 820, false,
         {"Jack Story97", "Eva Story98@0", "Jack Story99", "Eva Story100@0", "Jack Story101"}, "none"},
        {65, "StoryTODO63", {station + "Manson Orbital"}, {}, 1200, true, {"Eva Story102", "Eva Story103"}, "none"},
        {66, "StoryTODO64", {begin}, {}, 220, true,
         {"Chief Story104", "Eva Story105", "Chief Story106", "Eva Story107", "Chief Story108", "Chief Story109",
          "Eva Story110", "Eva Story111"},
         "none"},
        {67, "StoryTODO65", {station + "Mark-01 Outpost"}, {}, 1200, true, {"Eva Story112", "Eva Story113"}, "none"},
        {68, "StoryTODO66", {arrive + "Black Sol"}, {}, 1200, true,
         {"Eva Story114", "Orsolt Story115", "Eva Story116", "Orsolt Story117", "Orsolt Story118", "Orsolt Story119",
          "Orsolt Story120", "Eva Story121"},
         "none"},
        {69, "StoryTODO67", {destroyed + "<EvilRoboUnknowName>"}, {}, 5240, false,
         {"Eva Story123@0", "Robo Story124@0", "Eva Story125@0", "Robo Story126@0", "Eva Story127@0", "Robo Story128@0",
          "Eva Story128.1@0" /* (*) */},
         "none"},
        {70, "StoryTODO68", {"BUTTON_ACTION_SHOW_STATION_MENU"}, {}, 1200, true,
         {"Eva Story129", "Eva Story130", "Eva Story131"}, "none"},
        {71, "StoryTODO69", {begin}, {}, 1200, true, {"Eva Story132", "Eva Story133"}, "none"},
    };
    // Together with the size check on the steps, this ensures that no step goes without a row. A
    // forgotten row would otherwise simply not be compared.
    ASSERT_EQ(std::size(rows), 71u);
    for (const Row& r : rows) {
        const StoryPart& s = at(r.n);
        EXPECT_EQ(s.ToDO, std::string("<") + r.todo + ">") << r.n;
        // Vectors are compared element by element, so the order of the awaited buttons matters
        // here even for steps whose order flag is off.
        EXPECT_EQ(s.buttons_task, r.awaited) << r.n;
        EXPECT_EQ(s.buttons_task_hold, r.held) << r.n;
        // Steps 19 and 32 are the two that await more than one button, and in both the flag for a
        // fixed order is false. The remaining steps keep it true, including those that await
        // nothing.
        EXPECT_EQ(s.buttons_task_order, r.n != 19 && r.n != 32) << r.n;
        EXPECT_EQ(s.repeatTextTimeSec, r.repeat) << r.n;
        // The flag is pinned for each step because it varies between neighbours: step 12 may be
        // saved and step 14 may not, so a step inserted or moved shifts the expectations of those
        // after it.
        EXPECT_EQ(s.canSave, r.canSave) << r.n;
        EXPECT_FALSE(s.slowMo) << r.n;
        EXPECT_FALSE(s.failureActions) << r.n;
        Names lines;
        for (const auto& d : s.dialogText) lines.push_back(lineOf(*d));
        EXPECT_EQ(lines, r.lines) << r.n;
        EXPECT_EQ(repeatOf(s), r.repeats) << r.n;
    }
    int saving = 0;
    // The total repeats what the rows already state one by one, as a quick cross-check: adding or
    // removing a saving step changes 35 here as well as its row.
    for (const auto& s : *steps) saving += s->canSave ? 1 : 0;
    EXPECT_EQ(saving, 35);
}

TEST_F(MainStoryTest, TheOpeningQuestionAndTheStepsItNames) {
    // Each option pairs a number with its label, separated by "=" and closed by ";". The numbers
    // are questID values, not step numbers: 1 is carried by step 2 and 34 by step 35, as the loop
    // below confirms.
    EXPECT_EQ(at(1).dialogText[1]->options, "1=<TutorialText2.1>;34=<TutorialText2.2>;");
    for (int n = 1; n <= 71; ++n) {
        // Only the two steps an answer can name have a nonzero questID. A third one, or a changed
        // number, would leave the options string pointing somewhere else.
        const int expected = n == 2 ? 1 : n == 35 ? 34 : 0;
        EXPECT_EQ(at(n).questID, expected) << n;
        for (const auto& l : at(n).dialogText) EXPECT_EQ(l->questID, 0) << n;
    }
}

TEST_F(MainStoryTest, RepeatListsAndShowTimes) {
    // Steps 1, 34 and 35 repeat an empty list, 36 on none at all.
    for (int n : {1, 34, 35}) {
        ASSERT_TRUE(at(n).dialogTextRepeat) << n;
        EXPECT_TRUE(at(n).dialogTextRepeat->empty()) << n;
    }
    for (int n = 36; n <= 71; ++n) EXPECT_FALSE(at(n).dialogTextRepeat) << n;
    // The repeat holds the step's own line objects: the last, or the ones named.
    EXPECT_EQ(at(15).dialogTextRepeat->front(), at(15).dialogText[5]);
    // Comparing vectors of shared pointers compares addresses, so this holds only if the repeat
    // list contains the very objects of the step's third and fourth lines.
    EXPECT_EQ(*at(19).dialogTextRepeat, (std::vector<std::shared_ptr<DialogText>>{at(19).dialogText[2], at(19).dialogText[3]}));
    // Step 31 departs from the common pattern by repeating its first line instead of its last, so
    // the repeat cannot simply be derived from the end of the dialog.
    EXPECT_EQ(at(31).dialogTextRepeat->front(), at(31).dialogText[0]);
    // The repeat of step 28 is a line that does not occur in its dialog, which is why repeatOf()
    // reports it as "own" in the big table.
    EXPECT_EQ(at(28).dialogTextRepeat->front()->text, "<TutorialText61>");
    // Ten lines differ from the usual two seconds.
    std::vector<std::string> other;
    // Collects each exception as step:line=seconds, with lines counted from 1. "49:2=0" is thus
    // the second line of step 49 with a show time of zero.
    for (int n = 1; n <= 71; ++n)
        for (size_t i = 0; i < at(n).dialogText.size(); ++i)
            if (at(n).dialogText[i]->showTimeSec != 2)
                other.push_back(std::to_string(n) + ":" + std::to_string(i + 1) + "=" +
                                std::to_string(at(n).dialogText[i]->showTimeSec));
    EXPECT_EQ(other, (std::vector<std::string>{"35:1=20", "49:2=0", "64:2=0", "64:4=0", "69:1=0", "69:2=0", "69:3=0",
                                               "69:4=0", "69:5=0", "69:6=0", "69:7=0"}));
}

// The cards are checked field by field, with distances that follow from the star positions in
// SetUp. The pirate hunt is checked on its own because it names a ship target, and the others
// share a table.
TEST_F(MainStoryTest, StoryMissionCards) {
    const MissionCard& hunt = *at(20).task_on_station;
    // Addresses are compared, since steps 20 and 21 must refer to one card. Two equal cards would
    // let the accepted mission drift apart from the one on offer.
    EXPECT_EQ(at(21).task_on_station.get(), &hunt);  // one card for the offer and its acceptance
    EXPECT_TRUE(hunt.Story);
    EXPECT_EQ(hunt.Type, &MissionType::PirateHunt);
    EXPECT_EQ(hunt.TargetShipType, ShipType::ION);
    // Only the presence of a name is required here, so the test does not tie itself to a
    // particular one.
    EXPECT_FALSE(hunt.TargetShipName.empty());
    EXPECT_EQ(hunt.Reward, 100000);
    EXPECT_EQ(hunt.Reputation, 4);
    // From Sol at the origin to Sirius at 3, 4 the plane distance is 5. With z included it would
    // be the square root of 106, about 10.3.
    EXPECT_DOUBLE_EQ(hunt.Distance, 5);  // the plane only: Sirius lies at z 9
    EXPECT_TRUE(hunt.HomeStation.empty());
    // Home stations are given as plain names and target systems by the name of the star found.
    // "Meridian City" is not among the stations loaded in SetUp, yet the cards must still carry
    // it.
    struct Row {
        int n;
        const MissionType* type;
        int32_t reward;
        double reputation;
        const char* system;
        const char* home;
        // The first three values agree with plane distances from Ross 720 at 10, 10: Eta Serpentis
        // gives 3 and 4, so 5; Alpha Centauri gives 0 and 5, so 5; Ross 720 itself gives 0.
        double distance;
        const GoodsType* goods;
        int32_t count;
    };
    const Row rows[] = {
        {36, &MissionType::Courier, 30000, 3, "Eta Serpentis", "Meridian City", 5, nullptr, 0},
        {38, &MissionType::Mining, 360000, 4, "Ross 720", "Meridian City", 0, GoodsType::Diamonds, 1},
        {40, &MissionType::TransferGoods, 700000, 2, "Alpha Centauri", "Meridian City", 5, GoodsType::Narcotics, 2},
        {60, &MissionType::FindGoods, 0, 0, "Wolf 851", "New Horizon", 0, GoodsType::Coltan, 1},
    };
    for (const Row& r : rows) {
        const MissionCard& c = *at(r.n).task_on_station;
        EXPECT_TRUE(c.Story) << r.n;
        EXPECT_EQ(c.Type, r.type) << r.n;
        EXPECT_EQ(c.Reward, r.reward) << r.n;
        EXPECT_EQ(c.Reputation, r.reputation) << r.n;
        // Fatal on purpose, because the next line dereferences the system. A star missing from the
        // small galaxy ends the test with the step number instead of crashing it.
        ASSERT_TRUE(c.TargetSystem) << r.n;
        EXPECT_EQ(c.TargetSystem->Name, r.system) << r.n;
        EXPECT_EQ(c.HomeStation, r.home) << r.n;
        EXPECT_DOUBLE_EQ(c.Distance, r.distance) << r.n;
        // A null in the goods column means the goods are not compared, as for the courier mission.
        // The count is compared in each row and must be 0 there.
        if (r.goods) {
            EXPECT_EQ(c.TargetGoods, r.goods) << r.n;
        }
        EXPECT_EQ(c.TargetGoodsCount, r.count) << r.n;
    }
    // A station that cannot be found leaves this pointer null while the rest of the card is still
    // built, so users of the card must be ready for a mission without a target station.
    EXPECT_FALSE(at(40).task_on_station->TargetStation);  // "Dorvane Hub" is not in this small table
    EXPECT_EQ(at(60).task_on_station->TargetStation->Name, "New Horizon");
}

TEST_F(MainStoryTest, ModuleOffersAreTheCataloguesOwnEntries) {
    // The offers are pointers to catalogue entries, so equality means the same module object. The
    // three steps offer one and the same shield, so it stays on sale while the player is led from
    // list to purchase.
    for (int n : {15, 16, 17}) EXPECT_EQ(at(n).module_on_station, (std::vector<const BaseModule*>{Shields::SecondD})) << n;
    EXPECT_EQ(at(38).module_on_station, (std::vector<const BaseModule*>{MiningWeapon::FirstD}));
    EXPECT_EQ(at(60).module_on_station.size(), 3u);
    // The offer spans two steps: the modules available with the mission of step 60 must still be
    // there in step 61, where its reward is awaited.
    EXPECT_EQ(at(61).module_on_station, at(60).module_on_station);
    int offering = 0;
    // The six are steps 15, 16, 17, 38, 60 and 61, all named above, so this total shows that no
    // other step offers modules.
    for (const auto& s : *steps) offering += s->module_on_station.empty() ? 0 : 1;
    EXPECT_EQ(offering, 6);
}

// Each story ship is created by a spawn record and then directed by a control record that finds it
// by name. The test therefore checks both records of a step against the same row.
TEST_F(MainStoryTest, StoryShipsAndTheirCommands) {
    struct Row {
        int n;
        const char* name;
        const ShipType* type;
        const ShipLevel* level;
        const NPCType* behaviour;
        double distance;
    };
    // Distances are what the record stores: only the informant has one of its own, 568, and the
    // enemies leave it at 0. Names are the bracketed dictionary texts, so a destroyed ship matches
    // the awaited button id, which ends in the same text.
    const Row rows[] = {
        {44, "<InformantName>", ShipType::ATOM, &ShipLevel::Level1, &NPCType::Ally, 568},
        {45, "<MercenaryName>", ShipType::VERTEX, &ShipLevel::Level2, &NPCType::Enemy, 0},
        {49, "<HenryVoskName>", ShipType::WASP, &ShipLevel::Level3, &NPCType::Enemy, 0},
        {51, "<SystemSecurityName>", ShipType::VERTEX, &ShipLevel::Level3, &NPCType::Enemy, 0},
        {55, "<DragTraderName>", ShipType::FALCON, &ShipLevel::Level3, &NPCType::Enemy, 0},
        {64, "<JackRennName>", ShipType::KLA8M, &ShipLevel::Level4, &NPCType::Enemy, 0},
        {69, "<EvilRoboUnknowName>", ShipType::CARDINAL, &ShipLevel::Level5, &NPCType::Enemy, 0},
    };
    // Seven spawning and seven commanding steps match the seven rows, so no other step may create
    // or direct a ship without a row being added here.
    int spawning = 0;
    for (const auto& s : *steps) spawning += s->shipSpawn.empty() ? 0 : 1;
    EXPECT_EQ(spawning, 7);
    int commanding = 0;
    for (const auto& s : *steps) commanding += s->shipControl.empty() ? 0 : 1;
    EXPECT_EQ(commanding, 7);
    for (const Row& r : rows) {
        // Must be fatal, since element 0 is read right after it and an empty list has none.
        ASSERT_EQ(at(r.n).shipSpawn.size(), 1u) << r.n;
        const ShipSpawn& s = *at(r.n).shipSpawn[0];
        EXPECT_EQ(s.Name, r.name) << r.n;
        EXPECT_EQ(s.shipModel, r.type) << r.n;
        EXPECT_EQ(s.shipLevel, r.level) << r.n;
        EXPECT_EQ(s.shipBehaivor, r.behaviour) << r.n;
        EXPECT_EQ(s.distanceFromPlayer, r.distance) << r.n;
        EXPECT_FALSE(s.autoLVL) << r.n;
        // Step 45 has two commands because the ship of the step before is removed first. The
        // command for the newly spawned ship is the last one in each step, hence back() below.
        ASSERT_EQ(at(r.n).shipControl.size(), r.n == 45 ? 2u : 1u) << r.n;
        const ShipControl& last = *at(r.n).shipControl.back();
        EXPECT_EQ(last.ShipName, r.name) << r.n;
        EXPECT_EQ(last.SetTarget, "player") << r.n;
        EXPECT_EQ(last.shipBehavior, r.behaviour) << r.n;
        // Attack follows from the behaviour: the ally of step 44 also has the player as its target
        // but must not open fire, while each enemy must.
        EXPECT_EQ(last.Attack, r.behaviour == &NPCType::Enemy) << r.n;
        EXPECT_FALSE(last.Destroy) << r.n;
        // Every other field of the order as the record makes it: a full ship, warping in.
        EXPECT_EQ(s.hull, 1) << r.n;
        EXPECT_EQ(s.shield, 1) << r.n;
        EXPECT_TRUE(s.warpEffect) << r.n;
        EXPECT_EQ(s.spawnX, 0) << r.n;
        EXPECT_EQ(s.spawnY, 0) << r.n;
    }
    // Step 45 first takes the informant away.
    ASSERT_EQ(at(45).shipControl.size(), 2u);
    // The name has to equal the one spawned in step 44, since the command carries nothing else to
    // identify the ship.
    EXPECT_EQ(at(45).shipControl[0]->ShipName, "<InformantName>");
    EXPECT_TRUE(at(45).shipControl[0]->Destroy);
    // A command that removes a ship sets no behaviour, so the pointer is null and must be checked
    // before use.
    EXPECT_FALSE(at(45).shipControl[0]->shipBehavior);
}

// Each star is left alone in turn, so both gaps are covered: with only Sol kept Sirius is missing,
// and the other way round. Build() must then return null instead of a table with holes, and
// callers have to test the result.
TEST_F(MainStoryTest, MissingSiriusOrSolLeavesNoTable) {
    for (const char* kept : {"Sol", "Sirius"}) {
        // SetUp has already filled the star list, so it is emptied first. Otherwise the missing
        // star would still be found.
        DBs::reset();
        DBs::STARS({star(kept, 0, 0, 0)});
        EXPECT_FALSE(MainStory::Build(2, 800)) << kept;
    }
}

// The other tests run on made-up texts and would not notice a missing translation. Here the same
// keys are looked up in the real language file and in the list of required content.
TEST_F(MainStoryTest, EveryTextTheTableReadsIsInTheEnglishFile) {
    std::ifstream in(std::string(ORVANDEL_SOURCE_DIR) + "/assets/lang/lang_en.json");
    // Stops the test if the file cannot be opened. Parsing an unreadable stream would throw, and
    // the failure would then speak of bad JSON rather than of a missing file.
    ASSERT_TRUE(in);
    const nlohmann::json file = nlohmann::json::parse(in);
    std::set<std::string> names;
    // The file is a list of records with a "Name" each. Using at() makes a record without one
    // throw and fail the test instead of slipping by as an empty name.
    for (const auto& e : file) names.insert(e.at("Name").get<std::string>());
    const auto keys = MainStory::TextKeys();
    // A lower bound guards the loops below, which would pass without checking anything if
    // TextKeys() returned an empty list. New texts can be added without touching it.
    EXPECT_GE(keys.size(), 280u);
    for (const std::string& k : keys) EXPECT_TRUE(names.count(k)) << k;
    // The content check lists every text and every portrait the story shows.
    std::ifstream list(std::string(ORVANDEL_SOURCE_DIR) + "/tests/content/required.txt");
    ASSERT_TRUE(list);
    std::set<std::string> required;
    // Whole rows are stored untrimmed and later matched exactly, so an entry must read like "lang
    // Story15", with one space and nothing after it.
    for (std::string row; std::getline(list, row);) required.insert(row);
    for (const std::string& k : keys) EXPECT_TRUE(required.count("lang " + k)) << k;
    // Portraits are gathered from the built steps because their names come with the speaker's
    // CharacterType. One character can have several textures, and each needs its own "sprite" row.
    for (const auto& s : *steps)
        for (const auto& d : s->dialogText)
            for (const std::string& t : d->character->_textureName) EXPECT_TRUE(required.count("sprite " + t)) << t;
}

} // namespace
