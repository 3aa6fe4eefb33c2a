#pragma once
// The Paradox table format: the header of .DB and .PX files, field values
// in records, and data and index blocks.
//
// Layout (all control words little-endian; field data "modified big-endian":
// high byte first with the sign bit flipped, so that bytes compare as the
// values do, and all-zero bytes meaning blank):
//   header block (headerSize bytes: 2048 in many files, 4096 in the ones the
//   layer creates):
//     0x00 record size, 0x02 header size, 0x04 file type (0 keyed .DB,
//     1 .PX, 2 unkeyed .DB), 0x05 block size in KB, 0x06 records,
//     0x0A blocks in use, 0x0C blocks in file, 0x0E first block, 0x10 last
//     block, 0x1E index root (.PX), 0x20 index levels (.PX), 0x21 fields,
//     0x23 key fields, 0x25 encryption (versions 3), 0x29 sort order,
//     0x2D change count, 0x39 file version, 0x3A max blocks, 0x49 last
//     autoincrement value, 0x4D first free block, 0x51 used header size;
//     versions 4+ of .DB: 0x58..0x77 (0x5C encryption, 0x6A code page);
//     then field types and sizes (at 0x78, or 0x58 for .PX and version 3),
//     the table name, field names, field numbers and the sort order name.
//   blocks (1, 2, 4 ... KB), numbered from 1: next block, previous block,
//     offset of the last record (-record size when empty), then records.
//   .PX records: the key fields, then the block number, the record count of
//     that block (or the sum below an upper-level entry) and a zero, each a
//     modified big-endian short.
#include "platform/db/types.h"
#include "platform/text/codepage.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <string>
#include <vector>

namespace platform::db::detail::px {

// Field type codes in the header.
enum : std::uint8_t {
    kAlpha = 0x01,
    kDate = 0x02,
    kShort = 0x03,
    kLong = 0x04,
    kCurrency = 0x05,
    kNumber = 0x06,
    kLogical = 0x09,
    kMemo = 0x0C,
    kBlob = 0x0D,
    kFmtMemo = 0x0E,
    kOle = 0x0F,
    kGraphic = 0x10,
    kTime = 0x14,
    kTimestamp = 0x15,
    kAutoInc = 0x16,
    kBcd = 0x17,
    kBytes = 0x18,
};

enum : std::uint8_t { kFileKeyed = 0, kFilePrimaryIndex = 1, kFileUnkeyed = 2 };

constexpr int kBlockHeader = 6;
constexpr int kMemoTail = 10; // offset, length, modification number after the leader

struct Field {
    std::uint8_t type = 0;
    int length = 0;   // bytes in the record
    int sizeByte = 0; // the header's size byte (decimals for BCD)
    QString name;
};

struct Header {
    int recordSize = 0;
    int headerSize = 0;
    int fileType = 0;
    int blockSizeCode = 0;
    qint64 numRecords = 0;
    int usedBlocks = 0;
    int fileBlocks = 0;
    int firstBlock = 0;
    int lastBlock = 0;
    int indexRoot = 0;
    int indexLevels = 0;
    int keyFields = 0;
    int version = 0; // the version byte at 0x39
    int sortOrder = 0;
    int codePage = 0;
    qint32 autoInc = 0;
    int firstFreeBlock = 0;
    quint32 encryption = 0;
    QString tableName;
    QByteArray sortOrderName;
    std::vector<Field> fields;
    QByteArray raw; // the header block as read or built

    int BlockSize() const { return blockSizeCode * 1024; }
    int RecordsPerBlock() const { return recordSize > 0 ? (BlockSize() - kBlockHeader) / recordSize : 0; }
    bool Keyed() const { return fileType == kFileKeyed; }
    bool Encrypted() const { return encryption != 0; }
    CodePage TextCodePage() const { return codePage == 852 ? CodePage::Dos852 : CodePage::Windows1250; }
};

// Reads a .DB or .PX header; EDatabaseError when it is not a Paradox table.
Header ParseHeader(const QByteArray& bytes, const QString& path);

// The language of new tables: sort order byte and name, code page.
struct Language {
    int sortOrder = 0x00;
    QByteArray sortOrderName = "ascii";
    int codePage = 1250;
};
Language LanguageOf(const Header& header);

// A header block for a new .DB file (counts zero) with the given fields.
Header BuildTableHeader(const std::vector<Field>& fields, int keyFields, int blockSizeCode, const Language& language,
                        const QString& tableName);
// A header block for the .PX of a table.
Header BuildIndexHeader(const Header& table);
// Writes the counts of `h` (records, blocks, autoincrement, index root and
// levels, change count) into h.raw.
void StoreCounts(Header& h);

// The field layout of a definition (EDatabaseError for a type Paradox cannot
// hold or a size out of range).
Field FieldFromDef(const TFieldDef& def);
TFieldDef DefFromField(const Field& field);

// Values of fields that are not blobs.
QVariant DecodeValue(const Field& field, const char* data, CodePage page);
// Short, Long, AutoInc, Number and Currency fields: their value as a number
// (the field not blank), without going through a QVariant.
bool IsPlainNumber(std::uint8_t type);
double DecodePlainNumber(const Field& field, const char* data);
// Throws EDatabaseError (InvalidValue) when the value does not fit.
void EncodeValue(const Field& field, const QVariant& value, char* out, CodePage page);
bool IsBlank(const char* data, int length);

// Blob fields: the descriptor after the leader.
struct BlobRef {
    quint32 offset = 0; // with the index in the low byte
    quint32 length = 0;
    quint16 modNr = 0;
};
BlobRef ReadBlobRef(const Field& field, const char* data);
void WriteBlobRef(const Field& field, const BlobRef& ref, char* data);

// Little-endian control words.
inline int GetU16(const char* p)
{
    return static_cast<unsigned char>(p[0]) | (static_cast<unsigned char>(p[1]) << 8);
}
inline qint16 GetI16(const char* p) { return static_cast<qint16>(GetU16(p)); }
inline quint32 GetU32(const char* p)
{
    return static_cast<quint32>(GetU16(p)) | (static_cast<quint32>(GetU16(p + 2)) << 16);
}
inline void PutU16(char* p, int v)
{
    p[0] = static_cast<char>(v & 0xFF);
    p[1] = static_cast<char>((v >> 8) & 0xFF);
}
inline void PutU32(char* p, quint32 v)
{
    PutU16(p, static_cast<int>(v & 0xFFFF));
    PutU16(p + 2, static_cast<int>(v >> 16));
}

// Modified big-endian short as the index records hold it.
void PutIndexShort(char* p, int value);
int GetIndexShort(const char* p);
// A block number in an index record: the same 16 bits, read unsigned
// (tables of more than 32,767 blocks).
inline int GetIndexBlock(const char* p)
{
    return GetIndexShort(p) & 0xFFFF;
}

} // namespace platform::db::detail::px
