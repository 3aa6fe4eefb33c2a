#pragma once
// The BGI stroked-font layout: a 128-byte file header ("PK", 8, 8, a
// description, 0x1A, the header's size, the font's four-letter name), then
// the font header (signature "+", character count, first character, offset
// of the strokes, capital height, descender), the table of the characters'
// stroke offsets, the table of their widths and the strokes. A stroke is a
// byte pair of 7-bit two's-complement coordinates (x right, y up); bit 7 of
// the first byte marks an operation, bit 7 of the second byte a line (clear:
// a move); the pair 0, 0 ends a character.
#include <QByteArray>

#include <vector>

namespace genfonts {

struct TBgiStroke {
    int x = 0;
    int y = 0;
    bool draw = false;
};

struct TBgiChar {
    std::vector<TBgiStroke> strokes; // the last one should carry the advance
    int width = 0;
};

struct TBgiFont {
    QByteArray name; // four letters
    int firstChar = 32;
    int capHeight = 0;
    int descender = 0;
    std::vector<TBgiChar> chars; // from firstChar on, at most 255
};

// The file's bytes; coordinates are clamped to -64 .. 63.
QByteArray BuildBgiFile(const TBgiFont& font);

} // namespace genfonts
