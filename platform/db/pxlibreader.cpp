#include "platform/db/pxlibreader.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

extern "C" {
#include <paradox.h>
}

#include <cstring>
#include <mutex>

namespace platform::db::detail::px {
namespace {

void IgnoreErrors(pxdoc_t*, int, const char*, void*) {}

pxdoc_t* NewDocument()
{
    static std::once_flag boot;
    std::call_once(boot, [] { PX_boot(); });
    return PX_new3(IgnoreErrors, nullptr, nullptr, nullptr, nullptr);
}

// The encryption code pxlib writes for a password.
quint32 EncryptionOf(const QString& password)
{
    static std::mutex mutex;
    static std::map<QString, quint32> known;
    std::lock_guard<std::mutex> guard(mutex);
    if (auto it = known.find(password); it != known.end())
        return it->second;
    QTemporaryDir dir;
    const QByteArray file = QFile::encodeName(dir.filePath(QStringLiteral("probe.db")));
    pxdoc_t* doc = NewDocument();
    auto* fields = static_cast<pxfield_t*>(doc->malloc(doc, sizeof(pxfield_t), "probe"));
    fields[0].px_fname = PX_strdup(doc, "A");
    fields[0].px_ftype = pxfAlpha;
    fields[0].px_flen = 1;
    fields[0].px_fdc = 0;
    quint32 code = 0;
    if (PX_create_file(doc, fields, 1, file.constData(), pxfFileTypNonIndexDB) == 0) {
        const QByteArray pw = password.toLatin1();
        PX_set_parameter(doc, "password", pw.constData());
        PX_close(doc);
        QFile f(QString::fromLocal8Bit(file));
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray head = f.read(0x60);
            if (head.size() >= 0x60)
                code = GetU32(head.constData() + 0x5C);
        }
    }
    PX_delete(doc);
    known[password] = code;
    return code;
}

} // namespace

void CheckPassword(const QString& path, quint32 encryption, const QStringList& passwords)
{
    for (const QString& pw : passwords)
        if (EncryptionOf(pw) == encryption)
            return;
    throw EDatabaseError(TDbErrorCode::PasswordRequired,
                         QStringLiteral("Tabulka %1 je chráněna heslem, které program nezná.").arg(path));
}

TLoadedRows ReadWithPxlib(const QString& path, const Header& header, const QString& memoPath,
                                      std::map<quint32, QByteArray>& blobs)
{
    pxdoc_t* doc = NewDocument();
    const QByteArray name = QFile::encodeName(path);
    if (PX_open_file(doc, name.constData()) != 0) {
        PX_delete(doc);
        throw EDatabaseError(TDbErrorCode::InvalidStructure, QStringLiteral("Tabulku %1 nelze přečíst.").arg(path));
    }
    const bool hasMemo = QFileInfo::exists(memoPath);
    if (hasMemo)
        PX_set_blob_file(doc, QFile::encodeName(memoPath).constData());
    TLoadedRows rows(static_cast<size_t>(header.recordSize));
    const int n = PX_get_num_records(doc);
    std::string record(static_cast<size_t>(header.recordSize), '\0');
    for (int i = 0; i < n; ++i) {
        if (!PX_get_record(doc, i, record.data()))
            continue;
        int offset = 0;
        for (const Field& f : header.fields) {
            const bool blob = f.type == kMemo || f.type == kFmtMemo || f.type == kBlob || f.type == kOle
                              || f.type == kGraphic;
            if (blob && hasMemo) {
                const BlobRef ref = ReadBlobRef(f, record.data() + offset);
                if (ref.offset != 0 && !blobs.count(ref.offset)) {
                    int mod = 0;
                    int size = 0;
                    char* value = nullptr;
                    if (PX_get_data_blob(doc, record.data() + offset, f.length, &mod, &size, &value) > 0 && value) {
                        blobs[ref.offset] = QByteArray(value, size);
                        doc->free(doc, value);
                    }
                }
            }
            offset += f.length;
        }
        rows.Add(record, 0);
    }
    PX_close(doc);
    PX_delete(doc);
    return rows;
}

} // namespace platform::db::detail::px
