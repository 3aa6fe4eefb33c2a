/*
 * Turns the raw bytes of a block's files into plain values. TRecordFile delivers whole records by
 * number or in sequence, and the decoders pick the fields from fixed offsets. The decoders check
 * no lengths, so their buffer must hold a full record of the matching size. INFO.TXT takes a
 * separate path as text, where unknown keys are skipped and missing ones leave the defaults.
 */
#include "programs/quindar/gisimport/blockformat.h"

#include "programs/quindar/gisimport/ctiradek.h"

#include "platform/fs/filenames.h"
#include "platform/fs/paths.h"
#include "platform/text/codepage.h"

#include <QtEndian>

#include <bit>
#include <cmath>
#include <cstring>

namespace quindar::gis {

namespace {
// Fields start at odd offsets such as 19 or 27, so they are put together from bytes, which needs
// no alignment and gives the same result on any host byte order.
qint32 I32(const char* p) { return qFromLittleEndian<qint32>(p); }
qint16 I16(const char* p) { return qFromLittleEndian<qint16>(p); }
// A plain char may be signed; the cast keeps a byte of 200 from turning into -56.
quint8 U8(const char* p) { return quint8(*p); }
double R(const char* p) { return R48ToDouble(p); }

// Takes 4 x 6 = 24 bytes, so a line's box at 61 ends just before the real at 85.
void Box(const char* p, TBox& box)
{
    for (int k = 0; k < 4; ++k)
        box[size_t(k)] = R(p + 6 * k);
}
} // namespace

// Byte 0 is the exponent, bytes 1 to 5 the fraction from its lowest byte up, with the sign in the
// top bit of byte 5. Hex 82 00 00 00 00 20 has exponent 130 and fraction 2^37, which gives (1 +
// 0.25) x 2 = 2.5; with A0 as the last byte it is -2.5.
double R48ToDouble(const char* bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    if (b[0] == 0)
        return 0;
    quint64 fraction = 0;
    for (int i = 4; i >= 0; --i)
        fraction = (fraction << 8) | b[1 + i];
    // Taken before the mask clears it; the later shift by 24 moves it from bit 39 to bit 63, the
    // sign of a double.
    const quint64 sign = fraction & (quint64(1) << 39);
    fraction &= (quint64(1) << 39) - 1;
    // Every value of the format is a normal double: its bits are put
    // together directly (the exponent 1 to 255 less 129, rebiased; the
    // fraction's 39 bits at the top of the 52).
    const quint64 bits = (sign << 24) | (quint64(int(b[0]) - 129 + 1023) << 52) | (fraction << 13);
    return std::bit_cast<double>(bits);
}

// Scales the value to an integer of 40 significant bits and rounds there, halves away from zero.
// 2^40 + 1 becomes 549755813888.5, is rounded to 549755813889 and comes back as 2^40 + 2. Zero,
// infinities and NaN are returned unchanged.
double RoundToR48(double value)
{
    if (value == 0 || !std::isfinite(value))
        return value;
    int exponent = 0;
    const double fr = std::frexp(std::fabs(value), &exponent);
    const double scale = std::ldexp(1.0, 40); // 1 implicit + 39 fraction bits
    const double rounded = std::ldexp(std::round(fr * scale), exponent - 40);
    return value < 0 ? -rounded : rounded;
}

void DecodeLine(const char* r, TLineRecord& o)
{
    o.cislo = I32(r);
    o.druh = I16(r + 4);
    o.presnost = U8(r + 6);
    o.flags = U8(r + 7);
    o.barva = I16(r + 9);
    o.znacka = I16(r + 11);
    o.symbol = I16(r + 13);
    o.firstVertex = I32(r + 19);
    o.lastVertex = I32(r + 23);
    // The block covers bytes 27 to 46, so the four link fields decoded next, at 32 to 41, are also
    // in it as links[5] to links[14].
    std::memcpy(o.links.data(), r + 27, o.links.size());
    o.nextForwardLine = I32(r + 32);
    o.nextForwardForward = U8(r + 36) == 1;
    o.nextBackwardLine = I32(r + 37);
    o.nextBackwardForward = U8(r + 41) == 1;
    o.leftArea = I32(r + 47);
    o.rightArea = I32(r + 51);
    Box(r + 61, o.box);
    o.refFirst = R(r + 85);
    o.refSecond = R(r + 91);
    o.angle = R(r + 97);
}

void DecodeArea(const char* r, TAreaRecord& o)
{
    o.cislo = I32(r);
    o.druh = I16(r + 4);
    o.flags = U8(r + 6);
    o.barva = I16(r + 8);
    o.znacka = I16(r + 10);
    o.lineNo = I32(r + 16);
    o.hasChildren = U8(r + 24) != 0;
    o.paterNo = I32(r + 25);
    o.refFirst = R(r + 29);
    o.refSecond = R(r + 35);
    Box(r + 41, o.box);
    o.size = R(r + 65);
}

void DecodePoint(const char* r, TPointRecord& o)
{
    o.cislo = I32(r);
    o.druh = I16(r + 4);
    o.presnost = U8(r + 6);
    o.flags = U8(r + 7);
    o.barva = I16(r + 9);
    o.znacka = I16(r + 11);
    o.first = R(r + 17);
    o.second = R(r + 23);
    o.angle = R(r + 29);
}

// Reads the first 61 of the 85 bytes; the rest of the record is not decoded here.
void DecodeText(const char* r, TTextRecord& o)
{
    o.cislo = I32(r);
    o.druh = I16(r + 4);
    o.textAtrib = U8(r + 11);
    o.textMode = U8(r + 12);
    o.font = U8(r + 13);
    o.startFirst = R(r + 14);
    o.startSecond = R(r + 20);
    o.height = R(r + 26);
    o.widthCoef = R(r + 32);
    o.direction = R(r + 38);
    o.slope = R(r + 45);
    o.distance = R(r + 51);
    o.barva = I16(r + 57);
    o.znacka = I16(r + 59);
}

void DecodeCoord(const char* r, double& first, double& second)
{
    first = R(r);
    second = R(r + 6);
}

// When opening fails the count stays 0 and IsOpen is false. An incomplete last record is not
// counted: 250 bytes of 103-byte records make 2. The record size must not be 0.
TRecordFile::TRecordFile(const QString& path, int recordSize) : size_(recordSize)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return;
    const qint64 count = file->size() / recordSize;
    count_ = count > INT32_MAX ? INT32_MAX : qint32(count);
    if (file->size() <= kWholeFileLimit) {
        whole_ = file->readAll();
        // A flag of its own, since an empty file leaves no bytes to tell it from one that failed
        // to open.
        inMemory_ = true;
        // A file cut short meanwhile has fewer records.
        count_ = qint32(std::min<qint64>(count_, whole_.size() / recordSize));
        return;
    }
    file_ = std::move(file);
}

// Random and sequential reads share next_: after ReadAt(5) the next ReadNext gives record 6. A
// failed read leaves next_ alone, so ReadNext would try the same record again.
bool TRecordFile::ReadAt(qint32 n, char* buffer)
{
    if (!IsOpen() || n < 0 || n >= count_)
        return false;
    if (inMemory_) {
        std::memcpy(buffer, whole_.constData() + qint64(n) * size_, size_t(size_));
        next_ = n + 1;
        return true;
    }
    const qint64 at = qint64(n) * size_;
    if (at != position_ && !file_->seek(at))
        return false;
    // Unknown until the read succeeds; after a short read the next call then seeks instead of
    // relying on a wrong position.
    position_ = -1;
    if (file_->read(buffer, size_) != size_)
        return false;
    position_ = at + size_;
    next_ = n + 1;
    return true;
}

bool TRecordFile::ReadNext(char* buffer) { return ReadAt(next_, buffer); }

QString BlockFile(const QString& blockName, const QString& fileName)
{
    const QString dir = platform::MapPath(blockName);
    return platform::ResolveInDir(dir, fileName);
}

// Text that is not a whole number counts as 0 and ends in the default: " 852 " gives Latin 2,
// "cp852" gives IBM.
TCodePage CodePageFromText(const QString& value)
{
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    switch (ok ? n : 0) {
    case 1:
    case 867:
        return TCodePage::cpKamenickych;
    case 2:
    case 852:
        return TCodePage::cpLatin2;
    case 1250:
        return TCodePage::cpWindows;
    default:
        return TCodePage::cpIBM;
    }
}

TBlockInfo ReadBlockInfo(const QString& blockName)
{
    TBlockInfo info;
    QFile file(BlockFile(blockName, QStringLiteral("INFO.TXT")));
    // INFO.TXT is a few lines; anything larger is not read.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 1 << 20)
        return info;
    bool rectSeen = false, pageSeen = false;
    for (QString line : platform::FromCp1250(file.readAll()).split(QLatin1Char('\n'))) {
        line.remove(QLatin1Char('\r'));
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = line.left(eq).trimmed().toUpper();
        const QString value = line.mid(eq + 1);
        // Only the first line with this key counts, even if its numbers cannot be read.
        if (key == QLatin1String("OPSANYOBDELNIKBLOKU") && !rectSeen) {
            rectSeen = true;
            double v[4] = {0, 0, 0, 0};
            TCtiRadekClass scan(value);
            for (double& x : v) {
                const double read = scan.ReadReal();
                // The numbers from the faulty one on stay 0, and the rectangle is still filled
                // from all four.
                if (scan.Error())
                    break;
                x = read;
            }
            // Changing the sign swaps least and greatest: 1000, 2000, 1500, 2600 in the file
            // become -1500, -2600, -1000, -2000, so the minimum still comes first.
            info.rect[0] = -v[2];
            info.rect[1] = -v[3];
            info.rect[2] = -v[0];
            info.rect[3] = -v[1];
            for (double& x : info.rect)
                if (x == 0)
                    x = 0; // no negative zero
        } else if (key == QLatin1String("CODEPAGE") && !pageSeen) {
            pageSeen = true;
            info.codePage = CodePageFromText(value);
        }
    }
    return info;
}

} // namespace quindar::gis
