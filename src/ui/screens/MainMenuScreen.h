#pragma once
// The title page: the game logo, the play, settings, credits and mods buttons
// (side buttons heard on the button channel by name) and a footer with the
// community icons and the version. Its first showing in a run also loads the
// player's quest and stars-and-stations mods from the mod folder; a broken
// mod file is reported (kept by the title's host, shown on the mods page) and skipped.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "ui/ModReport.h"
#include "ui/screens/ScreenFrame.h"

namespace engine {
class Image;
class LayoutGroup;
}
class SideButton;

class MainMenuScreen : public ScreenFrame {
public:
    static inline MainMenuScreen* _instance = nullptr;
    static inline bool _forScreenshot = false;
    static inline bool initMods = false;
    // The mod folder; set again by every title page.
    static inline std::string modFolder;

    // Community pages opened by the footer icons; an empty address hides its icon.
    static inline std::string twitterURL, discordURL, redditURL;
    // Opens an address in the system browser (tests replace it).
    static std::function<void(const std::string& url)> openURL;

    // What happened to a mod file of a loading run.
    using ModReport = ::ModReport;
    // Hand a checked mod to the game: a quest object, the stars-and-stations
    // object. Return false with a reason when the content is refused.
    static std::function<bool(const std::string& name, const nlohmann::json& quest, std::string& why)> questModLoader;
    // Runs before the mods are read again (the earlier mod quests and their rumours go); unset: nothing.
    static std::function<void()> onModsReload;
    static std::function<bool(const nlohmann::json& mod, std::string& why)> starsModLoader;

    MainMenuScreen();
    ~MainMenuScreen() override;

    engine::Image* logoImage = nullptr;
    engine::LayoutGroup* logo_horL = nullptr;
    SideButton* btn_play = nullptr;
    SideButton* btn_settings = nullptr;
    SideButton* btn_credits = nullptr;
    SideButton* btn_mods = nullptr;
    std::vector<engine::LayoutGroup*> buttonGroups;
    engine::Image* facebookIcon = nullptr;
    engine::Image* twitterIcon = nullptr;
    engine::Image* redditIcon = nullptr;

    void OnButtonEndTouch(const std::string& name);
    void playButton_triggeredHandler();
    void SettingsButton_triggeredHandler();
    void creditsButton_triggeredHandler();
    void modsButton_triggeredHandler();

    // --- mods ---
    // The folder the game looks in ("Orvandel" in the documents folder on the desktop).
    static std::string ResolveModFolder();
    // The mod folder in use: the one found at start-up, else the platform's.
    static std::string ModFolder();
    // The mod files present in a folder: quest files in order, then the stars and
    // stations file when `withStars` is set. Empty when the folder does not exist.
    static std::vector<std::string> ModFiles(const std::string& folder, bool withStars);
    static constexpr const char* kStarsFile = "StarsStations.json";
    // Tells the player, in one alert, about the start-up faults noted so far (once each).
    void ShowPlayerNotices();
    // Probes a mod file and starts LoadMods, or tells the player what is wrong.
    void StartLoadMods();
    // Reads every mod file and hands the good ones to their loaders; what
    // happened to each file, in order.
    static std::vector<ModReport> LoadMods();
    static std::string QuestFileName(int n) { return "Quest" + std::to_string(n) + ".json"; }
    static constexpr int kQuestFiles = 200;

    void dispose() override;
    static void resetStatics();

protected:
    void buildPage() override;

private:
    void buildLogo();
    void buildButtons();
    std::shared_ptr<engine::DisplayObject> customFooterFactory();
    void checkModsAfterUpdate();
    void allowMods_alert_closeHandler(const std::string* chosen);
    static void showModsError();
};
