/*
 * Drives a keyed value store through its life on disk: values are set and flushed to a .sol file,
 * then another store is opened on the same name and folder to see what really reached the disk.
 * Killed writes, damaged files and values that cannot be decoded are staged by hand, and file
 * bytes are compared where the values alone would not prove enough. The fixture and the store
 * share process-wide state (log sink, alias registry, write interrupt), so the order in which a
 * test changes it matters.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "TestRecords.h"
#include "engine/Log.h"
#include "engine/io/AmfObject.h"
#include "engine/io/AmfReader.h"
#include "engine/io/AmfWriter.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/ByteArray.h"
#include "engine/io/Folders.h"
#include "engine/io/LocalStore.h"
#include "support/OddFiles.h"
#include "support/ScopedEnv.h"

#include <filesystem>
#include <fstream>

using namespace engine;
using namespace engine::testing;

namespace {
// Members are built before SetUp and destroyed after TearDown, so the folder and the error list
// outlive the log sink that uses them.
class LocalStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerTestRecords();
        Log::setSink([this](LogLevel level, std::string_view msg) {
            // Only errors are kept; a warning or a note does not make a check on an empty list
            // fail.
            if (level == LogLevel::Error) errors.emplace_back(msg);
        });
    }
    void TearDown() override {
        // The interrupt, the aliases and the sink are global: left set, they would cut short or
        // change later tests, and the sink would write into a fixture that is gone.
        AtomicFile::setInterruptAfterBytes(std::nullopt);
        ClassAliasRegistry::reset();
        Log::reset();
    }
    // Temporary files of the slot store in the folder.
    size_t leftovers() const {
        size_t n = 0;
        // The bool adds 0 or 1. A folder that cannot be listed counts as having none.
        for (const std::string& name : Folders::list(dir.path()).value_or({})) n += AtomicFile::isTemporaryName(name);
        return n;
    }
    TempFolder dir;
    std::vector<std::string> errors;
};

// A file that cannot be read gives an empty vector, so a comparison with real contents fails
// instead of throwing.
std::vector<uint8_t> fileBytes(const std::string& path) { return Folders::readBytes(path, Folders::kMaxStoreBytes).value_or({}); }
} // namespace

TEST_F(LocalStoreTest, KeepsValuesAcrossFlushAndReopen) {
    {
        LocalStore store("OV2_1", dir.path());
        EXPECT_EQ(store.status(), LocalStore::Status::New);
        ByteArray stream;
        // The record is encoded twice: here into a byte stream, and again when the store holds
        // that stream as one value. Reading it back therefore takes a second AmfReader on the
        // bytes from get.
        AmfWriter(stream).writeObject(AmfValue(makeModule("laser", 3, 99.5)));
        store.set("BYTES", AmfValue::bytes(stream));
        store.set("count", AmfValue(42));
        store.set("ship", AmfValue(makeModule("shield", 1, 2)));
        EXPECT_TRUE(store.flush());
    }
    // The first store is out of scope by now, so whatever this one holds came from the file.
    LocalStore again("OV2_1", dir.path());
    EXPECT_EQ(again.status(), LocalStore::Status::Loaded);
    EXPECT_EQ(again.keys(), (std::vector<std::string>{"BYTES", "count", "ship"}));
    EXPECT_EQ(again.get("count").asInt(), 42);
    auto module = again.get("ship").as<TestModule>();
    ASSERT_TRUE(module);
    EXPECT_EQ(module->kind, "shield");
    auto bytes = again.get("BYTES").asByteArray();
    ASSERT_TRUE(bytes);
    auto inner = AmfReader(*bytes).readObject().as<TestModule>();
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->integrity, 99.5);
    // An absent key gives undefined, not an error.
    EXPECT_TRUE(again.get("missing").isUndefined());
}

TEST_F(LocalStoreTest, ChangesToAValueFromGetAreWrittenByTheNextFlush) {
    {
        LocalStore store("settings", dir.path());
        auto o = std::make_shared<AmfObject>();
        o->set("lang", AmfValue(""));
        store.set("SettingsData", AmfValue(o));
        ASSERT_TRUE(store.flush());
    }
    {
        LocalStore store("settings", dir.path());
        // There is no set after this change. get hands out the stored object itself, so flush has
        // to write its present state and not the bytes that were loaded.
        store.get("SettingsData").asObject()->set("lang", AmfValue("en"));
        ASSERT_TRUE(store.flush());
    }
    LocalStore store("settings", dir.path());
    EXPECT_EQ(store.get("SettingsData").asObject()->get("lang").asStringOr(), "en");
}

TEST_F(LocalStoreTest, ClearRemoveAndHas) {
    LocalStore store("s", dir.path());
    store.set("a", AmfValue(1));
    store.set("b", AmfValue(2));
    EXPECT_TRUE(store.has("a"));
    EXPECT_TRUE(store.remove("a"));
    // The second removal finds nothing and says so by returning false.
    EXPECT_FALSE(store.remove("a"));
    EXPECT_FALSE(store.has("a"));
    store.clear();
    EXPECT_TRUE(store.keys().empty());
    ASSERT_TRUE(store.flush());
    // A store with no keys is still written, so the reopened one is empty and does not bring back
    // old values.
    EXPECT_TRUE(LocalStore("s", dir.path()).keys().empty());
}

TEST_F(LocalStoreTest, KillDuringFlushLeavesTheOldContents) {
    {
        LocalStore store("OV2_0", dir.path());
        store.set("BYTES", AmfValue("old game"));
        ASSERT_TRUE(store.flush());
    }
    // Taken before the failed flush, to show afterwards that not one byte of the slot changed.
    const std::vector<uint8_t> before = fileBytes(dir.file("OV2_0.sol"));
    {
        LocalStore store("OV2_0", dir.path());
        // 5000 characters make the file longer than the 2500-byte limit below, so the write is
        // sure to be cut.
        store.set("BYTES", AmfValue(std::string(5000, 'n')));
        AtomicFile::setInterruptAfterBytes(2500); // dies half way through the temporary file
        EXPECT_FALSE(store.flush());
        // Cleared at once, or the later flush in this test would be cut short as well.
        AtomicFile::setInterruptAfterBytes(std::nullopt);
    }
    EXPECT_EQ(leftovers(), 1u); // the half-written temporary file
    EXPECT_EQ(fileBytes(dir.file("OV2_0.sol")), before);
    LocalStore store("OV2_0", dir.path());
    EXPECT_EQ(store.status(), LocalStore::Status::Loaded);
    EXPECT_EQ(store.get("BYTES").asStringOr(), "old game");
    // The next flush writes through a temporary file of its own.
    store.set("BYTES", AmfValue("new game"));
    ASSERT_TRUE(store.flush());
    // The good flush does not clear up after the killed one: exactly one leftover is still there
    // for removeLeftovers to take.
    EXPECT_EQ(LocalStore("OV2_0", dir.path()).get("BYTES").asStringOr(), "new game");
    // The next start of the game clears what the killed write left.
    EXPECT_EQ(Folders::removeLeftovers(dir.path()).removed.size(), 1u);
    EXPECT_EQ(leftovers(), 0u);
    EXPECT_EQ(LocalStore("OV2_0", dir.path()).get("BYTES").asStringOr(), "new game");
}

TEST_F(LocalStoreTest, DamagedStoreIsReportedKeptAndSetAsideOnFlush) {
    {
        LocalStore store("OV2_3", dir.path());
        store.set("BYTES", AmfValue("a saved game"));
        ASSERT_TRUE(store.flush());
    }
    // Flip one byte in the middle of the file.
    std::vector<uint8_t> bytes = fileBytes(dir.file("OV2_3.sol"));
    // XOR with a non-zero mask changes the byte whatever it held, so the damage is certain.
    bytes[bytes.size() / 2] ^= 0x5A;
    { std::ofstream(dir.file("OV2_3.sol"), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())); }

    LocalStore store("OV2_3", dir.path());
    EXPECT_EQ(store.status(), LocalStore::Status::Damaged);
    EXPECT_NE(store.statusMessage().find("damaged"), std::string::npos);
    // Damage is told through status and statusMessage, and the log stays silent.
    EXPECT_TRUE(errors.empty()) << "the store's owner tells what it finds";
    EXPECT_TRUE(store.keys().empty());
    EXPECT_EQ(fileBytes(dir.file("OV2_3.sol")), bytes); // left in place by the load

    store.set("BYTES", AmfValue("fresh"));
    ASSERT_TRUE(store.flush());
    // Only flush moves the old file, to the same name with ".damaged" added, so opening a damaged
    // store and never saving loses nothing.
    EXPECT_EQ(fileBytes(dir.file("OV2_3.sol.damaged")), bytes); // the damaged copy kept aside
    EXPECT_EQ(LocalStore("OV2_3", dir.path()).get("BYTES").asStringOr(), "fresh");
}

// A slot that is no plain file of a store's size (a named pipe, a link to a
// device, to nothing or to itself, a sparse file of a damaged size) is a
// damaged store, never a new one: the load neither waits nor reads without
// end, and the next flush sets it aside and writes the store whole.
TEST_F(LocalStoreTest, AStoreThatIsNoPlainFileIsDamagedNotNew) {
    namespace fs = std::filesystem;
    // Every kind of odd file takes a turn at the same slot, so both the slot and the copy set
    // aside by the turn before must go first. The error code lets the first turn pass, when there
    // is nothing to remove, and fs::remove takes a link itself and not its target.
    for (const testing_support::OddFile& odd : testing_support::oddFiles()) {
        SCOPED_TRACE(odd.what);
        const std::string path = dir.file("OV2_3.sol");
        std::error_code ec;
        fs::remove(path, ec);
        fs::remove(path + ".damaged", ec);
        odd.make(path);
        LocalStore store("OV2_3", dir.path());
        EXPECT_EQ(store.status(), LocalStore::Status::Damaged);
        EXPECT_NE(store.statusMessage().find(odd.reason), std::string::npos) << store.statusMessage();
        store.set("BYTES", AmfValue("fresh"));
        ASSERT_TRUE(store.flush()) << store.statusMessage();
        EXPECT_EQ(LocalStore("OV2_3", dir.path()).get("BYTES").asStringOr(), "fresh");
    }
}

TEST_F(LocalStoreTest, ValueThatCannotBeDecodedIsReportedAndKeptAsStored) {
    {
        LocalStore store("s", dir.path());
        store.set("rec", AmfValue(makeModule("m", 1, 1)));
        store.set("n", AmfValue(5));
        ASSERT_TRUE(store.flush());
    }
    // This makes "rec" undecodable without touching the file: its bytes are sound, but no class
    // answers to their alias.
    ClassAliasRegistry::reset(); // the alias is unknown now
    {
        LocalStore store("s", dir.path());
        // read explains the failure and names the key, while get on the same key just gives
        // undefined.
        AmfReadResult r = store.read("rec");
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.error.find("'rec'"), std::string::npos);
        EXPECT_TRUE(store.get("rec").isUndefined());
        store.set("n", AmfValue(6));
        ASSERT_TRUE(store.flush()); // the unreadable value is written back untouched
    }
    // With the alias known again the record decodes, which proves that the flush in between kept
    // its bytes and did not store the undefined that get returned.
    registerTestRecords();
    LocalStore store("s", dir.path());
    ASSERT_TRUE(store.get("rec").as<TestModule>());
    EXPECT_EQ(store.get("n").asInt(), 6);
}

TEST_F(LocalStoreTest, NamesThatCouldLeaveTheFolderAreRefused) {
    // The length 3 keeps the zero byte inside the name; built from the plain literal, the string
    // would end at "a".
    const std::string bad[] = {"", "..", ".", "a/b", "../x", "a\\b", std::string("a\0b", 3), "x..y", "tab\there"};
    for (const auto& name : bad) {
        EXPECT_FALSE(LocalStore::isValidName(name)) << name;
        LocalStore store(name, dir.path());
        EXPECT_EQ(store.status(), LocalStore::Status::InvalidName);
        store.set("k", AmfValue(1));
        // set on a refused name does not throw; the refusal shows in the status and in flush, and
        // the folder stays empty.
        EXPECT_FALSE(store.flush());
    }
    EXPECT_TRUE(Folders::list(dir.path()).value_or({}).empty());
    for (const char* name : {"OV2_0", "OV2_settings4", "my store"}) EXPECT_TRUE(LocalStore::isValidName(name)) << name;
}

TEST_F(LocalStoreTest, StoresLiveInTheDataFolderFromTheEnvironment) {
    // Must stay in scope for the whole test, since the one-argument store finds its folder through
    // this variable. The "stores" folder does not exist yet, so it has to be made on the way to
    // the first file.
    const testing_support::ScopedEnv here("ORVANDEL_DATA_DIR", dir.path());
    LocalStore store("OV2_5");
    store.set("k", AmfValue(1));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(store.path(), dir.path() + "/stores/OV2_5.sol");
    EXPECT_TRUE(Folders::exists(store.path()));
}
