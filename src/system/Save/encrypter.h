#pragma once
// The byte scrambler of backup files: each byte XORed with a key byte chosen
// by its offset. Applying it twice gives the bytes back. Not encryption in
// any real sense; it only keeps the files from being plain data.
#include <memory>
#include <string>

namespace engine {
class ByteArray;
}

class encrypter {
public:
    // Both rewind `data` to 0 and scramble all of it.
    static std::shared_ptr<engine::ByteArray> encode(engine::ByteArray& data, const std::string& key);
    static std::shared_ptr<engine::ByteArray> decode(engine::ByteArray& data, const std::string& key);
    // The bytes from data's position to its end, each XORed with key byte
    // (offset mod key length); data is left at its end. An empty key copies.
    static std::shared_ptr<engine::ByteArray> applyXor(engine::ByteArray& data, const std::string& key);
    // Text forms: UTF-8 in, Base64 (RFC 4648, padded) out, and back. decodeStr
    // gives "" for text that is not Base64.
    static std::string encodeStr(const std::string& text, const std::string& key);
    static std::string decodeStr(const std::string& text, const std::string& key);
};
