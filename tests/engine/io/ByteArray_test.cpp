/*
 * Exercises a byte buffer whose single cursor serves both reads and writes: values go in, the
 * cursor is set back, and they are read out in the same order. The raw bytes are compared too, so
 * a writer and a reader that share one mistake still fail. A failed call must leave the cursor or
 * the contents as they were.
 */
#include <gtest/gtest.h>

#include "engine/io/ByteArray.h"
#include "engine/io/DataError.h"
#include "engine/io/EOFError.h"

#include <cmath>

using engine::ByteArray;

namespace {
std::vector<uint8_t> bytesOf(const ByteArray& b) { return b.data(); }
} // namespace

TEST(ByteArray, WritesBigEndianAndReadsBack) {
    ByteArray b;
    b.writeByte(0x1FF);             // low 8 bits
    b.writeShort(-2);
    b.writeInt(0x01020304);
    b.writeUnsignedInt(0xFFFFFFFEu);
    b.writeBoolean(true);
    b.writeFloat(1.5f);
    b.writeDouble(-0.0);
    EXPECT_EQ(bytesOf(b), (std::vector<uint8_t>{0xFF, 0xFF, 0xFE, 1, 2, 3, 4, 0xFF, 0xFF, 0xFF, 0xFE, 1,
                                                0x3F, 0xC0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0, 0}));
    b.setPosition(0);
    EXPECT_EQ(b.readByte(), -1);
    EXPECT_EQ(b.readUnsignedShort(), 0xFFFEu);
    EXPECT_EQ(b.readInt(), 0x01020304);
    // The same four bytes written as unsigned 0xFFFFFFFE read back as -2, since a signed read
    // takes them as two's complement.
    EXPECT_EQ(b.readInt(), -2);
    EXPECT_TRUE(b.readBoolean());
    EXPECT_EQ(b.readFloat(), 1.5f);
    double z = b.readDouble();
    // -0.0 == 0 is true, so only the sign bit shows that the leading 0x80 byte survived.
    EXPECT_TRUE(z == 0 && std::signbit(z));
    EXPECT_EQ(b.bytesAvailable(), 0u);
}

TEST(ByteArray, UtfStringsCarryAByteLength) {
    ByteArray b;
    b.writeUTF("é!");                 // 3 bytes of UTF-8
    b.writeUTFBytes("ok");
    EXPECT_EQ(bytesOf(b), (std::vector<uint8_t>{0, 3, 0xC3, 0xA9, '!', 'o', 'k'}));
    b.setPosition(0);
    EXPECT_EQ(b.readUTF(), "é!");
    EXPECT_EQ(b.readUTFBytes(2), "ok");
}

TEST(ByteArray, UtfLongerThan65535BytesIsAnErrorNotATruncation) {
    ByteArray b;
    b.writeUTF(std::string(65535, 'x'));
    // Two length bytes plus 65535 of text.
    EXPECT_EQ(b.length(), 65537u);
    EXPECT_THROW(b.writeUTF(std::string(65536, 'x')), engine::DataError);
    EXPECT_EQ(b.length(), 65537u); // nothing written
}

TEST(ByteArray, ReadingPastTheEndThrowsAndKeepsThePosition) {
    ByteArray b(std::vector<uint8_t>{0, 5, 'a', 'b'});
    EXPECT_THROW(b.readUTF(), engine::EOFError); // says 5 bytes, only 2 left
    // The length prefix must not stay consumed after the failure: readUnsignedShort below still
    // gets the 5.
    EXPECT_EQ(b.position(), 0u);
    EXPECT_THROW(b.readDouble(), engine::EOFError);
    EXPECT_EQ(b.readUnsignedShort(), 5u);
    EXPECT_THROW(b.readInt(), engine::EOFError);
    EXPECT_EQ(b.bytesAvailable(), 2u);
    b.setPosition(10); // past the end: reads fail, writes zero-fill the gap
    EXPECT_EQ(b.bytesAvailable(), 0u);
    EXPECT_THROW(b.readByte(), engine::EOFError);
    b.writeByte(7);
    EXPECT_EQ(b.length(), 11u);
    // The 7 lands at index 10, so indices 4 to 9 are the zero fill.
    EXPECT_EQ(b.data()[9], 0);
}

TEST(ByteArray, WritesOverwriteAtThePositionAndLengthTruncates) {
    ByteArray b;
    b.writeInt(0x11223344);
    b.setPosition(1);
    b.writeByte(0xAA);
    EXPECT_EQ(bytesOf(b), (std::vector<uint8_t>{0x11, 0xAA, 0x33, 0x44}));
    b.setLength(2);
    EXPECT_EQ(b.position(), 2u);
    EXPECT_EQ(b.length(), 2u);
}
