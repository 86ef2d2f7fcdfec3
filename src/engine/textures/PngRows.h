#pragma once
// A PNG file read a row at a time, top down, as the same straight RGBA bytes
// Bitmap::loadPng gives: a large picture turned into something smaller row by
// row (a table, a corner of it) never has all its pixels in memory at once.
// Files the row reader does not take as they are (interlaced, palette, 16-bit
// channels, colour-space chunks) are decoded whole by Bitmap::decodePng and
// handed out a row at a time, so the rows are always those of loadPng.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class PngRows {
public:
    // Opens the file; a missing or broken one logs an error and reads no row.
    explicit PngRows(const std::string& path);
    ~PngRows();
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    bool ok() const;
    int width() const;
    int height() const;
    // The next row into `rgba` (width() * 4 bytes); false at the end, or (logged)
    // when the file breaks off. Rows not read are never decoded.
    bool next(uint8_t* rgba);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
