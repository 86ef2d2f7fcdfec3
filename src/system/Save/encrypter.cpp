/*
 * Scrambles byte arrays and strings by XOR with a repeating key. Every route goes through
 * applyXor, which starts at the position its argument holds, so the callers here rewind first. The
 * string forms put a Base64 layer around it: encodeStr scrambles and then converts to text,
 * decodeStr converts back and then unscrambles with the same key.
 */
#include "system/Save/encrypter.h"

#include <cstdint>
#include <vector>

#include "engine/io/ByteArray.h"

namespace {
const char* const kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Three bytes become four characters of 6 bits each; a short tail is filled up with zero bits and
// padded. The single byte 77 gives the indexes 19 and 16, so the result is TQ==.
std::string toBase64(const std::vector<uint8_t>& in) {
    std::string out;
    size_t i = 0;
    // Adding to i avoids size() - 2, which would wrap round for inputs under two bytes.
    for (; i + 2 < in.size(); i += 3) {
        uint32_t v = (uint32_t(in[i]) << 16) | (uint32_t(in[i + 1]) << 8) | in[i + 2];
        for (int s = 18; s >= 0; s -= 6) out += kAlphabet[(v >> s) & 63];
    }
    size_t rest = in.size() - i;
    if (rest == 1) {
        uint32_t v = uint32_t(in[i]) << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        uint32_t v = (uint32_t(in[i]) << 16) | (uint32_t(in[i + 1]) << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

// On false, out may already hold the groups decoded before the bad one.
bool fromBase64(const std::string& text, std::vector<uint8_t>& out) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    if (text.size() % 4 != 0) return false;
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t v = 0;
        int pad = 0;
        for (size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            // Padding counts only as the third or fourth character of the last group; elsewhere
            // '=' has no value and fails below, as does a character after padding (AB=C).
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                ++pad;
                v <<= 6;
                continue;
            }
            int d = value(c);
            if (d < 0 || pad > 0) return false;
            v = (v << 6) | uint32_t(d);
        }
        out.push_back(uint8_t(v >> 16));
        if (pad < 2) out.push_back(uint8_t(v >> 8));
        if (pad < 1) out.push_back(uint8_t(v));
    }
    return true;
}
} // namespace

std::shared_ptr<engine::ByteArray> encrypter::encode(engine::ByteArray& data, const std::string& key) {
    data.setPosition(0);
    return applyXor(data, key);
}

std::shared_ptr<engine::ByteArray> encrypter::decode(engine::ByteArray& data, const std::string& key) {
    data.setPosition(0);
    return applyXor(data, key);
}

std::shared_ptr<engine::ByteArray> encrypter::applyXor(engine::ByteArray& data, const std::string& key) {
    auto out = std::make_shared<engine::ByteArray>();
    const auto& bytes = data.data();
    std::vector<uint8_t>& dst = out->data();
    for (size_t p = data.position(); p < bytes.size(); ++p) {
        // p is the offset in the whole array, not from the starting position: with a 3-byte key,
        // offset 4 uses key byte 1.
        uint8_t k = key.empty() ? 0 : static_cast<uint8_t>(key[p % key.size()]);
        dst.push_back(static_cast<uint8_t>(bytes[p] ^ k));
    }
    data.setPosition(bytes.size());
    // The result is left at its end too, so a reader has to rewind it.
    out->setPosition(dst.size());
    return out;
}

std::string encrypter::encodeStr(const std::string& text, const std::string& key) {
    engine::ByteArray plain(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    plain.setPosition(0);
    return toBase64(applyXor(plain, key)->data());
}

std::string encrypter::decodeStr(const std::string& text, const std::string& key) {
    std::vector<uint8_t> raw;
    if (!fromBase64(text, raw)) return "";
    engine::ByteArray bytes(std::move(raw));
    bytes.setPosition(0);
    auto out = applyXor(bytes, key);
    return std::string(out->data().begin(), out->data().end());
}
