#pragma once
// Writes small GIS block directories for tests: the 6-byte reals, the five
// record layouts (TN.CRD, TN.LIN, TN.ARE, TN.PNT, TN.TBX with TN.TTX),
// INFO.TXT and dBase attribute tables. Header-only, so that every test that
// needs a block (the readers, the attribute records, the map display) builds
// its fixture the same way. Coordinates are file coordinates: positive
// S-JTSK values, first = Y, second = X.
#include "platform/db/field.h"
#include "platform/db/table.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QVariant>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace blockwriter {

// The 6-byte real: exponent byte biased by 129, 39-bit fraction least
// significant byte first, the sign in the top bit of byte 5.
inline QByteArray R48(double value)
{
    QByteArray out(6, '\0');
    if (value == 0 || !std::isfinite(value))
        return out;
    const bool negative = value < 0;
    int exponent = 0;
    const double fr = std::frexp(std::fabs(value), &exponent); // [0.5, 1)
    int biased = exponent + 128;
    double mantissa = fr * 2 - 1; // [0, 1)
    auto fraction = static_cast<quint64>(std::llround(mantissa * double(1ULL << 39)));
    if (fraction >> 39) { // rounded up to 2.0
        fraction = 0;
        ++biased;
    }
    if (biased <= 0 || biased > 255)
        return out;
    out[0] = char(biased);
    for (int i = 0; i < 5; ++i)
        out[1 + i] = char((fraction >> (8 * i)) & 0xFF);
    if (negative)
        out[5] = char(quint8(out[5]) | 0x80);
    return out;
}

// A fixed-size record filled field by field.
class TRecord {
public:
    explicit TRecord(int size) : bytes_(size, '\0') {}
    TRecord& I32(int offset, qint32 v) { qToLittleEndian<qint32>(v, bytes_.data() + offset); return *this; }
    TRecord& I16(int offset, qint16 v) { qToLittleEndian<qint16>(v, bytes_.data() + offset); return *this; }
    TRecord& U8(int offset, quint8 v) { bytes_[offset] = char(v); return *this; }
    TRecord& Real(int offset, double v) { std::memcpy(bytes_.data() + offset, R48(v).constData(), 6); return *this; }
    const QByteArray& Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

struct TPoint2 {
    double first = 0;
    double second = 0;
};

// A link of a line to the next line of an area boundary.
struct TLink {
    qint32 line = 0;
    quint8 forward = 1;
};

struct TLine {
    qint32 cislo = 0;
    qint16 druh = 0;
    qint16 barva = 0;
    qint16 znacka = 0;
    qint16 symbol = 0;
    quint8 presnost = 0;
    quint8 flags = 0;
    std::vector<TPoint2> vertices;
    qint32 leftArea = 0;
    qint32 rightArea = 0;
    TLink nextForward;  // walking first to last vertex
    TLink nextBackward; // walking last to first vertex
    double angle = 0;
    // Set to write other vertex indexes than the ones the vertices get.
    qint32 firstVertex = -1;
    qint32 lastVertex = -1;
};

struct TArea {
    qint32 cislo = 0;
    qint16 druh = 0;
    qint16 barva = 0;
    qint16 znacka = 0;
    quint8 flags = 0;
    qint32 lineNo = 0;
    quint8 hasChildren = 0;
    qint32 paterNo = 0;
    TPoint2 reference;
    double size = 1000;
    // The box; left 0 it is the box of the boundary lines that name the area.
    double box[4] = {0, 0, 0, 0};
};

struct TPointRec {
    qint32 cislo = 0;
    qint16 druh = 0;
    qint16 barva = 0;
    qint16 znacka = 0;
    quint8 presnost = 0;
    quint8 flags = 0;
    TPoint2 at;
    double angle = 0;
};

struct TTextRec {
    qint32 cislo = 0;
    qint16 druh = 0;
    quint8 textAtrib = 0;
    quint8 textMode = 0;
    quint8 font = 0;
    TPoint2 start;
    double height = 0, widthCoef = 0, direction = 0, slope = 0, distance = 0;
    qint16 barva = 0;
    qint16 znacka = 0;
    QByteArray text;
};

// A block directory's content; Write puts it on disk. Record 0 of the line,
// area and point files is the header record (written as zeros); the texts
// start at record 0 unless a header text is asked for.
class TBlock {
public:
    std::vector<TLine> lines;      // numbers are their record numbers: give cislo = index + 1
    std::vector<TArea> areas;
    std::vector<TPointRec> points;
    std::vector<TTextRec> texts;
    QByteArray info;               // INFO.TXT; empty: no file
    bool writeLines = true, writeAreas = true, writePoints = true, writeTexts = true, writeTtx = true;

    // Writes the files into `dir` (created). Answers the directory.
    QString Write(const QString& dir) const
    {
        QDir().mkpath(dir);
        QByteArray crd, lin(103, '\0'), are(71, '\0'), pnt(35, '\0'), tbx, ttx;
        std::vector<std::vector<double>> boxes(lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            const TLine& l = lines[i];
            const qint32 first = qint32(crd.size() / 12);
            double box[4] = {1e300, 1e300, -1e300, -1e300};
            for (const TPoint2& v : l.vertices) {
                crd += R48(v.first) + R48(v.second);
                box[0] = std::min(box[0], v.first);
                box[1] = std::min(box[1], v.second);
                box[2] = std::max(box[2], v.first);
                box[3] = std::max(box[3], v.second);
            }
            if (l.vertices.empty())
                box[0] = box[1] = box[2] = box[3] = 0;
            boxes[i] = {box[0], box[1], box[2], box[3]};
            const qint32 last = first + qint32(l.vertices.size()) - 1;
            TRecord r(103);
            r.I32(0, l.cislo).I16(4, l.druh).U8(6, l.presnost).U8(7, l.flags).I16(9, l.barva).I16(11, l.znacka);
            r.I16(13, l.symbol).I32(19, l.firstVertex >= 0 ? l.firstVertex : first);
            r.I32(23, l.lastVertex >= 0 ? l.lastVertex : last);
            r.I32(32, l.nextForward.line).U8(36, l.nextForward.forward);
            r.I32(37, l.nextBackward.line).U8(41, l.nextBackward.forward);
            r.I32(47, l.leftArea).I32(51, l.rightArea);
            for (int k = 0; k < 4; ++k)
                r.Real(61 + 6 * k, box[k]);
            const TPoint2 ref = l.vertices.empty() ? TPoint2{} : l.vertices.front();
            r.Real(85, ref.first).Real(91, ref.second).Real(97, l.angle);
            lin += r.Bytes();
        }
        for (const TArea& a : areas) {
            double box[4] = {a.box[0], a.box[1], a.box[2], a.box[3]};
            if (box[0] == 0 && box[2] == 0) {
                double b[4] = {1e300, 1e300, -1e300, -1e300};
                for (size_t i = 0; i < lines.size(); ++i)
                    if (lines[i].leftArea == a.cislo || lines[i].rightArea == a.cislo)
                        for (int k = 0; k < 4; ++k)
                            b[k] = k < 2 ? std::min(b[k], boxes[i][k]) : std::max(b[k], boxes[i][k]);
                if (b[0] < 1e300)
                    std::memcpy(box, b, sizeof box);
            }
            TRecord r(71);
            r.I32(0, a.cislo).I16(4, a.druh).U8(6, a.flags).I16(8, a.barva).I16(10, a.znacka).I32(16, a.lineNo);
            r.U8(24, a.hasChildren).I32(25, a.paterNo).Real(29, a.reference.first).Real(35, a.reference.second);
            for (int k = 0; k < 4; ++k)
                r.Real(41 + 6 * k, box[k]);
            r.Real(65, a.size);
            are += r.Bytes();
        }
        for (const TPointRec& p : points) {
            TRecord r(35);
            r.I32(0, p.cislo).I16(4, p.druh).U8(6, p.presnost).U8(7, p.flags).I16(9, p.barva).I16(11, p.znacka);
            r.Real(17, p.at.first).Real(23, p.at.second).Real(29, p.angle);
            pnt += r.Bytes();
        }
        for (const TTextRec& t : texts) {
            TRecord r(85);
            r.I32(0, t.cislo).I16(4, t.druh).U8(11, t.textAtrib).U8(12, t.textMode).U8(13, t.font);
            r.Real(14, t.start.first).Real(20, t.start.second).Real(26, t.height).Real(32, t.widthCoef);
            r.Real(38, t.direction).Real(45, t.slope).Real(51, t.distance).I16(57, t.barva).I16(59, t.znacka);
            tbx += r.Bytes();
            ttx += t.text + "\r\n";
        }
        Put(dir, "TN.CRD", crd, writeLines || writeAreas);
        Put(dir, "TN.LIN", lin, writeLines || writeAreas);
        Put(dir, "TN.ARE", are, writeAreas);
        Put(dir, "TN.PNT", pnt, writePoints);
        Put(dir, "TN.TBX", tbx, writeTexts);
        Put(dir, "TN.TTX", ttx, writeTexts && writeTtx);
        Put(dir, "INFO.TXT", info, !info.isEmpty());
        return dir;
    }

    static void Put(const QString& dir, const char* name, const QByteArray& bytes, bool write)
    {
        const QString path = dir + QLatin1Char('/') + QLatin1String(name);
        if (!write) {
            QFile::remove(path);
            return;
        }
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(bytes);
    }
};

// A square ring of one line around (x, y) with side `side`, bounding area
// `left` on its left (walking forwards) and `right` on its right.
inline TLine SquareLine(qint32 cislo, double x, double y, double side, qint32 left, qint32 right)
{
    TLine l;
    l.cislo = cislo;
    l.vertices = {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}, {x, y}};
    l.leftArea = left;
    l.rightArea = right;
    l.nextForward = {cislo, 1};
    l.nextBackward = {cislo, 0};
    return l;
}

// One column of an attribute table and a row's values in column order.
struct TColumn {
    QString name;
    platform::db::TFieldType type;
    int size = 0;
};

// Writes the dBase table `name` (e.g. "P0110.DBF") into `dir`; answers its path.
inline QString WriteTable(const QString& dir, const QString& name, const std::vector<TColumn>& columns,
                          const std::vector<std::vector<QVariant>>& rows)
{
    QDir().mkpath(dir);
    platform::db::TTable t;
    t.SetDatabaseName(dir);
    t.SetTableName(name);
    t.SetTableType(platform::db::TTableType::ttDBase);
    for (const TColumn& c : columns)
        t.FieldDefs().Add(c.name, c.type, c.size);
    t.CreateTable();
    t.Open();
    for (const auto& row : rows) {
        t.Append();
        for (size_t i = 0; i < row.size() && i < columns.size(); ++i)
            t.FieldByName(columns[i].name).SetAsString(row[i].toString());
        t.Post();
    }
    const QString path = t.FilePath();
    t.Close();
    return path;
}

} // namespace blockwriter
