// The pinned rules of the ship menu and the map pages, as tables: journey
// sampling, bookmark limits and packing, power sums and the priority cycle,
// weapon-group grids and their effect, repair figures, the mission
// destination table, expedition payment and cargo jettison.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/events/Bus.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "system/ShipType.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Fleet.h"
#include "data/GoodsType.h"
#include "system/MapBookmark.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/MissionType.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Module.h"
#include "system/Save/ScanData.h"
#include "system/Save/VisitedStarSystem.h"
#include "system/StringSupport.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleType.h"
#include "system/Fitting/Modules.h"
#include "system/modules/PulseLaserWeapon.h"
#include "ui/screens/BookmarkNote.h"
#include "ui/screens/CargoJettison.h"
#include "ui/screens/JourneyLine.h"
#include "ui/screens/ModulePowerTable.h"
#include "ui/screens/PilotLogRules.h"
#include "ui/screens/RepairPrices.h"

namespace {

// Each point's starId is its own index, so a sampled point tells which source position it was
// taken from.
std::vector<RoutePoint> numbered(size_t n) {
    std::vector<RoutePoint> v(n);
    for (size_t i = 0; i < n; ++i) v[i].starId = static_cast<uint32_t>(i);
    return v;
}

TEST(JourneyLine, SamplesToAtMost2900Points) {
    struct Case {
        size_t n, count, last;
    };
    // The cases agree with a whole-number step of n / 2900. For 2901 points the step is still 1
    // and the last point is cut off; for 5800 and 5801 it is 2, which ends both at 2899 * 2 =
    // 5798.
    const Case cases[] = {{0, 0, 0}, {1, 1, 0}, {2900, 2900, 2899}, {2901, 2900, 2899}, {5800, 2900, 5798}, {5801, 2900, 5798}};
    for (const Case& c : cases) {
        const auto out = JourneyLine::Sample(numbered(c.n));
        ASSERT_EQ(out.size(), c.count) << c.n;
        // front() and back() need at least one element, so the case without points ends here.
        if (out.empty()) continue;
        EXPECT_EQ(out.front().starId, 0u) << c.n;
        EXPECT_EQ(out.back().starId, c.last) << c.n;
    }
    // 5,800 points keep every second one from the first.
    const auto half = JourneyLine::Sample(numbered(5800));
    // ASSERT stops at the first wrong point; EXPECT could report up to 2900 of them.
    for (size_t k = 0; k < half.size(); ++k) ASSERT_EQ(half[k].starId, 2 * k);
}

TEST(JourneyLine, VisitedThenFreshWithoutHiddenSystems) {
    ScanData scan;
    auto add = [](std::vector<std::shared_ptr<VisitedStarSystem>>& list, uint32_t id) {
        auto v = std::make_shared<VisitedStarSystem>();
        v->systemId = id;
        list.push_back(v);
    };
    // The id is built from the sector's x and y and a number within it. Build has to take it apart
    // again, which is why 1025, 1591 and 900 are expected back as coordinates below.
    const uint32_t sol = VisitedStarSystem::GetSystemID(1025, 1591, 0);
    const uint32_t other = VisitedStarSystem::GetSystemID(900, 1200, 3);
    add(scan.Visited, sol);
    add(scan.Visited, 0x4013E600u);                                 // hidden system
    add(scan.Visited, VisitedStarSystem::GetSystemID(1397, 514, 7)); // hidden sector
    add(scan.FreshData, other);
    add(scan.FreshData, sol);                                        // listed twice: two points
    scan.FreshData.push_back(nullptr);
    // Six entries go in and three points come out: the hidden system, the system in the hidden
    // sector and the null entry drop out. Visited systems come before fresh ones, and a system in
    // both lists is kept twice.
    const auto line = JourneyLine::Build(scan);
    ASSERT_EQ(line.size(), 3u);
    EXPECT_EQ(line[0].secX, 1025);
    EXPECT_EQ(line[0].secY, 1591);
    EXPECT_EQ(line[0].secXf, 1025.0);
    EXPECT_EQ(line[1].starId, other);
    EXPECT_EQ(line[1].secX, 900);
    EXPECT_EQ(line[2].starId, sol);
    EXPECT_TRUE(line[0].name.empty());
    // The first of these ids is the one that Build left out above; here the rule is asked
    // directly.
    for (uint32_t hidden : {0x4013E600u, 0x57520218u, 0x5752021Du}) EXPECT_TRUE(JourneyLine::Hidden(hidden));
}

TEST(Bookmarks, NoteLengthListLimitAndSeparatorsSurvive) {
    struct Case {
        size_t length;
        size_t kept;
        bool dots;
    };
    // Up to 45 characters a note stays whole. From 46 on it is cut to 36 characters plus three
    // dots, 39 in all, so a note of 46 comes out shorter than one of 45.
    const Case cases[] = {{0, 0, false}, {45, 45, false}, {46, 39, true}, {120, 39, true}};
    for (const Case& c : cases) {
        const std::string out = BookmarkNote::Shorten(std::string(c.length, 'n'));
        EXPECT_EQ(out.size(), c.kept) << c.length;
        // The size is tested first because size() - 3 would wrap around for a shorter text and
        // substr would then throw.
        EXPECT_EQ(out.size() >= 3 && out.substr(out.size() - 3) == "...", c.dots) << c.length;
    }
    // Lengths count characters, not bytes: 45 two-byte letters stay whole.
    std::string wide;
    // Each letter takes two bytes in UTF-8, so the text is 90 bytes long; a limit counted in bytes
    // would shorten it.
    for (int i = 0; i < 45; ++i) wide += "\xC3\xA9";
    EXPECT_EQ(BookmarkNote::Shorten(wide), wide);

    // Refused only over 50: the list can reach 51.
    EXPECT_TRUE(BookmarkNote::HasRoom(0));
    EXPECT_TRUE(BookmarkNote::HasRoom(50));
    EXPECT_FALSE(BookmarkNote::HasRoom(51));
    EXPECT_FALSE(BookmarkNote::HasRoom(52));

    std::vector<MapBookmark> list(2);
    // The texts hold '#' and '|' in names and descriptions, and one description is empty; packing
    // must neither split a field at these characters nor shift the fields after an empty one.
    list[0].Name = "Sol";
    list[0].Description = "home # base | dock";
    list[0].x = 1025.5;
    list[0].y = 1591;
    list[1].Name = "A|B#C";
    list[1].Description = "";
    list[1].x = 3;
    list[1].y = -4.25;
    const auto back = MapBookmark::GetBookMarks(MapBookmark::PackBookMarks(list));
    ASSERT_EQ(back.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(back[i].Name, list[i].Name);
        EXPECT_EQ(back[i].Description, list[i].Description);
        // Exact comparison is fair here because 1025.5 and -4.25 have exact binary forms, so any
        // difference comes from the packing.
        EXPECT_EQ(back[i].x, list[i].x);
        EXPECT_EQ(back[i].y, list[i].y);
    }
    EXPECT_EQ(MapBookmark::PackBookMarks({}), "");
    // A text that holds no bookmark gives an empty list, not one entry with blank fields.
    EXPECT_TRUE(MapBookmark::GetBookMarks("?").empty());
}

class ShipModules : public ::testing::Test {
protected:
    void SetUp() override {
        ShipType::Init();
        engine::Bus::reset();
        // The slots and the info refer to each other: ShipInfo takes the slots in its constructor,
        // so they are made first, and the link back is set once the info exists. The fixture owns
        // both.
        slots = std::make_unique<Modules>(*ShipType::VERTEX);
        info = std::make_unique<ShipInfo>(slots.get(), ShipType::VERTEX);
        slots->info = info.get();
    }
    void TearDown() override {
        // The slots go first, so slots->info still points at a living ShipInfo while they are
        // destroyed.
        slots.reset();
        info.reset();
        engine::Bus::reset();
    }
    // The weapon slots of the hull, in slot order.
    std::vector<int32_t> weaponSlots() const {
        // Empty slots and modules without a type are passed over, and the type is matched by
        // address against ModuleType::Weapon. The result holds slot numbers for slots->at(), not
        // modules.
        std::vector<int32_t> out;
        for (int32_t i = 0; i < slots->size(); ++i)
            if (slots->at(i) && slots->at(i)->Type() && slots->at(i)->Type()->type == &ModuleType::Weapon) out.push_back(i);
        return out;
    }
    std::unique_ptr<Modules> slots;
    std::unique_ptr<ShipInfo> info;
};

TEST_F(ShipModules, PowerRequirementsByPriority) {
    double byPriority[4] = {0, 0, 0, 0};
    for (int32_t i = 0; i < slots->size(); ++i) {
        Module* m = slots->at(i);
        if (!m || !m->Type()) continue;
        m->priority(static_cast<uint32_t>(i % 4));   // priorities 0..3: 0 counts nowhere
        // This sum is kept apart from the code under test, one bucket a priority, and compared
        // with its running totals below.
        byPriority[i % 4] += m->Type()->power;
    }
    const auto req = ModulePowerTable::Requirements(*slots);
    // The totals build up: entry k is the power needed by priorities 1 to k + 1. Loads of 2, 3 and
    // 4 would give 2, 5 and 9. The comparison allows for rounding, as the sums may be added in
    // another order.
    EXPECT_DOUBLE_EQ(req[0], byPriority[1]);
    EXPECT_DOUBLE_EQ(req[1], byPriority[1] + byPriority[2]);
    EXPECT_DOUBLE_EQ(req[2], byPriority[1] + byPriority[2] + byPriority[3]);
}

TEST(ModulePowerTable, PriorityCycleAndTexts) {
    // The cycle runs 1, 2, 3 and back to 1. The values outside it, 0 and 15, also lead to 1, so a
    // stray priority finds its way back in one step.
    const uint32_t cycle[][2] = {{1, 2}, {2, 3}, {3, 1}, {0, 1}, {15, 1}};
    for (const auto& c : cycle) EXPECT_EQ(ModulePowerTable::NextPriority(c[0]), c[1]) << c[0];

    const struct {
        double x;
        // Hundredths are cut and not rounded, so 12.349 stays at 12.34, and zeros at the end are
        // left off: 3 is "3" and 12.5 is "12.5".
        const char* text;
    } mw[] = {{12.349, "12.34"}, {3, "3"}, {12.5, "12.5"}, {0.07, "0.07"}, {0, "0"}};
    for (const auto& c : mw) EXPECT_EQ(ModulePowerTable::Hundredths(c.x), c.text) << c.x;

    // A supply of zero gives 0 percent instead of a division by zero; 1 of 3 is 33.3 and comes out
    // as 33.
    EXPECT_EQ(ModulePowerTable::PowerPercent(5, 0), 0);
    EXPECT_EQ(ModulePowerTable::PowerPercent(1, 3), 33);
    EXPECT_EQ(ModulePowerTable::PowerPercent(3, 3), 100);
}

TEST(ModulePowerTable, FillerCellsCompleteTheLastRow) {
    // Each case is the number of items, the columns and the blanks needed. Four items in three
    // columns leave one in the last row, so two blanks follow; a full last row, or no items at
    // all, needs none.
    const int32_t cases[][3] = {{3, 3, 0}, {4, 3, 2}, {2, 6, 4}, {0, 3, 0}, {6, 6, 0}, {7, 6, 5}, {1, 1, 0}};
    for (const auto& c : cases) EXPECT_EQ(ModulePowerTable::FillerCells(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
}

TEST_F(ShipModules, LeavingThePageAppliesTheEditedGroups) {
    const auto weapons = weaponSlots();
    // The cases below need two weapons, as a group can hold one and not the other.
    ASSERT_GE(weapons.size(), 2u);
    Module& w0 = *slots->at(weapons[0]);
    Module& w1 = *slots->at(weapons[1]);
    auto groups = [](Module& m, bool a, bool b, bool c) {
        m.weaponGroupOne(a ? 1 : 0);
        m.weaponGroupTwo(b ? 1 : 0);
        m.weaponGroupThird(c ? 1 : 0);
    };
    // Groups A, B and C are numbered 1 to 3 and 0 means none. The first six flags are the
    // memberships of w0 and w1; then come the group expected afterwards and whether each weapon is
    // switched on.
    struct Case {
        int32_t active;
        bool a0, b0, c0, a1, b1, c1;
        int32_t after;
        bool on0, on1;
    };
    // What follows an emptied group depends on which one was active: from C the choice moves on to
    // A, while from B it ends at no group even though A has a weapon.
    const Case cases[] = {
        // C active, C emptied, A with a weapon: A becomes active.
        {3, true, false, false, false, false, false, 1, true, false},
        // B active, B and C emptied, A with a weapon: no group.
        {2, true, false, false, true, false, false, 0, false, false},
        // No group, A empty, B with a weapon: B.
        {0, false, true, false, false, false, false, 2, true, false},
        // A active and still holding a member: stays, switches follow the edit.
        {1, false, false, false, true, false, true, 1, false, true},
    };
    for (const Case& c : cases) {
        // The same two modules serve all the cases, so every membership is written anew; a flag
        // left from the case before would change the result.
        groups(w0, c.a0, c.b0, c.c0);
        groups(w1, c.a1, c.b1, c.c1);
        slots->AttackModeWeaponGroup = c.active;
        ModulePowerTable::ApplyWeaponGroups(*slots);
        EXPECT_EQ(slots->AttackModeWeaponGroup, c.after) << c.active;
        // A weapon ends up on exactly when it belongs to the group that is active afterwards. The
        // second case also shows switching off: w0 was left on by the first.
        EXPECT_EQ(w0.IsOnManual(), c.on0) << c.active;
        EXPECT_EQ(w1.IsOnManual(), c.on1) << c.active;
    }
}

TEST(RepairPrices, IntegrityTextAndPartBatches) {
    Module m;
    const struct {
        // Both figures and the percentage are cut to whole numbers: 37.5 of 60 is 62.5 percent and
        // reads 62, and 99.99 of 100 does not read as full. A maximum of 0 gives 0 percent and no
        // division.
        double integrity, max;
        const char* text;
    } rows[] = {{37.5, 60, "37/60 [62%]"}, {0, 100, "0/100 [0%]"}, {99.99, 100, "99/100 [99%]"}, {0, 0, "0/0 [0%]"}};
    for (const auto& r : rows) {
        m.integrity = r.integrity;
        m.integrityMax = r.max;
        EXPECT_EQ(RepairPrices::IntegrityText(m), r.text);
    }
    // Each case is the parts held, the limit and the parts afterwards. A batch adds 100 up to the
    // limit, so 350 becomes 400 and not 450; a stock already over the limit, 450, is left as it
    // is.
    const int32_t parts[][3] = {{350, 400, 400}, {400, 400, 400}, {0, 400, 100}, {250, 400, 350}, {450, 400, 450}};
    for (const auto& p : parts) EXPECT_EQ(RepairPrices::PartsAfterBatch(p[0], p[1]), p[2]) << p[0];
}

TEST_F(ShipModules, FleetTotalCountsPresentEscortsOnly) {
    ShipType::Init();
    auto here = std::make_shared<Ship>(ShipType::ION, false);
    auto here2 = std::make_shared<Ship>(ShipType::ION, false);
    auto present = std::make_shared<Fleet>();
    present->shipLink = here;
    auto present2 = std::make_shared<Fleet>();
    present2->shipLink = here2;
    // This escort has no ship linked, which is what being away means here; together with the null
    // entry it must be passed over.
    auto away = std::make_shared<Fleet>();
    std::vector<std::shared_ptr<Fleet>> fleet{present, nullptr, away, present2};
    int calls = 0;
    // The call count shows that the price is asked just for the two linked ships. The second price
    // is above 2147483647, so the total, 2500001500, needs 64 bits.
    const auto price = [&](Ship& s) -> int64_t {
        ++calls;
        return &s == here.get() ? 1500 : 2500000000LL;
    };
    EXPECT_EQ(RepairPrices::FleetTotal(fleet, price), 1500 + 2500000000LL);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(RepairPrices::FleetTotal({}, price), 0);
}

TEST(PilotLogRules, MissionDestinationTable) {
    struct Row {
        const MissionType* type;
        bool runningTarget, completeTarget;
    };
    // The first flag is for a mission still running, the second for a completed one. Just
    // TransferGoods and Courier keep their target once complete, and a missing type shows none.
    const Row rows[] = {
        {&MissionType::PirateHunt, true, false},     {&MissionType::FindGoods, false, false},
        {&MissionType::TransferGoods, true, true},   {&MissionType::Mining, false, false},
        {&MissionType::Courier, true, true},         {&MissionType::Tourist, true, false},
        {&MissionType::MoneyHelp, false, false},     {&MissionType::BugHunt, true, false},
        {&MissionType::RescueMission, false, false}, {&MissionType::CaravanHunt, true, false},
        {&MissionType::ContractMurder, true, false}, {&MissionType::Intimidate, true, false},
        {nullptr, false, false},
    };
    for (const Row& r : rows) {
        const std::string name = r.type ? r.type->_typeName : "none";
        EXPECT_EQ(PilotLogRules::ShowsTarget(r.type, false), r.runningTarget) << name;
        EXPECT_EQ(PilotLogRules::ShowsTarget(r.type, true), r.completeTarget) << name;
    }
}

TEST(PilotLogRules, ExpeditionPaidOncePerSeedAsWholeEntries) {
    const struct {
        const char* paid;
        uint32_t seed;
        bool found;
    } cases[] = {
        {"-", 12, false},           {"-12;", 12, true},       {"-112;", 12, false}, {"-112;12;", 12, true},
        {"", 7, false},             {"7;", 7, true},          {"-70;", 7, false},   {"-4294967295;", 4294967295u, true},
        {"-12;", 112, false},
    };
    for (const auto& c : cases) EXPECT_EQ(PilotLogRules::ExpeditionPaid(c.paid, c.seed), c.found) << c.paid << " " << c.seed;
    // The key carries its own closing mark, so appending it to "-112;" gives "-112;12;", two
    // separate entries.
    EXPECT_EQ(PilotLogRules::ExpeditionKey(12), "12;");
}

TEST(PilotLogRules, FullMaterialStoreReportsWhatItCouldNotTake) {
    ExtraData extra;
    const CraftMaterial* a = CraftMaterial::Enum.at(0);
    const CraftMaterial* b = CraftMaterial::Enum.at(1);
    extra.materials[static_cast<size_t>(a->_id)] = ExtraData::materialCountMax - 1;   // takes one of three
    // A material counts as missed even when part of it fits: `a` has room for one of the three, is
    // filled to the limit and is reported, while `b` takes all three and is not.
    const auto missed = PilotLogRules::AddRewardMaterials(extra, {a, b}, 3);
    ASSERT_EQ(missed.size(), 1u);
    EXPECT_EQ(missed[0], a);
    EXPECT_EQ(extra.materials[static_cast<size_t>(a->_id)], ExtraData::materialCountMax);
    EXPECT_EQ(extra.materials[static_cast<size_t>(b->_id)], 3u);
}

// Makes a mission card with just the fields the reservation looks at; the type can be changed to
// get a story card that is not a goods delivery.
std::shared_ptr<MissionCard> delivery(bool story, const GoodsType* goods, int32_t count,
                                      const MissionType* type = &MissionType::TransferGoods) {
    auto c = std::make_shared<MissionCard>();
    c->Type = type;
    c->Story = story;
    c->TargetGoods = goods;
    c->TargetGoodsCount = count;
    return c;
}

TEST(CargoJettison, StoryDeliveryGoodsStayOnBoard) {
    const GoodsType* gold = GoodsType::Gold;
    const GoodsType* coltan = GoodsType::Coltan;
    struct Case {
        int32_t held;
        bool story;
        int32_t reserved;
        int32_t dropped, left;   // left -1: the line is gone
    };
    const Case cases[] = {
        {25, true, 10, 15, 10}, {10, true, 10, 0, 10}, {5, true, 10, 0, 5}, {25, false, 10, 25, -1}, {25, true, 0, 25, -1},
    };
    for (const Case& c : cases) {
        CargoData hold;
        // cargoType and cargoCount belong together by position: 4 coltan first, then the gold of
        // the case.
        hold.cargoType = {coltan->_typeName, gold->_typeName};
        hold.cargoCount = {4, c.held};
        std::vector<std::shared_ptr<engine::IExternalizable>> missions{delivery(c.story, gold, c.reserved)};
        const auto r = CargoJettison::StoryReservation(missions);
        std::vector<std::pair<std::string, int32_t>> boxes;
        const int32_t d = CargoJettison::DropKind(hold, gold->_typeName, r, [&](const std::string& n, int32_t k) {
            boxes.emplace_back(n, k);
        });
        EXPECT_EQ(d, c.dropped) << c.held;
        // The callback comes once for the whole amount, not once a unit, and not at all when
        // nothing is dropped.
        EXPECT_EQ(boxes.size(), c.dropped > 0 ? 1u : 0u) << c.held;
        // Goods without a line count as 0, so the -1 of the table is turned into 0 before
        // comparing.
        EXPECT_EQ(hold.GetCargoTypeCountByName(gold->_typeName), c.left < 0 ? 0 : c.left) << c.held;
        EXPECT_EQ(hold.GetCargoTypeCountByName(coltan->_typeName), 4) << "other goods untouched";
    }
}

TEST(CargoJettison, LastStoryDeliveryWinsAndEmptyingCreatesNothing) {
    std::vector<std::shared_ptr<engine::IExternalizable>> missions{
        delivery(true, GoodsType::Gold, 10), delivery(false, GoodsType::Coltan, 99),
        delivery(true, GoodsType::Bouxite, 7), delivery(true, GoodsType::Coltan, 3, &MissionType::Courier)};
    // Gold is replaced by the later Bouxite delivery. The Coltan cards do not count although one
    // of them comes last: one is not a story mission, and the other is a Courier mission and not a
    // goods delivery.
    const auto r = CargoJettison::StoryReservation(missions);
    EXPECT_EQ(r.goods, GoodsType::Bouxite);
    EXPECT_EQ(r.count, 7);

    CargoData hold;
    hold.cargoType = {GoodsType::Bouxite->_typeName};
    hold.cargoCount = {3};
    EXPECT_EQ(CargoJettison::KeptOfAll(hold, r), 3) << "never more than the hold held";
    hold.cargoCount = {30};
    // The amount kept is the smaller of held and reserved: 3 of 3 above, 7 of 30 here, and 0
    // below, where the hold has none of the reserved goods.
    EXPECT_EQ(CargoJettison::KeptOfAll(hold, r), 7);
    hold.cargoType = {GoodsType::Gold->_typeName};
    EXPECT_EQ(CargoJettison::KeptOfAll(hold, r), 0);

    // A row jettisons its own goods even after the hold changed under it.
    CargoData moved;
    moved.cargoType = {GoodsType::Coltan->_typeName, GoodsType::Gold->_typeName};
    moved.cargoCount = {2, 9};
    // The goods are found by name although another kind now comes first. An empty reservation
    // keeps nothing back, so all 9 go, and a null callback is accepted.
    EXPECT_EQ(CargoJettison::DropKind(moved, GoodsType::Gold->_typeName, {}, nullptr), 9);
    EXPECT_EQ(moved.GetCargoTypeCountByName(GoodsType::Coltan->_typeName), 2);
    EXPECT_EQ(CargoJettison::DropKind(moved, "NoSuchGoods", {}, nullptr), 0);
}

} // namespace

namespace {

TEST(PriceText, AmountsAbove2To31StayPositive) {
    const struct {
        uint64_t value;
        // 2147483648 is 2 to the power 31 and would turn negative as a signed 32-bit number;
        // 12500000000 does not fit into 32 bits at all.
        const char* text;
    } cases[] = {{0, "0 CR"}, {999, "999 CR"}, {1000, "1,000 CR"}, {2147483648ULL, "2,147,483,648 CR"},
                 {4294967295ULL, "4,294,967,295 CR"}, {12500000000ULL, "12,500,000,000 CR"}};
    for (const auto& c : cases) EXPECT_EQ(StringSupport::PriceAddDotsUnsigned(c.value, " CR"), c.text);
}

} // namespace
