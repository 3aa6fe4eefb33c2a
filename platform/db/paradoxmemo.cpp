#include "platform/db/paradoxmemo.h"

#include "platform/fs/atomicfile.h"

#include <QFile>

#include <cstring>

namespace platform::db::detail::px {
namespace {
constexpr int kChunk = 4096;

[[noreturn]] void Broken(const QString& path)
{
    throw EDatabaseError(TDbErrorCode::InvalidStructure,
                         QStringLiteral("Soubor poznámek %1 je poškozen.").arg(path));
}
} // namespace

QByteArray TMemoFile::EmptyFile()
{
    QByteArray h(kChunk, '\0');
    char* p = h.data();
    PutU16(p + 0x01, 1);      // size of the header in 4 KB
    PutU16(p + 0x03, 1);      // modification count
    PutU16(p + 0x0B, 0x1000); // base block size
    PutU16(p + 0x0D, 0x1000); // suballocated block size
    p[0x10] = 0x10;           // suballocation chunk
    PutU16(p + 0x11, 0x40);   // suballocations per block
    PutU16(p + 0x13, 0x800);  // threshold between small and big blobs
    return h;
}

bool TMemoFile::Open(bool write)
{
    return file_.Open(path_, write) || (write && file_.Open(path_, false));
}

void TMemoFile::EnsureOpenForWrite()
{
    if (file_.IsOpen() && file_.Writable())
        return;
    if (!file_.Open(path_, true)) {
        const QString tmp = WriteBeside(path_, EmptyFile());
        try {
            ReplaceFileAtomically(tmp, path_);
        } catch (const FileError& e) {
            throw EDatabaseError(TDbErrorCode::FileError, QString::fromUtf8(e.what()));
        }
        if (!file_.Open(path_, true))
            throw EDatabaseError(TDbErrorCode::FileError, QStringLiteral("Nelze otevřít soubor %1.").arg(path_));
    }
}

QByteArray TMemoFile::Read(const Field& field, const char* data) const
{
    const int leader = field.length - kMemoTail;
    const BlobRef ref = ReadBlobRef(field, data);
    if (ref.offset == 0) {
        if (ref.length == 0 && IsBlank(data, leader))
            return {};
        const int n = static_cast<int>(std::min<quint32>(ref.length, static_cast<quint32>(leader)));
        return QByteArray(data, n);
    }
    if (!file_.IsOpen())
        Broken(path_);
    const quint32 index = ref.offset & 0xFF;
    const qint64 block = ref.offset & ~0xFFu;
    if (index == 0xFF) {
        const QByteArray head = file_.ReadAt(block, 9);
        if (head.size() < 9 || head[0] != 2)
            Broken(path_);
        const quint32 length = GetU32(head.constData() + 3);
        const QByteArray bytes = file_.ReadAt(block + 9, length);
        if (bytes.size() != static_cast<qsizetype>(length))
            Broken(path_);
        return bytes;
    }
    const QByteArray head = file_.ReadAt(block, 12 + 5 * 64);
    if (head.size() < 12 + 5 * 64 || head[0] != 3 || index >= 64)
        Broken(path_);
    const char* entry = head.constData() + 12 + 5 * index;
    const int chunks = static_cast<unsigned char>(entry[1]);
    const int last = static_cast<unsigned char>(entry[4]);
    if (entry[0] == 0 || last == 0)
        Broken(path_);
    const qint64 length = static_cast<qint64>(chunks - 1) * 16 + last;
    const QByteArray bytes = file_.ReadAt(block + 16 * static_cast<unsigned char>(entry[0]), length);
    if (bytes.size() != length)
        Broken(path_);
    return bytes;
}

void TMemoFile::Write(const Field& field, const QByteArray& value, char* data)
{
    const int leader = field.length - kMemoTail;
    std::memset(data, 0, static_cast<size_t>(field.length));
    if (value.isEmpty())
        return;
    std::memcpy(data, value.constData(), static_cast<size_t>(std::min<qsizetype>(value.size(), leader)));
    BlobRef ref;
    ref.length = static_cast<quint32>(value.size());
    if (value.size() > leader) {
        EnsureOpenForWrite();
        QByteArray header = file_.ReadAt(0, kChunk);
        if (header.size() < kChunk || header[0] != 0)
            Broken(path_);
        const int modNr = (GetU16(header.constData() + 3) + 1) & 0xFFFF;
        const qint64 end = ((file_.Size() + kChunk - 1) / kChunk) * kChunk;
        const qint64 blocks = (9 + value.size() + kChunk - 1) / kChunk;
        if (blocks > 0xFFFF || end > 0x7FFFFF00)
            throw EDatabaseError(TDbErrorCode::InvalidValue, QStringLiteral("Poznámka je příliš dlouhá."));
        QByteArray block(blocks * kChunk, '\0');
        block[0] = 2;
        PutU16(block.data() + 1, static_cast<int>(blocks));
        PutU32(block.data() + 3, static_cast<quint32>(value.size()));
        PutU16(block.data() + 7, modNr);
        std::memcpy(block.data() + 9, value.constData(), static_cast<size_t>(value.size()));
        file_.WriteAt(end, block);
        PutU16(header.data() + 3, modNr);
        file_.WriteAt(3, header.constData() + 3, 2);
        ref.offset = static_cast<quint32>(end) | 0xFF;
        ref.modNr = static_cast<quint16>(modNr);
    }
    WriteBlobRef(field, ref, data);
}

void TMemoFile::Release(const Field& field, const char* data)
{
    const BlobRef ref = ReadBlobRef(field, data);
    if (ref.offset == 0 || !file_.IsOpen())
        return;
    EnsureOpenForWrite();
    const quint32 index = ref.offset & 0xFF;
    const qint64 block = ref.offset & ~0xFFu;
    if (index == 0xFF) {
        const QByteArray head = file_.ReadAt(block, 1);
        if (head.size() == 1 && head[0] == 2) {
            const char freeType = 4;
            file_.WriteAt(block, &freeType, 1);
        }
        return;
    }
    if (index < 64) {
        const char zero = 0;
        file_.WriteAt(block + 12 + 5 * index + 4, &zero, 1);
    }
}

} // namespace platform::db::detail::px
