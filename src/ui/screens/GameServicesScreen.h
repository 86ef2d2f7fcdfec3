#pragma once
// The game services' own page, as the desktop shows it in place of the
// platform's: one leaderboard with the scores kept on this machine, best
// first, or every achievement of the game, unlocked or not, with its name and
// what earns it. The leaderboards-and-achievements page moves here with the
// service's answer as the page's Content; the back button returns to that
// page.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/GameServices.h"
#include "ui/screens/ShipMenuPage.h"

class AchievementRow;
class ColumnsLayout;

class GameServicesScreen : public ShipMenuPage {
public:
    enum class Kind { Leaderboard, Achievements };
    // One achievement as the page lists it.
    struct Entry {
        std::string id;
        bool unlocked = false;
        int32_t currentSteps = 0;
        int32_t totalSteps = 0;
    };

    // What the page shows, handed over by the page that opens it.
    struct Content {
        Kind kind = Kind::Achievements;
        std::string boardTitleKey;   // the leaderboard's title (a text key)
        std::string boardNoteKey;    // what the board ranks (a text key)
        std::vector<engine::GameServices::Score> scores;
        std::vector<engine::GameServices::Achievement> achievements;
    };

    // The hand-over for each of the two answers of the service.
    static Content Board(const std::string& titleKey, const std::string& noteKey,
                         std::vector<engine::GameServices::Score> list);
    static Content Achievements(std::vector<engine::GameServices::Achievement> list);
    // Every achievement of the game once (two constants share one identifier),
    // in the game's order, with its state from the service's list; an
    // identifier the game does not know is left out.
    static std::vector<Entry> AchievementList(const std::vector<engine::GameServices::Achievement>& known);
    // The text keys of an achievement's name and description.
    static std::string NameKey(const std::string& id) { return "AchivName_" + id; }
    static std::string DescriptionKey(const std::string& id) { return "AchivDscr_" + id; }

    GameServicesScreen();
    ~GameServicesScreen() override;

    // Takes the Content handed over with the move here.
    void takeHandOver(const std::any& handOver) override;

    Content content;
    ColumnsLayout* columnLayout = nullptr;
    std::vector<AchievementRow*> rows;
    // The achievements shown, in row order (empty for a leaderboard).
    std::vector<Entry> shown;

    void backButton_triggeredHandler();
    void dispose() override;

protected:
    void buildPage() override;

private:
    void addTo(int column, std::shared_ptr<engine::DisplayObject> item);
    void buildBoard();
    void buildAchievements();
};
