/*
 * Builds the title menu, with its logo, buttons and a footer of links and version number, and
 * starts the loading of the player's mods. The order in buildPage matters: the mod folder is
 * resolved, checkModsAfterUpdate may switch mods off, and loading starts if story or star mods are
 * still on. StartLoadMods probes one file and then loads or asks the player; LoadMods hands each
 * file to LoadQuestMod or LoadStarsMod. Failures are returned as reports and also queued in
 * PlayerNotices, which ShowPlayerNotices turns into one alert. Button presses arrive by name
 * through BUTTON_END_TOUCH.
 */
#include "ui/screens/MainMenuScreen.h"

#include <algorithm>
#include <cstdlib>

#include <SDL.h>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/app/PlayerNotices.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/events/Event.h"
#include "engine/input/TouchEvent.h"
#include "engine/io/Folders.h"
#include "engine/io/JsonFile.h"
#include "engine/textures/Texture.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/VerticalLayout.h"
#include "base/screen.h"
#include "base/GameAtlases.h"
#include "base/GameGlobals.h"
#include "base/Platform.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "system/Quests/StoryMod.h"
#include "assets/StationsStarsMod.h"
#include "system/Save/SettingsSave.h"
#include "ui/MainMenu.h"
#include "ui/elements/SideButton.h"
#include "ui/elements/Tools.h"
#include "base/ScreenFit.h"

using namespace engine;

namespace {
// The most of the screen's width the title logo spans.
constexpr double kLogoWidthShare = 0.9;

// A variable that is not set gives an empty string, since std::string can't be made from null. An
// empty address later leaves its icon out of the footer.
std::string mainMenuLinkSetting(const char* env) {
    const char* v = std::getenv(env);
    return v ? std::string(v) : std::string();
}
} // namespace

// Does nothing for an empty address. SDL returns 0 on success; a failure is logged and the player
// is not told.
void MainMenuScreen::openURL(const std::string& url) {
    if (url.empty()) return;
    if (SDL_OpenURL(url.c_str()) != 0) Log::warning("the browser could not be opened for " + url + ": " + SDL_GetError());
}

bool MainMenuScreen::LoadQuestMod(const nlohmann::json& quest, std::string& why) {
    return StoryMod::LoadStoryMod(quest, true, &why);
}

bool MainMenuScreen::LoadStarsMod(const nlohmann::json& mod, std::string& why) {
    // Must come first: the key lookups below need an object.
    if (!mod.is_object()) {
        why = "the file holds no JSON object";
        return false;
    }
    // The shape is checked before anything is loaded, so a file with one wrong part changes
    // nothing. A missing or null key counts as no entries, while {"Stars": 5} is refused with
    // "Stars" is not a list. contains comes before the lookup because reading a missing key of a
    // const json is undefined.
    for (const char* key : {"Stars", "Planets", "Stations"})
        if (mod.contains(key) && !mod[key].is_array() && !mod[key].is_null()) {
            why = std::string("\"") + key + "\" is not a list";
            return false;
        }
    // Single entries that are skipped are counted in the log and don't fail the file.
    const auto r = StationsStarsMod::Load(mod);
    Log::info("mods: stars " + std::to_string(r.starsAdded) + " added, " + std::to_string(r.starsChanged) +
              " changed; planets " + std::to_string(r.planetsAdded) + "; stations " + std::to_string(r.stationsAdded) +
              "; " + std::to_string(r.skipped) + " entries skipped");
    return true;
}

MainMenuScreen::MainMenuScreen()
    : ScreenFrame(std::string()), twitterURL(mainMenuLinkSetting("ORVANDEL_URL_TWITTER")),
      discordURL(mainMenuLinkSetting("ORVANDEL_URL_DISCORD")), redditURL(mainMenuLinkSetting("ORVANDEL_URL_REDDIT")) {
    setHeaderForm(HeaderForm::Empty);
}

MainMenuScreen::~MainMenuScreen() {
    if (_instance == this) _instance = nullptr;
}

// With initMods false the next buildPage may load mods again, and with modFolder empty ModFolder
// resolves the path itself.
void MainMenuScreen::resetStatics() {
    _instance = nullptr;
    _forScreenshot = false;
    initMods = false;
    modFolder.clear();
}

void MainMenuScreen::buildPage() {
    setPaddingBottom(Platform::_SHIFT_BOTTOM);
    auto layout = std::make_shared<VerticalLayout>();
    layout->horizontalAlign = HorizontalAlign::CENTER;
    layout->verticalAlign = VerticalAlign::MIDDLE;
    layout->gap = 1;
    setLayout(layout);
    setFooter(customFooterFactory());

    // The folder must be known before StartLoadMods, and the version check must come before the
    // mod switches are read below, since it can turn them off.
    modFolder = ResolveModFolder();
    checkModsAfterUpdate();
    if (!_forScreenshot) {
        buildLogo();
        buildButtons();
    }
    _instance = this;
    listen(Events::BUTTON_END_TOUCH, [this](Event& e) {
        if (const std::string* name = e.dataAs<std::string>()) OnButtonEndTouch(*name);
    });
    const ModsData* mods = GameGlobals::save_settings ? &GameGlobals::save_settings->_mods : nullptr;
    // initMods is static, so coming back to the title doesn't start the loading again. It is set
    // whatever StartLoadMods came to: missing files or a refused permission are not asked about at
    // each return. Texture mods alone don't start a load here.
    if (!initMods && mods && (mods->isStoryOn || mods->isStarsOn)) {
        StartLoadMods();
        initMods = true;
    }
    // Comes after the loading so that files skipped a moment ago are told at once.
    ShowPlayerNotices();
}

void MainMenuScreen::ShowPlayerNotices() {
    // Joins the waiting notices into one alert, a line for each, with the detail in brackets
    // behind the translated text.
    if (!engine::PlayerNotices::pending()) return;
    std::string message;
    for (const auto& n : engine::PlayerNotices::take()) {
        if (!message.empty()) message += "\n";
        message += Text(n.key);
        if (!n.detail.empty()) message += " (" + n.detail + ")";
    }
    ShowAlertText(message, "NoticeHeader", {"ModsLoadedOk"});
}

void MainMenuScreen::buildLogo() {
    auto tex = FirstTexture(GameAtlases::VECTOR_SPRITES_CHARS, "gameLogo");
    if (!tex) return;
    auto logo = std::make_shared<Image>(tex);
    logo->setAlpha(0.8);
    ScreenFit::keepIn(screenFits(), logo, [](auto& o, double w, double h) {
        // Back to natural size first, because width and height are measured with the scale applied
        // and a second run would otherwise build on the first. Worked example: a 600 by 300 logo
        // on a 1600 by 900 screen gets 900 * 0.35 / 300 = 1.05; the width limit, 1600 * 0.9 / 600
        // = 2.4, doesn't bite.
        o.setScale(1);
        double m = 1;
        if (w > h && o.height() > 0) m = h * 0.35 / o.height();
        else if (h > w && o.width() > 0) m = w * 0.65 / o.width();
        // On screens nearer square (4:3) a third of the height makes the logo
        // wider than the screen: the whole logo is fitted to the width then.
        if (o.width() > 0) m = std::min(m, w * kLogoWidthShare / o.width());
        o.setScale(m);
    });
    auto group = std::make_shared<LayoutGroup>();
    auto hl = std::make_shared<HorizontalLayout>();
    hl->horizontalAlign = HorizontalAlign::CENTER;
    hl->verticalAlign = VerticalAlign::MIDDLE;
    group->setLayout(hl);
    logoImage = group->addChild(logo);
    logo_horL = addItem(group);
}

void MainMenuScreen::buildButtons() {
    // Without settings the layout is taken as landscape.
    const bool landscape = GameGlobals::save_settings ? GameGlobals::save_settings->_settings2.landscape : true;
    // A third of the screen in landscape, half in portrait: 1200 gives 400 or 600. The fitting
    // callback below repeats these shares, so change both together.
    const auto width = static_cast<int32_t>(landscape ? screen::width / 3 : screen::width * 0.5);
    // name is what OnButtonEndTouch compares, key picks the text shown. They differ for the mods
    // button, so renaming a text must not touch the name.
    auto add = [&](const std::string& name, const std::string& key) -> SideButton* {
        // Without the language's texts a button shows its text key, never a blank.
        auto button = std::make_shared<SideButton>(name, "", 1, Tools::TextOrKey(key), width);
        ScreenFit::keepIn(screenFits(), button, [landscape](auto& o, double W, double) {
            static_cast<SideButton&>(o).setButtonWidth(landscape ? W / 3 : W * 0.5);
        });
        auto group = std::make_shared<LayoutGroup>();
        auto hl = std::make_shared<HorizontalLayout>();
        hl->horizontalAlign = HorizontalAlign::CENTER;
        hl->verticalAlign = VerticalAlign::MIDDLE;
        group->setLayout(hl);
        SideButton* b = group->addChild(button);
        buttonGroups.push_back(addItem(group));
        return b;
    };
    btn_play = add("MenuPlayBTN", "MenuPlayBTN");
    btn_settings = add("MenuSettingsBTN", "MenuSettingsBTN");
    btn_credits = add("MenuCreditsBTN", "MenuCreditsBTN");
    // On iOS btn_mods stays null, which dispose allows for.
    if (!Platform::isIOS) btn_mods = add("MenuModsBTN", "ModsHeader");
}

std::shared_ptr<DisplayObject> MainMenuScreen::customFooterFactory() {
    auto footer = std::make_shared<LayoutGroup>();
    footer->setStyleName(LayoutGroup::ALTERNATE_STYLE_NAME_TOOLBAR);
    auto bg = std::make_shared<Quad>(100, 30, 0x000000);
    bg->setAlpha(0.1);
    footer->setBackgroundSkin(bg);
    // For a screenshot the footer is the tinted bar alone, without layout, icons or version.
    if (_forScreenshot) return footer;
    auto layout = std::make_shared<VerticalLayout>();
    layout->gap = 0;
    layout->setPadding(1);
    layout->horizontalAlign = HorizontalAlign::CENTER;
    layout->verticalAlign = VerticalAlign::MIDDLE;
    footer->setLayout(layout);

    // Icons whose page has no address are left out.
    auto row = std::make_shared<LayoutGroup>();
    auto rl = std::make_shared<HorizontalLayout>();
    rl->gap = 24;
    rl->horizontalAlign = HorizontalAlign::CENTER;
    rl->verticalAlign = VerticalAlign::MIDDLE;
    row->setLayout(rl);
    // Gives null when the address is empty or the texture is missing, so the members set below may
    // be null.
    auto icon = [&](const std::string& texture, const std::string& url) -> Image* {
        if (url.empty()) return nullptr;
        auto tex = FirstTexture(GameAtlases::VECTOR_SPRITES_CHARS, texture);
        if (!tex) return nullptr;
        auto img = std::make_shared<Image>(tex);
        // Scales the icon to a width of 28: a texture 56 wide gets 0.5. The test avoids a division
        // by zero.
        if (img->width() > 0) img->setScale(28 / img->width());
        img->setAlpha(0.8);
        Image* raw = row->addChild(img);
        // url is captured by value, because the parameter it comes from is gone by the time of the
        // touch. The page opens when the first touch ends, not when it begins.
        raw->addEventListener(EventType::TOUCH, this, [raw, url](Event& e) {
            auto* te = dynamic_cast<TouchEvent*>(&e);
            if (!te || te->touches().empty()) return;
            if (te->touches().front().phase == TouchPhase::Ended) openURL(url);
            (void)raw;
        });
        return raw;
    };
    // The member facebookIcon holds the Discord icon.
    facebookIcon = icon("icon_discord", discordURL);
    twitterIcon = icon("icon_twitter", twitterURL);
    redditIcon = icon("icon_reddit", redditURL);
    // An empty row is left out, so it takes no space above the version.
    if (row->numChildren() > 0) footer->addChild(row);

    auto version = std::make_shared<Label>();
    std::string text = "ver " + std::to_string(Platform::version1) + "." + std::to_string(Platform::version2) + "." +
                       std::to_string(Platform::version3);
    if (Platform::isQarnversion) text += " [qarn]";
    version->setText(text);
    StyleLabel(*version, 7, 0xFFFFFF);
    version->setAlpha(0.5);
    footer->addChild(version);
    return footer;
}

// A name that matches none of these is ignored, so the event may also carry other buttons' names.
void MainMenuScreen::OnButtonEndTouch(const std::string& name) {
    if (name == "MenuPlayBTN") playButton_triggeredHandler();
    else if (name == "MenuSettingsBTN") SettingsButton_triggeredHandler();
    else if (name == "MenuCreditsBTN") creditsButton_triggeredHandler();
    else if (name == "MenuModsBTN") modsButton_triggeredHandler();
}

void MainMenuScreen::playButton_triggeredHandler() {
    PlayButton();
    go(MainMenu::LOAD_SLOTS_SCREEN_ID);
}

void MainMenuScreen::SettingsButton_triggeredHandler() {
    PlayButton();
    go(MainMenu::SETTINGS_SCREEN_ID);
}

void MainMenuScreen::creditsButton_triggeredHandler() {
    PlayButton();
    go(MainMenu::CREDITS_SCREEN_ID);
}

void MainMenuScreen::modsButton_triggeredHandler() {
    PlayButton();
    go(MainMenu::MODS_SCREEN_ID);
}

// --- mods ---

std::string MainMenuScreen::ResolveModFolder() {
    // Gives the path alone; whether the folder exists is tested in ModFiles.
    return Platform::isPC ? Folders::join(Folders::documentsFolder(), "Orvandel") : Folders::externalFilesFolder();
}

std::string MainMenuScreen::TexturesFolder() { return Folders::join(ResolveModFolder(), kTexturesFolder); }

// Falls back to resolving the path when no title page has been built yet.
std::string MainMenuScreen::ModFolder() { return modFolder.empty() ? ResolveModFolder() : modFolder; }

// Returns bare file names, not paths: quest files by rising number, then the star file if wanted.
// A missing folder gives an empty list.
std::vector<std::string> MainMenuScreen::ModFiles(const std::string& folder, bool withStars) {
    std::vector<std::string> files;
    if (folder.empty() || !Folders::isDirectory(folder)) return files;
    // Whatever stands under a mod file's name is the player's mod, a link to
    // nothing too: it is read, and what cannot be read is named (LoadMods).
    for (int n = 0; n < kQuestFiles; ++n)
        if (Folders::stands(Folders::join(folder, QuestFileName(n)))) files.push_back(QuestFileName(n));
    if (withStars && Folders::stands(Folders::join(folder, kStarsFile))) files.push_back(kStarsFile);
    return files;
}

namespace {
// The system's words about a file without its path, which the player's line
// names already ("cannot read /x/Quest1.json: Is a directory" -> "Is a directory").
std::string mainMenuReasonAbout(const std::string& reason, const std::string& path) {
    // The 2 skips the colon and the blank after the path. A reason that doesn't name the path
    // comes back unchanged.
    const size_t at = reason.find(path + ": ");
    return at == std::string::npos ? reason : reason.substr(at + path.size() + 2);
}
} // namespace

void MainMenuScreen::NoteSkippedPlayerFile(const std::string& path, const std::string& reason) {
    // A path outside both folders is not the player's file and gets no notice. Off the PC the two
    // folders are the same, and the return after the first match keeps the file from being told
    // twice.
    for (const std::string& folder : {ResolveModFolder(), Folders::externalFilesFolder()}) {
        const std::string inside = Folders::join(folder, "");
        if (path.compare(0, inside.size(), inside) != 0) continue;
        engine::PlayerNotices::add("NoticeModFailed", path.substr(inside.size()) + ": " + mainMenuReasonAbout(reason, path));
        return;
    }
}

void MainMenuScreen::checkModsAfterUpdate() {
    if (!GameGlobals::save_settings) return;
    SettingsSave& s = *GameGlobals::save_settings;
    // Goes on only for settings written by a different version of the game. Mods that were on are
    // then switched off and the player is told; the settings are saved even if none was on.
    if (s._settings2.isSameVersion() || s._settings2.isNew) return;
    if (s._mods.isTexturesOn || s._mods.isStarsOn || s._mods.isStoryOn) {
        s._mods.isTexturesOn = s._mods.isStarsOn = s._mods.isStoryOn = false;
        ShowAlert("ModsUpdateReq", "ModsWarnHeader", {"ModsWarnOk"});
    }
    // A failed write is told by the store; the mods stay off for this run.
    (void)s.SaveSettings();
}

namespace {
// Empty when the whole file can be read, else why not.
std::string mainMenuProbeFile(const std::string& path) {
    // Reads the whole file and throws the bytes away, with the same size limit as LoadMods, so
    // that both judge a file alike.
    return Folders::readBytes(path, Folders::kMaxDocumentBytes).reason();
}

// A loading run whose reports the title's host keeps for the mods page.
void mainMenuLoadMods() {
    auto reports = MainMenuScreen::LoadMods();
    // Without a title host the reports are dropped, but the mods stay loaded.
    if (MainMenu::_instance) MainMenu::_instance->modReports = std::move(reports);
}
} // namespace

void MainMenuScreen::StartLoadMods() {
    const std::string folder = ModFolder();
    // Asks for the star file whatever the setting, so the alert about missing mods means that no
    // mod file is there. LoadMods takes the star file only when star mods are on.
    const std::vector<std::string> files = ModFiles(folder, true);
    if (files.empty()) {
        ShowAlert("ModsNotExist", "ModsNotExistHeader", {"ModsLoadedOk"});
        return;
    }
    // One file stands for the rest here: if the first can't be read off the PC, the player is
    // asked before anything is loaded.
    const std::string probed = Folders::join(folder, files.front());
    const std::string why = mainMenuProbeFile(probed);
    // On the desktop no permission can be asked for: every file is read and
    // judged on its own, and one that cannot be read is skipped and named
    // (LoadMods) while the others load.
    if (why.empty() || Platform::isPC) {
        mainMenuLoadMods();
        return;
    }
    // The file is there but cannot be read: ask before trying again.
    Log::warning("mods: " + why);
    // The alert can outlive this page. The weak pointer is tested before this is used, and an
    // answer that comes too late just plays the button sound.
    std::weak_ptr<FeathersControl> self = weak();
    ShowAlert("ModsAllow", "ModsAllowHeader", {"ModsAllowYes", "ModsAllowNo"},
              [self, this](const std::string* chosen) {
                  if (self.expired()) {
                      PlayButton();
                      return;
                  }
                  allowMods_alert_closeHandler(chosen);
              });
}

void MainMenuScreen::allowMods_alert_closeHandler(const std::string* chosen) {
    if (chosen && *chosen == Text("ModsAllowYes")) {
        const std::string path = Folders::join(modFolder, QuestFileName(1));
        if (Folders::exists(path)) {
            if (mainMenuProbeFile(path).empty()) mainMenuLoadMods();
            else showModsError();
        }
    }
    PlayButton();
}

void MainMenuScreen::showModsError() { ShowAlert("ModsError", "ModsErrorHeader", {"ModsLoadedOk"}); }

std::vector<MainMenuScreen::ModReport> MainMenuScreen::LoadMods() {
    std::vector<ModReport> reports;
    // Takes out the quests of an earlier run first, so loading again doesn't put them in twice.
    StoryMod::RemoveModQuests();
    const std::string folder = ModFolder();
    const bool starsOn = GameGlobals::save_settings && GameGlobals::save_settings->_mods.isStarsOn;
    const std::vector<std::string> files = ModFiles(folder, starsOn);

    // Each file is read, parsed and applied on its own and leaves one report, so a bad file
    // doesn't keep the next from loading.
    for (const std::string& file : files) {
        ModReport report;
        report.file = file;
        const std::string path = Folders::join(folder, file);
        auto text = Folders::readText(path, Folders::kMaxDocumentBytes);
        nlohmann::json doc;
        ParseError parseError;
        if (!text) {
            report.message = "cannot be read: " + mainMenuReasonAbout(text.reason(), path);
        } else if (!JsonFile::parse(*text, doc, &parseError, file)) {
            report.message = "is not valid JSON (line " + std::to_string(parseError.line) + ")";
        } else {
            std::string why;
            // The json library throws when a value has another type than the one asked for. Caught
            // here, that costs the player this file and not the whole run.
            try {
                if (file == kStarsFile) {
                    report.loaded = LoadStarsMod(doc, why);
                    // Set when a star mod has loaded; a later run that loads none doesn't clear
                    // it.
                    if (report.loaded) GameGlobals::StarModsUsed = true;
                } else {
                    report.loaded = LoadQuestMod(doc, why);
                    if (report.loaded) GameGlobals::QuestModsUsed = true;
                }
            } catch (const std::exception& e) {
                report.loaded = false;
                why = e.what();
            }
            report.message = report.loaded ? "loaded" : why;
        }
        if (report.loaded) Log::info("mods: " + file + " loaded");
        else {
            // A failure goes to the log, to the player's notices and into the report, all with the
            // same message.
            Log::error("mods: " + file + " skipped: " + report.message);
            engine::PlayerNotices::add("NoticeModFailed", file + ": " + report.message);
        }
        reports.push_back(report);
    }
    return reports;
}

void MainMenuScreen::dispose() {
    if (isDisposed()) return;
    // The icons' touch listeners are taken off while the pointers still hold, then each pointer is
    // cleared. On a screenshot page they are null from the start, hence the tests.
    for (Image* icon : {facebookIcon, twitterIcon, redditIcon})
        if (icon) icon->removeEventListeners();
    facebookIcon = twitterIcon = redditIcon = nullptr;
    for (SideButton* b : {btn_play, btn_settings, btn_credits, btn_mods})
        if (b) b->Destroy();
    btn_play = btn_settings = btn_credits = btn_mods = nullptr;
    // The groups are held as plain pointers, so the list is emptied before the base class disposes
    // of the page.
    buttonGroups.clear();
    logoImage = nullptr;
    logo_horL = nullptr;
    ScreenFrame::dispose();
}
