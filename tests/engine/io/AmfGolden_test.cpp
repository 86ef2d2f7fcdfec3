// Byte-exact checks of the AMF3 object stream against hand-worked bytes.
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
// Uses a new writer per call, so the expected bytes can count string, object and traits references
// from 0.
std::vector<uint8_t> encode(const AmfValue& v) {
    ByteArray b;
    AmfWriter(b).writeObject(v);
    return b.data();
}

std::vector<uint8_t> concat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Gives the bare characters. The caller puts the length in front, in AMF3 as length * 2 + 1: 0x0B
// for the five letters of "hello".
std::vector<uint8_t> text(std::string_view s) { return {s.begin(), s.end()}; }

class AmfGolden : public ::testing::Test {
protected:
    void SetUp() override { registerTestRecords(); }
    // The alias registry is shared by the whole process, so it is emptied to keep these records
    // out of other tests.
    void TearDown() override { ClassAliasRegistry::reset(); }
};
} // namespace

TEST_F(AmfGolden, ScalarValues) {
    struct Case {
        AmfValue value;
        std::vector<uint8_t> bytes;
    };
    // Integers use 7 bits per byte with the top bit meaning "more follows", so 128 becomes 0x81
    // 0x00. A fourth byte carries 8 bits, which makes 29 in all: -1 is stored as 0x1FFFFFFF and
    // fills every byte with 0xFF.
    const Case cases[] = {
        {AmfValue(), {0x00}},
        {AmfValue(nullptr), {0x01}},
        {AmfValue(false), {0x02}},
        {AmfValue(true), {0x03}},
        {AmfValue(0), {0x04, 0x00}},
        {AmfValue(127), {0x04, 0x7F}},
        {AmfValue(128), {0x04, 0x81, 0x00}},
        {AmfValue(16384), {0x04, 0x81, 0x80, 0x00}},
        {AmfValue(268435455), {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},
        {AmfValue(-1), {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
        {AmfValue(-268435456), {0x04, 0xC0, 0x80, 0x80, 0x00}},
        // Out of the 29-bit range: written as a double, as the runtime does.
        {AmfValue(268435456), {0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}},
        {AmfValue::fromUint(4294967295u), {0x05, 0x41, 0xEF, 0xFF, 0xFF, 0xFF, 0xE0, 0, 0}},
        {AmfValue(1.5), {0x05, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}},
        {AmfValue(""), {0x06, 0x01}},
        {AmfValue("hi"), {0x06, 0x05, 'h', 'i'}},
    };
    for (const auto& c : cases) EXPECT_EQ(encode(c.value), c.bytes);
}

TEST_F(AmfGolden, RepeatedStringIsAReferenceAndEmptyStringNeverEntersTheTable) {
    auto a = std::make_shared<AmfArray>();
    a->dense = {AmfValue(""), AmfValue("hello"), AmfValue("hello"), AmfValue("")};
    // The count 4 is written as 4 * 2 + 1 = 0x09, and the 0x01 after it is the empty key that ends
    // the associative part. The second "hello" is index 0 shifted left, 0x00; had the empty string
    // taken a slot, it would be 0x02.
    EXPECT_EQ(encode(AmfValue(a)),
              concat({{0x09, 0x09, 0x01}, {0x06, 0x01}, {0x06, 0x0B}, text("hello"), {0x06, 0x00}, {0x06, 0x01}}));
}

TEST_F(AmfGolden, ArrayWithAssociativePart) {
    auto a = std::make_shared<AmfArray>();
    a->dense = {AmfValue(1)};
    a->set("k", AmfValue(true));
    // The named entries come before the dense ones: key "k" with true (0x03), the empty key 0x01
    // as end mark, then the integer 1. The first 0x03 is the dense count 1 * 2 + 1.
    EXPECT_EQ(encode(AmfValue(a)), (std::vector<uint8_t>{0x09, 0x03, 0x03, 'k', 0x03, 0x01, 0x04, 0x01}));
}

TEST_F(AmfGolden, AnonymousObjectsShareTraits) {
    auto o1 = std::make_shared<AmfObject>();
    o1->set("a", AmfValue(1));
    auto o2 = std::make_shared<AmfObject>();
    o2->set("a", AmfValue(2));
    auto a = std::make_shared<AmfArray>();
    a->dense = {AmfValue(o1), AmfValue(o2)};
    // 0x0B has the bits for inline object, inline traits and dynamic members, with no sealed ones.
    // The second object's 0x01 keeps the inline object bit but points to traits 0. The final 0x01
    // of each is the empty key that closes its members.
    EXPECT_EQ(encode(AmfValue(a)),
              (std::vector<uint8_t>{0x09, 0x05, 0x01,
                                    0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01, // traits inline, class ""
                                    0x0A, 0x01, 0x00, 0x04, 0x02, 0x01}));         // traits ref 0, key "a" ref 0
}

TEST_F(AmfGolden, ExternalizableRecordWithItsAlias) {
    auto m = makeModule("ab", 7, 0.5);
    // 0x07 marks inline object, inline traits and externalizable. What follows the class name is
    // the record's own layout: a 16-bit length with the text, a 32-bit integer and a double,
    // without AMF markers.
    EXPECT_EQ(encode(AmfValue(m)),
              concat({{0x0A, 0x07, 0x0D}, text("Module"), {0x00, 0x02, 'a', 'b'}, {0, 0, 0, 7},
                      {0x3F, 0xE0, 0, 0, 0, 0, 0, 0}}));
}

TEST_F(AmfGolden, RepeatedClassIsATraitsReferenceAndRepeatedInstanceAnObjectReference) {
    auto m1 = makeModule("a", 1, 0);
    auto m2 = makeModule("b", 2, 0);
    // m1 appears twice as the same pointer, since object references depend on identity and not on
    // equal contents.
    AmfValue v = AmfValue::recordVector("Module", std::vector<std::shared_ptr<TestModule>>{m1, m2, m1});
    std::vector<uint8_t> body1 = concat({{0, 1, 'a'}, {0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 0}});
    std::vector<uint8_t> body2 = concat({{0, 1, 'b'}, {0, 0, 0, 2}, {0, 0, 0, 0, 0, 0, 0, 0}});
    EXPECT_EQ(encode(v), concat({{0x10, 0x07, 0x00, 0x0D}, text("Module"),
                                 {0x0A, 0x07, 0x00}, body1,   // class name "Module" is string ref 0
                                 {0x0A, 0x01}, body2,         // traits ref 0
                                 {0x0A, 0x02}}));             // object ref 1 (the vector is object 0)
}

TEST_F(AmfGolden, NestedWriteObjectSharesTheTablesOfTheOuterValue) {
    auto ship = std::make_shared<TestShip>();
    ship->type = "ION";
    ship->color = 1;
    auto m = makeModule("x", 0, 0);
    ship->modules = {m, m};
    // "ShipData" is string 0, so the class name "Module" is string 1, written 0x02. Had the nested
    // write begun new tables, that name would be 0x00 and the repeated module 0x02 in place of
    // 0x04.
    EXPECT_EQ(encode(AmfValue(ship)),
              concat({{0x0A, 0x07, 0x11}, text("ShipData"), {0, 3}, text("ION"),
                      {0x10, 0x05, 0x00, 0x0D}, text("Module"),
                      {0x0A, 0x07, 0x02}, {0, 1, 'x'}, {0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0},
                      {0x0A, 0x04},                  // ship 0, vector 1, module 2
                      {0, 0, 0, 1}}));
}

TEST_F(AmfGolden, TemporaryListsOfDifferentRecordsAreNeverMistakenForOneObject) {
    // Each ship hands the writer a temporary module vector; the second one may
    // reuse the address of the first, freed one.
    std::vector<std::shared_ptr<TestShip>> ships;
    // The kinds differ so that a list wrongly written as a reference to an earlier one shows up as
    // a wrong kind after reading back.
    for (const char* kind : {"a", "b", "c"}) {
        auto ship = std::make_shared<TestShip>();
        ship->modules = {makeModule(kind, 1, 1)};
        ships.push_back(ship);
    }
    ByteArray b;
    AmfWriter(b).writeObject(AmfValue::recordVector("ShipData", ships));
    b.setPosition(0);
    auto back = AmfReader(b).readObject().asRecordList<TestShip>();
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_EQ((*back)[i]->modules.size(), 1u);
        EXPECT_EQ((*back)[i]->modules[0]->kind, ships[i]->modules[0]->kind);
    }
}

TEST_F(AmfGolden, VectorsWithAndWithoutTheFixedFlag) {
    struct Case {
        AmfValue value;
        std::vector<uint8_t> bytes;
    };
    // After the marker come count * 2 + 1, the fixed flag and then the elements, so three uints
    // start with 0x07 0x01. A string vector is an object vector with the type name "String"; that
    // name takes string index 0, which makes the repeated "a" index 1, or 0x02.
    const Case cases[] = {
        {AmfValue::intVector({1, -1}), {0x0D, 0x05, 0x00, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF}},
        {AmfValue::intVector({1, -1}, true), {0x0D, 0x05, 0x01, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF}},
        {AmfValue::uintVector({4294967295u}), {0x0E, 0x03, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}},
        {AmfValue::uintVector({4294967295u, 4294967295u, 4294967295u}, true),
         {0x0E, 0x07, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {AmfValue::doubleVector({1.5}), {0x0F, 0x03, 0x00, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}},
        {AmfValue::doubleVector({}, true), {0x0F, 0x01, 0x01}},
        {AmfValue::objectVector("ShipData"), concat({{0x10, 0x01, 0x00, 0x11}, text("ShipData")})},
        {AmfValue::objectVector("ShipData", {}, true), concat({{0x10, 0x01, 0x01, 0x11}, text("ShipData")})},
        {AmfValue::stringVector({"a", "a"}), concat({{0x10, 0x05, 0x00, 0x0D}, text("String"),
                                                     {0x06, 0x03, 'a', 0x06, 0x02}})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encode(c.value), c.bytes);
        // And each reads back with its kind and fixed flag.
        ByteArray b(c.bytes);
        AmfValue back = AmfReader(b).readObject();
        EXPECT_EQ(back.type(), c.value.type());
        // Encoding again also catches a lost fixed flag or element type name, which the comparison
        // of type() alone might miss.
        EXPECT_EQ(encode(back), c.bytes);
    }
}

TEST_F(AmfGolden, EachTopLevelWriteStartsFreshTables) {
    ByteArray b;
    AmfWriter writer(b);
    writer.writeObject(AmfValue("abc"));
    // The same writer must spell out "abc" again instead of writing reference 0x00, so that each
    // value can be read without the one before.
    writer.writeObject(AmfValue("abc"));
    EXPECT_EQ(b.data(), concat({{0x06, 0x07}, text("abc"), {0x06, 0x07}, text("abc")}));
}

TEST_F(AmfGolden, RecordWithoutAliasCannotBeWritten) {
    // Undoes the registration from SetUp(), leaving the writer no class name to put in front of
    // the record.
    ClassAliasRegistry::reset();
    ByteArray b;
    EXPECT_THROW(AmfWriter(b).writeObject(AmfValue(makeModule("a", 1, 1))), DataError);
}

TEST_F(AmfGolden, WriteReadWriteIsByteIdentical) {
    // A save-like stream: several top-level values, records sharing modules.
    auto shared = makeModule("laser", 1, 87.25);
    auto ship1 = std::make_shared<TestShip>();
    ship1->type = "ION";
    ship1->modules = {shared, makeModule("shield", 0, 100), shared};
    auto ship2 = std::make_shared<TestShip>();
    ship2->type = "WASP";
    ship2->color = 0x00FF00;
    ship2->modules = {makeModule("laser", 3, 1e-7)};
    auto anon = std::make_shared<AmfObject>();
    anon->set("name", AmfValue("laser"));
    anon->set("list", AmfValue::uintVector({4294967295u, 1, 2}, true));
    anon->set("self-free", AmfValue(-0.0));

    ByteArray first;
    AmfWriter firstWriter(first);
    firstWriter.writeObject(AmfValue(ship1));
    // ship1 was already written above, but as a separate top-level value, so here it is written in
    // full again. The null entry checks that a list may have gaps.
    firstWriter.writeObject(AmfValue::recordVector("ShipData", std::vector<std::shared_ptr<TestShip>>{ship1, ship2, nullptr}));
    firstWriter.writeObject(AmfValue(anon));
    firstWriter.writeObject(AmfValue::doubleVector({0.1, -2.5, 1e300}, true));
    firstWriter.writeObject(AmfValue::bytes(ByteArray(std::vector<uint8_t>{1, 2, 3})));

    first.setPosition(0);
    std::vector<AmfValue> values;
    AmfReader reader(first);
    while (first.bytesAvailable() > 0) values.push_back(reader.readObject());
    ASSERT_EQ(values.size(), 5u);

    auto readShip = values[0].as<TestShip>();
    ASSERT_TRUE(readShip);
    ASSERT_EQ(readShip->modules.size(), 3u);
    // Compares pointers: two modules with equal contents would not pass.
    EXPECT_EQ(readShip->modules[0], readShip->modules[2]); // one shared record again
    EXPECT_EQ(readShip->modules[0]->integrity, 87.25);

    ByteArray second;
    AmfWriter secondWriter(second);
    for (const auto& v : values) secondWriter.writeObject(v);
    // Equal bytes show that reading kept the sharing, since a module split into two copies would
    // be written out twice.
    EXPECT_EQ(second.data(), first.data());
}
