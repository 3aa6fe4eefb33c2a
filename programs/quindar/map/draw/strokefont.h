#pragma once
// The stroke data of a BGI stroked font (the file from byte 128 on), checked
// whole when it is read: the font header, both tables and every character's
// strokes up to its end pair must lie inside the data, or the font is
// damaged and holds nothing. Characters are decoded once into moves and
// lines in font units (x right, y up from the base line).
#include <QByteArray>
#include <QString>

#include <vector>

namespace quindar::map {

struct TStrokeOp {
    qint8 x = 0;
    qint8 y = 0;
    bool draw = false;
};

class TStrokeFontData {
public:
    // The bytes after the 128-byte file header; false (and nothing held)
    // when they are damaged.
    bool Assign(const QByteArray& data);
    // Reads a font file: it loads, does not open, is shorter than its
    // headers or damaged, or (when the signature is asked for) does not
    // begin with "PK", 8, 8.
    enum class TLoad { Loaded, NotOpened, Damaged, WrongSignature };
    TLoad LoadFile(const QString& path, bool requireSignature = false);
    void Clear();

    bool IsEmpty() const { return count_ == 0; }
    qint32 ByteSize() const { return byteSize_; }
    int CapHeight() const { return capHeight_; }
    int FirstChar() const { return firstChar_; }
    int CharCount() const { return count_; }
    // A code outside the font holds no strokes and no width.
    bool HasChar(uint code) const { return code >= uint(firstChar_) && code < uint(firstChar_ + count_); }
    int Width(uint code) const { return HasChar(code) ? widths_[code - uint(firstChar_)] : 0; }
    // The character's strokes: [begin, end) of the decoded operations.
    const TStrokeOp* Begin(uint code) const;
    const TStrokeOp* End(uint code) const;

private:
    int firstChar_ = 0;
    int count_ = 0;
    int capHeight_ = 0;
    qint32 byteSize_ = 0;
    std::vector<quint8> widths_;
    std::vector<qint32> starts_; // count + 1 indexes into ops_
    std::vector<TStrokeOp> ops_;
};

// The size of the BGI file header that the font data follows.
inline constexpr int kBgiFileHeader = 128;

} // namespace quindar::map
