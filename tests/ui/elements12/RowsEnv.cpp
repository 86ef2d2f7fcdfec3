/*
 * Builds the surroundings that the row tests run in and sends touches to the rows. SetUp fills the
 * static atlases, the language table and the current save, then hooks recorders to the bus; a test
 * can then build a row, press it and read heard. Nearly all of this is global state, so rows have
 * to be created after SetUp, and TearDown clears it again before the base fixture goes down.
 */
#include "RowsEnv.h"

#include "assets/DBs.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/input/TouchEvent.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/ui/LayoutGroup.h"
#include "root/Game.h"
#include "base/lang.h"
#include "system/Events.h"
#include "system/Save/Save.h"

namespace rows12 {

namespace {
// Serves two sides: SetUp adds a region for each name and skinName searches the same names. A skin
// missing here would be reported as "?".
const char* const kSkinNames[] = {"BG_ActiveMission", "BG_NonActiveMission", "BG_CompleteMission",
                                  "BG_FailedMission", "BG_storyMission",     "BG_Purple"};
// Only these events are recorded. An empty heard therefore says nothing about an event that is not
// in the list.
const char* const kRowEvents[] = {
    Events::MISSION_SELECTED,   Events::QUEST_SELECTED,         Events::DAILYTASK_SELECTED,
    Events::EXPEDITIONTASK_SELECTED, Events::MERCENARY_SELECTED, Events::CARGO_IN_SCREEN_SELECTED,
    Events::MODULE_IN_SHOP_SELECTED, Events::MODULE_ITEM_SELECTED, Events::MODULE_ITEM_CHECKED,
    Events::WEAPON_IN_GROUP_SELECTED, Events::MODULE_SHOP_AVAILABLE_SELECTED, Events::SHIP_TO_BUY_SELECTED,
    Events::GARAGE_SHIP_SELECTED, Events::RATING_BATTLE_ITEM, Events::BOOKMARK_SELECTED, Events::BUTTON_END_TOUCH};

// Each region is cut from one opaque white 256 x 256 texture, so overlapping rectangles do no
// harm. Only the names and sizes matter, and a region has to fit inside that square.
std::shared_ptr<engine::TextureAtlas> rowsAtlas(const std::vector<std::pair<std::string, engine::Rectangle>>& regions) {
    auto atlas = std::make_shared<engine::TextureAtlas>(engine::Texture::fromColor(256, 256, 0xFFFFFFFF));
    for (const auto& [name, r] : regions) atlas->addRegion(name, r);
    return atlas;
}
} // namespace

void RowsTest::SetUp() {
    UiFixture::SetUp();
    // The reset has to come before the recorders are added at the end of SetUp, or it would take
    // them away too.
    engine::Bus::reset();
    std::vector<std::pair<std::string, engine::Rectangle>> art;
    for (const char* n : kSkinNames) art.push_back({n, engine::Rectangle(0, 0, 32, 16)});
    art.push_back({"checkBox1", engine::Rectangle(0, 0, 12, 12)});
    art.push_back({"checkBox2", engine::Rectangle(12, 0, 12, 12)});
    art.push_back({"icon_pirate", engine::Rectangle(0, 0, 64, 32)});
    art.push_back({"icon_deliver", engine::Rectangle(0, 0, 16, 16)});
    art.push_back({"icon_asteroid", engine::Rectangle(0, 0, 16, 16)});
    sprites = rowsAtlas(art);
    iface = rowsAtlas({{"moduleNone", engine::Rectangle(0, 0, 72, 48)}, {"LaserWeapon", engine::Rectangle(0, 0, 18, 36)}});
    ships = rowsAtlas({{"shipFour", engine::Rectangle(0, 0, 96, 64)}});
    Game::VECTOR_SPRITES = sprites;
    Game::VECTOR_INTERFACE = iface;
    Game::VECTOR_SPRITES_SHIPS = rowsAtlas({});
    Game::VECTOR_SPRITES_SHIPS2 = rowsAtlas({});
    Game::VECTOR_SPRITES_SHIPS3 = rowsAtlas({});
    Game::VECTOR_SPRITES_SHIPS4 = ships;
    lang::reset();
    // Each text is its own key in angle brackets, so a label shows which key it was filled from:
    // ModulesFreeSlot reads "<ModulesFreeSlot>".
    for (const char* k : {"SystemNameHeader", "StationNameHeader", "Reputation", "Reward", "DonationText",
                          "MissionTileLeft", "MissionTimeOver", "MinedResult", "MinedOf", "MissionCoords",
                          "UnknownStationSystem", "SystemObjectsTypeShip", "QuestDiff", "DailyTaskHeader",
                          "DailyTaskGetReward", "DailyTaskCompleted", "DailyTaskNoConn", "ExpeditionTaskHeader",
                          "ExpeditionRewardDiscr", "ExpeditionReward", "ModulesFreeSlot",
                          "MarketSellBuyBalanceChange"})
        lang::dic[k] = std::string("<") + k + ">";
    lang::dic["MissionOfWord"] = " of ";
    lang::dic["MissionToWord"] = " to ";
    lang::dic["QuestDiffHard"] = "Hard!";
    Save::current = std::make_shared<Save>();
    heard.clear();
    // Each recorder stores the name it was registered under with its own std::any, so the payload
    // can still be read after the dispatch has ended.
    for (const char* name : kRowEvents)
        engine::Bus::get().addEventListener(name, this, [this, name](engine::Event& e) {
            heard.push_back({name, e.data()});
        });
}

void RowsTest::TearDown() {
    // The recorders capture this, so the bus is reset while the fixture still exists.
    engine::Bus::reset();
    Save::current.reset();
    DBs::reset();
    lang::reset();
    Game::VECTOR_SPRITES.reset();
    Game::VECTOR_INTERFACE.reset();
    Game::VECTOR_SPRITES_SHIPS.reset();
    Game::VECTOR_SPRITES_SHIPS2.reset();
    Game::VECTOR_SPRITES_SHIPS3.reset();
    Game::VECTOR_SPRITES_SHIPS4.reset();
    UiFixture::TearDown();
}

// Dispatches on the target itself, without a hit test, so the row needs neither a stage nor a
// layout. The fixed id makes Began and Ended belong to the same finger.
void RowsTest::touchAt(engine::DisplayObject* target, engine::TouchPhase phase, double x, double y) {
    engine::Touch t;
    t.id = 1;
    t.phase = phase;
    t.globalX = x;
    t.globalY = y;
    t.target = target;
    engine::TouchEvent ev({t});
    target->dispatchEvent(ev);
}

// The finger also ends 40 to the right of its start. A press that still selects thus shows that
// sideways movement does not cancel a tap; y0 and y1 control the vertical distance.
void RowsTest::press(engine::DisplayObject* target, double y0, double y1, double x) {
    touchAt(target, engine::TouchPhase::Began, x, y0);
    touchAt(target, engine::TouchPhase::Ended, x + 40, y1);
}

// Compares texture pointers, not pixels: the skins all cover the same white rectangle and could
// not be told apart by their look. A background that is not an Image also gives "".
std::string RowsTest::skinName(engine::LayoutGroup* row) {
    auto skin = std::dynamic_pointer_cast<engine::Image>(row->backgroundSkin());
    if (!skin) return "";
    for (const char* n : kSkinNames)
        if (skin->texture() == Game::VECTOR_SPRITES->getTexture(n)) return n;
    return "?";
}

std::shared_ptr<engine::Texture> RowsTest::spriteTexture(const std::string& name) {
    return Game::VECTOR_SPRITES->getTexture(name);
}

} // namespace rows12
