// Backup files, the cloud snapshot and the game-service front ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "SaveTestSupport.h"
#include "base/lang.h"
#include "engine/events/Bus.h"
#include "engine/io/Folders.h"
#include "engine/io/Utf16.h"
#include "engine/services/GameServices.h"
#include "root/Game.h"
#include "root/Main.h"
#include "system/Events.h"
#include "system/Save/Achievement.h"
#include "system/Save/BackupSave.h"
#include "system/Save/CargoData.h"
#include "system/Save/CloudAchievements.h"
#include "system/Save/CloudLeaderboards.h"
#include "system/Save/CloudSave.h"
#include "system/Save/ExtraData.h"
#include "system/Save/GoogleGameServices.h"
#include "system/Save/ProgressData.h"
#include "system/Save/encrypter.h"

using savetest::SaveFixture;
namespace fs = std::filesystem;

namespace {
// Builds a game that the cloud accepts: CloudSave refuses one whose timeSpentInGame is 0, so it is
// set to 10 here. The balance is what the tests compare after a load; the cast drops any fraction.
std::shared_ptr<Save> game(double balance) {
    auto s = std::make_shared<Save>();
    s->_cargo->balance = static_cast<uint32_t>(balance);
    s->_progress->timeSpentInGame = 10;
    return s;
}

// The bare save stream, without owner tag or scrambling, to compare with what a backup file holds
// behind its header.
std::vector<uint8_t> streamOf(Save& s) { return Save::CreateByteSave(s)->data(); }

// Copies the three static edition flags when built and writes them back when destroyed. As a
// fixture member it lives as long as the test object, so the flags are restored even when an
// ASSERT leaves the test early.
struct Editions {
    bool pc, ios, qarn;
    Editions() : pc(Main::isPC), ios(Main::isIOS), qarn(Main::isQarnversion) {}
    ~Editions() {
        Main::isPC = pc;
        Main::isIOS = ios;
        Main::isQarnversion = qarn;
    }
};
} // namespace

class Backup : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        BackupSave::reset();
        // This folder is not the test's own dir, so the base fixture does not empty it. A
        // Save1.SOL left by an earlier test would otherwise be loaded as if this test had written
        // it.
        fs::remove_all(engine::Folders::externalFilesFolder());
    }
    void TearDown() override {
        fs::remove_all(engine::Folders::externalFilesFolder());
        SaveFixture::TearDown();
    }
    Editions editions;
};

TEST_F(Backup, ScramblerAndOwnerShiftRoundTrip) {
    // 26 bytes, two more than the key, so that indexes 24 and 25 meet the start of the key for the
    // second time.
    engine::ByteArray plain(std::vector<uint8_t>{0, 1, 2, 250, 251, 252, 253, 254, 255, 7, 9, 11, 13, 17, 19, 23,
                                                 29, 31, 37, 41, 43, 47, 53, 59, 61, 67});
    // The read position is moved off zero on purpose: encode must take the whole array, not just
    // the bytes from position 5 on. The same is checked for decode with position 3.
    plain.setPosition(5);
    auto scrambled = encrypter::encode(plain, BackupSave::scrambleKey());
    EXPECT_EQ(scrambled->length(), plain.length());
    EXPECT_EQ(scrambled->data()[24], plain.data()[24] ^ uint8_t('T'));  // the key starts again after 24 bytes
    scrambled->setPosition(3);
    EXPECT_EQ(encrypter::decode(*scrambled, BackupSave::scrambleKey())->data(), plain.data());
    EXPECT_EQ(encrypter::decodeStr(encrypter::encodeStr("Orvandel ☄", "key"), "key"), "Orvandel ☄");
    // Text that is not base64 gives an empty string instead of an exception.
    EXPECT_EQ(encrypter::decodeStr("not base64!", "key"), "");

    // Values around the surrogate range and the top of 16 bits. With a shift of 7, 0xD7FE becomes
    // 0xD805, a lone surrogate, and 0xFFF9 becomes 0.
    std::u16string edge = {0, 1, 0xD7FE, 0xD800, 0xDFFF, 0xFFF9, 0xFFFF, u'a'};
    auto shifted = BackupSave::encrypt(edge, BackupSave::OwnerShift);
    EXPECT_EQ(shifted[6], char16_t(6));  // wraps past 65535
    // The way through bytes must keep lone surrogates as they are; a conversion that replaced them
    // would lose part of the owner tag.
    EXPECT_EQ(BackupSave::decrypt(BackupSave::tagFromBytes(BackupSave::tagBytes(shifted)), BackupSave::OwnerShift), edge);
    EXPECT_EQ(BackupSave::encrypt(u"", 7), u"");
}

TEST_F(Backup, FileLayoutAndOwnerRules) {
    Main::isPC = true;
    std::vector<std::shared_ptr<Save>> saves = {game(100), game(200), game(300)};
    std::string error;
    ASSERT_TRUE(BackupSave::SaveToFile(saves, "ab", &error)) << error;
    EXPECT_EQ(BackupSave::saveFolder, engine::Folders::externalFilesFolder());

    // Header: length 2, then "ab" shifted by 7 ("hi"), all XORed with the key "T3J2...".
    std::ifstream in(BackupSave::saveFolder + "/Save2.SOL", std::ios::binary);
    // The stream must be opened as binary and read through istreambuf_iterator, which skips no
    // whitespace bytes.
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(file.size(), 4u);
    // Traced: 0x54^'T' = 0 and 0x31^'3' = 2 give the length, high byte first; 0x22^'J' = 'h' and
    // 0x5b^'2' = 'i' give the shifted tag.
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 4), (std::vector<uint8_t>{0x54, 0x31, 0x22, 0x5b}));
    engine::ByteArray scrambled(file);
    auto plain = encrypter::decode(scrambled, BackupSave::scrambleKey());
    // The save stream begins at offset 4, after two length bytes and the two bytes of "hi".
    // Save2.SOL belongs to index 1, as file numbers start at 1.
    EXPECT_EQ(std::vector<uint8_t>(plain->data().begin() + 4, plain->data().end()), streamOf(*saves[1]));

    auto mine = BackupSave::LoadFiles(store, "ab", &error);
    ASSERT_TRUE(mine);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE((*mine)[i]);
        EXPECT_FALSE((*mine)[i]->damaged);
        EXPECT_EQ((*mine)[i]->_cargo->balance, saves[i]->_cargo->balance);
    }
    // Another player, a longer id holding this one, and an empty id take nothing.
    for (const char* other : {"cd", "xaby", "a", ""}) {
        // The whole id has to match: "xaby" contains "ab" and "a" begins it, yet neither is
        // accepted. A foreign file is no error, so the result exists and just its slots are null.
        auto theirs = BackupSave::LoadFiles(store, other);
        ASSERT_TRUE(theirs);
        for (auto& g : *theirs) EXPECT_FALSE(g) << other;
    }
    // The store edition takes every file and marks the foreign ones.
    Main::isQarnversion = true;
    auto foreign = BackupSave::LoadFiles(store, "cd");
    for (auto& g : *foreign) {
        ASSERT_TRUE(g);
        EXPECT_TRUE(g->_extra->restoredUnknownSave);
    }
    // The mark depends on the owner, not on the edition: with the store edition still set, the
    // matching id gets its games unmarked.
    auto own = BackupSave::LoadFiles(store, "ab");
    for (auto& g : *own) EXPECT_FALSE(g->_extra->restoredUnknownSave);
}

TEST_F(Backup, MissingEmptyAndDamagedFiles) {
    Main::isPC = false;
    Main::isIOS = false;
    // An Android device with nobody signed in writes nothing.
    ASSERT_TRUE(BackupSave::SaveToFile({game(1)}, ""));
    // SaveToFile returned true although no file was made, so its result says that nothing failed,
    // not that a backup exists.
    EXPECT_FALSE(fs::exists(BackupSave::saveFolder + "/Save1.SOL"));

    // iOS writes with an empty tag, which only the store edition takes back (marked).
    Main::isIOS = true;
    ASSERT_TRUE(BackupSave::SaveToFile({game(1), game(2)}, ""));
    // Just two games were saved, so there is no Save3.SOL; with the first file gone, slot 2 alone
    // has something to load.
    fs::remove(BackupSave::saveFolder + "/Save1.SOL");
    auto loaded = BackupSave::LoadFiles(store, "");
    ASSERT_TRUE(loaded);
    // This includes slot 2, whose file is there: an empty id does not count as the owner of an
    // empty tag.
    for (auto& g : *loaded) EXPECT_FALSE(g);
    Main::isQarnversion = true;
    loaded = BackupSave::LoadFiles(store, "someone");
    EXPECT_FALSE((*loaded)[0]);
    ASSERT_TRUE((*loaded)[1]);
    EXPECT_TRUE((*loaded)[1]->_extra->restoredUnknownSave);
    EXPECT_FALSE((*loaded)[2]);

    // A file too short for its owner tag is an error, not a crash.
    std::ofstream(BackupSave::saveFolder + "/Save3.SOL", std::ios::binary) << "x";
    std::string error;
    // The single byte cannot even hold the two-byte tag length. One such file makes the whole call
    // return null, although Save2.SOL is still readable, and the error names the file.
    EXPECT_FALSE(BackupSave::LoadFiles(store, "someone", &error));
    EXPECT_NE(error.find("Save3.SOL"), std::string::npos);
}

// Fixture for the service front ends. Requests finish while the service is pumped, and their
// outcomes come back as bus events, which the two listeners collect in messages and loaded for the
// tests to check.
class CloudServices : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        GoogleGameServices::reset();
        // The service keeps its data below dir, so the base TearDown removes it with the rest and
        // no snapshot reaches another test.
        service = std::make_shared<engine::GameServices>((dir / "service").string());
        Game::GameServiceReady = Game::GameAchivesReady = Game::GameLeaderboardsReady = false;
        engine::Bus::get().addEventListener(Events::CLOUDSAVE_ERROR, this, [this](engine::Event& e) {
            messages.push_back(*e.dataAs<std::string>());
        });
        engine::Bus::get().addEventListener(Events::SAVE_LOADED, this, [this](engine::Event& e) {
            loaded.push_back(*e.dataAs<std::shared_ptr<Save>>());
        });
    }
    void TearDown() override {
        // The bus outlives the fixture and its listeners hold this pointer, so they have to go
        // before the object does.
        engine::Bus::get().removeListenersOf(this);
        Game::GameServiceReady = Game::GameAchivesReady = Game::GameLeaderboardsReady = false;
        GoogleGameServices::reset();
        // The leaderboard test puts a game in this static pointer; clearing it keeps the game from
        // being current in the next test.
        Save::current = nullptr;
        SaveFixture::TearDown();
    }
    void ready() {
        service->initialize();
        pump();
        // The front ends look at these flags before they send anything. They are set directly
        // here, once the service has been pumped after its initialisation.
        Game::GameServiceReady = Game::GameAchivesReady = Game::GameLeaderboardsReady = true;
    }
    void pump(int times = 4) {
        for (int i = 0; i < times; ++i) service->pump();
    }
    std::shared_ptr<engine::GameServices> service;
    std::vector<std::string> messages;
    std::vector<std::shared_ptr<Save>> loaded;
};

TEST_F(CloudServices, SnapshotSaveAndLoad) {
    CloudSave cloud;
    cloud.service = service;
    auto g = game(4242);
    // The game has playing time, so it is the missing service that refuses it. The refused load
    // must not leave inProcessLoad set either, or the flag would claim a request that never
    // started.
    EXPECT_FALSE(cloud.Save(g));  // service not ready
    cloud.Load();
    EXPECT_FALSE(cloud.inProcessLoad);
    ready();

    // Nothing saved yet: the load ends silently and can be asked again.
    cloud.Load();
    pump();
    EXPECT_FALSE(cloud.inProcessLoad);
    EXPECT_TRUE(messages.empty());

    auto fresh = game(1);
    fresh->_progress->timeSpentInGame = 0;
    // The service is ready now; zero playing time alone is the reason for the refusal.
    EXPECT_FALSE(cloud.Save(fresh));
    ASSERT_TRUE(cloud.Save(g));
    EXPECT_FALSE(cloud.Save(g));  // one at a time
    pump();
    // Exactly one message: neither the refused sends nor the empty load announced anything.
    EXPECT_EQ(messages, std::vector<std::string>{"CLOUD SAVE SUCCESS"});
    EXPECT_FALSE(cloud.inProcessSave);

    cloud.Load();
    pump();
    // One entry for the whole test, so the earlier load without a snapshot sent no SAVE_LOADED.
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_FALSE(loaded[0]->damaged);
    EXPECT_EQ(loaded[0]->_cargo->balance, 4242u);
    EXPECT_FALSE(cloud.inProcessLoad);
}

// A send the service refuses is told with the cloud's code, what happened in
// words and the service's reason, and a later send is taken again.
TEST_F(CloudServices, ARefusedSendSaysWhyInWords) {
    ready();
    CloudSave cloud;
    cloud.service = service;
    // Where the snapshot would be written stands a folder.
    std::filesystem::create_directories(dir / "service" / "cloud" / (std::string(CloudSave::SnapshotName) + ".sav"));
    // True means that the send was taken, not that it was stored; the failure shows after pumping.
    ASSERT_TRUE(cloud.Save(game(4242)));
    pump();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "CLOUD SAVE ERROR: 78 " + lang::textOr("CloudSendError", "CloudSendError") +
                               ": cannot make snapshot 'Orvandel0'");
    EXPECT_FALSE(cloud.inProcessSave);
}

TEST_F(CloudServices, SignInAchievementsAndLeaderboards) {
    GoogleGameServices worker(service);
    worker.TrySignIn();  // not ready: nothing happens
    pump();
    EXPECT_FALSE(GoogleGameServices::signedIn);
    ready();
    worker.TrySignIn();
    pump();
    ASSERT_TRUE(GoogleGameServices::signedIn);
    std::string id = GoogleGameServices::playerID;
    EXPECT_FALSE(id.empty());
    // Already signed in: filled at once, no request.
    GoogleGameServices::playerID.clear();
    worker.TrySignIn();
    // There is no pump between the call and this check, so the id cannot come from a later answer.
    EXPECT_EQ(GoogleGameServices::playerID, id);
    // A failure keeps the id.
    service->signOut();
    // Signing out comes first, because a player still signed in would be handled at once and the
    // refusal never reached.
    service->setSignInAllowed(false);
    worker.TrySignIn();
    pump();
    EXPECT_FALSE(GoogleGameServices::signedIn);
    EXPECT_EQ(GoogleGameServices::playerID, id);

    EXPECT_EQ(Achievement::all().size(), 28u);
    // Two achievements share one type name, so a list of 28 does not mean 28 different ids at the
    // service.
    EXPECT_EQ(Achievement::TheTransporter->_typeName, Achievement::AnExperiencedMiner->_typeName);
    // The set is closed: building another achievement at run time throws.
    EXPECT_THROW(Achievement("late"), std::logic_error);

    std::vector<engine::GameServices::Achievement> got;
    service->addEventListener(engine::GameServices::ACHIEVEMENTS_LOADED, this, [&](engine::Event& e) {
        got = *e.dataAs<std::vector<engine::GameServices::Achievement>>();
    });
    CloudAchievements ach;
    ach.service = service;
    Game::GameAchivesReady = false;
    // Dropped, not queued: after the flag is set again, Courier is the one unlock that arrives.
    ach.Unlock(Achievement::NewWorld);
    Game::GameAchivesReady = true;
    ach.Unlock(Achievement::Courier);
    service->loadAchievements();
    pump();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, Achievement::Courier->_typeName);

    std::vector<engine::GameServices::Score> scores;
    service->addEventListener(engine::GameServices::SCORES_LOADED, this, [&](engine::Event& e) {
        scores = e.dataAs<engine::GameServices::ScoreList>()->scores;
    });
    CloudLeaderboards boards;
    boards.service = service;
    Save::current = game(1);
    Save::current->_extra->restoredUnknownSave = true;
    // 900 is above the 700 sent later, so it would show in the top scores if a game restored from
    // an unknown owner could submit.
    boards.SubmitArenaScore(900);
    Save::current->_extra->restoredUnknownSave = false;
    boards.SubmitArenaScore(700);
    service->loadTopScores(CloudLeaderboards::ArenaScoreId);
    pump();
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].value, 700);
    // These listeners refer to the local vectors got and scores, so they are removed before those
    // go out of scope.
    service->removeListenersOf(this);
}
