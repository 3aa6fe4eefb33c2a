/*
 * Lays out a font held in memory as the bytes of a BGI font file. The strokes are encoded first,
 * because the offset table that stands before them needs to know where each character begins. The
 * file header is made last, as it carries the size of the finished body.
 */
#include "tools/genfonts/bgiwriter.h"

#include <algorithm>

namespace genfonts {

namespace {

void PutWord(QByteArray& out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// Masking after the clamp leaves bit 7 free for the operation flags: -1 becomes 0x7F, and 100 is
// cut to 63.
char Coordinate7(int v) { return char(std::clamp(v, -64, 63) & 0x7F); }

QByteArray FileHeader(const TBgiFont& font, int fontSize)
{
    // The literal is split after \x08 because the B of "BGI" would otherwise be read as one more
    // hex digit.
    QByteArray header("PK\x08\x08" "BGI Stroked Font V1.1 - Vardo Hershey\r\n", -1);
    header.append('\x1A');
    PutWord(header, 0x80);
    header.append(font.name.left(4).leftJustified(4, ' '));
    PutWord(header, fontSize);
    header.append(char(1)); // font version
    header.append(char(0));
    header.append(char(1)); // minimal BGI version
    header.append(char(0));
    // Pads or cuts to exactly 128 bytes, the 0x80 written above.
    return header.leftJustified(128, '\0', true);
}

} // namespace

QByteArray BuildBgiFile(const TBgiFont& font)
{
    const int count = int(std::min<size_t>(font.chars.size(), 255));
    QByteArray strokes;
    std::vector<int> offsets;
    for (int i = 0; i < count; ++i) {
        offsets.push_back(int(strokes.size()));
        for (const TBgiStroke& s : font.chars[size_t(i)].strokes) {
            strokes.append(char(Coordinate7(s.x) | 0x80));
            strokes.append(char(Coordinate7(s.y) | (s.draw ? 0x80 : 0)));
        }
        strokes.append(2, '\0');
    }
    QByteArray body;
    body.append('+');
    PutWord(body, count);
    body.append('\0');
    body.append(char(font.firstChar));
    // The strokes follow 16 header bytes, two offset bytes and one width byte per character: 224
    // characters give 688.
    PutWord(body, 16 + 3 * count);
    body.append('\0'); // scan flag
    body.append(char(std::clamp(font.capHeight, 0, 127)));
    body.append('\0'); // base line
    body.append(char(std::clamp(font.descender, -128, 0)));
    body.append(5, '\0');
    for (int off : offsets)
        PutWord(body, off);
    for (int i = 0; i < count; ++i)
        body.append(char(std::clamp(font.chars[size_t(i)].width, 0, 255)));
    body.append(strokes);
    return FileHeader(font, int(body.size())) + body;
}

} // namespace genfonts
