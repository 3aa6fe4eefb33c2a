#pragma once
// The files of a GIS block directory as the readers see them: the 6-byte
// reals, the fixed-size records of TN.CRD, TN.LIN, TN.ARE, TN.PNT and
// TN.TBX decoded into plain values, a record file read through a buffered
// stream, and INFO.TXT (the block's extent and code page).
#include "script/gis/brenkprops.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <array>
#include <memory>

namespace quindar::gis {

using script::gis::TCodePage;

// (-1)^sign x (1 + fraction / 2^39) x 2^(exponent - 129); 0 for exponent 0.
double R48ToDouble(const char* bytes);
// The value as the 6-byte real holds it.
double RoundToR48(double value);

inline constexpr int kCoordRecordSize = 12;
inline constexpr int kLineRecordSize = 103;
inline constexpr int kAreaRecordSize = 71;
inline constexpr int kPointRecordSize = 35;
inline constexpr int kTextRecordSize = 85;

// Least first, least second, greatest first, greatest second (file values).
using TBox = std::array<double, 4>;

struct TLineRecord {
    qint32 cislo = 0;
    qint16 druh = 0;
    quint8 presnost = 0;
    quint8 flags = 0;
    qint16 barva = 0;
    qint16 znacka = 0;
    qint16 symbol = 0;
    qint32 firstVertex = 0;
    qint32 lastVertex = 0;
    std::array<char, 20> links{}; // the link block
    qint32 nextForwardLine = 0;
    bool nextForwardForward = false;
    qint32 nextBackwardLine = 0;
    bool nextBackwardForward = false;
    qint32 leftArea = 0;
    qint32 rightArea = 0;
    TBox box{};
    double refFirst = 0, refSecond = 0;
    double angle = 0;

    bool Deleted() const { return flags & 1; }
    // Bits 2 and 3: not read as a line object.
    bool NotALine() const { return flags & 0x0C; }
};

struct TAreaRecord {
    qint32 cislo = 0;
    qint16 druh = 0;
    quint8 flags = 0;
    qint16 barva = 0;
    qint16 znacka = 0;
    qint32 lineNo = 0;
    bool hasChildren = false;
    qint32 paterNo = 0;
    double refFirst = 0, refSecond = 0;
    TBox box{};
    double size = 0;

    // Bits 0 to 2 clear and a size above 0.001.
    bool Valid() const { return (flags & 7) == 0 && size > 0.001; }
};

struct TPointRecord {
    qint32 cislo = 0;
    qint16 druh = 0;
    quint8 presnost = 0;
    quint8 flags = 0;
    qint16 barva = 0;
    qint16 znacka = 0;
    double first = 0, second = 0;
    double angle = 0;
    bool Deleted() const { return flags & 1; }
};

struct TTextRecord {
    qint32 cislo = 0;
    qint16 druh = 0;
    quint8 textAtrib = 0;
    quint8 textMode = 0;
    quint8 font = 0;
    double startFirst = 0, startSecond = 0;
    double height = 0, widthCoef = 0, direction = 0, slope = 0, distance = 0;
    qint16 barva = 0;
    qint16 znacka = 0;
    bool Deleted() const { return textAtrib & script::gis::ZrusenT; }
};

void DecodeLine(const char* r, TLineRecord& out);
void DecodeArea(const char* r, TAreaRecord& out);
void DecodePoint(const char* r, TPointRecord& out);
void DecodeText(const char* r, TTextRecord& out);
void DecodeCoord(const char* r, double& first, double& second);

// A file of fixed-size records; a missing file has no records. A file up
// to kWholeFileLimit bytes is read whole when opened (a block's files are
// read at random: boundary walks, vertex ranges), a larger one through a
// buffered stream. Nothing is read outside the file.
inline constexpr qint64 kWholeFileLimit = 512LL << 20;

class TRecordFile {
public:
    TRecordFile(const QString& path, int recordSize);
    bool IsOpen() const { return inMemory_ || (file_ && file_->isOpen()); }
    qint32 RecordCount() const { return count_; }
    int RecordSize() const { return size_; }
    // The record at N (0 to count - 1) into the buffer; false outside the file.
    bool ReadAt(qint32 n, char* buffer);
    // The next record; false at the end.
    bool ReadNext(char* buffer);
    void Seek(qint32 n) { next_ = n; }
    qint32 NextRecord() const { return next_; }

private:
    std::unique_ptr<QFile> file_;
    QByteArray whole_;
    bool inMemory_ = false;
    int size_;
    qint32 count_ = 0;
    qint32 next_ = 0;
    qint64 position_ = -1;
};

// A path inside a block directory: the directory, "\" and the name, mapped
// onto this file system (letter case of the name ignored).
QString BlockFile(const QString& blockName, const QString& fileName);

struct TBlockInfo {
    // MinX, MinY, MaxX, MaxY of the map; all 0 without a known extent.
    double rect[4] = {0, 0, 0, 0};
    // The least and greatest first file coordinates (both 0: no extent).
    bool HasExtent() const { return rect[0] != 0 || rect[2] != 0; }
    TCodePage codePage = TCodePage::cpIBM;
};

// INFO.TXT of the block; a missing or unreadable file gives no extent and cpIBM.
TBlockInfo ReadBlockInfo(const QString& blockName);
// CODEPAGE's value: 1 or 867 Kamenický, 2 or 852 Latin 2, 1250 Windows, else IBM.
TCodePage CodePageFromText(const QString& value);

} // namespace quindar::gis
