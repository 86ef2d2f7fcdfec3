#pragma once
// The designation of a map pixel inside its named zone, and reading it back.
// A label is two letter pairs and a quadrant letter, "Ab-Cd E": each pair is a
// capital counting 26s and a small letter for the rest of the offset from the
// zone's label point (dx on the first pair, dy on the second); the quadrant
// letter carries the signs: B both offsets not negative, C dy negative,
// D both negative, E dx negative. An offset of 0 counts as not negative, so a
// label on the zone's axis reads back to the same pixel, never to its mirror.
#include <cstdint>
#include <string>

class SectorLabel {
public:
    SectorLabel() = delete;

    // "Ab-Cd Q" for the offset (zone point minus pixel) on both axes.
    static std::string Encode(int32_t dx, int32_t dy);
    // The quadrant letter of an offset.
    static char Quadrant(int32_t dx, int32_t dy);
    // Reads the two letter pairs ("Ab-Cd") and the quadrant letter back into the
    // signed offset. False when the pairs are not two pieces of two letters each
    // or the quadrant text is empty. Letters are read by character code, as the
    // labels are written.
    static bool Decode(const std::string& pairs, const std::string& quadrant, int32_t& dx, int32_t& dy);
    // Reads a generated star's full name, "<zone name> Ab-Cd Q<number>" (the
    // zone name may hold blanks): the map pixel of its sector and its number.
    // The zone is matched without regard to case, the letters by their codes.
    // False when the text is not such a name, the zone is unknown, or the
    // pixel or the number comes out 0.
    static bool FindStar(const std::string& fullName, int32_t& x, int32_t& y, int32_t& number);
};
