/*
 * Names the byte that opens an AMF3 value and decides how the bytes after it are decoded.
 * AmfReader switches on it; the two XML markers and Dictionary are recognised there but refused
 * with a DataError.
 */
#pragma once
// The type markers of the AMF3 object stream.
#include <cstdint>

namespace engine::AmfMarker {

constexpr uint8_t Undefined = 0x00;
constexpr uint8_t Null = 0x01;
constexpr uint8_t False = 0x02;
constexpr uint8_t True = 0x03;
constexpr uint8_t Integer = 0x04;
constexpr uint8_t Double = 0x05;
constexpr uint8_t String = 0x06;
constexpr uint8_t XmlDocument = 0x07;
constexpr uint8_t Date = 0x08;
constexpr uint8_t Array = 0x09;
constexpr uint8_t Object = 0x0A;
constexpr uint8_t Xml = 0x0B;
constexpr uint8_t ByteArray = 0x0C;
constexpr uint8_t VectorInt = 0x0D;
constexpr uint8_t VectorUint = 0x0E;
constexpr uint8_t VectorDouble = 0x0F;
constexpr uint8_t VectorObject = 0x10;
constexpr uint8_t Dictionary = 0x11;

} // namespace engine::AmfMarker
