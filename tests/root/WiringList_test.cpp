#include "root/WiringCheck.h"
#include "root/GameWiring.h"
#include "objects/Ships/ShipServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Callbacks that belong to one object (a row, a page, the steps
// of one module action), not to the composed game: their owners fill them.
const std::vector<std::string> kPerObject = {
    "ModuleReadiness::noAmmo",      "ModuleReadiness::already", "ModuleReadiness::extraSteps",
    "ModuleReadiness::extraFails",  "MissionRowData::onCompleteCleared", "Tools::onClose",
    "ScreenFrame::onHeaderButton",
    // the answer of one question put to the cloud, handed in by the page that asks
    "CloudSave::answer",
    // given to the one instance by its maker (tests give fixed draws, or stand-in parts of the game)
    "SoundLite::unseeded_", "Main::adjustParts_", "FleetManager::unseededRandom",
    // handed to each settings page by the game when it makes the menus
    "SettingsComboScreen::lightingOn",
    // the game's landing atlas, handed to the HUD by the game when it makes it
    // (GameParts::LandingAtlas)
    "GameParts::prepare", "GameParts::load",
    // set by the world on the market generator it makes
    "MarketGenerator::gamePeriod",  "MarketGenerator::gameTradeProgress",
    // handed to each particle field by its maker (the renderer's hooks, which the
    // check holds; tests give fixed draws)
    "SpaceParticalsSystem::warpIn", "SpaceParticalsSystem::warpOut", "SpaceParticalsSystem::spectrumActive",
    "SpaceParticalsSystem::currentSectorSum", "SpaceParticalsSystem::unseededRandom",
};

std::string withoutComments(const std::string& text) {
    return std::regex_replace(text, std::regex("//[^\n]*"), "");
}

// Every `std::function` member or static declared in the game's headers, as
// (class of the header, name): parameters and type aliases are left out.
std::vector<std::pair<std::string, std::string>> declaredHooks() {
    namespace fs = std::filesystem;
    std::vector<std::pair<std::string, std::string>> out;
    const fs::path src = fs::path(ORVANDEL_SOURCE_DIR) / "src";
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const fs::path& p = entry.path();
        if (p.extension() != ".h" || p.string().find("/src/engine/") != std::string::npos) continue;
        std::ifstream in(p);
        std::stringstream buf;
        buf << in.rdbuf();
        const std::string s = withoutComments(buf.str());
        const std::string cls = p.stem().string();
        for (size_t at = s.find("std::function<"); at != std::string::npos; at = s.find("std::function<", at + 1)) {
            const size_t lineStart = s.rfind('\n', at) + 1;
            const std::string before = s.substr(lineStart, at - lineStart);
            size_t j = at + 14;
            for (int depth = 1; depth > 0 && j < s.size(); ++j) depth += s[j] == '<' ? 1 : s[j] == '>' ? -1 : 0;
            const size_t end = s.find_first_of(";{)=", j);
            if (end == std::string::npos || s[end] == ')' || before.find("using") != std::string::npos ||
                before.find('(') != std::string::npos)
                continue;
            std::stringstream names(s.substr(j, end - j));
            for (std::string n; std::getline(names, n, ',');) {
                n.erase(std::remove_if(n.begin(), n.end(), [](unsigned char c) { return std::isspace(c); }), n.end());
                if (!n.empty() && (std::isalpha(static_cast<unsigned char>(n[0])) || n[0] == '_'))
                    out.emplace_back(cls, n);
            }
        }
    }
    return out;
}

bool listed(const std::vector<WiringCheck::Hook>& hooks, const std::string& cls, const std::string& name) {
    return std::any_of(hooks.begin(), hooks.end(), [&](const WiringCheck::Hook& h) {
        const auto ends = [&](const std::string& tail) {
            return h.name.size() > tail.size() && h.name.compare(h.name.size() - tail.size(), tail.size(), tail) == 0;
        };
        return h.name.rfind(cls + "::", 0) == 0 && (ends("::" + name) || ends("." + name));
    });
}

TEST(WiringList, EveryHookOfTheGameIsInTheCheck) {
    const auto declared = declaredHooks();
    ASSERT_GT(declared.size(), 100u) << "the headers were not found under " << ORVANDEL_SOURCE_DIR;
    const auto hooks = WiringCheck::hooks();
    for (const auto& [cls, name] : declared) {
        if (std::find(kPerObject.begin(), kPerObject.end(), cls + "::" + name) != kPerObject.end()) continue;
        EXPECT_TRUE(listed(hooks, cls, name)) << cls << "::" << name << " is a hook the wiring check does not know";
    }
}

TEST(WiringList, WaitingHooksNameTheirSubsystemOnce) {
    const auto hooks = WiringCheck::hooks();
    std::vector<std::string> seen;
    for (const auto& w : WiringCheck::waiting()) {
        EXPECT_TRUE(w.subsystem && *w.subsystem) << w.name;
        EXPECT_TRUE(std::any_of(hooks.begin(), hooks.end(), [&](const auto& h) { return h.name == w.name; }))
            << w.name << " is waiting but is no hook of the game";
        EXPECT_EQ(std::count(seen.begin(), seen.end(), w.name), 0) << w.name << " is listed twice";
        seen.push_back(w.name);
    }
}

}  // namespace

namespace {

// The ship services the composition links are unset in the check while they
// hold what the services were made with, a working answer that reaches no
// further than the ships included (the current system for a bounty voucher);
// the game's wiring links every one of them.
TEST(WiringList, TheGamesWiringLinksEveryShipServiceTheCheckLists) {
    ShipServices ships;
    const auto made = ships.unlinked();
    for (const char* name : {"unlockAchievement", "dailyTask", "currSystemName", "stationClose", "stations", "stars",
                             "bountySystem", "bonusSystem", "atZentarksDiamondPoint", "storyDeliveryGoods",
                             "cargoChanged"})
        EXPECT_EQ(std::count(made.begin(), made.end(), name), 1) << name;
    GameWiring::linkShips(ships);
    EXPECT_EQ(ships.unlinked(), std::vector<std::string>{});
    // A service a test sets before the wiring is its own, and the wiring keeps it.
    ShipServices own;
    own.bountySystem = [] { return std::string("Vega"); };
    const auto ownUnlinked = own.unlinked();
    EXPECT_EQ(std::count(ownUnlinked.begin(), ownUnlinked.end(), "bountySystem"), 0);
    GameWiring::linkShips(own);
    EXPECT_EQ(own.bountySystem(), "Vega");
}

TEST(WiringList, ReplaceableHooksAreKnownAndNotWaiting) {
    const auto hooks = WiringCheck::hooks();
    for (const auto& r : WiringCheck::replaceable()) {
        EXPECT_TRUE(r.whenEmpty && *r.whenEmpty) << r.name;
        EXPECT_TRUE(std::any_of(hooks.begin(), hooks.end(), [&](const auto& h) { return h.name == r.name; }))
            << r.name << " is no hook of the game";
        for (const auto& w : WiringCheck::waiting()) EXPECT_NE(std::string(w.name), r.name) << "on both lists";
    }
}

}  // namespace
