/*
 * Reads tables back without the database layer and checks their files, so that tests can compare
 * what was written with what other code sees. Paradox records go through pxlib, with or without
 * the primary index, and dBase records through shapelib. ReadTablesWithPxlib gathers a whole
 * directory into a map that DifferingTables compares with another one. CheckParadoxFile uses
 * neither library: it follows the chain of data blocks in the raw bytes, then walks the index tree
 * and expects both to list the same blocks in the same order.
 */
#include "pxcheck.h"

#include "platform/text/codepage.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

extern "C" {
#include <paradox.h>
}
#include <shapefil.h>

#include <cstring>
#include <functional>
#include <optional>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace dbtest {
namespace {

// Given to pxlib as its error handler, so its messages are dropped; a failure shows only in the
// return values that the callers test.
void Quiet(pxdoc_t*, int, const char*, void*) {}

// pxlib gives a blank long (all bytes zero) as the engine's blank marker.
constexpr long kBlankLong = -2147483648L;

// Low byte first: the bytes 34 12 give 0x1234. The casts keep a byte above 0x7F from being
// sign-extended into the result. The caller keeps at + 1 inside the array.
int U16(const QByteArray& b, qsizetype at)
{
    return static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8);
}

// The same two bytes taken as signed, so FF FF gives -1; the block walks need this to recognise an
// empty block by its negative value.
int I16(const QByteArray& b, qsizetype at)
{
    return static_cast<short>(U16(b, at));
}

quint32 U32(const QByteArray& b, qsizetype at)
{
    return static_cast<quint32>(U16(b, at)) | (static_cast<quint32>(U16(b, at + 2)) << 16);
}

// Index records hold shorts high byte first with the sign bit flipped.
int IndexShort(const char* p)
{
    // The bytes 80 05 make 0x8005, and flipping the top bit gives 5; 7F FF gives -1.
    return static_cast<short>(((static_cast<unsigned char>(p[0]) << 8) | static_cast<unsigned char>(p[1])) ^ 0x8000);
}

// Finds the file of the same base name beside the table, trying the extension in upper case first
// and then in lower case. The answer is an empty string when neither exists, which callers take as
// "no such companion".
QString CompanionOf(const QString& path, const QString& ext)
{
    const QFileInfo fi(path);
    for (const QString& e : {ext.toUpper(), ext.toLower()}) {
        const QString p = fi.path() + "/" + fi.completeBaseName() + e;
        if (QFileInfo::exists(p))
            return p;
    }
    return {};
}

} // namespace

// Each row holds one value per field in table order, a blank field being a null QVariant. A table
// that cannot be opened gives no rows, just as an empty one does, so a test should also check the
// number of rows it expects.
std::vector<std::vector<QVariant>> ReadWithPxlib(const QString& path, bool viaIndex)
{
#if defined(__SANITIZE_ADDRESS__)
    // pxlib does not free what it allocates for a primary index it uses
    std::optional<__lsan::ScopedDisabler> pxlibLeaks;
    // Leak reports are held back only for reads through the index, from here until the function
    // returns; a leak in a plain read is still reported.
    if (viaIndex)
        pxlibLeaks.emplace();
#endif
    PX_boot();
    pxdoc_t* doc = PX_new3(Quiet, nullptr, nullptr, nullptr, nullptr);
    std::vector<std::vector<QVariant>> rows;
    if (PX_open_file(doc, QFile::encodeName(path).constData()) != 0) {
        PX_delete(doc);
        return rows;
    }
    pxdoc_t* index = nullptr;
    if (viaIndex) {
        index = PX_new3(Quiet, nullptr, nullptr, nullptr, nullptr);
        const QString px = CompanionOf(path, ".PX");
        // The steps depend on one another: the index file is opened, its entries are read, and
        // only then is it attached to the table. If one fails the answer is empty, with no fall
        // back to a plain read, so a broken index cannot pass unnoticed.
        if (px.isEmpty() || PX_open_file(index, QFile::encodeName(px).constData()) != 0
            || PX_read_primary_index(index) != 0 || PX_add_primary_index(doc, index) != 0) {
            PX_delete(index);
            PX_close(doc);
            PX_delete(doc);
            return rows;
        }
    }
    // pxlib 0.6.8 overruns its stack on a memo file whose size is a multiple
    // of 4 KB, as the format's files are; it is given a copy one byte longer.
    const QString mb = CompanionOf(path, ".MB");
    // Declared outside the condition because its destructor removes the copy, which pxlib still
    // reads from in the record loop below.
    QTemporaryDir copyDir;
    if (!mb.isEmpty()) {
        const QString copy = copyDir.filePath("memo.mb");
        QFile::copy(mb, copy);
        QFile c(copy);
        c.open(QIODevice::Append);
        c.write("\0", 1);
        // Closing writes out the added byte before pxlib opens the copy: a file of 8192 bytes is
        // then 8193 long.
        c.close();
        PX_set_blob_file(doc, QFile::encodeName(copy).constData());
    }
    const int fields = PX_get_num_fields(doc);
    QByteArray record(PX_get_recordsize(doc), '\0');
    for (int r = 0; r < PX_get_num_records(doc); ++r) {
        // A record pxlib cannot deliver is left out, so a row's position in the result may be
        // lower than its record number.
        if (!PX_get_record(doc, r, record.data()))
            continue;
        std::vector<QVariant> values;
        int offset = 0;
        for (int f = 0; f < fields; ++f) {
            pxfield_t* field = PX_get_field(doc, f);
            char* data = record.data() + offset;
            const int len = field->px_flen;
            // Moved on before the value is decoded, so a blank or unknown field cannot shift the
            // fields after it.
            offset += len;
            QVariant v;
            switch (field->px_ftype) {
            case pxfAlpha: {
                char* s = nullptr;
                // A result above zero means a value is there; otherwise v stays null. The text is
                // allocated by pxlib for the caller and goes back through the document's own free
                // function, as in the other cases that receive a pointer.
                if (PX_get_data_alpha(doc, data, len, &s) > 0 && s) {
                    v = platform::FromCp1250(QByteArray(s));
                    doc->free(doc, s);
                }
                break;
            }
            case pxfShort: {
                short s;
                if (PX_get_data_short(doc, data, len, &s) > 0)
                    v = static_cast<int>(s);
                break;
            }
            case pxfLong:
            case pxfAutoInc: {
                long l;
                if (PX_get_data_long(doc, data, len, &l) > 0 && l != kBlankLong)
                    v = static_cast<int>(l);
                break;
            }
            case pxfNumber:
            case pxfCurrency: {
                double d;
                if (PX_get_data_double(doc, data, len, &d) > 0)
                    v = d;
                break;
            }
            case pxfDate: {
                long l;
                if (PX_get_data_long(doc, data, len, &l) > 0 && l != kBlankLong)
                    v = QDate::fromJulianDay(l + 1721425);
                break;
            }
            case pxfTime: {
                long l;
                if (PX_get_data_long(doc, data, len, &l) > 0 && l != kBlankLong)
                    v = QTime::fromMSecsSinceStartOfDay(static_cast<int>(l));
                break;
            }
            case pxfTimestamp: {
                double d;
                if (PX_get_data_double(doc, data, len, &d) > 0) {
                    const qint64 ms = static_cast<qint64>(d);
                    // Milliseconds on the same day count: the quotient by 86400000 is the day, and
                    // the remainder is the time added to its midnight.
                    v = QDateTime(QDate::fromJulianDay(ms / 86400000 + 1721425), QTime(0, 0)).addMSecs(ms % 86400000);
                }
                break;
            }
            case pxfLogical: {
                char c;
                if (PX_get_data_byte(doc, data, len, &c) > 0)
                    v = c != 0;
                break;
            }
            case pxfBCD: {
                char* s = nullptr;
                if (PX_get_data_bcd(doc, reinterpret_cast<unsigned char*>(data), field->px_fdc, &s) > 0 && s) {
                    // pxlib delivers the decimal as text, so digits beyond the precision of a
                    // double are rounded here.
                    v = QString::fromLatin1(s).toDouble();
                    doc->free(doc, s);
                }
                break;
            }
            case pxfBytes: {
                char* s = nullptr;
                if (PX_get_data_bytes(doc, data, len, &s) > 0 && s) {
                    // The length is given explicitly so that zero bytes inside the value are kept;
                    // a text field above ends at its first zero.
                    v = QByteArray(s, len);
                    doc->free(doc, s);
                }
                break;
            }
            case pxfMemoBLOb:
            case pxfFmtMemoBLOb:
            case pxfBLOb: {
                int mod = 0;
                int size = 0;
                char* s = nullptr;
                if (PX_get_data_blob(doc, data, len, &mod, &size, &s) > 0 && s) {
                    const QByteArray bytes(s, size);
                    v = field->px_ftype == pxfBLOb ? QVariant(bytes) : QVariant(platform::FromCp1250(bytes));
                    doc->free(doc, s);
                }
                break;
            }
            default: break;
            }
            // Pushed even when the type is unknown or the value blank, so that an index into the
            // row is always the field's number.
            values.push_back(v);
        }
        rows.push_back(values);
    }
    // The table is released before the index attached to it, so the index outlives its user.
    PX_close(doc);
    PX_delete(doc);
    if (index) {
        PX_close(index);
        PX_delete(index);
    }
    return rows;
}

// Fields become text, so a blank and an empty string look alike here. Two files whose names differ
// only in case would share one key, the later replacing the earlier.
TTableRows ReadTablesWithPxlib(const QString& dir)
{
    TTableRows tables;
    for (const QFileInfo& f : QDir(dir).entryInfoList({QStringLiteral("*.DB")}, QDir::Files)) {
        QStringList rows;
        for (const std::vector<QVariant>& r : ReadWithPxlib(f.filePath())) {
            QStringList fields;
            for (const QVariant& v : r)
                fields << v.toString();
            rows << fields.join(QLatin1Char('|'));
        }
        // Sorting makes the comparison independent of record order, while duplicate records still
        // count because each keeps its own line.
        rows.sort();
        tables[f.fileName().toUpper()] = rows;
    }
    return tables;
}

// The first pass finds tables changed or absent in b, the second only those absent in a, so none
// is listed twice. With A and B in a, and a changed B and C in b, the answer is A, B, C. A table
// without records still differs from a missing one.
QStringList DifferingTables(const TTableRows& a, const TTableRows& b)
{
    QStringList differing;
    for (const auto& [table, rows] : a)
        if (!b.count(table) || b.at(table) != rows)
            differing << table;
    for (const auto& [table, rows] : b)
        if (!a.count(table))
            differing << table;
    return differing;
}

QStringList CheckParadoxFile(const QString& path)
{
    QStringList problems;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {"cannot open " + path};
    const QByteArray db = f.readAll();
    const int recordSize = U16(db, 0);
    const int headerSize = U16(db, 2);
    const int fileType = static_cast<unsigned char>(db[4]);
    const int blockSize = static_cast<unsigned char>(db[5]) * 1024;
    const quint32 numRecords = U32(db, 6);
    const int fileBlocks = U16(db, 0x0C);
    const int firstBlock = U16(db, 0x0E);
    const int lastBlock = U16(db, 0x10);
    const int numFields = U16(db, 0x21);
    const int keyFields = U16(db, 0x23);
    const int version = static_cast<unsigned char>(db[0x39]);
    // From here on lie pairs of bytes, a type and a length for each field; the version decides
    // where they begin.
    const int fieldInfo = version >= 5 ? 0x78 : 0x58;
    int keyLength = 0;
    // The key is made of the table's first fields, so its length is the sum of theirs: a 4-byte
    // and a 12-byte field give 16. Type 0x17 occupies 17 bytes whatever its length byte says.
    for (int i = 0; i < keyFields; ++i) {
        const int type = static_cast<unsigned char>(db[fieldInfo + 2 * i]);
        keyLength += type == 0x17 ? 17 : static_cast<unsigned char>(db[fieldInfo + 2 * i + 1]);
    }
    (void)numFields;
    if (db.size() < headerSize + static_cast<qsizetype>(fileBlocks) * blockSize)
        problems << "file shorter than its blocks";
    struct Block {
        int number;
        int count;
        QByteArray firstKey;
    };
    std::vector<Block> chain;
    quint32 records = 0;
    QByteArray previousKey;
    int previous = 0;
    for (int b = firstBlock; b != 0;) {
        // More filled blocks than the file contains can only come from a link leading back, so the
        // walk stops there, as it does at a number past the last block.
        if (b > fileBlocks || chain.size() > static_cast<size_t>(fileBlocks)) {
            problems << QString("chain reaches block %1 of %2").arg(b).arg(fileBlocks);
            break;
        }
        // Blocks are numbered from 1, and 0 ends the chain. With a header of 2048 bytes and blocks
        // of 4096, block 3 begins at 10240. Its first six bytes are the next block, the previous
        // block and the offset of the last record.
        const qsizetype at = headerSize + static_cast<qsizetype>(b - 1) * blockSize;
        if (U16(db, at + 2) != previous)
            problems << QString("block %1 links back to %2, not %3").arg(b).arg(U16(db, at + 2)).arg(previous);
        const int add = I16(db, at + 4);
        // The offset is that of the last record, not the end of the data: with records of 20
        // bytes, 40 means three records, 0 means one, and a negative value none.
        const int count = add < 0 ? 0 : add / recordSize + 1;
        records += static_cast<quint32>(count);
        // Empty blocks are followed but not kept, so the index is compared with the filled blocks
        // only.
        if (count > 0)
            chain.push_back({b, count, db.mid(at + 6, keyLength)});
        for (int i = 0; fileType == 0 && i < count; ++i) {
            const QByteArray key = db.mid(at + 6 + static_cast<qsizetype>(i) * recordSize, keyLength);
            // The previous key carries over from block to block, so the order is checked across
            // their borders too. Equal keys are reported as well, since a primary key must be
            // unique.
            if (!previousKey.isNull() && !(previousKey < key))
                problems << QString("keys out of order in block %1").arg(b);
            previousKey = key;
        }
        previous = b;
        b = U16(db, at);
    }
    // For a table without blocks previous is still 0, and the header has to say 0 too.
    if (previous != lastBlock)
        problems << QString("last block is %1, header says %2").arg(previous).arg(lastBlock);
    if (records != numRecords)
        problems << QString("%1 records in blocks, header says %2").arg(records).arg(numRecords);
    if (fileType != 0)
        return problems;

    QFile pf(CompanionOf(path, ".PX"));
    if (!pf.open(QIODevice::ReadOnly))
        return problems << "no .PX for a keyed table";
    const QByteArray px = pf.readAll();
    if (static_cast<unsigned char>(px[4]) != 1)
        problems << "the .PX is not a primary index file";
    const int pxRecord = U16(px, 0);
    const int pxHeader = U16(px, 2);
    const int pxBlock = static_cast<unsigned char>(px[5]) * 1024;
    const int root = U16(px, 0x1E);
    const int levels = static_cast<unsigned char>(px[0x20]);
    // An index record is the key followed by 6 bytes, of which the walk reads two shorts: the
    // block pointed to and its count of records.
    if (pxRecord != keyLength + 6)
        problems << "index record length does not match the key";
    std::vector<Block> found;
    std::vector<int> lastOfLevel(static_cast<size_t>(levels) + 1, 0); // left to right, the block walked last
    std::vector<std::pair<int, int>> links;                           // (block, the next one of its level)
    // Visits the tree depth first from left to right and returns the number of records below the
    // block. Each call goes one level down and level 1 points to data blocks, so the recursion
    // ends even if the links are wrong.
    std::function<int(int, int)> walk = [&](int block, int level) -> int {
        const qsizetype at = pxHeader + static_cast<qsizetype>(block - 1) * pxBlock;
        if (block < 1 || at + pxBlock > px.size() || level < 1) {
            problems << QString("index block %1 outside the file").arg(block);
            return 0;
        }
        int& previous = lastOfLevel[static_cast<size_t>(level)];
        if (U16(px, at + 2) != previous)
            problems << QString("index block %1 links back to %2, not %3").arg(block).arg(U16(px, at + 2)).arg(previous);
        // The forward link can be checked only once the right-hand neighbour is known, so the pair
        // is noted here and compared after the walk.
        if (previous != 0)
            links.push_back({previous, block});
        previous = block;
        const int add = I16(px, at + 4);
        const int count = add < 0 ? 0 : add / pxRecord + 1;
        // Keeps the loop below inside the block: 2048 bytes with records of 10 hold at most 204
        // entries.
        if (count > (pxBlock - 6) / pxRecord) {
            problems << QString("index block %1 claims %2 entries").arg(block).arg(count);
            return 0;
        }
        int sum = 0;
        for (int i = 0; i < count; ++i) {
            const char* rec = px.constData() + at + 6 + static_cast<qsizetype>(i) * pxRecord;
            const int target = IndexShort(rec + keyLength);
            const int stat = IndexShort(rec + keyLength + 2);
            if (level == 1) {
                // Collected in key order by the left-to-right walk, which is what allows the
                // comparison with the chain entry by entry.
                found.push_back({target, stat, QByteArray(rec, keyLength)});
                sum += stat;
            } else {
                const int below = walk(target, level - 1);
                if (below != stat)
                    problems << QString("index entry counts %1, its block holds %2").arg(stat).arg(below);
                sum += below;
            }
        }
        return sum;
    };
    // A table without records may have no root; nothing is found then, which agrees with an empty
    // chain.
    if (root > 0 && levels > 0)
        walk(root, levels);
    // The rightmost block of every level must link on to 0. The unused slot for level 0 stays 0
    // and is skipped.
    for (int last : lastOfLevel)
        if (last != 0)
            links.push_back({last, 0});
    for (const auto& [block, next] : links)
        if (U16(px, pxHeader + static_cast<qsizetype>(block - 1) * pxBlock) != next)
            problems << QString("index block %1 links on to %2, not %3")
                            .arg(block)
                            .arg(U16(px, pxHeader + static_cast<qsizetype>(block - 1) * pxBlock))
                            .arg(next);
    // The comparison below uses one index for both lists, so they must first be of equal length.
    if (found.size() != chain.size()) {
        problems << QString(".PX lists %1 blocks, the chain has %2").arg(found.size()).arg(chain.size());
        return problems;
    }
    for (size_t i = 0; i < found.size(); ++i)
        if (found[i].number != chain[i].number || found[i].count != chain[i].count || found[i].firstKey != chain[i].firstKey)
            problems << QString(".PX entry %1 does not match data block %2").arg(i).arg(chain[i].number);
    return problems;
}

// Deleted records are passed over, and a file that cannot be opened gives no rows. All values come
// as text, so a blank field is an empty string.
std::vector<std::vector<QString>> ReadWithShapelib(const QString& path)
{
    std::vector<std::vector<QString>> rows;
    DBFHandle h = DBFOpen(QFile::encodeName(path).constData(), "rb");
    if (!h)
        return rows;
    for (int r = 0; r < DBFGetRecordCount(h); ++r) {
        if (DBFIsRecordDeleted(h, r))
            continue;
        std::vector<QString> values;
        // shapelib returns a pointer into a buffer it reuses at the next read, so the text is
        // copied at once.
        for (int c = 0; c < DBFGetFieldCount(h); ++c)
            values.push_back(platform::FromCp1250(QByteArray(DBFReadStringAttribute(h, r, c))).trimmed());
        rows.push_back(values);
    }
    DBFClose(h);
    return rows;
}

} // namespace dbtest
