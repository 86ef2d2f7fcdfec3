/*
 * Shows either one leaderboard or the game's achievements, depending on the kind stored in the
 * content. Board and Achievements pack a service answer into a Content, and takeHandOver unpacks
 * it into the page. buildPage then reads that copy, so the hand-over has to come first for the
 * answer to appear. Both builders place their rows through addTo, which needs the column layout to
 * exist already.
 */
#include "ui/screens/GameServicesScreen.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/display/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "system/Save/Achievement.h"
#include "system/StringSupport.h"
#include "ui/HelpMenu.h"
#include "ui/elements/AchievementRow.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/Tools.h"

using namespace engine;

namespace {
constexpr uint32_t kTitleColour = 0xFFC6F1FFu;
constexpr uint32_t kValueColour = 0xFFFFFFFFu;

std::string scoreText(int64_t value) {
    // Negating the lowest int64_t would overflow, so 1 is added before the sign change and again
    // after the cast to unsigned. For -5 that is -(-4) = 4, then 4 + 1 = 5, printed after the
    // minus sign.
    if (value < 0) return "-" + StringSupport::PriceAddDotsUnsigned(static_cast<uint64_t>(-(value + 1)) + 1);
    return StringSupport::PriceAddDotsUnsigned(static_cast<uint64_t>(value));
}
} // namespace

GameServicesScreen::Content GameServicesScreen::Board(const std::string& titleKey, const std::string& noteKey,
                                                     std::vector<GameServices::Score> list) {
    Content c;
    c.kind = Kind::Leaderboard;
    c.boardTitleKey = titleKey;
    c.boardNoteKey = noteKey;
    c.scores = std::move(list);
    return c;
}

GameServicesScreen::Content GameServicesScreen::Achievements(std::vector<GameServices::Achievement> list) {
    Content c;
    c.kind = Kind::Achievements;
    c.achievements = std::move(list);
    return c;
}

std::vector<GameServicesScreen::Entry> GameServicesScreen::AchievementList(
    const std::vector<GameServices::Achievement>& known) {
    std::vector<Entry> out;
    for (const Achievement* a : Achievement::all()) {
        if (!a || a->_typeName.empty()) continue;
        // A repeated identifier would give a second row and raise both the unlocked count and the
        // total in the page header.
        if (std::any_of(out.begin(), out.end(), [&](const Entry& e) { return e.id == a->_typeName; })) continue;
        Entry e;
        e.id = a->_typeName;
        // The first record with the same identifier supplies the state. With no match the entry
        // keeps its defaults: locked, with 0 of 0 steps.
        for (const GameServices::Achievement& k : known)
            if (k.id == e.id) {
                e.unlocked = k.unlocked;
                e.currentSteps = k.currentSteps;
                e.totalSteps = k.totalSteps;
                break;
            }
        out.push_back(std::move(e));
    }
    return out;
}

GameServicesScreen::GameServicesScreen() : ShipMenuPage("AchievementsBtn") {
    setHeaderForm(HeaderForm::Back, "MenuReturn");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
}

void GameServicesScreen::takeHandOver(const std::any& handOver) {
    // The pointer form of any_cast gives null for an empty or differently typed hand-over instead
    // of throwing. The page then keeps its default content, which lists the achievements as
    // locked.
    const auto* given = std::any_cast<Content>(&handOver);
    if (!given) return;
    content = *given;
    if (content.kind == Kind::Leaderboard) setTitle(Text(content.boardTitleKey));
}

GameServicesScreen::~GameServicesScreen() = default;

void GameServicesScreen::addTo(int column, std::shared_ptr<DisplayObject> item) {
    if (!columnLayout || !item) return;
    // The item is sized before the next line moves the pointer away, as it could not be
    // dereferenced afterwards.
    FitColumn(*item, columnLayout->columnCount());
    columnLayout->addChildToColumn(std::move(item), column);
}

void GameServicesScreen::buildPage() {
    usePlainPage(10, 10);
    if (content.kind == Kind::Leaderboard) {
        columnLayout = addItem(std::make_shared<ColumnsLayout>(1, "justify", "justify"));
        buildBoard();
    } else {
        buildAchievements();
    }
}

void GameServicesScreen::buildBoard() {
    addTo(0, CreateHeader(Text(content.boardNoteKey), InterfaceTexture("bg_blue_small"), 1));
    // An empty board gets a note in place of the table, so the row of column captions is skipped
    // too.
    if (content.scores.empty()) {
        auto note = Tools::CreateLabel(Text("ServicesNoScores"), 9, kValueColour, false, true);
        labels.push_back(note.get());
        addTo(0, note);
        return;
    }
    addTo(0, CreateLayoutContent({Text("ServicesRank"), Text("ServicesPilot"), Text("ServicesScore")}, true,
                                 InterfaceTexture("bg_tab_bg"), 1, kTitleColour, 9));
    for (const GameServices::Score& s : content.scores)
        addTo(0, CreateLayoutContent({std::to_string(s.rank), s.playerName, scoreText(s.value)}, false, nullptr, 1,
                                     kValueColour, 9));
}

void GameServicesScreen::buildAchievements() {
    shown = AchievementList(content.achievements);
    // Counted over the merged list and not the service's answer, so the number can't exceed the
    // total beside it.
    const auto unlocked = std::count_if(shown.begin(), shown.end(), [](const Entry& e) { return e.unlocked; });
    addItem(CreateHeader(Text("ServicesUnlocked") + " " + std::to_string(unlocked) + " / " + std::to_string(shown.size()),
                         InterfaceTexture("bg_blue_small"), 1));
    const int columns = Columns();
    columnLayout = addItem(std::make_shared<ColumnsLayout>(columns, "justify", "justify"));
    for (size_t i = 0; i < shown.size(); ++i) {
        const Entry& e = shown[i];
        std::string state = Text(e.unlocked ? "ServicesAchievementUnlocked" : "ServicesAchievementLocked");
        // Progress is added just for a locked achievement that has steps: 3 of 10 gives " 3 / 10"
        // after the state text.
        if (!e.unlocked && e.totalSteps > 0)
            state += " " + std::to_string(e.currentSteps) + " / " + std::to_string(e.totalSteps);
        auto row = std::make_shared<AchievementRow>(Text(NameKey(e.id)), Text(DescriptionKey(e.id)), Upper(state),
                                                    e.unlocked, ColumnWidth(columns));
        rows.push_back(row.get());
        // Deals the rows out in turn: with 2 columns, entries 0, 2 and 4 go to column 0 and
        // entries 1 and 3 to column 1.
        addTo(static_cast<int>(i % static_cast<size_t>(columns)), row);
    }
}

void GameServicesScreen::backButton_triggeredHandler() {
    PlayButton();
    go(HelpMenu::SCREEN_ACHIVES_ID);
}

void GameServicesScreen::dispose() {
    if (isDisposed()) return;
    // These are plain pointers that own nothing, so they are dropped before the widgets they point
    // to are released.
    rows.clear();
    // The built labels and rows leave before the columns that hold them.
    releaseBuilt();
    if (columnLayout) columnLayout->Destroy();
    columnLayout = nullptr;
    ShipMenuPage::dispose();
}
