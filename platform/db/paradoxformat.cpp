/*
 * Translates between the bytes of Paradox files and the structures used in memory. ParseHeader
 * reads a header into a Header, while BuildTableHeader and BuildIndexHeader lay out new ones; in
 * each case the bytes are kept in `raw`, where StoreCounts later writes the changing counters.
 * FieldFromDef and DefFromField map field definitions to stored types and back. DecodeValue and
 * EncodeValue convert single values in a record, with a field of zero bytes standing for blank.
 * Numbers are stored with the sign bit turned over and the high byte first, so their bytes sort
 * like the values.
 */
#include "platform/db/paradoxformat.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>
#include <cstring>

namespace platform::db::detail::px {
namespace {

constexpr qint64 kJulianOfDayZero = 1721425; // QDate(1,1,1) is Paradox day 1
constexpr double kMsPerDay = 86400000.0;
// Run-time pointers that the engine keeps in the header; files carry the
// values of the memory the header was built in. New headers get values of
// the same shape, relative to this base.
constexpr quint32 kPointerBase = 0x61C3FF00u;

// Does not return, so callers go on after it without an else.
[[noreturn]] void BadValue(const Field& field, const QVariant& value)
{
    throw EDatabaseError(TDbErrorCode::InvalidValue,
                         QStringLiteral("Hodnota „%1“ se nevejde do pole %2.").arg(value.toString(), field.name));
}

// Holds at most 8 bytes; further ones would push the first out at the top.
quint64 GetBE(const char* p, int n)
{
    quint64 v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
}

// Writes the low n bytes of v from the last byte backwards; anything higher is dropped.
void PutBE(char* p, int n, quint64 v)
{
    for (int i = n - 1; i >= 0; --i) {
        p[i] = static_cast<char>(v & 0xFF);
        v >>= 8;
    }
}

double DecodeDouble(const char* p)
{
    quint64 bits = GetBE(p, 8);
    // A set top bit marks a number that is not negative, which just loses the bit; a negative one
    // was stored with all its bits inverted.
    if (bits & 0x8000000000000000ull)
        bits &= ~0x8000000000000000ull;
    else
        bits = ~bits;
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// 1.0 is stored as BF F0 and six zero bytes, and 0 as 80 and seven zero bytes. No finite number
// gives eight zero bytes, so none can be taken for a blank.
void EncodeDouble(double d, char* p)
{
    if (d == 0)
        d = 0; // no negative zero
    quint64 bits;
    std::memcpy(&bits, &d, sizeof bits);
    if (bits & 0x8000000000000000ull)
        bits = ~bits;
    else
        bits |= 0x8000000000000000ull;
    PutBE(p, 8, bits);
}

// In two bytes, 80 05 is 5, while 7F FF turns into FFFF, whose sign bit is set, so it is extended
// to -1.
qint64 DecodeSigned(const char* p, int n)
{
    const quint64 raw = GetBE(p, n);
    const quint64 sign = 1ull << (8 * n - 1);
    const quint64 v = raw ^ sign;
    if (v & sign)
        return static_cast<qint64>(v | ~((sign << 1) - 1)); // extend the sign
    return static_cast<qint64>(v);
}

// The reverse of DecodeSigned: 5 becomes 80 05 and -1 becomes 7F FF. The most negative value of a
// width would come out as zero bytes, which mean blank, so callers have to keep it out.
void EncodeSigned(qint64 v, char* p, int n)
{
    const quint64 sign = 1ull << (8 * n - 1);
    PutBE(p, n, (static_cast<quint64>(v) & ((sign << 1) - 1)) ^ sign);
}

// The limit holds on both sides, which leaves out -32768 for a short: its bytes would read as a
// blank.
qint64 ToInteger(const Field& field, const QVariant& value, qint64 limit)
{
    bool ok = false;
    qint64 v;
    if (value.typeId() == QMetaType::Double) {
        const double d = value.toDouble();
        // Has to come before llround, whose result is not defined for values out of range. It
        // looks at the unrounded number, so 32767.4 is refused for a short.
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(limit))
            BadValue(field, value);
        v = std::llround(d);
        ok = true;
    } else if (value.typeId() == QMetaType::Int) {
        // the type a field's assignment gives integers: read without a conversion
        v = value.toInt();
        ok = true;
    } else {
        // Other types, text among them, go through the variant's own conversion, and `ok` tells
        // whether it worked.
        v = value.toLongLong(&ok);
    }
    if (!ok || v > limit || v < -limit)
        BadValue(field, value);
    return v;
}

// 1 January 1970 is Julian day 2440588 and so day 719163 here.
qint64 DayNumber(const QDate& date)
{
    return date.toJulianDay() - kJulianOfDayZero;
}

QDate DateOfDay(qint64 day)
{
    return QDate::fromJulianDay(day + kJulianOfDayZero);
}

quint32 DosDateTimeNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    // The year counts from 1980 and seconds are kept in steps of two. 6 May 2024, 12:30:10 gives
    // the date 22694 and the time 25541.
    const quint32 date = static_cast<quint32>(((d.year() - 1980) << 9) | (d.month() << 5) | d.day());
    const quint32 time = static_cast<quint32>((t.hour() << 11) | (t.minute() << 5) | (t.second() / 2));
    return (date << 16) | time;
}

int TableNameLength(int version)
{
    return version >= 0x0C ? 261 : 79;
}

// Whether a field's size in the record is one its type can hold: the
// number decoders read 2, 4 or 8 bytes, a blob needs its 10-byte
// descriptor, a BCD value is 17 bytes whatever the size byte says.
bool SizeFitsType(std::uint8_t type, int length)
{
    switch (type) {
    case kShort: return length == 2;
    case kDate:
    case kLong:
    case kTime:
    case kAutoInc: return length == 4;
    case kCurrency:
    case kNumber:
    case kTimestamp: return length == 8;
    case kLogical: return length == 1;
    case kMemo:
    case kBlob:
    case kFmtMemo:
    case kOle:
    case kGraphic: return length >= kMemoTail;
    case kBcd: return length == 17;
    default: return length >= 1; // alpha, bytes and types the layer does not know
    }
}

// Decides where ParseHeader finds the field types: at 0x78, after a further part with the
// encryption and code page, or directly at 0x58.
bool HasDataHeader(int version, int fileType)
{
    return version >= 5 && (fileType == 0 || fileType == 2 || fileType == 3 || fileType == 5);
}

QByteArray ReadZ(const QByteArray& bytes, int& pos)
{
    const int end = bytes.indexOf('\0', pos);
    // Without a closing zero the name is dropped and pos goes to the end, so further reads give
    // empty names too.
    if (end < 0) {
        pos = static_cast<int>(bytes.size());
        return {};
    }
    QByteArray s = bytes.mid(pos, end - pos);
    pos = end + 1;
    return s;
}

} // namespace

// Works for numbers because a stored zero is not made of zero bytes: a short 0 is 80 00.
bool IsBlank(const char* data, int length)
{
    for (int i = 0; i < length; ++i)
        if (data[i] != 0)
            return false;
    return true;
}

void PutIndexShort(char* p, int value)
{
    EncodeSigned(value, p, 2);
}

int GetIndexShort(const char* p)
{
    return static_cast<int>(DecodeSigned(p, 2));
}

// Reads the fixed part first, checks its counts and sizes, and then walks the variable part with
// `pos`. The order of that part is field types, pointers, table name, field names and sort order
// name. Its pointers are skipped, not followed. Throws EDatabaseError when the sizes contradict
// each other.
Header ParseHeader(const QByteArray& bytes, const QString& path)
{
    auto bad = [&path]() {
        return EDatabaseError(TDbErrorCode::InvalidStructure,
                              QStringLiteral("Soubor %1 není tabulka Paradoxu nebo je poškozen.").arg(path));
    };
    // The fixed fields read below lie within the first 0x58 bytes.
    if (bytes.size() < 0x58)
        throw bad();
    const char* p = bytes.constData();
    Header h;
    h.recordSize = GetU16(p + 0x00);
    h.headerSize = GetU16(p + 0x02);
    h.fileType = static_cast<unsigned char>(p[0x04]);
    h.blockSizeCode = static_cast<unsigned char>(p[0x05]);
    h.numRecords = GetU32(p + 0x06);
    h.usedBlocks = GetU16(p + 0x0A);
    h.fileBlocks = GetU16(p + 0x0C);
    h.firstBlock = GetU16(p + 0x0E);
    h.lastBlock = GetU16(p + 0x10);
    h.indexRoot = GetU16(p + 0x1E);
    h.indexLevels = static_cast<unsigned char>(p[0x20]);
    const int numFields = GetU16(p + 0x21);
    h.keyFields = GetU16(p + 0x23);
    const quint32 encryption1 = GetU32(p + 0x25);
    h.sortOrder = static_cast<unsigned char>(p[0x29]);
    h.version = static_cast<unsigned char>(p[0x39]);
    h.autoInc = static_cast<qint32>(GetU32(p + 0x49));
    h.firstFreeBlock = GetU16(p + 0x4D);
    if (h.fileType > 8 || h.blockSizeCode < 1 || h.blockSizeCode > 32 || h.headerSize < 0x58 || h.recordSize < 1
        || numFields < 1 || numFields > 255 || h.headerSize > bytes.size() || h.keyFields > numFields)
        throw bad();

    int pos = 0x58;
    if (HasDataHeader(h.version, h.fileType)) {
        h.encryption = GetU32(p + 0x5C);
        h.codePage = GetU16(p + 0x6A);
        pos = 0x78;
    } else {
        h.encryption = encryption1;
    }
    // The loop below reads two bytes per field, a type and a size, which must lie inside the
    // header.
    if (pos + 2 * numFields > h.headerSize)
        throw bad();
    int recordLength = 0;
    for (int i = 0; i < numFields; ++i) {
        Field f;
        f.type = static_cast<std::uint8_t>(p[pos + 2 * i]);
        f.sizeByte = static_cast<unsigned char>(p[pos + 2 * i + 1]);
        // The size byte of a BCD field holds its number of decimals, not its length.
        f.length = f.type == kBcd ? 17 : f.sizeByte;
        if (!SizeFitsType(f.type, f.length))
            throw bad();
        recordLength += f.length;
        // Stays in place when the header gives the field no name, as in index files.
        f.name = QStringLiteral("FIELD%1").arg(i + 1);
        h.fields.push_back(f);
    }
    // Fields of 10, 4 and 8 bytes need a record size of 22. A primary index is exempt because its
    // records carry 6 bytes besides the key, see BuildIndexHeader.
    if (h.fileType != kFilePrimaryIndex && recordLength != h.recordSize)
        throw bad();
    // With three fields and the types at 0x78, this leads to 0x82, and the name pointers then move
    // it on to 0x8E, where the table name starts.
    pos += 2 * numFields + 4; // field types, table name pointer
    const bool indexFile = h.fileType == kFilePrimaryIndex || h.fileType == 4 || h.fileType == 7;
    if (!indexFile)
        pos += 4 * numFields; // field name pointers
    const QByteArray header = bytes.left(h.headerSize);
    if (pos < header.size()) {
        const int nameLength = TableNameLength(h.version);
        // A copy of the position, because the name may end early while its area has a fixed
        // length; pos moves past the whole area.
        int namePos = pos;
        h.tableName = QString::fromLatin1(ReadZ(header.mid(0, pos + nameLength), namePos));
        pos += nameLength;
    }
    if (!indexFile && pos < header.size()) {
        for (auto& f : h.fields) {
            const QByteArray name = ReadZ(header, pos);
            // Field names follow each other without gaps, so even an empty one has to be read to
            // reach the next.
            if (!name.isEmpty())
                f.name = Decode(name, h.TextCodePage());
        }
        // Encrypted tables have additional bytes between the field names and the field numbers.
        // Without skipping them the sort order name would be read from the wrong place.
        if (h.Encrypted()) {
            const int auxPasswords = static_cast<unsigned char>(p[0x3D]);
            pos += auxPasswords > 0 ? 256 : numFields;
        }
        pos += 2 * numFields; // field numbers
        if (pos < header.size())
            h.sortOrderName = ReadZ(header, pos);
    }
    // Kept whole, so StoreCounts can change single values and leave the rest as it was read.
    h.raw = header;
    return h;
}

// Fills the gaps of headers that name no sort order or code page with "ascii" and 1250, so a new
// table can be built from the result.
Language LanguageOf(const Header& header)
{
    Language l;
    l.sortOrder = header.sortOrder;
    l.sortOrderName = header.sortOrderName.isEmpty() ? QByteArray("ascii") : header.sortOrderName;
    l.codePage = header.codePage != 0 ? header.codePage : 1250;
    return l;
}

// Computes every offset first, then fills the fields of `h`, then writes the same values into
// `raw`. The layout has to match the walk in ParseHeader. Record counts and block numbers stay
// zero until StoreCounts writes them.
Header BuildTableHeader(const std::vector<Field>& fields, int keyFields, int blockSizeCode, const Language& language,
                        const QString& tableName)
{
    const int n = static_cast<int>(fields.size());
    const CodePage page = language.codePage == 852 ? CodePage::Dos852 : CodePage::Windows1250;
    std::vector<QByteArray> names;
    int namesLength = 0;
    for (const auto& f : fields) {
        names.push_back(Encode(f.name, page));
        // One more byte for the zero that ends each name.
        namesLength += static_cast<int>(names.back().size()) + 1;
    }
    const int version = 0x0C;
    const int fieldInfo = 0x78;
    const int tableNamePtr = fieldInfo + 2 * n;
    const int namePtrs = tableNamePtr + 4;
    // For the fields ID, Name and Price the table name is at 142, the field names at 403, the
    // field numbers at 417 and the sort order name at 423. With "ascii" as that name 429 bytes are
    // used, so the header takes 4096.
    const int tableNameAt = namePtrs + 4 * n;
    const int fieldNamesAt = tableNameAt + TableNameLength(version);
    const int fieldNumbersAt = fieldNamesAt + namesLength;
    const int sortNameAt = fieldNumbersAt + 2 * n;
    const int used = sortNameAt + static_cast<int>(language.sortOrderName.size()) + 1;
    // A header of whole 4 KB pages (as Paradox 7 writes it) keeps every 4 KB
    // block on one page of the file, so a process killed while it writes a
    // block leaves the block's old or new bytes, never a mix of both.
    const int headerSize = ((used + 0xFFF) / 0x1000) * 0x1000;

    Header h;
    h.fields = fields;
    h.recordSize = 0;
    // Adds up lengths, not size bytes, since the two differ for BCD.
    for (const auto& f : fields)
        h.recordSize += f.length;
    h.headerSize = headerSize;
    h.fileType = keyFields > 0 ? kFileKeyed : kFileUnkeyed;
    h.blockSizeCode = blockSizeCode;
    h.keyFields = keyFields;
    h.version = version;
    h.sortOrder = language.sortOrder;
    h.sortOrderName = language.sortOrderName;
    h.codePage = language.codePage;
    h.tableName = tableName;

    // Filled with zeros, so the strings copied in below need no end mark of their own.
    QByteArray raw(headerSize, '\0');
    char* p = raw.data();
    PutU16(p + 0x00, h.recordSize);
    PutU16(p + 0x02, headerSize);
    p[0x04] = static_cast<char>(h.fileType);
    p[0x05] = static_cast<char>(blockSizeCode);
    if (keyFields > 0) {
        PutU32(p + 0x16, kPointerBase + 0x800);
        PutU32(p + 0x1A, kPointerBase + 0x900);
    }
    PutU16(p + 0x21, n);
    PutU16(p + 0x23, keyFields);
    PutU32(p + 0x25, 0xFF00FF00u);
    p[0x29] = static_cast<char>(language.sortOrder);
    p[0x2D] = 1;
    p[0x2E] = 1;
    // Pointers are written as the base plus the offset inside the header.
    PutU32(p + 0x30, kPointerBase + static_cast<quint32>(tableNamePtr));
    PutU32(p + 0x34, kPointerBase + fieldInfo);
    p[0x39] = static_cast<char>(version);
    p[0x3E] = 0x1F;
    p[0x3F] = 0x0F;
    PutU16(p + 0x51, used);
    PutU16(p + 0x58, 0x0100 | version);
    PutU16(p + 0x5A, 0x0100 | version);
    PutU32(p + 0x60, DosDateTimeNow());
    PutU16(p + 0x64, n + 1);
    const int hiFieldIdInfo = used - 103;
    PutU16(p + 0x66, hiFieldIdInfo);
    PutU16(p + 0x6A, language.codePage);
    p[0x6C] = 1;
    p[0x6D] = 1;
    PutU16(p + 0x6E, hiFieldIdInfo + 6);
    for (int i = 0; i < n; ++i) {
        p[fieldInfo + 2 * i] = static_cast<char>(fields[static_cast<size_t>(i)].type);
        p[fieldInfo + 2 * i + 1] = static_cast<char>(fields[static_cast<size_t>(i)].sizeByte);
    }
    PutU32(p + tableNamePtr, kPointerBase + static_cast<quint32>(tableNameAt));
    // Cut to 260 characters so that a zero byte remains in the 261-byte area.
    const QByteArray tn = tableName.toLatin1().left(TableNameLength(version) - 1);
    std::memcpy(p + tableNameAt, tn.constData(), static_cast<size_t>(tn.size()));
    int at = fieldNamesAt;
    for (int i = 0; i < n; ++i) {
        PutU32(p + namePtrs + 4 * i, kPointerBase + static_cast<quint32>(at));
        const QByteArray& name = names[static_cast<size_t>(i)];
        std::memcpy(p + at, name.constData(), static_cast<size_t>(name.size()));
        // Advances just as namesLength was counted, so the last name ends where the field numbers
        // begin.
        at += static_cast<int>(name.size()) + 1;
    }
    for (int i = 0; i < n; ++i)
        PutU16(p + fieldNumbersAt + 2 * i, i + 1);
    std::memcpy(p + sortNameAt, language.sortOrderName.constData(), static_cast<size_t>(language.sortOrderName.size()));
    h.raw = raw;
    return h;
}

// Takes the first keyFields fields of the table, so the key must be made of its leading fields.
// There are no field names or name pointers, which is what ParseHeader expects of an index file.
Header BuildIndexHeader(const Header& table)
{
    const int k = table.keyFields;
    Header h;
    h.fields.assign(table.fields.begin(), table.fields.begin() + k);
    // Each index record holds the key fields and 6 further bytes.
    h.recordSize = 6;
    for (const auto& f : h.fields)
        h.recordSize += f.length;
    // Enough for any key: 255 fields need 88 + 510 + 4 + 261 = 863 bytes.
    h.headerSize = 0x800;
    h.fileType = kFilePrimaryIndex;
    h.blockSizeCode = table.blockSizeCode;
    h.version = table.version;
    h.sortOrder = table.sortOrder;
    h.sortOrderName = table.sortOrderName;
    h.codePage = table.codePage;
    h.tableName = table.tableName;

    const int fieldInfo = 0x58;
    const int tableNamePtr = fieldInfo + 2 * k;
    const int tableNameAt = tableNamePtr + 4;
    QByteArray raw(h.headerSize, '\0');
    char* p = raw.data();
    PutU16(p + 0x00, h.recordSize);
    PutU16(p + 0x02, h.headerSize);
    p[0x04] = static_cast<char>(kFilePrimaryIndex);
    p[0x05] = static_cast<char>(h.blockSizeCode);
    // The key length is given as the number of fields; the key count at 0x23 stays zero.
    PutU16(p + 0x21, k);
    p[0x29] = static_cast<char>(h.sortOrder);
    p[0x2D] = 1;
    p[0x2E] = 1;
    PutU32(p + 0x30, kPointerBase + static_cast<quint32>(tableNamePtr));
    PutU32(p + 0x34, kPointerBase + fieldInfo);
    p[0x39] = static_cast<char>(h.version);
    p[0x3E] = 0x1F;
    p[0x3F] = 0x0F;
    for (int i = 0; i < k; ++i) {
        p[fieldInfo + 2 * i] = static_cast<char>(h.fields[static_cast<size_t>(i)].type);
        p[fieldInfo + 2 * i + 1] = static_cast<char>(h.fields[static_cast<size_t>(i)].sizeByte);
    }
    PutU32(p + tableNamePtr, kPointerBase + static_cast<quint32>(tableNameAt));
    const QByteArray tn = table.tableName.toLatin1().left(TableNameLength(h.version) - 1);
    std::memcpy(p + tableNameAt, tn.constData(), static_cast<size_t>(tn.size()));
    PutU16(p + 0x51, tableNameAt + TableNameLength(h.version));
    h.raw = raw;
    return h;
}

// Changes only the bytes in memory, so the caller still has to write `raw` to the file. `raw` must
// already hold a header, from ParseHeader or one of the builders.
void StoreCounts(Header& h)
{
    char* p = h.raw.data();
    PutU32(p + 0x06, static_cast<quint32>(h.numRecords));
    PutU16(p + 0x0A, h.usedBlocks);
    PutU16(p + 0x0C, h.fileBlocks);
    PutU16(p + 0x0E, h.firstBlock);
    PutU16(p + 0x10, h.lastBlock);
    PutU16(p + 0x1E, h.indexRoot);
    p[0x20] = static_cast<char>(h.indexLevels);
    // The number of blocks in the file is kept in two places, here and at 0x0C, and both have to
    // agree.
    PutU16(p + 0x3A, h.fileBlocks);
    PutU32(p + 0x49, static_cast<quint32>(h.autoInc));
    PutU16(p + 0x4D, h.firstFreeBlock);
    // A one-byte counter that goes up with each call and passes from 255 to 0.
    p[0x2D] = static_cast<char>(static_cast<unsigned char>(p[0x2D]) + 1);
}

Field FieldFromDef(const TFieldDef& def)
{
    Field f;
    f.name = def.Name;
    auto fixed = [&f](std::uint8_t type, int length) {
        f.type = type;
        f.length = length;
        f.sizeByte = length;
    };
    // Checks the declared size before the blob descriptor is added, so a blob of size 240 is
    // accepted and takes 250 bytes in the record.
    auto sized = [&](std::uint8_t type, int minimum, int maximum, int extra) {
        if (def.Size < minimum || def.Size > maximum)
            throw EDatabaseError(TDbErrorCode::InvalidStructure,
                                 QStringLiteral("Pole %1 má neplatnou velikost %2.").arg(def.Name).arg(def.Size));
        fixed(type, def.Size + extra);
    };
    switch (def.DataType) {
    case TFieldType::ftString: sized(kAlpha, 1, 255, 0); break;
    case TFieldType::ftSmallint: fixed(kShort, 2); break;
    case TFieldType::ftInteger: fixed(kLong, 4); break;
    case TFieldType::ftAutoInc: fixed(kAutoInc, 4); break;
    case TFieldType::ftFloat: fixed(kNumber, 8); break;
    case TFieldType::ftCurrency: fixed(kCurrency, 8); break;
    case TFieldType::ftBCD:
        if (def.Size < 0 || def.Size > 32)
            throw EDatabaseError(TDbErrorCode::InvalidStructure,
                                 QStringLiteral("Pole %1 má neplatný počet desetinných míst.").arg(def.Name));
        // Set by hand because the size byte holds the decimals while the length is always 17;
        // fixed() would make the two equal.
        f.type = kBcd;
        f.length = 17;
        f.sizeByte = def.Size;
        break;
    case TFieldType::ftBoolean: fixed(kLogical, 1); break;
    case TFieldType::ftDate: fixed(kDate, 4); break;
    case TFieldType::ftTime: fixed(kTime, 4); break;
    case TFieldType::ftDateTime: fixed(kTimestamp, 8); break;
    case TFieldType::ftBytes: sized(kBytes, 1, 255, 0); break;
    case TFieldType::ftMemo:
    case TFieldType::ftFmtMemo: {
        TFieldDef d = def;
        // A memo declared without a size gets one byte; the other blob types may keep 0.
        if (d.Size == 0)
            d.Size = 1;
        f.name = d.Name;
        if (d.Size < 1 || d.Size > 240)
            throw EDatabaseError(TDbErrorCode::InvalidStructure,
                                 QStringLiteral("Pole %1 má neplatnou velikost %2.").arg(def.Name).arg(def.Size));
        fixed(def.DataType == TFieldType::ftMemo ? kMemo : kFmtMemo, d.Size + kMemoTail);
        break;
    }
    case TFieldType::ftBlob: sized(kBlob, 0, 240, kMemoTail); break;
    case TFieldType::ftGraphic: sized(kGraphic, 0, 240, kMemoTail); break;
    case TFieldType::ftParadoxOle: sized(kOle, 0, 240, kMemoTail); break;
    case TFieldType::ftUnknown:
        throw EDatabaseError(TDbErrorCode::InvalidStructure,
                             QStringLiteral("Pole %1 nemá typ, který tabulka Paradoxu unese.").arg(def.Name));
    }
    return f;
}

// The reverse of FieldFromDef: blob sizes are given without the descriptor, and the size of a BCD
// field is its number of decimals.
TFieldDef DefFromField(const Field& field)
{
    TFieldDef d;
    d.Name = field.name;
    switch (field.type) {
    case kAlpha: d.DataType = TFieldType::ftString; d.Size = field.length; break;
    case kDate: d.DataType = TFieldType::ftDate; break;
    case kShort: d.DataType = TFieldType::ftSmallint; break;
    case kLong: d.DataType = TFieldType::ftInteger; break;
    case kAutoInc: d.DataType = TFieldType::ftAutoInc; break;
    case kCurrency: d.DataType = TFieldType::ftCurrency; break;
    case kNumber: d.DataType = TFieldType::ftFloat; break;
    case kLogical: d.DataType = TFieldType::ftBoolean; break;
    case kMemo: d.DataType = TFieldType::ftMemo; d.Size = field.length - kMemoTail; break;
    case kFmtMemo: d.DataType = TFieldType::ftFmtMemo; d.Size = field.length - kMemoTail; break;
    case kBlob: d.DataType = TFieldType::ftBlob; d.Size = field.length - kMemoTail; break;
    case kGraphic: d.DataType = TFieldType::ftGraphic; d.Size = field.length - kMemoTail; break;
    case kOle: d.DataType = TFieldType::ftParadoxOle; d.Size = field.length - kMemoTail; break;
    case kTime: d.DataType = TFieldType::ftTime; break;
    case kTimestamp: d.DataType = TFieldType::ftDateTime; break;
    case kBcd: d.DataType = TFieldType::ftBCD; d.Size = field.sizeByte; d.Precision = 32; break;
    case kBytes: d.DataType = TFieldType::ftBytes; d.Size = field.length; break;
    // A type not listed above can still be read, as raw bytes of this length, but FieldFromDef
    // refuses to create it.
    default: d.DataType = TFieldType::ftUnknown; d.Size = field.length; break;
    }
    return d;
}

bool IsPlainNumber(std::uint8_t type)
{
    return type == kShort || type == kLong || type == kAutoInc || type == kNumber || type == kCurrency;
}

// Meant for the types IsPlainNumber accepts; another type would be read as a double. Blanks have
// to be sorted out first with IsBlank, since a blank short would come out as -32768.
double DecodePlainNumber(const Field& field, const char* data)
{
    switch (field.type) {
    case kShort: return static_cast<double>(DecodeSigned(data, 2));
    case kLong:
    case kAutoInc: return static_cast<double>(static_cast<int>(DecodeSigned(data, 4)));
    default: return DecodeDouble(data);
    }
}

QVariant DecodeValue(const Field& field, const char* data, CodePage page)
{
    // Comes before the types, so a blank of any type, an empty text included, gives an invalid
    // QVariant.
    if (IsBlank(data, field.length))
        return {};
    switch (field.type) {
    case kAlpha: {
        int n = 0;
        // A text that fills the whole field has no closing zero, so the length also ends the
        // search.
        while (n < field.length && data[n] != 0)
            ++n;
        return Decode(QByteArray(data, n), page);
    }
    case kShort: return static_cast<int>(DecodeSigned(data, 2));
    case kLong:
    case kAutoInc: return static_cast<int>(DecodeSigned(data, 4));
    case kNumber:
    case kCurrency: return DecodeDouble(data);
    case kDate: return DateOfDay(DecodeSigned(data, 4));
    // The remainder turns a stored 24:00:00 into midnight, because QTime ends one millisecond
    // earlier.
    case kTime: return QTime::fromMSecsSinceStartOfDay(static_cast<int>(DecodeSigned(data, 4) % 86400000));
    case kTimestamp: {
        const double ms = DecodeDouble(data);
        const double days = std::floor(ms / kMsPerDay);
        const int rest = static_cast<int>(std::llround(ms - days * kMsPerDay));
        return QDateTime(DateOfDay(static_cast<qint64>(days)), QTime(0, 0)).addMSecs(rest);
    }
    // False is stored as 80 and true as 81, which keeps false apart from a blank 00.
    case kLogical: return (static_cast<unsigned char>(data[0]) ^ 0x80) != 0;
    case kBcd: {
        // A clear top bit means a negative number, whose digit bytes are stored inverted.
        const bool negative = (static_cast<unsigned char>(data[0]) & 0x80) == 0;
        double v = 0;
        for (int i = 1; i < 17; ++i) {
            unsigned char b = static_cast<unsigned char>(data[i]);
            if (negative)
                b = static_cast<unsigned char>(~b);
            // Each byte holds two decimal digits, so 12 50 adds up to 1250, and two decimals make
            // it 12.5.
            v = v * 100 + (b >> 4) * 10 + (b & 0x0F);
        }
        v /= std::pow(10.0, field.sizeByte);
        return negative ? -v : v;
    }
    case kBytes: return QByteArray(data, field.length);
    default: return QByteArray(data, field.length);
    }
}

// `out` must have room for field.length bytes. A value that does not fit a numeric, date or time
// field throws, and by then the field has already been cleared.
void EncodeValue(const Field& field, const QVariant& value, char* out, CodePage page)
{
    // The zeros serve as the blank value and as the filling behind shorter text or bytes.
    std::memset(out, 0, static_cast<size_t>(field.length));
    if (!value.isValid() || value.isNull())
        return;
    switch (field.type) {
    case kAlpha: EncodeInto(value.toString(), page, out, field.length); break;
    case kShort: EncodeSigned(ToInteger(field, value, 32767), out, 2); break;
    case kLong:
    case kAutoInc: EncodeSigned(ToInteger(field, value, 2147483647), out, 4); break;
    case kNumber:
    case kCurrency: {
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (!ok || !std::isfinite(d))
            BadValue(field, value);
        EncodeDouble(d, out);
        break;
    }
    case kDate: {
        const QDate d = value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
        if (!d.isValid())
            BadValue(field, value);
        // 1 January 1970, day 719163, is stored as 80 0A F9 3B.
        EncodeSigned(DayNumber(d), out, 4);
        break;
    }
    case kTime: {
        const QTime t = value.typeId() == QMetaType::QDateTime ? value.toDateTime().time() : value.toTime();
        if (!t.isValid())
            BadValue(field, value);
        EncodeSigned(t.msecsSinceStartOfDay(), out, 4);
        break;
    }
    case kTimestamp: {
        const QDateTime dt = value.typeId() == QMetaType::QDate ? QDateTime(value.toDate(), QTime(0, 0))
                                                                : value.toDateTime();
        if (!dt.isValid())
            BadValue(field, value);
        // Milliseconds counted from day 0: one second into 1 January 1970 is 719163 * 86400000 +
        // 1000 = 62135683201000.
        EncodeDouble(static_cast<double>(DayNumber(dt.date())) * kMsPerDay + dt.time().msecsSinceStartOfDay(), out);
        break;
    }
    case kLogical: out[0] = static_cast<char>(0x80 | (value.toBool() ? 1 : 0)); break;
    case kBcd: {
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (!ok || !std::isfinite(d))
            BadValue(field, value);
        const double scaled = std::round(std::fabs(d) * std::pow(10.0, field.sizeByte));
        // Keeps the scaled number within 18 digits, which a quint64 can hold. With two decimals,
        // 1e16 is the first power of ten refused.
        if (scaled >= 1e18)
            BadValue(field, value);
        auto digits = static_cast<quint64>(scaled);
        // A small negative number that rounds to no digits, such as -0.001 with two decimals, is
        // stored as plain zero.
        const bool negative = d < 0 && digits != 0;
        // Fills in two digits a byte from the end. With two decimals, -12.5 becomes 1250, so the
        // last two bytes are ED AF and the digit bytes before them FF.
        for (int i = 16; i >= 1; --i) {
            const int lo = static_cast<int>(digits % 10);
            digits /= 10;
            const int hi = static_cast<int>(digits % 10);
            digits /= 10;
            unsigned char b = static_cast<unsigned char>((hi << 4) | lo);
            if (negative)
                b = static_cast<unsigned char>(~b);
            out[i] = static_cast<char>(b);
        }
        // The first byte joins the sign with the number of decimals: C2 for a positive number with
        // two decimals, 42 for a negative one.
        out[0] = static_cast<char>((negative ? 0x00 : 0x80) | 0x40 | (field.sizeByte & 0x3F));
        break;
    }
    default: {
        const QByteArray b = value.toByteArray();
        // Longer values are cut to the field, and shorter ones keep the zeros behind them.
        std::memcpy(out, b.constData(), static_cast<size_t>(std::min<qsizetype>(b.size(), field.length)));
        break;
    }
    }
}

// The descriptor takes the last 10 bytes of the field, so a memo of size 20 has it at byte 20. The
// field must be at least that long, which ParseHeader and FieldFromDef check.
BlobRef ReadBlobRef(const Field& field, const char* data)
{
    const char* p = data + field.length - kMemoTail;
    return {GetU32(p), GetU32(p + 4), static_cast<quint16>(GetU16(p + 8))};
}

// Leaves the bytes before the descriptor alone. It has to run after any EncodeValue on the same
// field, which clears the whole field, descriptor included.
void WriteBlobRef(const Field& field, const BlobRef& ref, char* data)
{
    char* p = data + field.length - kMemoTail;
    PutU32(p, ref.offset);
    PutU32(p + 4, ref.length);
    PutU16(p + 8, ref.modNr);
}

} // namespace platform::db::detail::px
