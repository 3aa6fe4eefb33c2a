#pragma once
// The Hershey glyph files (".jhf"): one glyph a line, in character order
// from the blank (code 32) on. Each line holds a number, the count of
// coordinate pairs, the left and right edge, then the pairs, each coordinate
// a letter counted from "R"; the pair " R" lifts the pen. Y grows downwards.
#include <QString>

#include <vector>

namespace genfonts {

struct TPoint {
    int x = 0;
    int y = 0;
};

// One pen-down run of a glyph.
using TStroke = std::vector<TPoint>;

struct TGlyph {
    int left = 0;
    int right = 0;
    std::vector<TStroke> strokes;
    bool empty() const { return strokes.empty() && left == right; }
};

// The glyphs of the file in its order; throws std::runtime_error with a
// Czech message when the file cannot be read or a line is damaged.
std::vector<TGlyph> ReadHersheyFile(const QString& path);

} // namespace genfonts
