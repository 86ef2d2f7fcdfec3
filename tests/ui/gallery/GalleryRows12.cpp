// Sample data for the gallery: mission cards, quest and task rows, table rows
// of the bar, garage, modules and arena pages, cards of the shipyard, cargo
// and material lines, bookmarks, icon buttons and the drunkenness gauge.
#include <memory>

#include "GalleryRows.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LinearLayout.h"
#include "data/ShipLevel.h"
#include "system/ShipType.h"
#include "base/screen.h"
#include "root/Game.h"
#include "system/Fleet.h"
#include "data/GoodsType.h"
#include "system/Goods/MarketSource.h"
#include "system/MapBookmark.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Module.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Save/ShipData.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleCatalogue.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"
#include "system/Fitting/ModuleUpgrades.h"
#include "ui/elements/BookmarkItem.h"
#include "ui/elements/ButtonPanleWithIcon.h"
#include "ui/elements/CargoPanel.h"
#include "ui/elements/DailyTaskItem.h"
#include "ui/elements/DrunkBar.h"
#include "ui/elements/ExpeditionTaskItem.h"
#include "ui/elements/GarageShipPanelItem.h"
#include "ui/elements/MaterialPanel.h"
#include "ui/elements/MercenaryPlanel.h"
#include "ui/elements/MissionCardPanel.h"
#include "ui/elements/ModuleAvailablePanel.h"
#include "ui/elements/ModulePanel.h"
#include "ui/elements/ModulesPanlelItem.h"
#include "ui/elements/QuestItemPlnel.h"
#include "ui/elements/RatingBattleItem.h"
#include "ui/elements/ShipBuyPanel.h"
#include "ui/elements/WeaponInGroupPanel.h"

namespace {

using Kind = MissionRowData::Kind;
using Ptr = std::shared_ptr<engine::DisplayObject>;

// Init comes before VIKING is read, so a factory can call this without caring which entry ran
// earlier. Several factories use it, which means Init runs repeatedly.
const ShipType* galleryShip() {
    ShipType::Init();
    return ShipType::VIKING;
}

// Common base for the mission cards: callers vary kind, level and start time and may change the
// result afterwards, since each call builds a new record. It also writes to the shared save, see
// the clock below.
std::shared_ptr<MissionRowData> galleryMission(Kind kind, int level, int32_t timeStart) {
    auto c = std::make_shared<MissionRowData>();
    c->Type = MissionRowData::TypeOf(kind);
    c->Level = MissionRowData::LevelOf(level);
    c->HomeStation = "Abbot Station";
    c->TargetSystem = "Vega";
    c->TargetStation = "Vega Hub";
    c->TargetShipName = "Red Fang";
    c->TargetShipType = galleryShip();
    c->Distance = 25.4;
    c->Reward = 12500;
    c->Reputation = 1.5;
    c->TimeStart = timeStart;
    // Fixes the game clock at 1000 so that elapsed time depends on timeStart alone: a start of 0
    // means 1000 has passed, a start of -9000 means 10000. The value stays in the save after the
    // call.
    if (Save::current) Save::current->_progress->timeSpentInGame = 1000;
    return c;
}

// Finds the first catalogue module of the given category. Categories are compared by address, so
// kind must be the shared constant and not a copy. The result is null if no module belongs to it.
const BaseModule* galleryEntry(const ModuleSubType& kind) {
    ModuleCatalogue::Init();
    for (const BaseModule* m : BaseModule::Enum())
        if (m->category == &kind) return m;
    return nullptr;
}

// Builds a fitted module of level 3 from the first catalogue entry of a category. It can return
// null, so callers either test the result or hand it to a panel that is given null elsewhere in
// this gallery.
std::shared_ptr<Module> galleryModule(const ModuleSubType& kind, uint32_t upgrade = 0) {
    // The upgrade table is filled once, on first use; it has to be there before an upgrade number
    // is set on the module below.
    if (ModuleUpgrades::upgrades.empty()) ModuleUpgrades::MakeUpgrades();
    const BaseModule* e = galleryEntry(kind);
    if (!e) return nullptr;
    auto m = Module::setModule(e);
    m->upgradeType(upgrade);
    m->level(3);
    return m;
}

// Entries stacked in a column (each as wide as the column) or side by side.
Ptr galleryStack(const std::vector<std::shared_ptr<engine::FeathersControl>>& items, bool sideBySide,
                 double itemWidth = 0) {
    // The layout's constructor flag is the opposite of sideBySide: true stacks the items
    // vertically, false puts them in a row.
    auto group = std::make_shared<engine::LayoutGroup>();
    auto layout = std::make_shared<engine::LinearLayout>(!sideBySide);
    layout->gap = 4;
    // JUSTIFY stretches each item to the width of the column. In a row the items keep their own
    // width or take itemWidth instead.
    if (!sideBySide) layout->horizontalAlign = engine::HorizontalAlign::JUSTIFY;
    group->setLayout(layout);
    for (const auto& item : items) {
        // A null item is skipped, so the remaining ones close up without a gap.
        if (!item) continue;
        // itemWidth counts in a row alone; 0, the default, leaves each item at its own width.
        if (sideBySide && itemWidth > 0) item->setWidth(itemWidth);
        group->addChild(item);
    }
    return group;
}

// Returns the first texture found under the name, or null if the atlas is not loaded or has no
// match. Rows given a null icon are part of the samples, so a missing picture does not stop the
// gallery.
std::shared_ptr<engine::Texture> galleryIcon(const char* name) {
    auto list = Game::VECTOR_SPRITES ? Game::VECTOR_SPRITES->getTextures(name)
                                     : std::vector<std::shared_ptr<engine::Texture>>{};
    return list.empty() ? nullptr : list.front();
}

// Mission cards.
gallery::GalleryAdd g12a("MissionCardPanel: active, time left",
                         [] { return Ptr(std::make_shared<MissionCardPanel>(0, galleryMission(Kind::Courier, 0, 0), true, "")); });
// The start of -9000 against the clock of 1000 makes 10000 elapsed, ten times that of the active
// card, which pushes this mission past its limit.
gallery::GalleryAdd g12b("MissionCardPanel: failed", [] {
    auto c = galleryMission(Kind::PirateHunt, 1, -9000);
    return Ptr(std::make_shared<MissionCardPanel>(1, c, true, ""));
});
// The third argument is false for the two offers and true for the cards of accepted missions. The
// level index is 3 here, against 0 or 1 on the other cards.
gallery::GalleryAdd g12c("MissionCardPanel: offer out of reach",
                         [] { return Ptr(std::make_shared<MissionCardPanel>(2, galleryMission(Kind::Tourist, 3, 0), false, "")); });
gallery::GalleryAdd g12d("MissionCardPanel: story offer", [] {
    // kNoTimeLimit takes the place of a start time, so this card has no countdown to show. Story
    // is set afterwards because galleryMission has no parameter for it.
    auto c = galleryMission(Kind::RescueMission, 0, MissionRowData::kNoTimeLimit);
    c->Story = true;
    return Ptr(std::make_shared<MissionCardPanel>(3, c, false, ""));
});
// Same data as the active card except for the last argument. It equals the TargetStation that
// galleryMission sets, and that match is what turns the courier card into a completed one; keep
// the two texts identical.
gallery::GalleryAdd g12e("MissionCardPanel: completed courier",
                         [] { return Ptr(std::make_shared<MissionCardPanel>(4, galleryMission(Kind::Courier, 0, 0), true, "Vega Hub")); });

// Quest and task rows.
gallery::GalleryAdd g12f("QuestItemPlnel: quest, hard", [] {
    // 600 is the default page width of an entry, so the row is built at the size it is drawn.
    auto q = std::make_shared<QuestItemPlnel>(0, 600);
    q->ChangeData(1, galleryIcon("icon_pirate"), "", true, "The lost convoy",
                  "A convoy went missing near Vega. Find it before the pirates strip it.", 48,
                  QuestItemPlnel::Difficulty::Hard());
    return Ptr(q);
});
gallery::GalleryAdd g12g("QuestItemPlnel: talk", [] {
    auto q = std::make_shared<QuestItemPlnel>(0, 600);
    // No icon and no title flag: the plain form of the row, to compare with the quest above.
    q->ChangeData(0, nullptr, "", false, "Bartender", "Nothing new today, pilot.", 32, QuestItemPlnel::Difficulty::Story());
    return Ptr(q);
});
gallery::GalleryAdd g12h("DailyTaskItem: running", [] {
    auto r = std::make_shared<DailyTaskItem>(0, 600);
    // The record is a local passed by address and ends with this factory, so the row can rely on
    // it during ChangeData but not later.
    DailyTaskRowData t;
    t.TaskDescription = "Destroy pirate ships in any system.";
    t.TaskDone = "Pirates destroyed: 3/10";
    t.timeLeft = "05:12:09";
    t.rewardCR = 12500;
    t.rewardMaterialsStr = "x3 Iron, x3 Gold";
    r->ChangeData(galleryIcon("icon_pirate"), "", false, 48, &t);
    return Ptr(r);
});
gallery::GalleryAdd g12i("DailyTaskItem: paid", [] {
    auto r = std::make_shared<DailyTaskItem>(0, 600);
    DailyTaskRowData t;
    // Paid needs both fields: the task is completed and its reward has been taken. The texts left
    // unset stay empty.
    t.rewardTaked = 1;
    t.isCompleted = true;
    t.TaskDescription = "Scan planets.";
    r->ChangeData(nullptr, "", false, 48, &t);
    return Ptr(r);
});
gallery::GalleryAdd g12j("ExpeditionTaskItem: running", [] {
    auto r = std::make_shared<ExpeditionTaskItem>(0, 600);
    ExpeditionRowData e;
    // Three lines with different content: a partial count with time left, one not started and one
    // finished at 4/4, the last two with an empty time.
    e.CurrentExpeditions = {{"Visit systems: 2/5", "1d 03:00:00"}, {"Scan planets: 0/8", ""}, {"Mine ore: 4/4", ""}};
    r->ChangeData(galleryIcon("icon_asteroid"), "", true, 48, &e);
    return Ptr(r);
});
gallery::GalleryAdd g12k("ExpeditionTaskItem: no connection", [] {
    auto r = std::make_shared<ExpeditionTaskItem>(0, 600);
    // A null record stands for the state without a connection, as opposed to a record with an
    // empty list.
    r->ChangeData(nullptr, "", false, 48, nullptr);
    return Ptr(r);
});

// Table rows.
gallery::GalleryAdd g12l("MercenaryPlanel: header, allowed, not allowed", [] {
    // One record feeds all four rows, so what differs between them comes from the constructor
    // flags. The last two rows each switch off a different flag of the final pair, giving two ways
    // of being not allowed.
    Fleet f;
    f.Name = "Ada Rook";
    f.Level = &ShipLevel::Level3;
    f.shipType = galleryShip();
    return galleryStack({std::make_shared<MercenaryPlanel>(&f, 0, true, true, true),
                         std::make_shared<MercenaryPlanel>(&f, 0, false, true, true),
                         std::make_shared<MercenaryPlanel>(&f, 1, false, true, false),
                         std::make_shared<MercenaryPlanel>(&f, 2, false, false, true)},
                        false);
});
gallery::GalleryAdd g12n("GarageShipPanelItem: header, here, elsewhere", [] {
    auto data = std::make_shared<ShipData>();
    // The saved ship refers to its type by name, not by pointer, so the text must be that of an
    // existing type.
    data->Type = galleryShip()->_typeName;
    return galleryStack({std::make_shared<GarageShipPanelItem>(-1, nullptr, true, false),
                         std::make_shared<GarageShipPanelItem>(0, data, false, false),
                         std::make_shared<GarageShipPanelItem>(1, data, false, true)},
                        false);
});
gallery::GalleryAdd g12o("RatingBattleItem: header, won, next, later", [] {
    // Static because the rows receive its address and are drawn after this factory has returned.
    static ArenaLevelRowData level{"Sol", {}};
    // Assigned and not appended, so running the factory again still leaves two ships.
    level.botShips = {galleryShip(), galleryShip()};
    // The two flags after the level separate the states: true, false is won; false, true is next;
    // both false is later. The header takes no level.
    return galleryStack({std::make_shared<RatingBattleItem>(0, nullptr, true, false, true),
                         std::make_shared<RatingBattleItem>(1, &level, true, false, false),
                         std::make_shared<RatingBattleItem>(2, &level, false, true, false),
                         std::make_shared<RatingBattleItem>(3, &level, false, false, false)},
                        false);
});
gallery::GalleryAdd g12p("ModulesPanlelItem: header, on, off, no power", [] {
    auto m = galleryModule(ModuleSubType::Shields);
    // The total is three times the module's own power, so one module accounts for a third of it.
    // 100 stands in when there is no module or type, which keeps the total from being zero.
    const double total = m && m->Type() ? m->Type()->power * 3 : 100;
    // These two rows get names because RecheckBG has to be called on them before they join the
    // stack; the other rows appear as constructed.
    auto off = std::make_shared<ModulesPanlelItem>(1, m, total);
    auto unpowered = std::make_shared<ModulesPanlelItem>(2, m, total);
    // The first two flags are swapped between the calls: off is switched off with power available,
    // unpowered is switched on without it.
    off->RecheckBG(false, true, 2, true);
    unpowered->RecheckBG(true, false, 3, true);
    return galleryStack({std::make_shared<ModulesPanlelItem>(-1, nullptr, total),
                         std::make_shared<ModulesPanlelItem>(0, m, total), off, unpowered},
                        false);
});
gallery::GalleryAdd g12q("WeaponInGroupPanel: in group, out, filler", [] {
    auto m = galleryModule(ModuleSubType::LaserWeapon);
    if (m) {
        // The module is in group one and not in group two, so the same module gives both the
        // in-group panel and the out-of-group panel below.
        m->weaponGroupOne(1);
        m->weaponGroupTwo(0);
    }
    // A null module produces the filler. Three panels of 190 and two gaps of 4 take 578, which
    // fits the default width of 600.
    return galleryStack({std::make_shared<WeaponInGroupPanel>(m, 0), std::make_shared<WeaponInGroupPanel>(m, 1),
                         std::make_shared<WeaponInGroupPanel>(nullptr, 2)},
                        true, 190);
});

// Cards.
gallery::GalleryAdd g12r("ModulePanel: empty, fitted, upgraded, elsewhere", [] {
    // Four panels of 290 with three gaps of 4 need 1172, hence the entry width of 1200. Adding a
    // panel means widening the entry or narrowing the items.
    return galleryStack(
        {std::make_shared<ModulePanel>(0, 2, nullptr, &ModuleType::Optional, false),
         std::make_shared<ModulePanel>(1, 3, galleryModule(ModuleSubType::LaserWeapon), &ModuleType::Weapon, false),
         std::make_shared<ModulePanel>(2, 3, galleryModule(ModuleSubType::Shields, 1), &ModuleType::MainModule, false),
         std::make_shared<ModulePanel>(3, 4, galleryModule(ModuleSubType::Thrusters), &ModuleType::MainModule, true)},
        true, 290);
}, 1200);
gallery::GalleryAdd g12s("ModuleAvailablePanel: fits / does not", [] {
    // One module shown twice; the flag alone decides between fits and does not. Two cards of 140
    // and a gap of 4 take 284 of the 300 available.
    const BaseModule* e = galleryEntry(ModuleSubType::LaserWeapon);
    return galleryStack({std::make_shared<ModuleAvailablePanel>(e, true), std::make_shared<ModuleAvailablePanel>(e, false)},
                        true, 140);
}, 300);
gallery::GalleryAdd g12t("ShipBuyPanel", [] { return Ptr(std::make_shared<ShipBuyPanel>(0, galleryShip())); }, 400);

// Cargo, materials, bookmarks, buttons, gauge.
gallery::GalleryAdd g12u("CargoPanel: legal, illegal, other", [] {
    // Declared with the base type because galleryStack takes a vector of that type, and a vector
    // of a derived pointer does not convert to it.
    std::vector<std::shared_ptr<engine::FeathersControl>> rows;
    const char* goods[3] = {"BasicMedicines", "Narcotics", "Drone"};
    for (int i = 0; i < 3; ++i)
        rows.push_back(std::make_shared<CargoPanel>(i, MarketSource(GoodsType::getByName(goods[i]), 4 + i)));
    // The counts follow the index, so the three rows show 4, 5 and 6 units.
    return galleryStack(rows, false);
});
gallery::GalleryAdd g12v("MaterialPanel", [] {
    // Index 2 is the material the panel below is built for. The amount is written to the shared
    // save and remains there for later factories.
    if (Save::current) Save::current->_extra->materials[2] = 17;
    // The bar is half the screen wide: a screen a little wider than the row.
    const int32_t savedWidth = screen::width;
    screen::width = 1200;
    auto row = std::make_shared<MaterialPanel>(2);
    // The width is global, so it is put back as soon as the row is built; otherwise entries made
    // later would be sized for 1200. The order works because the row takes its size during
    // construction.
    screen::width = savedWidth;
    return Ptr(row);
}, 1240);
gallery::GalleryAdd g12w("BookmarkItem", [] {
    MapBookmark b;
    b.Name = "Pirate nest";
    b.Description = "Three stations, heavy patrols";
    b.x = 1040;
    b.y = 1570;
    return Ptr(std::make_shared<BookmarkItem>(0, b));
});
gallery::GalleryAdd g12x("ButtonPanleWithIcon", [] {
    // The first argument names a button, while the title and description are given as ready text
    // and do not depend on the dictionary.
    return Ptr(std::make_shared<ButtonPanleWithIcon>("BUTTON_SHIPSHOP", galleryIcon("icon_deliver"), "Shipyard",
                                                     "Buy and sell ships"));
});
// 400 appears twice, as the gauge's length and as the entry's width; change both together.
gallery::GalleryAdd g12y("DrunkBar at 55", [] { return Ptr(std::make_shared<DrunkBar>(55, 400)); }, 400);

} // namespace
