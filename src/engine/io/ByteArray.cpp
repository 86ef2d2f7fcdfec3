/*
 * Encodes and decodes fixed-width numbers, text and raw bytes at one shared position. Multi-byte
 * writes claim their room through reserveForWrite, which grows the storage and moves the position;
 * reads first pass the check in need and advance only afterwards. Signed and floating-point forms
 * are built on the unsigned ones, so the byte order is settled in a few places.
 */
#include "engine/io/ByteArray.h"

#include "engine/io/DataError.h"
#include "engine/io/EOFError.h"

#include <bit>
#include <cstring>

namespace engine {

void ByteArray::setLength(size_t length) {
    m_data.resize(length, 0);
    if (m_position > length) m_position = length;
}

void ByteArray::clear() {
    m_data.clear();
    m_position = 0;
}

// Compares with the bytes left rather than adding to the position, so a huge count cannot wrap
// around, and a position past the end simply has 0 bytes left.
void ByteArray::need(size_t count, const char* what) const {
    if (count > bytesAvailable()) {
        throw EOFError(std::string("end of data while reading ") + what + " (need " + std::to_string(count) +
                       " bytes, " + std::to_string(bytesAvailable()) + " left at offset " +
                       std::to_string(m_position) + ")");
    }
}

// The returned pointer holds only until the storage next grows, so it must be filled at once. With
// length 4 and position 6, claiming 2 bytes resizes to 8: bytes 4 and 5 stay zero and the position
// becomes 8.
uint8_t* ByteArray::reserveForWrite(size_t count) {
    if (m_position + count > m_data.size()) m_data.resize(m_position + count, 0);
    uint8_t* p = m_data.data() + m_position;
    m_position += count;
    return p;
}

void ByteArray::writeByte(int32_t value) { *reserveForWrite(1) = static_cast<uint8_t>(value & 0xFF); }

void ByteArray::writeBoolean(bool value) { writeByte(value ? 1 : 0); }

void ByteArray::writeShort(int32_t value) {
    uint8_t* p = reserveForWrite(2);
    uint32_t v = static_cast<uint32_t>(value);
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}

void ByteArray::writeUnsignedInt(uint32_t v) {
    uint8_t* p = reserveForWrite(4);
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}

void ByteArray::writeInt(int32_t value) { writeUnsignedInt(static_cast<uint32_t>(value)); }

void ByteArray::writeFloat(float value) { writeUnsignedInt(std::bit_cast<uint32_t>(value)); }

void ByteArray::writeDouble(double value) {
    uint64_t v = std::bit_cast<uint64_t>(value);
    uint8_t* p = reserveForWrite(8);
    // The highest byte goes first: i = 0 shifts by 56, i = 7 by 0.
    for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(v >> (56 - 8 * i));
}

void ByteArray::writeUTF(std::string_view text) {
    // Checked before the length prefix goes out, so a refused text leaves the array as it was. The
    // limit counts bytes, not characters.
    if (text.size() > 0xFFFF) {
        throw DataError("writeUTF: text of " + std::to_string(text.size()) + " bytes is longer than 65535");
    }
    writeShort(static_cast<int32_t>(text.size()));
    writeUTFBytes(text);
}

void ByteArray::writeUTFBytes(std::string_view text) {
    // An empty write returns before any room is claimed, so it does not fill a gap even when the
    // position lies past the end.
    if (text.empty()) return;
    std::memcpy(reserveForWrite(text.size()), text.data(), text.size());
}

void ByteArray::writeBytes(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return;
    std::memcpy(reserveForWrite(bytes.size()), bytes.data(), bytes.size());
}

void ByteArray::writeBytes(const ByteArray& other, size_t offset, size_t count) {
    // An offset equal to the source's length passes and leaves 0 bytes to copy; this check also
    // keeps the subtraction below from wrapping.
    if (offset > other.length()) throw EOFError("writeBytes: offset past the end of the source");
    size_t left = other.length() - offset;
    if (count == 0) count = left;
    if (count > left) throw EOFError("writeBytes: count past the end of the source");
    // Copy first: the source may be this array.
    std::vector<uint8_t> copy(other.m_data.begin() + static_cast<std::ptrdiff_t>(offset),
                              other.m_data.begin() + static_cast<std::ptrdiff_t>(offset + count));
    // Growing this array may move its storage, which would leave a source range inside it
    // dangling; the copy is unaffected.
    writeBytes(std::span<const uint8_t>(copy));
}

uint32_t ByteArray::readUnsignedByte() {
    need(1, "a byte");
    return m_data[m_position++];
}

// Narrowing to eight bits first lets the sign bit count: 0xFF reads as -1 and 0x7F as 127.
int32_t ByteArray::readByte() { return static_cast<int8_t>(static_cast<uint8_t>(readUnsignedByte())); }

bool ByteArray::readBoolean() { return readUnsignedByte() != 0; }

uint32_t ByteArray::readUnsignedShort() {
    need(2, "a short");
    uint32_t v = (uint32_t(m_data[m_position]) << 8) | m_data[m_position + 1];
    m_position += 2;
    return v;
}

// Sign-extends from 16 bits: 0xFFFE reads as -2.
int32_t ByteArray::readShort() { return static_cast<int16_t>(static_cast<uint16_t>(readUnsignedShort())); }

uint32_t ByteArray::readUnsignedInt() {
    need(4, "an int");
    const uint8_t* p = m_data.data() + m_position;
    uint32_t v = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    m_position += 4;
    return v;
}

int32_t ByteArray::readInt() { return static_cast<int32_t>(readUnsignedInt()); }

float ByteArray::readFloat() { return std::bit_cast<float>(readUnsignedInt()); }

double ByteArray::readDouble() {
    need(8, "a double");
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | m_data[m_position + i];
    m_position += 8;
    return std::bit_cast<double>(v);
}

std::string ByteArray::readUTF() {
    size_t start = m_position;
    uint32_t n = readUnsignedShort();
    if (n > bytesAvailable()) {
        // The prefix has been consumed already, so the position goes back before the error is
        // raised. This call then always throws: fewer than n bytes followed the prefix, hence
        // fewer than n + 2 remain from the start. The reported need includes the two prefix bytes.
        m_position = start;
        need(n + 2, "a UTF string");
    }
    return readUTFBytes(n);
}

std::string ByteArray::readUTFBytes(size_t count) {
    need(count, "UTF bytes");
    std::string s(reinterpret_cast<const char*>(m_data.data() + m_position), count);
    m_position += count;
    return s;
}

std::vector<uint8_t> ByteArray::readBytes(size_t count) {
    need(count, "bytes");
    std::vector<uint8_t> out(m_data.begin() + static_cast<std::ptrdiff_t>(m_position),
                             m_data.begin() + static_cast<std::ptrdiff_t>(m_position + count));
    m_position += count;
    return out;
}

} // namespace engine
