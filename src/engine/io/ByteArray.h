#pragma once
// A growable byte buffer with a read/write position, big-endian like the
// runtime's default byte arrays.
//
// Error convention: every read that would pass the end throws engine::EOFError
// (a DataError) and leaves the position unchanged; writeUTF of more than 65,535
// bytes throws engine::DataError and writes nothing. Callers that take
// untrusted data catch DataError once around the whole read (the object reader
// does this for you: see AmfReader::tryReadObject).
//
// The buffer knows bytes only: values of the object stream are written and
// read by an AmfWriter or AmfReader given the buffer, e.g.
// `AmfWriter(bytes).writeObject(value)`.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ByteArray {
public:
    ByteArray() = default;
    explicit ByteArray(std::vector<uint8_t> bytes) : m_data(std::move(bytes)) {}
    ByteArray(const uint8_t* bytes, size_t count) : m_data(bytes, bytes + count) {}

    // Size and position. Setting the length truncates or zero-fills and pulls
    // the position back if it lies beyond; the position may be set past the
    // end (reads then fail, writes zero-fill the gap).
    size_t length() const { return m_data.size(); }
    void setLength(size_t length);
    size_t position() const { return m_position; }
    void setPosition(size_t position) { m_position = position; }
    size_t bytesAvailable() const { return m_position < m_data.size() ? m_data.size() - m_position : 0; }
    void clear();

    const std::vector<uint8_t>& data() const { return m_data; }
    std::vector<uint8_t>& data() { return m_data; }
    std::span<const uint8_t> view() const { return {m_data.data(), m_data.size()}; }

    // Writes overwrite at the position and grow the buffer as needed.
    void writeByte(int32_t value);            // low 8 bits
    void writeBoolean(bool value);            // 1 or 0
    void writeShort(int32_t value);           // low 16 bits
    void writeInt(int32_t value);
    void writeUnsignedInt(uint32_t value);
    void writeFloat(float value);
    void writeDouble(double value);
    void writeUTF(std::string_view text);     // u16 byte length, then the UTF-8 bytes
    void writeUTFBytes(std::string_view text);
    void writeBytes(std::span<const uint8_t> bytes);
    void writeBytes(const ByteArray& other, size_t offset = 0, size_t count = 0); // count 0: to the end

    int32_t readByte();                       // signed
    uint32_t readUnsignedByte();
    bool readBoolean();                       // any non-zero byte is true
    int32_t readShort();                      // signed
    uint32_t readUnsignedShort();
    int32_t readInt();
    uint32_t readUnsignedInt();
    float readFloat();
    double readDouble();
    std::string readUTF();
    std::string readUTFBytes(size_t count);
    std::vector<uint8_t> readBytes(size_t count);

    bool operator==(const ByteArray& other) const { return m_data == other.m_data; }

private:
    void need(size_t count, const char* what) const;
    uint8_t* reserveForWrite(size_t count);

    std::vector<uint8_t> m_data;
    size_t m_position = 0;
};

} // namespace engine
