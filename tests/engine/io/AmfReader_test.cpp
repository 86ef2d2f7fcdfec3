// The reader takes untrusted bytes: every failure is a clear error result.
#include <gtest/gtest.h>

#include "TestRecords.h"
#include "engine/io/AmfArray.h"
#include "engine/io/AmfObject.h"
#include "engine/io/AmfReader.h"
#include "engine/io/AmfVector.h"
#include "engine/io/AmfWriter.h"
#include "engine/io/ByteArray.h"

using namespace engine;
using namespace engine::testing;

namespace {
class AmfReaderTest : public ::testing::Test {
protected:
    void SetUp() override { registerTestRecords(); }
    void TearDown() override { ClassAliasRegistry::reset(); }

    // Reads the first value and ignores what follows it. Failure comes back in the result, so
    // tests can look at the error text without catching exceptions.
    static AmfReadResult readOne(std::vector<uint8_t> bytes) {
        ByteArray b(std::move(bytes));
        AmfReader r(b);
        return r.tryReadObject();
    }

    // A stream like the save: several records with nested lists and references.
    static ByteArray sampleStream() {
        auto shared = makeModule("laser", 2, 50.5);
        auto ship = std::make_shared<TestShip>();
        ship->type = "ION";
        ship->modules = {shared, makeModule("shield", 0, 100), shared};
        auto obj = std::make_shared<AmfObject>();
        obj->set("name", AmfValue("ION"));
        obj->set("n", AmfValue(123456));
        auto arr = std::make_shared<AmfArray>();
        // obj and "ION" are repeated on purpose: the stream then holds object and string
        // references as well as inline data, and the truncation test cuts through both.
        arr->dense = {AmfValue(obj), AmfValue(obj), AmfValue(1.25), AmfValue("ION")};
        ByteArray b;
        AmfWriter writer(b);
        writer.writeObject(AmfValue(ship));
        writer.writeObject(AmfValue::recordVector("ShipData", std::vector<std::shared_ptr<TestShip>>{ship, ship}));
        writer.writeObject(AmfValue(arr));
        writer.writeObject(AmfValue::intVector({1, 2, 3}, true));
        writer.writeObject(AmfValue::bytes(ByteArray(std::vector<uint8_t>{9, 8, 7})));
        b.setPosition(0);
        return b;
    }
};
} // namespace

TEST_F(AmfReaderTest, ReadsIntegersWithSignExtension) {
    // Four 0xFF bytes give 0x1FFFFFFF. Bit 28 is the sign, so 2^29 is subtracted: 536870911 -
    // 536870912 = -1. In the third case that bit is clear and the value stays positive.
    EXPECT_EQ(readOne({0x04, 0xFF, 0xFF, 0xFF, 0xFF}).value.asInt(), -1);
    EXPECT_EQ(readOne({0x04, 0xC0, 0x80, 0x80, 0x00}).value.asInt(), -268435456);
    EXPECT_EQ(readOne({0x04, 0xBF, 0xFF, 0xFF, 0xFF}).value.asInt(), 268435455);
}

TEST_F(AmfReaderTest, TruncatedStreamAtEveryOffsetFailsCleanly) {
    ByteArray full = sampleStream();
    const size_t n = full.length();
    size_t values = 0;
    {
        // The uncut stream must read without error first; its number of values is the bound for
        // the cut ones.
        ByteArray copy = full;
        AmfReader r(copy);
        while (copy.bytesAvailable() > 0) {
            ASSERT_TRUE(r.tryReadObject().ok());
            ++values;
        }
    }
    for (size_t cut = 0; cut < n; ++cut) {
        ByteArray b(std::vector<uint8_t>(full.data().begin(), full.data().begin() + static_cast<std::ptrdiff_t>(cut)));
        AmfReader r(b);
        size_t ok = 0;
        while (b.bytesAvailable() > 0) {
            AmfReadResult res = r.tryReadObject();
            if (!res.ok()) {
                EXPECT_FALSE(res.error.empty());
                break;
            }
            ++ok;
        }
        // A cut that falls exactly between two values gives no error, just fewer values. That is
        // why the count is compared and an error is not demanded for every cut.
        EXPECT_LT(ok, values) << "cut at " << cut;
    }
}

TEST_F(AmfReaderTest, BadStreamsGiveAnErrorNotACrash) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* errorPart;
    };
    // References hold index * 2, so string 0x02 asks for entry 1 of an empty table. The huge
    // string and array claim 268435391 items, and 0x81 0x01 claims 64 doubles where 8 bytes
    // remain. In the cycle case the inner 0x09 0x00 points to array 0, which is still being read.
    const Case cases[] = {
        {"empty", {}, "end of data"},
        {"unknown marker", {0x42}, "unknown type marker"},
        {"string ref out of range", {0x06, 0x02}, "string reference"},
        {"object ref out of range", {0x0A, 0x04}, "object reference"},
        {"traits ref out of range", {0x0A, 0x05}, "traits reference"},
        {"string longer than data", {0x06, 0xFF, 0xFF, 0xFF, 0x7F}, "longer than"},
        {"huge array count", {0x09, 0xFF, 0xFF, 0xFF, 0x7F, 0x01}, "longer than"},
        {"huge double vector", {0x0F, 0x81, 0x01, 0x00, 0, 0, 0, 0, 0, 0, 0, 0}, "longer than"},
        {"array that contains itself", {0x09, 0x03, 0x01, 0x09, 0x00}, "cycle"},
        {"unknown externalisable alias", {0x0A, 0x07, 0x07, 'X', 'y', 'z', 0x00}, "not registered"},
        {"record reader refuses its data", {0x0A, 0x07, 0x0D, 'M', 'o', 'd', 'u', 'l', 'e', 0, 7, 'u', 'n', 'k', 'n', 'o', 'w', 'n'},
         "Can't find module type"},
        {"plain object under an externalisable alias", {0x0A, 0x03, 0x0D, 'M', 'o', 'd', 'u', 'l', 'e'}, "plain object"},
        {"XML", {0x0B, 0x01}, "XML"},
        {"dictionary", {0x11, 0x01, 0x00}, "dictionary"},
    };
    for (const auto& c : cases) {
        AmfReadResult r = readOne(c.bytes);
        EXPECT_FALSE(r.ok()) << c.what;
        EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << c.what << ": " << r.error;
        // A failed read must leave the value undefined, so that no half-built object reaches the
        // caller.
        EXPECT_TRUE(r.value.isUndefined()) << c.what;
    }
}

TEST_F(AmfReaderTest, NestingIsCapped) {
    // 200 nested one-element arrays.
    std::vector<uint8_t> bytes;
    // Each round opens an array of one element (0x03) with no named entries (0x01), and the last
    // one holds null. The stream is well formed, so the depth is the one thing to object to.
    for (int i = 0; i < 200; ++i) bytes.insert(bytes.end(), {0x09, 0x03, 0x01});
    bytes.push_back(0x01);
    AmfReadResult r = readOne(bytes);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("nested"), std::string::npos);
}

TEST_F(AmfReaderTest, StringReferencesCannotBlowUpMemory) {
    // One 60 KB string referenced a few hundred thousand times.
    std::vector<uint8_t> bytes = {0x09};
    const uint32_t count = 400000;
    // The count is packed by hand into three 7-bit groups: 400000 * 2 + 1 = 800001 becomes 0xB0
    // 0xEA 0x01. The closing 0x01 ends the associative part.
    bytes.insert(bytes.end(), {static_cast<uint8_t>(0x80 | ((count * 2 + 1) >> 14)),
                               static_cast<uint8_t>(0x80 | (((count * 2 + 1) >> 7) & 0x7F)),
                               static_cast<uint8_t>((count * 2 + 1) & 0x7F), 0x01});
    const uint32_t len = 60000;
    bytes.insert(bytes.end(), {0x06, static_cast<uint8_t>(0x80 | ((len * 2 + 1) >> 14)),
                               static_cast<uint8_t>(0x80 | (((len * 2 + 1) >> 7) & 0x7F)),
                               static_cast<uint8_t>((len * 2 + 1) & 0x7F)});
    bytes.insert(bytes.end(), len, 'x');
    // Every reference costs two bytes, so the stream stays below 1 MB while its strings would add
    // up to 24 GB if each were copied. The count is truthful, so a check against the remaining
    // data does not stop it.
    for (uint32_t i = 1; i < count; ++i) bytes.insert(bytes.end(), {0x06, 0x00});
    AmfReadResult r = readOne(bytes);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("size limit"), std::string::npos) << r.error;
}

TEST_F(AmfReaderTest, UnknownTypedObjectReadsAsNullAndItsBodyIsSkipped) {
    // Array [ Unknown{a: 1}, "after", <ref to the unknown object> ].
    std::vector<uint8_t> bytes = {0x09, 0x07, 0x01,
                                  0x0A, 0x13, 0x0F, 'U', 'n', 'k', 'n', 'o', 'w', 'n', 0x03, 'a', 0x04, 0x01,
                                  0x06, 0x0B, 'a', 'f', 't', 'e', 'r',
                                  0x0A, 0x02};
    // 0x13 stands for inline traits with one sealed member. The array is object 0 and the unknown
    // one object 1, which 0x02 refers to, so a skipped object must still take its place in the
    // table. Finding "after" intact shows that the body was consumed to its end.
    AmfReadResult r = readOne(bytes);
    ASSERT_TRUE(r.ok()) << r.error;
    auto a = r.value.asArray();
    ASSERT_TRUE(a);
    ASSERT_EQ(a->dense.size(), 3u);
    EXPECT_TRUE(a->dense[0].isNull());
    EXPECT_EQ(a->dense[1].asStringOr(), "after");
    EXPECT_TRUE(a->dense[2].isNull());

    ClassAliasRegistry::registerPlainClass("Unknown");
    r = readOne(bytes);
    ASSERT_TRUE(r.ok()) << r.error;
    auto known = r.value.asArray()->dense[0].asObject();
    ASSERT_TRUE(known);
    EXPECT_EQ(known->className, "Unknown");
    EXPECT_EQ(known->get("a").asInt(), 1);
    // Once the class is registered, the same bytes give a real object, and the reference leads to
    // that very instance.
    EXPECT_EQ(r.value.asArray()->dense[2].asObject(), known);
}

TEST_F(AmfReaderTest, RecordListOfTheWrongKindIsRejected) {
    ByteArray b;
    // The integer 5 does not stop the vector from being written or read. The mismatch shows up
    // when a typed list is asked for, and one wrong element refuses the whole list.
    AmfWriter(b).writeObject(AmfValue::objectVector("Module", {AmfValue(makeModule("a", 1, 1)), AmfValue(5)}));
    b.setPosition(0);
    AmfValue v = AmfReader(b).readObject();
    EXPECT_FALSE(v.asRecordList<TestModule>().has_value());
    EXPECT_FALSE(v.asRecordList<TestShip>().has_value());
    EXPECT_FALSE(AmfValue(3).asRecordList<TestModule>().has_value());
}
