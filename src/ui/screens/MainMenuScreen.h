#pragma once
// The title page: the game logo, the play, settings, credits and mods buttons
// (side buttons heard on the button channel by name) and a footer with the
// community icons and the version. Its first showing in a run also loads the
// player's quest and stars-and-stations mods from the mod folder into the
// quest list and the galaxy's database; a broken mod file is reported (kept by
// the title's host, shown on the mods page) and skipped.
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

    // What happened to a mod file of a loading run.
    using ModReport = ::ModReport;

    MainMenuScreen();

    // Community pages opened by the footer icons, read from the environment
    // (ORVANDEL_URL_TWITTER, ..._DISCORD, ..._REDDIT) when the page is made and
    // set again by whoever shows it; an empty address hides its icon.
    std::string twitterURL, discordURL, redditURL;
    // Opens an address in the system browser.
    static void openURL(const std::string& url);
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
    // The mods folder's texture mods, where texture export writes too.
    static constexpr const char* kTexturesFolder = "textures";
    // That folder in the folder the game looks in (ResolveModFolder): loaded at
    // start-up, and with texture mods on every drawn sheet is written there.
    static std::string TexturesFolder();
    // A file the start-up's loading skipped: when it is one of the player's
    // own (the mods folder's textures, the language and music folders), the
    // player is told, as of a mod that could not be loaded.
    static void NoteSkippedPlayerFile(const std::string& path, const std::string& reason);
    // Tells the player, in one alert, about the start-up faults noted so far (once each).
    void ShowPlayerNotices();
    // Probes a mod file and starts LoadMods, or tells the player what is wrong.
    void StartLoadMods();
    // Reads every mod file again (the mod quests of an earlier run and their
    // rumours go first) and adds the good ones to the game; what happened to
    // each file, in order.
    static std::vector<ModReport> LoadMods();
    // A checked mod added to the game: a quest object, the stars-and-stations
    // object. False with a reason when the content is refused.
    static bool LoadQuestMod(const nlohmann::json& quest, std::string& why);
    static bool LoadStarsMod(const nlohmann::json& mod, std::string& why);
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
