#include "unit/core/tabulkyspolu.h"

#include "platform/db/table.h"
#include "platform/db/writebatch.h"
#include "platform/fs/atomicfile.h"
#include "platform/fs/directories.h"
#include "platform/ui/interaction.h"
#include "storage/paradox98/phslists.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <vector>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace forest {
namespace {

const QString kZaznam = QStringLiteral("ADRESAR");

QByteArray Nativni(const QString& cesta) { return QFile::encodeName(cesta); }

// Forces a folder's entries (the renames into it) to the disk.
void SlozkuNaDisk(const QString& slozka)
{
    const int fd = ::open(Nativni(slozka).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Whether the path is itself (not through a link) a folder or a plain file
// of this user.
bool Vlastni(const QString& cesta, bool slozka)
{
    struct stat st;
    if (::lstat(Nativni(cesta).constData(), &st) != 0 || st.st_uid != ::geteuid())
        return false;
    return slozka ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode);
}

bool JeTabulkaCiselniku(const QString& jmeno)
{
    for (const QString& t : storage::TabulkyCiselnikuPHS())
        if (t.compare(jmeno, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The rows of the kept copy put in place of the table's rows.
void VratRadky(platform::db::TTable& kopie, platform::db::TTable& tabulka)
{
    while (!tabulka.IsEmpty()) {
        tabulka.First();
        tabulka.Delete();
    }
    for (kopie.First(); !kopie.Eof(); kopie.Next()) {
        tabulka.Append();
        for (int i = 0; i < kopie.FieldCount(); ++i)
            if (platform::db::TField* pole = tabulka.FindField(kopie.Fields(i).FieldName()))
                pole->SetValue(kopie.Fields(i).Value());
        tabulka.Post();
    }
}

} // namespace

QString AdresarTabulekSpolu(const QString& sada) { return QDir(sada).filePath(QStringLiteral(".~spolu")); }

bool ZachovejTabulkySpolu(const QString& sada, const QStringList& tabulky, QString& chyba)
{
    if (tabulky.isEmpty())
        return true;
    const QString slozka = AdresarTabulekSpolu(sada);
    const QString adresar = QFileInfo(tabulky.first()).absolutePath();
    if (::mkdir(Nativni(slozka).constData(), 0700) != 0) {
        chyba = QStringLiteral("Složku %1 nelze vytvořit: %2.").arg(slozka, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    try {
        for (const QString& tabulka : tabulky) {
            // The table file with its index and memo: the same name, any
            // letter case of the endings.
            const QString zaklad = QFileInfo(tabulka).completeBaseName();
            for (const QFileInfo& f : QDir(adresar).entryInfoList(QDir::Files | QDir::Hidden))
                if (f.completeBaseName().compare(zaklad, Qt::CaseInsensitive) == 0 &&
                    QStringList{QStringLiteral("DB"), QStringLiteral("PX"), QStringLiteral("MB")}.contains(f.suffix().toUpper()))
                    platform::CopyFileAtomically(f.filePath(), QDir(slozka).filePath(f.fileName()));
        }
        platform::WriteFileAtomically(QDir(slozka).filePath(kZaznam), adresar.toUtf8());
    } catch (const platform::FileError& e) {
        chyba = QStringLiteral("Tabulky adresáře %1 nelze zachovat ve složce %2: %3").arg(adresar, slozka, QString::fromUtf8(e.what()));
        return false;
    }
    SlozkuNaDisk(slozka);
    SlozkuNaDisk(sada);
    return true;
}

bool VratTabulkySpolu(const QString& sada, QString& chyba)
{
    const QString slozka = AdresarTabulekSpolu(sada);
    struct stat st;
    if (::lstat(Nativni(slozka).constData(), &st) != 0)
        return true;
    const QString zaznam = QDir(slozka).filePath(kZaznam);
    if (Vlastni(slozka, true) && ::lstat(Nativni(zaznam).constData(), &st) != 0 && errno == ENOENT)
        return true; // a save stopped before it had kept every table: it committed none
    QFile soubor(zaznam);
    if (!Vlastni(slozka, true) || !Vlastni(zaznam, false) || !soubor.open(QIODevice::ReadOnly)) {
        platform::Ui().Warn(QStringLiteral("Složku %1 nezapsalo ukládání celku tohoto uživatele; nebyla použita.").arg(slozka));
        return true;
    }
    const QString adresar = QString::fromUtf8(soubor.readAll());
    QStringList tabulky;
    for (const QFileInfo& f : QDir(slozka).entryInfoList({QStringLiteral("*.db")}, QDir::Files | QDir::Hidden))
        if (JeTabulkaCiselniku(f.fileName()) && Vlastni(f.filePath(), false) &&
            QFileInfo::exists(QDir(adresar).filePath(f.fileName())))
            tabulky << f.fileName();
    try {
        // The tables stay open until their batch ends.
        std::vector<std::unique_ptr<platform::db::TTable>> otevrene;
        const auto otevri = [&](const QString& kde, const QString& jmeno, bool jenCist) -> platform::db::TTable& {
            otevrene.push_back(std::make_unique<platform::db::TTable>());
            platform::db::TTable& t = *otevrene.back();
            t.SetDatabaseName(kde);
            t.SetTableName(jmeno);
            t.SetReadOnly(jenCist);
            t.Open();
            return t;
        };
        platform::db::TWriteBatch davka(adresar);
        for (const QString& jmeno : tabulky)
            VratRadky(otevri(slozka, jmeno, true), otevri(adresar, jmeno, false));
        davka.Commit();
    } catch (const platform::db::EDatabaseError& e) {
        chyba = QStringLiteral("Tabulky %1 v adresáři %2 nelze vrátit do stavu před nedokončeným uložením celku: %3")
                    .arg(tabulky.join(QStringLiteral(", ")), adresar, e.Message());
        return false;
    }
    platform::RemoveDirectoryTree(slozka);
    SlozkuNaDisk(sada);
    return true;
}

} // namespace forest
