/*
 * Checks and decodes stroked font data into one flat list of moves and lines, with a table of
 * where each character starts. Assign gathers the strokes in local vectors and fills the members
 * only after each character has met its end pair, so refused data leaves the object empty.
 * LoadFile cuts off the file header and hands the rest to Assign; Begin and End then return slices
 * by character code.
 */
#include "programs/quindar/map/draw/strokefont.h"

#include <QFile>

namespace quindar::map {

namespace {

constexpr int kFontHeader = 16;

int Word(const QByteArray& d, qsizetype at) { return quint8(d[at]) | (quint8(d[at + 1]) << 8); }

// Sign-extends seven bits, range -64 to 63: 0x7F is 127 - 128 = -1 and 0x3F stays 63. Bit 7 is
// dropped because in the second byte it carries the draw flag.
qint8 Coordinate7(quint8 b)
{
    const int v = b & 0x7F;
    return qint8(v & 0x40 ? v - 128 : v);
}

} // namespace

void TStrokeFontData::Clear()
{
    firstChar_ = count_ = capHeight_ = 0;
    byteSize_ = 0;
    widths_.clear();
    starts_.clear();
    ops_.clear();
}

bool TStrokeFontData::Assign(const QByteArray& data)
{
    Clear();
    const qsizetype size = data.size();
    if (size < kFontHeader)
        return false;
    const int count = quint8(data[1]);
    const qsizetype strokeBase = Word(data, 5);
    // Two offset bytes and one width byte per character must fit, which keeps the table reads
    // below in bounds.
    if (kFontHeader + 3 * qsizetype(count) > size || strokeBase > size)
        return false;
    std::vector<TStrokeOp> ops;
    std::vector<qint32> starts;
    for (int i = 0; i < count; ++i) {
        starts.push_back(qint32(ops.size()));
        qsizetype at = strokeBase + Word(data, kFontHeader + 2 * i);
        for (;;) {
            if (at + 1 >= size)
                return false; // the strokes run past the data without an end pair
            const quint8 b1 = quint8(data[at]);
            const quint8 b2 = quint8(data[at + 1]);
            at += 2;
            if (b1 == 0 && b2 == 0)
                break;
            ops.push_back({Coordinate7(b1), Coordinate7(b2), (b2 & 0x80) != 0});
        }
    }
    // One extra index closes the last character, so End can read entry i + 1 for it.
    starts.push_back(qint32(ops.size()));
    for (int i = 0; i < count; ++i)
        widths_.push_back(quint8(data[kFontHeader + 2 * count + i]));
    ops_ = std::move(ops);
    starts_ = std::move(starts);
    firstChar_ = quint8(data[4]);
    capHeight_ = quint8(data[8]);
    count_ = count;
    byteSize_ = qint32(size);
    return true;
}

TStrokeFontData::TLoad TStrokeFontData::LoadFile(const QString& path, bool requireSignature)
{
    Clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return TLoad::NotOpened;
    const QByteArray all = file.readAll();
    if (requireSignature && !all.startsWith(QByteArray("PK\x08\x08", 4)))
        return TLoad::WrongSignature;
    if (all.size() >= kBgiFileHeader + kFontHeader && Assign(all.mid(kBgiFileHeader)))
        return TLoad::Loaded;
    return TLoad::Damaged;
}

const TStrokeOp* TStrokeFontData::Begin(uint code) const
{
    return HasChar(code) ? ops_.data() + starts_[code - uint(firstChar_)] : nullptr;
}

const TStrokeOp* TStrokeFontData::End(uint code) const
{
    return HasChar(code) ? ops_.data() + starts_[code - uint(firstChar_) + 1] : nullptr;
}

} // namespace quindar::map
